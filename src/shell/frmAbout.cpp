#include "shell/frmAbout.h"

#include "core/ui/SvgPicture.h"
#include "core/ui/Twips.h"
#include "shell/DialogFrame.h"
#include "shell/ProgramVersion.h"
#include "shell/frmSysInfo.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace quobix::shell {

namespace {

QLabel* label(QWidget* parent, const char* name, QRect twipRect, int pointSize = 0, bool bold = false) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(twips(twipRect.x()), twips(twipRect.y()), twips(twipRect.width()), twips(twipRect.height()));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (pointSize) {
        QFont f = l->font();
        f.setPointSize(pointSize);
        f.setBold(bold);
        l->setFont(f);
    }
    return l;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(5760), twips(3600));

    auto* picIcon = new SvgPicture(QStringLiteral("picIcon"), QStringLiteral(":/icons/quobix6.svg"), this);
    picIcon->setGeometry(twips(240), twips(240), 32, 32);
    auto* image1 = new SvgPicture(QStringLiteral("Image1"), QStringLiteral(":/icons/world3.svg"), this);
    image1->setGeometry(twips(240), twips(900), 48, 48);

    lblTitle_ = label(this, "lblTitle", {1050, 240, 4455, 480}, 14, true);
    lblVersion_ = label(this, "lblVersion", {1050, 780, 4455, 225});
    lblDescription_ = label(this, "lblDescription", {1050, 1125, 4455, 1050});
    for (int i = 0; i < 2; ++i) {
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1(%1)").arg(i));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(twips(225), twips(2310) + i, twips(5310), 1);
    }
    lblInfo_ = label(this, "lblInfo", {255, 2445, 3870, 825});

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twips(4245), twips(2625), twips(1260), twips(345));
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    makeDialogFrame(this, cmdOK, Qt::MSWindowsFixedSizeDialogHint);
    cmdSysInfo_ = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo_->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo_->setGeometry(twips(4260), twips(3075), twips(1245), twips(345));
    connect(cmdSysInfo_, &QPushButton::clicked, this, [] { StartSysInfo(); });

    // The load step.
    setWindowTitle(QStringLiteral("About ") + kProgramTitle);
    cmdSysInfo_->hide();
    qApp->installEventFilter(this);  // key preview
    lblVersion_->setText(QStringLiteral("Version: %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
    lblTitle_->setText(QString::fromLatin1(kProgramTitle));
    lblInfo_->setText(QStringLiteral(
        "Results are design aids: confirm them against data sheets and measurements before building."));
    lblDescription_->setText(QStringLiteral(
        "Quobix gathers everyday RF, microwave and wireless design calculators and an S-parameter analyser in one window."));
}

void frmAbout::setTitle(const QString& title) { lblTitle_->setText(title); }

void frmAbout::StartSysInfo() { frmSysInfo::showInstance(); }

bool frmAbout::formKeyDown(const QKeyEvent& event) {
    // The modifier keys themselves only make up the combination.
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr: return false;
    default: break;
    }
    const auto held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held != (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
    cmdSysInfo_->setVisible(cmdSysInfo_->isHidden());
    return true;
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w != this && isAncestorOf(w) && formKeyDown(*static_cast<QKeyEvent*>(event))) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    if (!formKeyDown(*event)) QWidget::keyPressEvent(event);
}

}  // namespace quobix::shell
