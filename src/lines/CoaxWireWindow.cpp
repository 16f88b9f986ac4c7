#include "lines/CoaxWireWindow.h"

#include "lines/LineLayout.h"

#include "core/Display.h"
#include "core/NumberText.h"
#include "core/Units.h"
#include "core/Validation.h"
#include "core/ui/BoxText.h"
#include "core/ui/FittedText.h"
#include "core/ui/InputCheck.h"
#include "core/ui/MultiColumnCombo.h"
#include "core/ui/Placement.h"
#include "core/ui/SvgPicture.h"
#include "core/ui/Twips.h"
#include "lines/calc/GeneralDielectricTable.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace quobix::lines {

namespace {

const CoaxWireIdentity kIdentities[] = {
    {CoaxWireLine::RoundCoax, "frmRndCoax", "Round Coax", "Round Coax", "mnuHelpRoundCoax", "Round Coax &Help",
     ":/pictures/line-round-coax.svg", "txtOuterDiam", "D1 =", "D2 =", "100", "43",
     "Enter outer diameter of coax in user-selected Length Units",
     "Enter inner diameter of coax in user-selected Length Units",
     "Enter physical length of coax in user-selected Length Units", "Display Z0 or enter Z0 to calculate D2",
     "Calculate D2  [F3]", "Calculates D2 from Z0 and D1", "Calculate &D2", "D1/D2 ="},
    {CoaxWireLine::SquareCoax, "frmSqrCoax", "Square Coax", "Square Coax", "mnuHelpSquareCoax", "Square Coax &Help",
     ":/pictures/line-square-coax.svg", "txtOuterDimen", "D1 =", "D2 =", "100", "43",
     "Enter dimension of outer conductor in user-selected Length Units",
     "Enter diameter of inner conductor in user-selected Length Units",
     "Enter physical length of coax in user-selected Length Units", "Display Z0 or enter Z0 to calculate D2",
     "Calculate D2  [F3]", "Calculates D2 from Z0 and D1", "Calculate &D2", "D1/D2 ="},
    {CoaxWireLine::Slab, "frmSlabLine", "Slab Line", "Slab Line", "mnuHelpSlabLine", "Slab Line &Help",
     ":/pictures/line-slab.svg", "txtOuterDimen", "D1 =", "D2 =", "100", "43",
     "Enter distance between ground planes in user-selected Length Units",
     "Enter diameter of inner conductor in user-selected Length Units",
     "Enter physical length of line in user-selected Length Units", "Display Z0 or enter Z0 to calculate D2",
     "Calculate D2  [F3]", "Calculates D2 from Z0 and D1", "Calculate &D2", "D1/D2 ="},
    {CoaxWireLine::Trough, "frmTroughLine", "Trough Line", "Trough Line", "mnuHelpTroughLine", "Trough Line &Help",
     ":/pictures/line-trough.svg", "txtOuterDimen", "D1 =", "D2 =", "100", "43",
     "Enter width of trough in user-selected Length Units",
     "Enter diameter of center conductor in user-selected Length Units",
     "Enter physical length of line in user-selected Length Units", "Display Z0 or enter Z0 to calculate D2",
     "Calculate D2  [F3]", "Calculates D2 from Z0 and D1", "Calculate &D2", "D1/D2 ="},
    {CoaxWireLine::ParallelWires, "frmParallelWires", "Parallel Wires", "Parallel Wire Line", "mnuHelpParallelWire",
     "Parallel Wire &Help", ":/pictures/line-parallel-wires.svg", "txtSpacing", "S =", "D =", "100", "15",
     "Enter spacing between wire centers in user-selected Length Units",
     "Enter diameter of wires in user-selected Length Units",
     "Enter physical length of line in user-selected Length Units", "Display Z0 or enter Z0 to calculate S",
     "Calculate D2  [F3]", "Calculates S from Z0 and D", "Calculate &D2", "S/D ="},
    {CoaxWireLine::WireOverGround, "frmWireOverGround", "Wire Over Ground", "Wire Over Ground",
     "mnuHelpWireOverGround", "Wire Over Ground &Help", ":/pictures/line-wire-over-ground.svg", "txtSpacing", "H =",
     "D =", "50", "5", "Enter height of wire over ground in user-selected Length Units",
     "Enter diameter of wire in user-selected Length Units",
     "Enter physical length of wire in user-selected Length Units", "Display Z0 or enter Z0 to calculate S",
     "Calculate H  [F3]", "Calculates S from Z0 and D", "Calculate &H", "H/D ="},
};

// Layout, in twips: inputs under the drawing on the left, commands and
// results on the right.
using namespace linelayout;
constexpr int kInputTop = 3600;
constexpr int kResultTop = 1650;

QFrame* panel(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setGeometry(twips(x), twips(y), twips(w), twips(h));
    f->lower();
    return f;
}

DielectricList generalDielectricList() {
    return {GeneralDielectricTable(), {{"Dielectric Material", 36}, {"Er", 12}}};
}


}  // namespace

