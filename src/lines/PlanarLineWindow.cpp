#include "lines/PlanarLineWindow.h"

#include "lines/LineLayout.h"

#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/Units.h"
#include "core/platform/MessageBox.h"
#include "core/ui/InputCheck.h"
#include "core/ui/MultiColumnCombo.h"
#include "core/ui/Placement.h"
#include "core/ui/Twips.h"
#include "core/ui/SvgPicture.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace quobix::lines {

namespace {

using namespace linelayout;

// Layout, in twips (the rest is shared with the other line windows).
constexpr int kRowTop = 1020;
constexpr int kResultRowStep = 375;

}  // namespace

PlanarLineWindow::PlanarLineWindow(const PlanarIdentity& identity, QWidget* parent)
    : LineCalcForm({}, PlanarDielectricList(), parent) {
    setObjectName(QString::fromLatin1(identity.className));
    setWindowTitle(QString::fromLatin1(identity.caption));
    QWidget* c = client();

    lblTitle_ = new QLabel(QString::fromLatin1(identity.title), c);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle_->font();
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    lblTitle_->setFont(titleFont);
    lblTitle_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    lblTitle_->setGeometry(twips(300), twips(240), twips(5400), twips(540));

    txtWidth_ = makeBox("txtWidth", QStringLiteral("Enter strip width in user-selected Length units"));
    txtHeight_ = makeBox("txtHeight", QStringLiteral("Enter substrate height in user-selected Length units"));
    txtThickness_ = makeBox("txtThickness", QStringLiteral("Enter strip thickness in user-selected Length units"));
    // Width and height clear each other's mark in every planar window.
    watchInput(txtWidth_, {txtHeight_});
    watchInput(txtHeight_, {txtWidth_});

    Image1_ = new SvgPicture(QStringLiteral("Image1"), QString::fromLatin1(identity.picture), c);
    Image1_->setGeometry(twips(kRightX), twips(420), twips(kRightW), twips(2180));

    addHelpItem(QString::fromLatin1(identity.helpItemName), QString::fromLatin1(identity.helpItemText));
    // The tutorial item is kept in the Help menu but never shown.
    auto* tutorial = new QAction(QString::fromLatin1(identity.tutorialText), this);
    tutorial->setObjectName(QStringLiteral("mnuTutorialMicrostripline"));
    tutorial->setVisible(false);
    menuHelp()->insertAction(menuHelp()->actions().value(0), tutorial);

    layoutResults(identity);
}

QLineEdit* PlanarLineWindow::makeBox(const char* name, const QString& toolTip) {
    auto* box = new QLineEdit(client());
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(toolTip);
    return box;
}

