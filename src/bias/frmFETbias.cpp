#include "bias/frmFETbias.h"

#include "bias/CellOutlines.h"
#include "bias/PartPicture.h"
#include "bias/calc/FetBias.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/StdValues.h"
#include "core/ui/CellGrid.h"
#include "core/ui/InputCheck.h"
#include "core/ui/Twips.h"
#include "shell/Dialogs.h"
#include "core/ui/BoxText.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <optional>

namespace quobix::bias {

namespace {

constexpr int kCircuitLeft = 240, kCircuitTop = 1650;
// Rows of the Vds result with and without the drain resistor.
constexpr int kVdsCalcTopWithRd = 3080, kVdsCalcTopWithoutRd = 2814;
constexpr int kVdsUnitTopWithRd = 3090, kVdsUnitTopWithoutRd = 2830;
constexpr int kGridLeft = 3000, kGridTop = 4650 + 365;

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
        // Targets, supply and results.
        {"", Ctl::Caption, 3000, 1650, 800, 285, "Vdd ="},
        {"txtVdd", Ctl::Edit, 3850, 1650, 900, 285, "", "Drain supply voltage", {"txtVdsTarget"}},
        {"", Ctl::Label, 4800, 1650, 300, 285, "V"},
        {"", Ctl::Caption, 3000, 2000, 800, 285, "Id ="},
        {"txtIdTarget", Ctl::Edit, 3850, 2000, 900, 285, "", "Desired Drain current"},
        {"", Ctl::Label, 4800, 2000, 1100, 285, "mA (target)"},
        {"lblIdCalc", Ctl::Result, 3850, 2330, 900, 285},
        {"", Ctl::Label, 4800, 2330, 900, 285, "mA (calc)"},
        {"", Ctl::Label, 5800, 2330, 1100, 285, "(self bias)"},
        {"Image2", Ctl::Picture, 3650, 2000, 180, 615, ":/pictures/fet-bracket.svg"},
        {"lblVdsTgt", Ctl::Caption, 3000, 2790, 800, 270, "Vds ="},
        {"txtVdsTarget", Ctl::Edit, 3850, 2790, 900, 270, "", "Desired Drain-Source voltage"},
        {"lblVdsTarget", Ctl::Label, 4800, 2790, 1000, 270, "V (target)"},
        {"imgBracket", Ctl::Picture, 3650, 2790, 180, 585, ":/pictures/fet-bracket.svg"},
        {"lblVdsCalc", Ctl::Result, 3850, kVdsCalcTopWithRd, 900, 285},
        {"lblVdsAct1", Ctl::Label, 4800, kVdsUnitTopWithRd, 900, 270, "V (calc)"},
        {"", Ctl::Caption, 3000, 3450, 800, 285, "Vgs ="},
        {"txtVgs", Ctl::Edit, 3850, 3450, 900, 285},
        {"", Ctl::Label, 4800, 3450, 300, 285, "V"},
        {"", Ctl::Caption, 3000, 3800, 800, 285, "Rs ="},
        {"lblRs", Ctl::Result, 3850, 3800, 900, 285, "", "", {}, Bold},
        {"lblRsUnits", Ctl::Label, 4800, 3800, 800, 285},
        {"lblRdEqual", Ctl::Caption, 3000, 4150, 600, 285, "Rd"},
        {"lblRdEqualSub", Ctl::Label, 3600, 4150, 250, 285, " ="},
        {"lblRd", Ctl::Result, 3850, 4150, 900, 285, "", "", {}, Bold},
        {"lblRdUnits", Ctl::Label, 4800, 4150, 800, 285, "Ohms"},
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
        {"", Ctl::Label, 4130, 1640, 300, 285, "mA", "", {}, 0, "fraParam"},
        {"", Ctl::Caption, 60, 2000, 1350, 285, "Idss tempco =", "", {}, 0, "fraParam"},
        {"txtIdssTempco", Ctl::Edit, 1450, 2000, 850, 285, "", "Temperature coefficient for Idss", {}, 0, "fraParam"},
        {"", Ctl::Label, 2350, 2000, 1200, 285, "% Idss/°C", "", {}, 0, "fraParam"},
        {"", Ctl::Caption, 60, 2360, 1350, 285, "θjc =", "", {}, 0, "fraParam"},
        {"txtTheta", Ctl::Edit, 1450, 2360, 850, 285, "", "Thermal resistance of FET", {}, 0, "fraParam"},
        {"", Ctl::Label, 2350, 2360, 900, 285, "°C/W", "", {}, 0, "fraParam"},
        {"", Ctl::Caption, 60, 2760, 1350, 285, "Vp =", "", {}, 0, "fraParam"},
        {"lblVpCalc(0)", Ctl::Result, 1450, 2760, 850, 285, "", "", {}, 0, "fraParam"},
        {"lblVpCalc(1)", Ctl::Result, 2350, 2760, 850, 285, "", "", {}, 0, "fraParam"},
        {"lblVpCalc(2)", Ctl::Result, 3250, 2760, 850, 285, "", "", {}, 0, "fraParam"},
        {"", Ctl::Label, 1450, 3030, 850, 230, "min", "", {}, AlignCenter, "fraParam"},
        {"", Ctl::Label, 2350, 3030, 850, 230, "typ", "", {}, AlignCenter, "fraParam"},
        {"", Ctl::Label, 3250, 3030, 1200, 230, "max  V", "", {}, AlignCenter, "fraParam"},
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


}  // namespace

frmFETbias::frmFETbias(QWidget* parent) : CalculatorWindow({.statusPanels = 3}, parent) {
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
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        txtVp[i] = c.get<QLineEdit>(("txtVp(" + n + ")").c_str());
        txtIdss[i] = c.get<QLineEdit>(("txtIdss(" + n + ")").c_str());
        txtTcase[i] = c.get<QLineEdit>(("txtTcase(" + n + ")").c_str());
        lblVpCalc[i] = c.get<QLabel>(("lblVpCalc(" + n + ")").c_str());
    }
    txtIdTarget = c.get<QLineEdit>("txtIdTarget");
    txtVdsTarget = c.get<QLineEdit>("txtVdsTarget");
    txtVdd = c.get<QLineEdit>("txtVdd");
    txtVpSpec = c.get<QLineEdit>("txtVpSpec");
    txtVpTempco = c.get<QLineEdit>("txtVpTempco");
    txtIdssTempco = c.get<QLineEdit>("txtIdssTempco");
    txtTheta = c.get<QLineEdit>("txtTheta");
    txtVgs = c.get<QLineEdit>("txtVgs");
    txtVgs->setReadOnly(true);
    lblRs = c.get<QLabel>("lblRs");
    lblRsUnits = c.get<QLabel>("lblRsUnits");
    lblRd = c.get<QLabel>("lblRd");
    lblRdUnits = c.get<QLabel>("lblRdUnits");
    lblRdEqual = c.get<QLabel>("lblRdEqual");
    lblRdEqualSub = c.get<QLabel>("lblRdEqualSub");
    lblIdCalc = c.get<QLabel>("lblIdCalc");
    lblVdsCalc = c.get<QLabel>("lblVdsCalc");
    lblVdsAct1 = c.get<QLabel>("lblVdsAct1");
    lblVdsTgt = c.get<QLabel>("lblVdsTgt");
    imgBracket = c.get<QWidget>("imgBracket");
    cmdVpSpecToggle = c.get<QPushButton>("cmdVpSpecToggle");
    // Tab order: the targets and the supply, then the device data in reading order.
    const std::vector<QWidget*> tabs = {txtIdTarget, txtVdsTarget, txtVdd, txtVp[0], txtVp[1], txtVp[2], txtVpSpec,
                                        txtVpTempco, txtIdss[0], txtIdss[1], txtIdss[2], txtIdssTempco, txtTheta,
                                        txtTcase[0], txtTcase[2]};
    for (std::size_t i = 1; i < tabs.size(); ++i) setTabOrder(tabs[i - 1], tabs[i]);
    {
        QPalette p = cmdVpSpecToggle->palette();
        p.setColor(QPalette::Button, QColor(240, 240, 250));
        cmdVpSpecToggle->setPalette(p);
    }