const CoaxWireIdentity& IdentityOf(CoaxWireLine line) { return kIdentities[static_cast<int>(line)]; }

CoaxWireWindow::CoaxWireWindow(CoaxWireLine line, QWidget* parent)
    : LineCalcForm({}, generalDielectricList(), parent), identity_(IdentityOf(line)), model_(ModelOf(line)) {
    setObjectName(QString::fromLatin1(identity_.className));
    setWindowTitle(QString::fromLatin1(identity_.caption));
    QWidget* c = client();

    lblTitle_ = new QLabel(QString::fromLatin1(identity_.title), c);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    lblTitle_->setFont(titleFont);
    lblTitle_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));

    auto makeBox = [c](const char* name, const char* tip) {
        auto* box = new QLineEdit(c);
        box->setObjectName(QString::fromLatin1(name));
        box->setToolTip(QString::fromLatin1(tip));
        return box;
    };
    outerBox_ = makeBox(identity_.outerBox, identity_.outerTip);
    txtInnerDiam_ = makeBox("txtInnerDiam", identity_.innerTip);
    txtZ0_ = makeBox("txtZ0", identity_.z0Tip);
    txtLength_->setToolTip(QString::fromLatin1(identity_.lengthTip));
    // A failed ratio check marks both dimensions; editing either clears both.
    watchInput(txtInnerDiam_, {outerBox_});
    watchInput(outerBox_, {txtInnerDiam_});
    watchInput(txtZ0_);

    cmdCalculate_->setToolTip(QStringLiteral("Calculates Z0 from physical dimensions"));
    cmdCalculateD2_ = new QPushButton(QString::fromLatin1(identity_.geometryButton), c);
    cmdCalculateD2_->setObjectName(QStringLiteral("cmdCalculateD2"));
    cmdCalculateD2_->setToolTip(QString::fromLatin1(identity_.geometryTip));
    connect(cmdCalculateD2_, &QPushButton::clicked, this, [this] { synthesize(); });

    lblD1D2Ratio_ = makeResultLabel(c, "lblD1D2Ratio");
    Image1_ = new SvgPicture(QStringLiteral("Image1"), QString::fromLatin1(identity_.picture), c);

    // "Calculate &D2" (or "&H") below "Calculate &ZO"; F3 itself is the
    // window's key, the shortcut only labels the item.
    auto* calcMenu = findChild<QMenu*>(QStringLiteral("mnuCalculate"));
    mnuCalculateD2_ = new QAction(QString::fromLatin1(identity_.geometryMenu), this);
    mnuCalculateD2_->setObjectName(QStringLiteral("mnuCalculateD2"));
    mnuCalculateD2_->setShortcut(QKeySequence(Qt::Key_F3));
    mnuCalculateD2_->setShortcutContext(Qt::WidgetShortcut);
    connect(mnuCalculateD2_, &QAction::triggered, this, [this] { synthesize(); });
    if (calcMenu) calcMenu->addAction(mnuCalculateD2_);

    addHelpItem(QString::fromLatin1(identity_.helpItemName), QString::fromLatin1(identity_.helpItemText));
    layout();
}

