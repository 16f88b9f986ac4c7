#include "bias/frmFETbias.h"

#include "bias/PartPicture.h"
#include "bias/ShownInLabels.h"
#include "bias/calc/PartDisplay.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/ui/BoxText.h"
#include "core/ui/CellBorders.h"
#include "core/ui/CellGrid.h"
#include "core/ui/FittedText.h"
#include "core/ui/InputCheck.h"
#include "core/ui/TabOrder.h"
#include "core/ui/Twips.h"
#include "shell/Dialogs.h"

#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace quobix::bias {

namespace {

constexpr int kCircuitLeft = 240, kCircuitTop = 1650;
// Rows of the Vds result with and without the drain resistor.
constexpr int kVdsCalcTopWithRd = 3080, kVdsCalcTopWithoutRd = 2814;
constexpr int kVdsUnitTopWithRd = 3090, kVdsUnitTopWithoutRd = 2830;
constexpr int kGridLeft = 3000, kGridTop = 4650 + 365;
// The resistor and current results are as wide as the widest text they can
// reach: a single-precision value beyond the ordinary in scientific form
// ("3.40E+38" in bold); their units stand after them.
constexpr int kResultW = 1100, kResultUnit = 3850 + kResultW + 50;

const std::vector<Placement>& controls() {
    static const std::vector<Placement> table = {
        {"lblTitle", Ctl::Label, 240, 90, 6000, 420, "FET Bias - Source Resistor", "", {}, Bold},
        {"lblInstruction1", Ctl::Label, 240, 540, 6600, 255, "1. Enter values for Vdd, target Id, and target Vds."},
        {"lblInstruction2", Ctl::Label, 240, 800, 6600, 255,
         "2. Enter Transistor Parameters. (%Idss/mA is a toggle)"},
        {"lblInstruction3", Ctl::Label, 240, 1060, 6600, 255,
         "3. [F4] to calculate bias resistors and analyze circuit."},
        {"lblInstruction1A", Ctl::Label, 240, 1320, 6600, 255, "(Click Rd to toggle in/out or Menu Alt-S)"},
        {"Image1", Ctl::Picture, kCircuitLeft, kCircuitTop, 2550, 3750, ":/pictures/fet-selfbias.svg"},
        // Targets, supply and results. The two targets' captions end before
        // the brackets that group each target with its calculated value.
        {"", Ctl::Caption, 3000, 1650, 800, 285, "Vdd ="},
        {"txtVdd", Ctl::Edit, 3850, 1650, 900, 285, "", "Drain supply voltage", {"txtVdsTarget"}},
        {"", Ctl::Label, 4800, 1650, 300, 285, "V"},
        {"", Ctl::Caption, 3000, 2000, 640, 285, "Id ="},
        {"txtIdTarget", Ctl::Edit, 3850, 2000, 900, 285, "", "Desired Drain current"},
        {"", Ctl::Label, 4800, 2000, 1100, 285, "mA (target)"},
        {"lblIdCalc", Ctl::Result, 3850, 2330, kResultW, 285},
        {"", Ctl::Label, kResultUnit, 2330, 900, 285, "mA (calc)"},
        {"", Ctl::Label, kResultUnit + 880, 2330, 880, 285, "(self bias)"},
        {"Image2", Ctl::Picture, 3650, 2000, 180, 615, ":/pictures/fet-bracket.svg"},
        {"lblVdsTgt", Ctl::Caption, 3000, 2790, 640, 270, "Vds ="},
        {"txtVdsTarget", Ctl::Edit, 3850, 2790, 900, 270, "", "Desired Drain-Source voltage"},
        {"lblVdsTarget", Ctl::Label, 4800, 2790, 1000, 270, "V (target)"},
        {"imgBracket", Ctl::Picture, 3650, 2790, 180, 585, ":/pictures/fet-bracket.svg"},
        {"lblVdsCalc", Ctl::Result, 3850, kVdsCalcTopWithRd, 900, 285},
        {"lblVdsAct1", Ctl::Label, 4800, kVdsUnitTopWithRd, 900, 270, "V (calc)"},
        {"", Ctl::Caption, 3000, 3450, 800, 285, "Vgs ="},
        {"txtVgs", Ctl::Edit, 3850, 3450, 900, 285},
        {"", Ctl::Label, 4800, 3450, 300, 285, "V"},
        {"", Ctl::Caption, 3000, 3800, 800, 285, "Rs ="},
        {"lblRs", Ctl::Result, 3850, 3800, kResultW, 285, "", "", {}, Bold},
        {"lblRsUnits", Ctl::Label, kResultUnit, 3800, 800, 285},
        {"lblRdEqual", Ctl::Caption, 3000, 4150, 600, 285, "Rd"},
        {"lblRdEqualSub", Ctl::Label, 3600, 4150, 250, 285, " ="},
        {"lblRd", Ctl::Result, 3850, 4150, kResultW, 285, "", "", {}, Bold},
        {"lblRdUnits", Ctl::Label, kResultUnit, 4150, 800, 285, "Ohms"},
        // Transistor parameters.
        {"fraParam", Ctl::Group, 6950, 480, 4480, 3300, "FET Parameters"},
        {"", Ctl::Label, 1450, 270, 850, 255, "min", "", {}, AlignCenter, "fraParam"},
        {"", Ctl::Label, 2350, 270, 850, 255, "typ", "", {}, AlignCenter, "fraParam"},
        {"", Ctl::Label, 3250, 270, 850, 255, "max", "", {}, AlignCenter, "fraParam"},
        {"", Ctl::Caption, 60, 560, 1350, 285, "V'p =", "", {}, 0, "fraParam"},
        {"txtVp(0)", Ctl::Edit, 1450, 560, 850, 285, "", "Minimum V'p  (data sheet min Vp)",
         {"txtVp(1)", "txtVp(2)"}, 0, "fraParam"},
        {"txtVp(1)", Ctl::Edit, 2350, 560, 850, 285, "", "Typical V'p  (data sheet typ Vp)",
         {"txtVp(0)", "txtVp(2)"}, 0, "fraParam"},
        {"txtVp(2)", Ctl::Edit, 3250, 560, 850, 285, "", "Maximum V'p  (data sheet max Vp)",
         {"txtVp(0)", "txtVp(1)"}, 0, "fraParam"},
        {"", Ctl::Label, 4130, 560, 250, 285, "V", "", {}, 0, "fraParam"},
        {"", Ctl::Caption, 60, 920, 1350, 285, "V'p at", "", {}, 0, "fraParam"},
        {"txtVpSpec", Ctl::Edit, 1450, 920, 850, 285, "", "% Idss at which V'p is specified", {}, 0, "fraParam"},
        {"cmdVpSpecToggle", Ctl::Button, 2350, 900, 900, 325, "% Idss",
         "Toggles specification for V'p between % Idss or current", {}, 0, "fraParam"},
        {"", Ctl::Caption, 60, 1280, 1350, 285, "Vp tempco =", "", {}, 0, "fraParam"},
        {"txtVpTempco", Ctl::Edit, 1450, 1280, 850, 285, "", "Temperature coefficient for Vp", {}, 0, "fraParam"},
        {"", Ctl::Label, 2350, 1280, 1000, 285, "mV/°C", "", {}, 0, "fraParam"},
        {"", Ctl::Caption, 60, 1640, 1350, 285, "Idss =", "", {}, 0, "fraParam"},
        {"txtIdss(0)", Ctl::Edit, 1450, 1640, 850, 285, "", "Min Idss at 25 °C", {"txtIdss(1)", "txtIdss(2)"}, 0,
         "fraParam"},
        {"txtIdss(1)", Ctl::Edit, 2350, 1640, 850, 285, "", "Typ Idss at 25 °C", {"txtIdss(0)", "txtIdss(2)"}, 0,
         "fraParam"},
        {"txtIdss(2)", Ctl::Edit, 3250, 1640, 850, 285, "", "Max Idss at 25 °C", {"txtIdss(0)", "txtIdss(1)"}, 0,
         "fraParam"},
        {"", Ctl::Label, 4130, 1640, 330, 285, "mA", "", {}, 0, "fraParam"},
        {"", Ctl::Caption, 60, 2000, 1350, 285, "Idss tempco =", "", {}, 0, "fraParam"},
        {"txtIdssTempco", Ctl::Edit, 1450, 2000, 850, 285, "", "Temperature coefficient for Idss", {}, 0, "fraParam"},
        {"", Ctl::Label, 2350, 2000, 1200, 285, "% Idss/°C", "", {}, 0, "fraParam"},
        {"", Ctl::Caption, 60, 2360, 1350, 285, "θjc =", "", {}, 0, "fraParam"},
        {"txtTheta", Ctl::Edit, 1450, 2360, 850, 285, "", "Thermal resistance of FET", {}, 0, "fraParam"},
        {"", Ctl::Label, 2350, 2360, 900, 285, "°C/W", "", {}, 0, "fraParam"},
        // The calculated Vp row with its captions below it, clear of the read-outs.
        {"", Ctl::Caption, 60, 2700, 1350, 285, "Vp =", "", {}, 0, "fraParam"},
        {"lblVpCalc(0)", Ctl::Result, 1450, 2700, 850, 285, "", "", {}, 0, "fraParam"},
        {"lblVpCalc(1)", Ctl::Result, 2350, 2700, 850, 285, "", "", {}, 0, "fraParam"},
        {"lblVpCalc(2)", Ctl::Result, 3250, 2700, 850, 285, "", "", {}, 0, "fraParam"},
        {"", Ctl::Label, 1450, 3000, 850, 255, "min", "", {}, AlignCenter, "fraParam"},
        {"", Ctl::Label, 2350, 3000, 850, 255, "typ", "", {}, AlignCenter, "fraParam"},
        {"", Ctl::Label, 3250, 3000, 1200, 255, "max  V", "", {}, AlignCenter, "fraParam"},
        // Case temperatures.
        {"fraTemps", Ctl::Group, 6950, 3900, 4480, 780, "Analysis Temperatures "},
        {"txtTcase(0)", Ctl::Edit, 300, 330, 900, 285, "", "Lowest case temperature for analysis",
         {"txtTcase(1)", "txtTcase(2)"}, 0, "fraTemps"},
        {"txtTcase(1)", Ctl::Edit, 1300, 330, 900, 285, "", "", {"txtTcase(0)", "txtTcase(2)"}, 0, "fraTemps"},
        {"txtTcase(2)", Ctl::Edit, 2300, 330, 900, 285, "", "Highest case temperature for analysis",
         {"txtTcase(0)", "txtTcase(1)"}, 0, "fraTemps"},
        {"", Ctl::Label, 3300, 330, 400, 285, "°C", "", {}, 0, "fraTemps"},
        {"cmdCalculate", Ctl::Button, 8300, kGridTop, 2000, 420, "Calculate  [F4]"},
        {"lblBiasAna", Ctl::Label, kGridLeft, 4650, 2500, 255, "Bias Analysis:", "", {}, Bold},
    };
    return table;
}

// Before the first reading every input is 0.
FetBiasInputs unread() {
    FetBiasInputs in;
    in.vdd = in.vdsTarget = in.idTargetMa = in.vpSpec = in.vpTempcoMv = in.idssTempcoPct = in.theta = 0;
    in.vpPrime = {};
    in.idssMa = {};
    return in;
}

// "Error B6/0-13  Type mismatch": a box that gives no number where a bound or
// a reading needs one.
std::string typeMismatchText() {
    return "Error B6/0-" + std::to_string(rterr::TypeMismatch) + "  " + rterr::describe(rterr::TypeMismatch);
}

}  // namespace