    // The drain lead: a resistor, or at the same place a straight wire.
    const int leadLeft = kCircuitLeft + 15 * 75, leadTop = kCircuitTop + 15 * 40;
    imgRd = new PartPicture(QStringLiteral("imgRd"), QStringLiteral(":/pictures/part-res-vertical.svg"), client());
    imgShort = new PartPicture(QStringLiteral("imgShort"), QStringLiteral(":/pictures/part-short-vertical.svg"), client());
    for (PartPicture* p : {imgRd, imgShort}) {
        p->setGeometry(twips(leadLeft), twips(leadTop), twips(450), twips(900));
        p->raise();
    }
    connect(imgRd, &PartPicture::clicked, this, [this] {
        RdIncluded = false;
        SetRdIncluded(RdIncluded);
    });
    connect(imgShort, &PartPicture::clicked, this, [this] {
        RdIncluded = true;
        SetRdIncluded(RdIncluded);
    });

    connect(c.get<QPushButton>("cmdCalculate"), &QPushButton::clicked, this, [this] { CalculateBias(); });
    connect(cmdVpSpecToggle, &QPushButton::clicked, this, [this] {
        ToggleVpSpec(VpSpecIsCurrent);
        txtVpSpec->setFocus();
    });

    if (auto* exit = findChild<QAction*>(QStringLiteral("menFileExitProgram"))) exit->setText(QStringLiteral("E&xit"));
    QMenu* calc = addMenu(QStringLiteral("mnuCalculate"), QStringLiteral("&Calculate"));
    QAction* mnuCalculateBias = calc->addAction(QStringLiteral("&Calculate Bias"));
    mnuCalculateBias->setObjectName(QStringLiteral("mnuCalculateBias"));
    // F4 itself is the frame's key; the shortcut only labels the item.
    mnuCalculateBias->setShortcut(QKeySequence(Qt::Key_F4));
    mnuCalculateBias->setShortcutContext(Qt::WidgetShortcut);
    connect(mnuCalculateBias, &QAction::triggered, this, [this] { CalculateBias(); });
    QMenu* select = addMenu(QStringLiteral("mnuSelectParameters"), QStringLiteral("&Select Parameters"));
    mnuParametersRd = select->addAction(QStringLiteral("Remove &Rd"));
    mnuParametersRd->setObjectName(QStringLiteral("mnuParametersRd"));
    connect(mnuParametersRd, &QAction::triggered, this, [this] {
        if (mnuParametersRd->text() == QStringLiteral("Remove &Rd")) {
            mnuParametersRd->setText(QStringLiteral("Add &Rd"));
            RdIncluded = false;
        } else {
            mnuParametersRd->setText(QStringLiteral("Remove &Rd"));
            RdIncluded = true;
        }
        SetRdIncluded(RdIncluded);
    });
    addHelpItem(QStringLiteral("menHelpFetBias"), QStringLiteral("FET Bias &Help"));