void CoaxWireWindow::layout() {
    QWidget* c = client();
    lblTitle_->setGeometry(twips(300), twips(240), twips(5400), twips(540));
    Image1_->setGeometry(twips(300), twips(840), twips(5400), twips(2550));

    // Inputs: the geometry, the dielectric, the frequency and the length unit.
    panel(c, "fraInputs", 180, kInputTop - 150, 5460, 7 * kRowStep + 210);
    int y = kInputTop;
    auto row = [&](const QString& text, QWidget* w, int width = kBoxW) {
        caption(c, text, kCaptionX, y, kCaptionW);
        w->setGeometry(twips(kBoxX), twips(y), twips(width), twips(kBoxH));
        y += kRowStep;
    };
    row(QString::fromLatin1(identity_.outerCaption), outerBox_);
    row(QString::fromLatin1(identity_.innerCaption), txtInnerDiam_);
    row(QStringLiteral("L ="), txtLength_);
    row(QStringLiteral("Dielectric:"), cbofpDielectric_, 3450);
    row(QStringLiteral("&epsilon;<sub>r</sub> ="), txtEr_);
    caption(c, QStringLiteral("Frequency:"), kCaptionX, y, kCaptionW);
    txtFreq_->setGeometry(twips(kBoxX), twips(y), twips(kBoxW), twips(kBoxH));
    cbofpFreqUnits_->setGeometry(twips(kBoxX + kBoxW + 90), twips(y), twips(1140), twips(kBoxH));
    y += kRowStep;
    row(QStringLiteral("Length Units:"), cbofpLengthUnits_);

    // Commands.
    QFont bold = cmdCalculate_->font();
    bold.setBold(true);
    cmdCalculate_->setGeometry(twips(kRightX), twips(900), twips(2500), twips(420));
    cmdCalculateD2_->setGeometry(twips(kRightX + 2720), twips(900), twips(2500), twips(420));
    cmdCalculate_->setFont(bold);
    cmdCalculateD2_->setFont(bold);

    // Results.
    panel(c, "fraResults", kRightX, kResultTop - 150, kRightW, 6 * kRowStep + 240);
    layOutResultRows(c, kResultTop, kRowStep,
                     {
                         {QStringLiteral("Z0 ="), txtZ0_, QStringLiteral("\u03A9")},
                         {QStringLiteral("Elect Length ="), lblFractLambda_, QStringLiteral("\u03BB")},
                         {QStringLiteral("Elect Length ="), lblElectLength_, QString()},
                         {QStringLiteral("1.0 Wavelength ="), lblWavelength_, QString()},
                         {QStringLiteral("Vp ="), lblPropVel_, QStringLiteral("fraction of c")},
                         {QString::fromLatin1(identity_.ratioCaption), lblD1D2Ratio_, QString()},
                     });
    QFont z0Font = txtZ0_->font();
    z0Font.setBold(true);
    txtZ0_->setFont(z0Font);
    cbofpAngleUnits_->setGeometry(twips(kResultUnitX), twips(kResultTop + 2 * kRowStep), twips(1140), twips(kBoxH));
    lblWavelengthUnits_->setGeometry(twips(kResultUnitX), twips(kResultTop + 3 * kRowStep), twips(1500), twips(kBoxH));
}

void CoaxWireWindow::loadGeometryDefaults() {
    outerBox_->setText(QString::fromLatin1(identity_.outerDefault));
    txtInnerDiam_->setText(QString::fromLatin1(identity_.innerDefault));
}

QString CoaxWireWindow::ratioNumerator() const {
    if (model_.imageFactor == 1) return outerBox_->text();
    // The wire over ground is checked on its image spacing 2H.
    return qs(CStr(model_.imageFactor * boxNumber(outerBox_).value_or(0.0)));
}

std::vector<CoaxWireWindow::BoxLimits> CoaxWireWindow::analysisLimits() const {
    const std::string& len = LengthUnits();
    return {{outerBox_, 1e-300, 1e300, len},
            {txtInnerDiam_, 1e-300, 1e300, len},
            {txtLength_, 1e-300, 1e300, len},
            {txtFreq_, 1e-300, 1e300, FreqUnits()},
            {txtEr_, 1, model_.erMax, "none"}};
}

CoaxWireWindow::RatioTerms CoaxWireWindow::analysisRatio() const {
    // D2/D1 for the ratio lines; S/D (2H/D) for the wire lines.
    if (model_.wire) return {ratioNumerator(), outerBox_, txtInnerDiam_->text(), txtInnerDiam_};
    return {txtInnerDiam_->text(), txtInnerDiam_, outerBox_->text(), outerBox_};
}

bool CoaxWireWindow::checkInputs() {
    for (const BoxLimits& b : analysisLimits())
        if (!checkBox(b.box, b.min, b.max, false, b.unit)) return false;
    const RatioTerms t = analysisRatio();
    if (!CheckRatio(t.numerator, t.numeratorBox, t.denominator, t.denominatorBox, model_.ratioMin, model_.ratioMax,
                    false)) {
        txtInnerDiam_->setFocus();
        return false;
    }
    return true;
}

GeometryZ0 CoaxWireWindow::analyseBoxes() const {
    return AnalyseGeometry(model_, boxNumber(outerBox_).value_or(0.0), boxNumber(txtInnerDiam_).value_or(0.0),
                           LengthUnits(), erNumber());
}

LineResult CoaxWireWindow::lineResultOf(const GeometryZ0& g) const {
    LineResult r;
    r.Z0 = g.Z0.Value;
    r.Keff = erNumber();
    r.FailedSteps = g.Z0.failed() ? 1 : 0;
    r.Failure = g.Z0.Failure;
    // The derived chain fails only at extreme frequencies or lengths: its
    // text sends the user there, not to the geometry.
    r.DerivedFailure = kWavelengthFailure;
    return r;
}