frmFETbias::frmFETbias(QWidget* parent)
    : CalculatorWindow({.statusPanels = 3, .exitText = "E&xit"}, parent), lastRead_(unread()) {
    setObjectName(QStringLiteral("frmFETbias"));
    setWindowTitle(QStringLiteral("FET Self Bias"));
    setBackground(QColor(240, 245, 250));
    const PlacedControls c = place(controls());
    QLabel* title = c.get<QLabel>("lblTitle");
    QFont f = title->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    title->setFont(f);
    for (const char* frame : {"fraParam", "fraTemps"}) {
        auto* g = c.get<QGroupBox>(frame);
        g->setAutoFillBackground(true);
        QPalette p = g->palette();
        p.setColor(QPalette::Window, QColor(250, 245, 245));
        g->setPalette(p);
    }
    findControls(c);
    placeDrainLead();
    connect(c.get<QPushButton>("cmdCalculate"), &QPushButton::clicked, this, [this] { CalculateBias(); });
    connect(cmdVpSpecToggle_, &QPushButton::clicked, this, [this] {
        ToggleVpSpec(VpSpecIsCurrent_);
        txtVpSpec_->setFocus();
    });
    buildMenus();
    makeGrid();
}

void frmFETbias::findControls(const PlacedControls& c) {
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        txtVp_[i] = c.get<QLineEdit>(("txtVp(" + n + ")").c_str());
        txtIdss_[i] = c.get<QLineEdit>(("txtIdss(" + n + ")").c_str());
        txtTcase_[i] = c.get<QLineEdit>(("txtTcase(" + n + ")").c_str());
        lblVpCalc_[i] = c.get<QLabel>(("lblVpCalc(" + n + ")").c_str());
    }
    txtIdTarget_ = c.get<QLineEdit>("txtIdTarget");
    txtVdsTarget_ = c.get<QLineEdit>("txtVdsTarget");
    txtVdd_ = c.get<QLineEdit>("txtVdd");
    txtVpSpec_ = c.get<QLineEdit>("txtVpSpec");
    txtVpTempco_ = c.get<QLineEdit>("txtVpTempco");
    txtIdssTempco_ = c.get<QLineEdit>("txtIdssTempco");
    txtTheta_ = c.get<QLineEdit>("txtTheta");
    txtVgs_ = c.get<QLineEdit>("txtVgs");
    txtVgs_->setReadOnly(true);
    lblRs_ = c.get<QLabel>("lblRs");
    lblRsUnits_ = c.get<QLabel>("lblRsUnits");
    lblRd_ = c.get<QLabel>("lblRd");
    lblRdUnits_ = c.get<QLabel>("lblRdUnits");
    lblRdEqual_ = c.get<QLabel>("lblRdEqual");
    lblRdEqualSub_ = c.get<QLabel>("lblRdEqualSub");
    lblIdCalc_ = c.get<QLabel>("lblIdCalc");
    lblVdsCalc_ = c.get<QLabel>("lblVdsCalc");
    lblVdsAct1_ = c.get<QLabel>("lblVdsAct1");
    lblVdsTgt_ = c.get<QLabel>("lblVdsTgt");
    imgBracket_ = c.get<QWidget>("imgBracket");
    cmdVpSpecToggle_ = c.get<QPushButton>("cmdVpSpecToggle");
    // Tab order: the targets and the supply, then the device data in reading order.
    nameTabOrder(this, {"txtIdTarget", "txtVdsTarget", "txtVdd", "txtVp(0)", "txtVp(1)", "txtVp(2)", "txtVpSpec",
                        "cmdVpSpecToggle", "txtVpTempco", "txtIdss(0)", "txtIdss(1)", "txtIdss(2)", "txtIdssTempco",
                        "txtTheta", "txtTcase(0)", "txtTcase(2)"});
    QPalette p = cmdVpSpecToggle_->palette();
    p.setColor(QPalette::Button, QColor(240, 240, 250));
    cmdVpSpecToggle_->setPalette(p);
}