    auto* model = new CellGridModel(4, 4);
    grdId = new CellGrid(model, client());
    grdId->setObjectName(QStringLiteral("grdId"));
    grdId->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdId->setFocusFrameSolid(false);
    grdId->horizontalHeader()->hide();
    grdId->verticalHeader()->hide();
    outlines_ = new CellOutlines(grdId);
}

void frmFETbias::setUpGrid() {
    grdId->setGeometry(twips(kGridLeft), twips(kGridTop), twips(5008), twips(1160));
    CellGridModel* m = grdId->cells();
    m->setFixed(1, 1);
    grdId->setColumnWidth(0, twips(1000));
    for (int col = 1; col <= 3; ++col) grdId->setColumnWidth(col, twips(1300));
    for (int row = 0; row < 4; ++row) grdId->setRowHeight(row, twips(270));
    m->setText(0, 0, QStringLiteral("Tc = "));
    m->setText(1, 0, QStringLiteral("  Id (mA) = "));
    m->setText(2, 0, QStringLiteral("  Pd (mW) = "));
    m->setText(3, 0, QStringLiteral("  Tj (°C) = "));
    m->setAlignment(0, 0, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    m->setAlignment(1, 0, 3, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m->setAlignment(0, 1, 3, 3, Qt::AlignCenter);
}

void frmFETbias::loadWindow() {
    setUpGrid();
    ErrorFlag = CautionFlag = WarningFlag = false;
    txtTcase[1]->setEnabled(false);
    lblRsUnits->clear();
    auto text = [](double v) { return QString::fromStdString(CStr(v)); };
    txtVdd->setText(text(3));
    txtIdTarget->setText(text(20));
    txtVdsTarget->setText(text(2));
    const double vp[3] = {-0.65, -0.5, -0.35}, idss[3] = {58, 65, 72}, tc[3] = {-25, 25, 65};
    for (int i = 0; i < 3; ++i) txtVp[i]->setText(text(vp[i]));
    txtVpSpec->setText(text(10));
    txtVpTempco->setText(text(0));
    for (int i = 0; i < 3; ++i) txtIdss[i]->setText(text(idss[i]));
    txtIdssTempco->setText(text(-0.13));
    txtTheta->setText(text(300));
    for (int i = 0; i < 3; ++i) txtTcase[i]->setText(text(tc[i]));
    VpSpecIsCurrent = false;
    cmdVpSpecToggle->setText(QStringLiteral("% Idss"));
    txtVpSpec->setToolTip(QStringLiteral("% Idss at which V'p is specified"));
    RdIncluded = true;
    imgRd->show();
    SetRdIncluded(RdIncluded);
    for (int p : {StatusPanel, ErrorPanel, WarningPanel}) emptyStatusPanel(p);
}

void frmFETbias::SetRdIncluded(bool& included) {
    mnuParametersRd->setText(included ? QStringLiteral("Remove &Rd") : QStringLiteral("Add &Rd"));
    imgRd->setVisible(included);
    imgShort->setVisible(!included);
    for (QLabel* l : {lblRd, lblRdEqual, lblRdEqualSub, lblRdUnits}) l->setVisible(included);
    if (!included) lblRd->clear();
    imgBracket->setVisible(included);
    txtVdsTarget->setVisible(included);
    lblVdsTgt->setVisible(included);
    if (auto* unit = client()->findChild<QLabel*>(QStringLiteral("lblVdsTarget"))) unit->setVisible(included);
    lblVdsAct1->setText(QStringLiteral("V (calc)"));
    lblVdsAct1->move(lblVdsAct1->x(), twips(included ? kVdsUnitTopWithRd : kVdsUnitTopWithoutRd));
    lblVdsCalc->clear();
    lblVdsCalc->move(lblVdsCalc->x(), twips(included ? kVdsCalcTopWithRd : kVdsCalcTopWithoutRd));
}

void frmFETbias::ToggleVpSpec(bool& isCurrent) {
    isCurrent = !isCurrent;
    if (isCurrent) {
        cmdVpSpecToggle->setText(QStringLiteral("mA"));
        txtVpSpec->setToolTip(QStringLiteral("Id at which V'p is specified"));
    } else {
        cmdVpSpecToggle->setText(QStringLiteral("% Idss"));
        txtVpSpec->setToolTip(QStringLiteral("% Idss at which V'p is specified"));
    }
}

void frmFETbias::CalculateBias() {
    ErrorFlag = false;
    ErrorText.clear();
    ErrorDetail.clear();
    MathErrorShown = false;
    CautionFlag = false;
    CautionText.clear();
    WarningFlag = false;
    WarningText.clear();
    for (int col = 1; col <= 3; ++col) outlines_->clear(3, col);

    // While the boxes are checked and read, a box that cannot give a number
    // where another box's bound needs it is recorded for the red lamp, and
    // that check is skipped.
    auto recordTypeMismatch = [this] {
        ErrorFlag = true;
        ErrorText = "Error B6/0-" + std::to_string(rterr::TypeMismatch) + "  " + rterr::describe(rterr::TypeMismatch);
    };
    auto bound = [&](const QLineEdit* box) {
        const auto v = boxNumber(box);
        if (!v) recordTypeMismatch();
        return v;
    };
    auto check = [&](QLineEdit* box, std::optional<double> min, std::optional<double> max, bool zeroOK,
                     const char* unit) {
        if (!CheckInput(box->text(), box, false)) return false;
        if (!min || !max) return true;
        return CheckRange(box->text(), *min, *max, zeroOK, QString::fromLatin1(unit), box);
    };
    auto minus = [](std::optional<double> v, double d) { return v ? std::optional<double>(*v - d) : std::nullopt; };
    auto times = [](std::optional<double> v, double k) { return v ? std::optional<double>(*v * k) : std::nullopt; };

    if (!check(txtVdd, 0.0, 1000.0, false, "V")) return;
    // Without Rd the Vds target is hidden: it is neither checked nor read.
    if (RdIncluded && !check(txtVdsTarget, 0.0, minus(bound(txtVdd), 0.001), false, "V")) return;
    if (!check(txtVp[0], -100.0, bound(txtVp[1]), false, "")) return;
    if (!check(txtVp[1], bound(txtVp[0]), bound(txtVp[2]), false, "")) return;
    if (!check(txtVp[2], bound(txtVp[1]), 0.0, false, "")) return;
    if (!check(txtVpSpec, 0.0, 1000.0, true, "")) return;
    if (!check(txtVpTempco, -1000.0, 1000.0, true, "V")) return;
    if (!check(txtIdss[0], 0.0, 10000.0, false, "")) return;
    if (!check(txtIdss[1], bound(txtIdss[0]), bound(txtIdss[2]), false, "")) return;
    if (!check(txtIdss[2], bound(txtIdss[1]), 10000.0, false, "")) return;
    if (!check(txtIdssTempco, -10000.0, 10000.0, true, "")) return;
    if (!check(txtIdTarget, 0.0, times(bound(txtIdss[1]), 0.9999), false, "")) return;
    if (!check(txtTheta, 0.0, 5000.0, true, "")) return;
    if (!check(txtTcase[0], -273.0, bound(txtTcase[1]), true, "")) return;
    if (!check(txtTcase[2], bound(txtTcase[1]), 200.0, false, "")) return;

    for (int p : {StatusPanel, WarningPanel, ErrorPanel}) emptyStatusPanel(p);

    // Reading, in single precision; a box that holds no number keeps its value.
    auto read = [&](const QLineEdit* box, float& into) {
        const auto v = boxNumber(box);
        if (!v) {
            recordTypeMismatch();
            return;
        }
        into = static_cast<float>(*v);
    };
    for (int i = 0; i < 3; ++i) {
        read(txtVp[i], VpPrime[i]);
        read(txtIdss[i], IdssTyped[i]);
        read(txtTcase[i], TcaseTyped[i]);
    }
    read(txtVpSpec, VpSpec);
    read(txtVpTempco, VpTempco);
    read(txtIdssTempco, IdssTempco);
    read(txtTheta, Theta);
    read(txtVdd, Vdd);
    if (RdIncluded) read(txtVdsTarget, VdsTarget);
    read(txtIdTarget, IdTarget);

    FetBiasInputs in;
    in.vdd = Vdd;
    in.vdsTarget = VdsTarget;
    in.idTargetMa = IdTarget;
    in.vpPrime = VpPrime;
    in.vpSpec = VpSpec;
    in.vpSpecIsCurrent = VpSpecIsCurrent;
    in.vpTempcoMv = VpTempco;
    in.idssMa = IdssTyped;
    in.idssTempcoPct = IdssTempco;
    in.theta = Theta;
    // The case temperatures are read again from their boxes as doubles; a box
    // that holds no number here fails the conversion.
    for (int i = 0; i < 3; ++i) {
        const auto t = boxNumber(txtTcase[i]);
        if (!t) {
            mathError();
            return;
        }
        in.tcaseC[i] = *t;
    }
    in.rdIncluded = RdIncluded;
    in.standardValues = ShowStandardValues;
    in.tolerance = ToleranceOption;
    in.tjMaxTrip = TjMaxTrip;
    in.tjLimitText = shell::TjMaxTripText().toStdString();
    in.inputErrorText = ErrorFlag ? ErrorText : std::string();
    in.errorDetail = ErrorDetail;
    const FetBiasResult r = DesignFetBias(in);

    const int tol = ToleranceOption;
    // A resistor: exact to one decimal in "Ohms", or its standard value; a
    // negative one is not a resistor and leaves its row empty.
    auto showResistor = [&](float designed, float used, QLabel* value, QLabel* units) {
        if (designed < 0) {
            value->clear();
            units->clear();
        } else if (ShowStandardValues) {
            value->setText(qs(CStr(StdEngValue(designed, "Ohm", tol, false))));
            units->setText(qs(StdEngUnits(designed, "Ohm", tol, false)));
        } else {
            value->setText(qs(Format(used, "0.0")));
            units->setText(QStringLiteral("Ohms"));
        }
    };
    if (r.rsDesigned) showResistor(*r.rsDesigned, r.rs, lblRs, lblRsUnits);
    if (r.vgs) txtVgs->setText(qs(Format(*r.vgs, "0.000")));
    if (r.vds) {
        if (r.rdCase == RdCase::SupplyNotPositive || r.rdCase == RdCase::SupplyBelowTarget) {
            lblRd->setText(QStringLiteral("0.0"));
            lblRdUnits->setText(QStringLiteral("Ohms"));
        } else if (r.rdCase == RdCase::Designed) {
            showResistor(*r.rdDesigned, r.rd, lblRd, lblRdUnits);
        }
        lblVdsCalc->setText(qs(Format(*r.vds, "0.00")));
    }
    if (r.spreadDone)
        for (int d = 0; d < 3; ++d) lblVpCalc[d]->setText(qs(Format(r.vp[d][1], "0.00")));
    if (r.columnsDone) {
        CellGridModel* m = grdId->cells();
        for (int t = 0; t < 3; ++t) {
            const FetColumn& col = r.columns[t];
            m->setText(0, t + 1, txtTcase[t]->text() + QStringLiteral(" °C"));
            m->setText(1, t + 1, qs(Format(col.idMa, "0.0")));
            m->setText(2, t + 1, qs(Format(col.pdMw, "0")));
            m->setText(3, t + 1, qs(Format(col.tjC, "0")));
            if (col.tjReached) outlines_->outline(3, t + 1, QColor(255, 0, 0));
        }
        lblIdCalc->setText(qs(Format(1000.0 * r.idCase[1][1][1], "0.0")));
    }
    CautionFlag = r.caution;
    CautionText = r.cautionText;
    WarningFlag = r.warning;
    WarningText = r.warningText;
    MathErrorShown = r.mathError;
    showVerdicts(r.verdicts);
}

void frmFETbias::mathError() {
    MathErrorShown = true;
    showVerdicts({Verdict::warn(WarningPanel, Lamp::Red, kFetMathError)});
}

}  // namespace quobix::bias