LineResult CoaxWireWindow::runLineFunction() {
    analysis_ = analyseBoxes();
    return lineResultOf(analysis_);
}

std::optional<LineCalcForm::QuietAnalysis> CoaxWireWindow::analyseQuietly() const {
    for (const BoxLimits& b : analysisLimits()) {
        const std::string text = b.box->text().toStdString();
        if (InputFailure(text, false) || RangeFailure(text, b.min, b.max, false)) return std::nullopt;
    }
    const RatioTerms t = analysisRatio();
    if (RatioFailure(t.numerator.toStdString(), t.denominator.toStdString(), model_.ratioMin, model_.ratioMax, false))
        return std::nullopt;
    const GeometryZ0 g = analyseBoxes();
    return QuietAnalysis{lineResultOf(g), velocityPermittivity(), warningsOf(g)};
}

LineFormats CoaxWireWindow::formats() const {
    return {analysis_.Z0.Value < 1 ? "  0.00" : "  0.0", false, "  0.000"};
}

void CoaxWireWindow::showLineResults(const LineLabels& labels, bool shown) {
    txtZ0_->setText(shown ? qs(labels.Z0) : QString());
    lblD1D2Ratio_->setText(qs(FormatRatio(analysis_.Ratio)));
}

Verdicts CoaxWireWindow::warnings() const { return warningsOf(analysis_); }

Verdicts CoaxWireWindow::warningsOf(const GeometryZ0& g) const {
    return WarningsThatHold(model_.analysisWarnings, {g.WarningRatio, g.Z0.Value, erNumber()});
}

void CoaxWireWindow::showTem(const TemTexts& texts) const {
    lblWavelengthUnits_->setText(qs(LengthUnits()));
    lblPropVel_->setText(qs(texts.PropVel));
    lblWavelength_->setText(qs(texts.Wavelength));
    lblFractLambda_->setText(qs(texts.FractLambda));
    if (texts.HasElectLength) lblElectLength_->setText(qs(texts.ElectLength));
}

bool CoaxWireWindow::checkSynthesisInputs() {
    const std::string& len = LengthUnits();
    QLineEdit* given = model_.wire ? txtInnerDiam_ : outerBox_;
    return checkBox(given, 1e-300, 1e300, false, len) && checkBox(txtZ0_, model_.z0Min, model_.z0Max, false, "none") &&
           checkBox(txtLength_, 1e-300, 1e300, false, len) && checkBox(txtFreq_, 1e-300, 1e300, false, FreqUnits()) &&
           checkBox(txtEr_, 1, model_.erMax, false, "none") &&
           checkBox(txtZ0_, model_.z0Min, SynthesisZ0Max(model_, erNumber()), false, "none");
}

LineCalcForm::Synthesis CoaxWireWindow::synthesizeGeometry() {
    if (!checkSynthesisInputs()) return {};

    const double z0 = boxNumber(txtZ0_).value_or(0.0), er = erNumber();
    QLineEdit* given = model_.wire ? txtInnerDiam_ : outerBox_;
    QLineEdit* result = model_.wire ? outerBox_ : txtInnerDiam_;
    const Frequency freq = frequencyToldOnce();
    const GeometryFromZ0 g = SynthesiseGeometry(model_, z0, boxNumber(given).value_or(0.0), LengthUnits(), er);
    const TemQuantities tem =
        DeriveTemLine(er, freq.hertz, boxNumber(txtLength_).value_or(0.0), LengthUnits(), AngleUnits());

    result->setText(g.Dimension ? qs(FormatValue(*g.Dimension, "  0.000")) : QString());
    lblD1D2Ratio_->setText(qs(FormatRatio(g.Ratio)));
    const auto fits = [this](const std::string& t) { return fitsWidget(lblWavelength_, t); };
    showTem(FormatTemQuantities(tem, AngleUnits(), fits));
    txtZ0_->setText(qs(FormatValue(z0, "  0.0")));
    txtZ0_->setFocus();
    txtZ0_->setCursorPosition(txtZ0_->text().size());

    Synthesis s;
    if (g.Formula.failed()) {
        s.verdicts = {Verdict::warn(1, Lamp::Red, g.Formula.Failure)};
    } else {
        s.wrote = g.Dimension.has_value();
        s.verdicts = tem.complete() ? JudgeLine(model_.synthesisWarnings, {0, z0, er})
                                    : Verdicts{Verdict::warn(1, Lamp::Red, kWavelengthFailure)};
    }
    // A frequency told in the conversion's box has had its one signal.
    if (freq.told) silenceFailures(s.verdicts);
    return s;
}

}  // namespace quobix::lines