void frmFETbias::placeDrainLead() {
    // The drain lead: a resistor, or at the same place a straight wire.
    const int leadLeft = kCircuitLeft + 15 * 75, leadTop = kCircuitTop + 15 * 40;
    imgRd_ = new PartPicture(QStringLiteral("imgRd"), QStringLiteral(":/pictures/part-res-vertical.svg"), client());
    imgShort_ =
        new PartPicture(QStringLiteral("imgShort"), QStringLiteral(":/pictures/part-short-vertical.svg"), client());
    for (PartPicture* p : {imgRd_, imgShort_}) {
        p->setGeometry(twips(leadLeft), twips(leadTop), twips(450), twips(900));
        p->raise();
    }
    connect(imgRd_, &PartPicture::clicked, this, [this] {
        RdIncluded_ = false;
        SetRdIncluded(RdIncluded_);
    });
    connect(imgShort_, &PartPicture::clicked, this, [this] {
        RdIncluded_ = true;
        SetRdIncluded(RdIncluded_);
    });
}

void frmFETbias::buildMenus() {
    QMenu* calc = addMenu(QStringLiteral("mnuCalculate"), QStringLiteral("&Calculate"));
    QAction* mnuCalculateBias = calc->addAction(QStringLiteral("&Calculate Bias"));
    mnuCalculateBias->setObjectName(QStringLiteral("mnuCalculateBias"));
    // F4 itself is the frame's key; the shortcut only labels the item.
    mnuCalculateBias->setShortcut(QKeySequence(Qt::Key_F4));
    mnuCalculateBias->setShortcutContext(Qt::WidgetShortcut);
    connect(mnuCalculateBias, &QAction::triggered, this, [this] { CalculateBias(); });
    QMenu* select = addMenu(QStringLiteral("mnuSelectParameters"), QStringLiteral("&Select Parameters"));
    mnuParametersRd_ = select->addAction(QStringLiteral("Remove &Rd"));
    mnuParametersRd_->setObjectName(QStringLiteral("mnuParametersRd"));
    connect(mnuParametersRd_, &QAction::triggered, this, [this] {
        if (mnuParametersRd_->text() == QStringLiteral("Remove &Rd")) {
            mnuParametersRd_->setText(QStringLiteral("Add &Rd"));
            RdIncluded_ = false;
        } else {
            mnuParametersRd_->setText(QStringLiteral("Remove &Rd"));
            RdIncluded_ = true;
        }
        SetRdIncluded(RdIncluded_);
    });
    addHelpItem(QStringLiteral("menHelpFetBias"), QStringLiteral("FET Bias &Help"));
}

