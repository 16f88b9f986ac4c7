#include "core/ui/Placement.h"

#include "core/ui/MultiColumnCombo.h"
#include "core/ui/SvgPicture.h"
#include "core/ui/Twips.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>

namespace quobix {

namespace {

void styleAsResult(QLabel* l) {
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    l->setPalette(p);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// The row's horizontal alignment: the one its style asks for, else h.
Qt::Alignment styledAlignment(const Placement& row, Qt::Alignment h) {
    if (row.style & AlignLeft) h = Qt::AlignLeft;
    if (row.style & AlignRight) h = Qt::AlignRight;
    if (row.style & AlignCenter) h = Qt::AlignHCenter;
    return h | Qt::AlignVCenter;
}

QLabel* makeLabel(const Placement& row, QWidget* parent) {
    auto* l = new QLabel(parent);
    // Captions stand right-aligned before their boxes; other labels read from the left.
    l->setAlignment(styledAlignment(row, row.kind == Ctl::Caption ? Qt::AlignRight : Qt::AlignLeft));
    l->setTextFormat((row.style & RichText) ? Qt::RichText : Qt::PlainText);
    if (row.kind == Ctl::Result) styleAsResult(l);
    return l;
}

QWidget* make(const Placement& row, QWidget* parent) {
    const QString text = QString::fromStdString(row.text);
    switch (row.kind) {
    case Ctl::Caption:
    case Ctl::Label:
    case Ctl::Result: {
        QLabel* l = makeLabel(row, parent);
        l->setText(text);
        return l;
    }
    case Ctl::Edit: {
        auto* e = new QLineEdit(parent);
        e->setText(text);
        if (row.style & (AlignLeft | AlignRight | AlignCenter)) e->setAlignment(styledAlignment(row, Qt::AlignLeft));
        return e;
    }
    case Ctl::Button: return new QPushButton(text, parent);
    case Ctl::Check: return new QCheckBox(text, parent);
    case Ctl::Option: return new QRadioButton(text, parent);
    case Ctl::Frame: {
        auto* f = new QFrame(parent);
        f->setFrameStyle(QFrame::Panel | QFrame::Raised);
        return f;
    }
    case Ctl::Group: return new QGroupBox(text, parent);
    case Ctl::Combo: return new MultiColumnCombo(parent);
    case Ctl::Picture: return new SvgPicture(QString::fromStdString(row.name), text, parent);
    case Ctl::List: return new QListWidget(parent);
    case Ctl::Tree: return new QTreeWidget(parent);
    }
    return new QWidget(parent);
}

}  // namespace

void fitButtonCaption(QPushButton* button) {
    QString caption = button->text();
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QChar(1), QLatin1Char('&'));
    const QStyle* style = button->style();
    const int room = button->width() - style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) -
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    QFont font = button->font();
    if (font.pointSizeF() <= 0) return;  // a size in pixels: left as it is
    bool smaller = false;
    while (QFontMetrics(font).horizontalAdvance(caption) > room && font.pointSizeF() > 6.0) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        smaller = true;
    }
    if (smaller) button->setFont(font);
}

QLabel* makeResultLabel(QWidget* parent, const char* objectName) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromUtf8(objectName));
    styleAsResult(l);
    return l;
}

PlacedControls placeControls(QWidget* parent, const std::vector<Placement>& table) {
    PlacedControls placed;
    for (const Placement& row : table) {
        QWidget* owner = parent;
        if (!row.parent.empty()) owner = placed.get<QWidget>(row.parent);
        QWidget* w = make(row, owner);
        if (!row.name.empty()) {
            w->setObjectName(QString::fromStdString(row.name));
            placed.widgets_.insert(w->objectName(), w);
        }
        w->setGeometry(twips(row.left), twips(row.top), twips(row.width), twips(row.height));
        if (!row.toolTip.empty()) w->setToolTip(QString::fromStdString(row.toolTip));
        if (row.style & Bold) {
            QFont f = w->font();
            f.setBold(true);
            w->setFont(f);
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) fitButtonCaption(button);
        if (row.style & Hidden) w->setVisible(false);
        if (row.style & Disabled) w->setEnabled(false);
        if (row.kind == Ctl::Frame) w->lower();
    }
    // Partners may be declared after the box that names them.
    for (const Placement& row : table) {
        if (row.kind != Ctl::Edit || row.name.empty()) continue;
        PlacedControls::Whitening entry{placed.get<QWidget>(row.name), {}};
        for (const std::string& partner : row.partners) entry.partners.push_back(placed.get<QWidget>(partner));
        placed.whitening_.push_back(std::move(entry));
    }
    return placed;
}

}  // namespace quobix
