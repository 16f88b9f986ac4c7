#include "shell/frmMainMenu.h"

#include "core/Globals.h"
#include "core/platform/Services.h"
#include "core/ui/SvgPicture.h"
#include "core/ui/Twips.h"
#include "shell/HelpTopics.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace quobix::shell {

frmMainMenu::frmMainMenu(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmMainMenu"));
    setWindowTitle(QStringLiteral("Quobix Main Menu"));
    auto* label2 = new QLabel(QStringLiteral("Tolvane RF Applications Group"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setGeometry(twips(360), twips(240), twips(5400), twips(360));
    QFont f = label2->font();
    f.setPointSize(12);
    f.setBold(true);
    label2->setFont(f);
    QPalette lp = label2->palette();
    lp.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label2->setPalette(lp);

    // The load step: help topic 1 is the main window's; key preview; background.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(248, 248, 255));
    setPalette(p);
    PlaySoundFile("quobix.wav");
}

void frmMainMenu::keyPressEvent(QKeyEvent* event) {
    const auto held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_M && held == (Qt::ShiftModifier | Qt::ControlModifier)) {
        emit creditsRequested();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        platform::helpService().openTopic(loadStepTopic(objectName()));
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmMainMenu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    static QSvgRenderer backdrop(QStringLiteral(":/icons/backdrop.svg"));
    paintSvgFitted(p, backdrop, rect());  // proportions kept, centred on the client area
}

}  // namespace quobix::shell
