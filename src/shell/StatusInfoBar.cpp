#include "shell/StatusInfoBar.h"

#include "core/ui/PlainText.h"
#include "core/ui/Twips.h"

#include <QHBoxLayout>
#include <QLabel>

namespace quobix::shell {

StatusPanel::StatusPanel(int index, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel(%1)").arg(index));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(3, 0, 3, 0);
    row->setSpacing(4);
    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("picture"));
    picture_->setFixedSize(16, 16);
    picture_->hide();
    text_ = PlainLabel(QString(), this);  // texts may quote file names or typed input
    text_->setObjectName(QStringLiteral("text"));
    row->addWidget(picture_);
    row->addWidget(text_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void StatusPanel::setText(const QString& text) { text_->setText(text); }
QString StatusPanel::text() const { return text_->text(); }

void StatusPanel::setLamp(Lamp lamp) {
    lamp_ = lamp;
    if (lamp == Lamp::None) {
        picture_->clear();
        picture_->hide();
    } else {
        picture_->setPixmap(ImageListStatusBar::picture(lampKey(lamp)));
        picture_->show();
    }
}

StatusInfoBar::StatusInfoBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("sbrInfo"));
    setSizeGripEnabled(false);
    setFixedHeight(twips(330));
}

int StatusInfoBar::addPanel() {
    auto* p = new StatusPanel(panelCount() + 1, this);
    addWidget(p);
    p->hide();
    panels_.push_back(p);
    return panelCount();
}

StatusPanel* StatusInfoBar::panel(int index) const {
    if (index < 1 || index > panelCount()) return nullptr;
    return panels_[static_cast<size_t>(index - 1)];
}

void StatusInfoBar::showVerdict(int index, const QString& text, Lamp lamp) {
    if (auto* p = panel(index)) {
        p->setText(text);
        p->setLamp(lamp);
        p->show();
    }
}

void StatusInfoBar::emptyPanel(int index) {
    if (auto* p = panel(index)) {
        p->hide();
        p->setText(QString());
        p->setLamp(Lamp::None);
    }
}

QString StatusInfoBar::panelText(int index) const {
    auto* p = panel(index);
    return p ? p->text() : QString();
}

Lamp StatusInfoBar::panelLamp(int index) const {
    auto* p = panel(index);
    return p ? p->lamp() : Lamp::None;
}

bool StatusInfoBar::isPanelShown(int index) const {
    auto* p = panel(index);
    return p && !p->isHidden();
}

}  // namespace quobix::shell