void frmFETbias::makeGrid() {
    grdId_ = new CellGrid(new CellGridModel(4, 4), client());
    grdId_->setObjectName(QStringLiteral("grdId"));
    grdId_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdId_->setFocusFrameSolid(false);
    grdId_->horizontalHeader()->hide();
    grdId_->verticalHeader()->hide();
    borders_ = new CellBorders(grdId_);
}

void frmFETbias::setUpGrid() {
    CellGridModel* m = grdId_->cells();
    m->setFixed(1, 1);
    m->setText(0, 0, QStringLiteral("Tc = "));
    m->setText(1, 0, QStringLiteral("  Id (mA) = "));
    m->setText(2, 0, QStringLiteral("  Pd (mW) = "));
    m->setText(3, 0, QStringLiteral("  Tj (°C) = "));
    // The row captions all start at the left, as one column of captions.
    m->setAlignment(0, 0, 3, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m->setAlignment(0, 1, 3, 3, Qt::AlignCenter);
    // The caption column is as wide as its longest caption with the cell's
    // text margins, and the grid just holds its rows and columns.
    const QFontMetrics metrics(grdId_->font());
    int captions = twips(1000);
    for (int row = 0; row < 4; ++row) captions = std::max(captions, metrics.horizontalAdvance(m->text(row, 0)) + 8);
    grdId_->setColumnWidth(0, captions);
    for (int col = 1; col <= 3; ++col) grdId_->setColumnWidth(col, twips(1300));
    for (int row = 0; row < 4; ++row) grdId_->setRowHeight(row, twips(270));
    const int frame = 2 * grdId_->frameWidth();
    grdId_->setGeometry(twips(kGridLeft), twips(kGridTop), captions + 3 * twips(1300) + frame, 4 * twips(270) + frame);
}

void frmFETbias::loadWindow() {
    setUpGrid();
    txtTcase_[1]->setEnabled(false);
    lblRsUnits_->clear();
    auto text = [](double v) { return QString::fromStdString(CStr(v)); };
    txtVdd_->setText(text(3));
    txtIdTarget_->setText(text(20));
    txtVdsTarget_->setText(text(2));
    const double vp[3] = {-0.65, -0.5, -0.35}, idss[3] = {58, 65, 72}, tc[3] = {-25, 25, 65};
    for (int i = 0; i < 3; ++i) txtVp_[i]->setText(text(vp[i]));
    txtVpSpec_->setText(text(10));
    txtVpTempco_->setText(text(0));
    for (int i = 0; i < 3; ++i) txtIdss_[i]->setText(text(idss[i]));
    txtIdssTempco_->setText(text(-0.13));
    txtTheta_->setText(text(300));
    for (int i = 0; i < 3; ++i) txtTcase_[i]->setText(text(tc[i]));
    VpSpecIsCurrent_ = false;
    cmdVpSpecToggle_->setText(QStringLiteral("% Idss"));
    txtVpSpec_->setToolTip(QStringLiteral("% Idss at which V'p is specified"));
    RdIncluded_ = true;
    imgRd_->show();
    SetRdIncluded(RdIncluded_);
    for (int p : {StatusPanel, ErrorPanel, WarningPanel}) emptyStatusPanel(p);
}

void frmFETbias::SetRdIncluded(bool included) {
    mnuParametersRd_->setText(included ? QStringLiteral("Remove &Rd") : QStringLiteral("Add &Rd"));
    imgRd_->setVisible(included);
    imgShort_->setVisible(!included);
    for (QLabel* l : {lblRd_, lblRdEqual_, lblRdEqualSub_, lblRdUnits_}) l->setVisible(included);
    if (!included) lblRd_->clear();
    imgBracket_->setVisible(included);
    txtVdsTarget_->setVisible(included);
    lblVdsTgt_->setVisible(included);
    if (auto* unit = client()->findChild<QLabel*>(QStringLiteral("lblVdsTarget"))) unit->setVisible(included);
    lblVdsAct1_->setText(QStringLiteral("V (calc)"));
    lblVdsAct1_->move(lblVdsAct1_->x(), twips(included ? kVdsUnitTopWithRd : kVdsUnitTopWithoutRd));
    lblVdsCalc_->clear();
    lblVdsCalc_->move(lblVdsCalc_->x(), twips(included ? kVdsCalcTopWithRd : kVdsCalcTopWithoutRd));
}

void frmFETbias::ToggleVpSpec(bool& isCurrent) {
    isCurrent = !isCurrent;
    if (isCurrent) {
        cmdVpSpecToggle_->setText(QStringLiteral("mA"));
        txtVpSpec_->setToolTip(QStringLiteral("Id at which V'p is specified"));
    } else {
        cmdVpSpecToggle_->setText(QStringLiteral("% Idss"));
        txtVpSpec_->setToolTip(QStringLiteral("% Idss at which V'p is specified"));
    }
}

void frmFETbias::CalculateBias() {
    for (int col = 1; col <= 3; ++col) borders_->clear(3, col);
    std::string inputError;
    if (!runChecks(inputError)) return;
    for (int p : {StatusPanel, WarningPanel, ErrorPanel}) emptyStatusPanel(p);
    emptyResults();
    FetBiasInputs in;
    try {
        in = readInputs(inputError);
    } catch (const RuntimeError&) {
        showVerdicts(MathErrorVerdicts());
        return;
    }
    in.rdIncluded = RdIncluded_;
    in.standardValues = ShowStandardValues;
    in.tolerance = ToleranceOption;
    in.tjMaxTrip = TjMaxTrip;
    in.tjLimitText = shell::TjMaxTripText().toStdString();
    in.inputErrorText = inputError;
    // One action, one message: a procedure that fails in the run or in its
    // display ends the calculation on the math-error lamp.
    showVerdicts(RunOneAction(
        [&] {
            const FetBiasRun r = RunFetBias(in);
            showResults(r);
            return r.verdicts;
        },
        MathErrorVerdicts()));
}

bool frmFETbias::runChecks(std::string& inputError) {
    // A box that cannot give a number where another box's bound needs it is
    // recorded for the red lamp, and that check is skipped.
    auto bound = [&](const QLineEdit* box) {
        const auto v = boxNumber(box);
        if (!v) inputError = typeMismatchText();
        return v;
    };
    auto check = [](QLineEdit* box, std::optional<double> min, std::optional<double> max, bool zeroOK,
                    const char* unit) {
        if (!CheckInput(box->text(), box, false)) return false;
        if (!min || !max) return true;
        return CheckRange(box->text(), *min, *max, zeroOK, QString::fromLatin1(unit), box);
    };
    auto minus = [](std::optional<double> v, double d) { return v ? std::optional<double>(*v - d) : std::nullopt; };
    auto times = [](std::optional<double> v, double k) { return v ? std::optional<double>(*v * k) : std::nullopt; };

    // Without Rd the Vds target is hidden: it is neither checked nor read.
    return check(txtVdd_, 0.0, 1000.0, false, "V") &&
           (!RdIncluded_ || check(txtVdsTarget_, 0.0, minus(bound(txtVdd_), 0.001), false, "V")) &&
           check(txtVp_[0], -100.0, bound(txtVp_[1]), false, "") &&
           check(txtVp_[1], bound(txtVp_[0]), bound(txtVp_[2]), false, "") &&
           check(txtVp_[2], bound(txtVp_[1]), 0.0, false, "") && check(txtVpSpec_, 0.0, 1000.0, true, "") &&
           check(txtVpTempco_, -1000.0, 1000.0, true, "V") && check(txtIdss_[0], 0.0, 10000.0, false, "") &&
           check(txtIdss_[1], bound(txtIdss_[0]), bound(txtIdss_[2]), false, "") &&
           check(txtIdss_[2], bound(txtIdss_[1]), 10000.0, false, "") &&
           check(txtIdssTempco_, -10000.0, 10000.0, true, "") &&
           check(txtIdTarget_, 0.0, times(bound(txtIdss_[1]), 0.9999), false, "") &&
           check(txtTheta_, 0.0, 5000.0, true, "") && check(txtTcase_[0], -273.0, bound(txtTcase_[1]), true, "") &&
           check(txtTcase_[2], bound(txtTcase_[1]), 200.0, false, "");
}

FetBiasInputs frmFETbias::readInputs(std::string& inputError) {
    // Single precision; a box that holds no number keeps its last value.
    auto read = [&](const QLineEdit* box, float& into) {
        const auto v = boxNumber(box);
        if (!v) {
            inputError = typeMismatchText();
            return;
        }
        into = static_cast<float>(*v);
    };
    FetBiasInputs& in = lastRead_;
    for (int i = 0; i < 3; ++i) {
        read(txtVp_[i], in.vpPrime[i]);
        read(txtIdss_[i], in.idssMa[i]);
    }
    read(txtVpSpec_, in.vpSpec);
    read(txtVpTempco_, in.vpTempcoMv);
    read(txtIdssTempco_, in.idssTempcoPct);
    read(txtTheta_, in.theta);
    read(txtVdd_, in.vdd);
    if (RdIncluded_) read(txtVdsTarget_, in.vdsTarget);
    read(txtIdTarget_, in.idTargetMa);
    in.vpSpecIsCurrent = VpSpecIsCurrent_;
    // The case temperatures are read as doubles; a box that holds no number
    // here fails the conversion.
    for (int i = 0; i < 3; ++i) in.tcaseC[i] = rt::Required(boxNumber(txtTcase_[i]));
    return in;
}

// Every result is written from the run that follows, or stays empty when that
// run ends on a failure before forming it; the grid keeps its headings.
void frmFETbias::emptyResults() {
    for (QLabel* l : {lblRs_, lblRsUnits_, lblRd_, lblRdUnits_, lblVdsCalc_, lblIdCalc_}) l->clear();
    for (QLabel* l : lblVpCalc_) l->clear();
    txtVgs_->clear();
    CellGridModel* m = grdId_->cells();
    for (int row = 1; row <= 3; ++row)
        for (int t = 1; t <= 3; ++t) m->setText(row, t, QString());
}

void frmFETbias::showResults(const FetBiasRun& r) {
    const bool standard = ShowStandardValues;
    const int tol = ToleranceOption;
    auto show = [](const ShownPart& part, QLabel* value, QLabel* units) { showPart(part, value, units); };
    if (r.rsDesigned) show(PartText(*r.rsDesigned, standard, tol, kFetResistor), lblRs_, lblRsUnits_);
    if (r.vgs) txtVgs_->setText(qs(Format(*r.vgs, "0.000")));
    if (r.vds) {
        // Without room for Rd it is set to 0, shown exactly whatever the display.
        if (r.rdCase == RdCase::SupplyNotPositive || r.rdCase == RdCase::SupplyBelowTarget)
            show(PartText(0, false, tol, kFetResistor), lblRd_, lblRdUnits_);
        else if (r.rdCase == RdCase::Designed)
            show(PartText(*r.rdDesigned, standard, tol, kFetResistor), lblRd_, lblRdUnits_);
        lblVdsCalc_->setText(fittedNumber(lblVdsCalc_, *r.vds, "0.00"));
    }
    if (r.spreadDone)
        for (int d = 0; d < 3; ++d) lblVpCalc_[d]->setText(fittedNumber(lblVpCalc_[d], r.vp[d][1], "0.00"));
    if (r.columnsDone) showGrid(r);
}

void frmFETbias::showGrid(const FetBiasRun& r) {
    CellGridModel* m = grdId_->cells();
    for (int t = 0; t < 3; ++t) {
        const FetColumn& col = r.columns[t];
        m->setText(0, t + 1, txtTcase_[t]->text() + QStringLiteral(" °C"));
        // Numbers in their patterns: the grid fits each to its column.
        m->setNumber(1, t + 1, col.idMa, "0.0");
        m->setNumber(2, t + 1, col.pdMw, "0");
        m->setNumber(3, t + 1, col.tjC, "0");
        if (col.tjReached) borders_->outline(3, t + 1, QColor(255, 0, 0));
    }
    // The typical device at the nominal case temperature, in mA.
    lblIdCalc_->setText(fittedNumber(lblIdCalc_, r.columns[1].idMa, "0.0"));
}

}  // namespace quobix::bias