void PlanarLineWindow::layoutInputs(const std::vector<std::pair<QString, QLineEdit*>>& geometryRows) {
    QWidget* c = client();
    auto* panel = new QFrame(c);
    panel->setObjectName(QStringLiteral("fraInputs"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    const int rows = static_cast<int>(geometryRows.size()) + 4;
    panel->setGeometry(twips(180), twips(kRowTop - 150), twips(5460), twips(rows * kRowStep + 720));
    panel->lower();

    int y = kRowTop;
    caption(c, QStringLiteral("Frequency:"), kCaptionX, y, kCaptionW);
    txtFreq_->setGeometry(twips(kBoxX), twips(y), twips(kBoxW), twips(kBoxH));
    cbofpFreqUnits_->setGeometry(twips(kBoxX + kBoxW + 90), twips(y), twips(1140), twips(kBoxH));
    y += kRowStep;
    caption(c, QStringLiteral("Length Units:"), kCaptionX, y, kCaptionW);
    cbofpLengthUnits_->setGeometry(twips(kBoxX), twips(y), twips(kBoxW), twips(kBoxH));
    for (const auto& [text, box] : geometryRows) {
        y += kRowStep;
        caption(c, text, kCaptionX, y, kCaptionW);
        box->setGeometry(twips(kBoxX), twips(y), twips(kBoxW), twips(kBoxH));
    }
    y += kRowStep;
    caption(c, QStringLiteral("Dielectric:"), kCaptionX, y, kCaptionW);
    cbofpDielectric_->setGeometry(twips(kBoxX), twips(y), twips(3450), twips(kBoxH));
    y += kRowStep;
    caption(c, QStringLiteral("&epsilon;<sub>r</sub> ="), kCaptionX, y, kCaptionW);
    txtEr_->setGeometry(twips(kBoxX), twips(y), twips(kBoxW), twips(kBoxH));
    y += kRowStep + 90;
    cmdCalculate_->setGeometry(twips(kBoxX), twips(y), twips(2000), twips(420));
    QFont bold = cmdCalculate_->font();
    bold.setBold(true);
    cmdCalculate_->setFont(bold);
}

void PlanarLineWindow::layoutResults(const PlanarIdentity& identity) {
    QWidget* c = client();
    resultsPanel_ = new QFrame(c);
    resultsPanel_->setObjectName(QStringLiteral("fraResults"));
    resultsPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    const int top = 3300;
    resultsPanel_->setGeometry(twips(kRightX), twips(top - 150), twips(kRightW), twips(7 * kResultRowStep + 240));
    resultsPanel_->lower();

    lblZ0_ = makeResultLabel(c, "lblZ0");
    lblKeff_ = makeResultLabel(c, "lblKeff");
    lblRatio_ = makeResultLabel(c, identity.ratioLabel);
    QFont bold = lblZ0_->font();
    bold.setBold(true);
    lblZ0_->setFont(bold);

    const std::vector<QLabel*> captions =
        layOutResultRows(c, top, kResultRowStep,
                         {
                             {QStringLiteral("Z0 ="), lblZ0_, QStringLiteral("\u03A9")},
                             {QStringLiteral("Elect Length ="), lblFractLambda_, QStringLiteral("\u03BB")},
                             {QStringLiteral("Elect Length ="), lblElectLength_, QString()},
                             {QStringLiteral("1.0 Wavelength ="), lblWavelength_, QString()},
                             {QStringLiteral("Vp ="), lblPropVel_, QStringLiteral("fraction of c")},
                             {QStringLiteral("&epsilon;<sub>eff</sub> ="), lblKeff_, QString()},
                             {QString::fromLatin1(identity.ratioCaption), lblRatio_, QString()},
                         });
    if (identity.ratioCaptionName) captions.back()->setObjectName(QString::fromLatin1(identity.ratioCaptionName));
    const int electY = top + 2 * kResultRowStep;
    cbofpAngleUnits_->setGeometry(twips(kResultUnitX), twips(electY), twips(1140), twips(kBoxH));
    lblWavelengthUnits_->setGeometry(twips(kResultUnitX), twips(electY + kResultRowStep), twips(1500), twips(kBoxH));
}

bool PlanarLineWindow::checkInputs() {
    const std::string& len = LengthUnits();
    if (!checkBox(txtWidth_, 1e-300, 1e300, false, len) || !checkBox(txtHeight_, 1e-300, 1e300, false, len) ||
        !checkBox(txtThickness_, 0, 1e300, true, len) || !checkBox(txtLength_, 1e-300, 1e300, false, len) ||
        !checkBox(txtFreq_, 1e-300, 1e300, false, FreqUnits()) || !checkBox(txtEr_, 1, 1000, false, "none"))
        return false;
    if (!CheckRatio(txtWidth_->text(), txtWidth_, txtHeight_->text(), txtHeight_, 0.001, 1000, true)) {
        txtWidth_->setFocus();
        return false;
    }
    return true;
}

void PlanarLineWindow::showLineResults(const LineLabels& labels, bool shown) {
    lblZ0_->setText(shown ? QString::fromStdString(labels.Z0) : QString());
    lblKeff_->setText(shown ? QString::fromStdString(labels.Keff) : QString());
    // The ratio is of the typed geometry, so it stands even beside a refusal.
    lblRatio_->setText(QString::fromStdString(FormatRatio(ratioValue())));
}

}  // namespace quobix::lines
