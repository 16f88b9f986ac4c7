#include "bias/BjtBiasWindow.h"

#include "bias/BjtGrids.h"
#include "bias/ShownInLabels.h"
#include "bias/calc/BjtBiasRun.h"
#include "bias/calc/BjtNetworks.h"
#include "core/FirstFailureEnds.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/ui/CellGrid.h"
#include "core/ui/InputCheck.h"
#include "core/ui/SvgPicture.h"
#include "core/ui/Twips.h"
#include "shell/Dialogs.h"
#include "core/ui/BoxText.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <string>

namespace quobix::bias {

namespace {

const QColor kWindowColour(240, 245, 250);
const QColor kFrameColour(250, 245, 245);

// Left column: title, design rules, drawing with the resistors beside it.
// Right column: transistor parameters, Calculate, summary. Grids along the bottom.
constexpr int kRulesTop = 630;
constexpr int kRowPitch = 315;
constexpr int kBandTop = 4800;
// The stability grid stands right of the wider current grid.
constexpr int kStabilityLeft = 4800;

int rulesHeight(int rows) { return 300 + rows * kRowPitch; }
int rowTop(int row) { return 240 + row * kRowPitch; }

const char* const kDegC = "\xC2\xB0" "C";

std::vector<Placement> commonControls(int rulesRows) {
    const int rulesH = rulesHeight(rulesRows);
    auto r = [](int row) { return rowTop(row); };
    auto p = [](int row) { return 420 + row * kRowPitch; };
    return {
        {"lblTitle", Ctl::Label, 180, 30, 9600, 330, "", "", {}, Bold},
        {"lblStep1", Ctl::Label, 180, 390, 5300, 240, "1. Enter values for Vcc, Vce, and  Ic."},
        {"fraRules", Ctl::Group, 180, kRulesTop, 5300, rulesH, "Design Rules"},
        {"", Ctl::Caption, 90, r(0), 900, 285, "Vcc =", "", {}, 0, "fraRules"},
        {"txtVcc", Ctl::Edit, 1050, r(0), 800, 285, "", "Collector supply voltage", {"txtVce"}, 0, "fraRules"},
        {"", Ctl::Label, 1900, r(0), 500, 285, "V", "", {}, 0, "fraRules"},
        {"", Ctl::Caption, 90, r(1), 900, 285, "Vce =", "", {}, 0, "fraRules"},
        {"txtVce", Ctl::Edit, 1050, r(1), 800, 285, "", "Desired Collector-Emitter voltage", {"txtVcc"}, 0,
         "fraRules"},
        {"", Ctl::Label, 1900, r(1), 500, 285, "V", "", {}, 0, "fraRules"},
        {"", Ctl::Caption, 90, r(2), 900, 285, "Ic =", "", {}, 0, "fraRules"},
        {"txtIc", Ctl::Edit, 1050, r(2), 800, 285, "", "Desired Collector current", {}, 0, "fraRules"},
        {"", Ctl::Label, 1900, r(2), 500, 285, "mA", "", {}, 0, "fraRules"},

        {"lblStep2", Ctl::Label, 6000, 390, 4200, 240, "2. Enter Transistor Parameters."},
        {"fraParam", Ctl::Group, 6000, kRulesTop, 5100, 3060, "Transistor Parameters"},
        {"", Ctl::Label, 1700, 190, 800, 240, "min", "", {}, AlignCenter, "fraParam"},
        {"", Ctl::Label, 2590, 190, 800, 240, "typ", "", {}, AlignCenter, "fraParam"},
        {"", Ctl::Label, 3480, 190, 800, 240, "max", "", {}, AlignCenter, "fraParam"},
        {"", Ctl::Caption, 90, p(0), 1500, 285, "hFE:", "", {}, 0, "fraParam"},
        {"txtHFE(0)", Ctl::Edit, 1700, p(0), 800, 285, "", "Minimum hFE", {"txtHFE(1)", "txtHFE(2)"}, 0, "fraParam"},
        {"txtHFE(1)", Ctl::Edit, 2590, p(0), 800, 285, "", "Typical hFE", {"txtHFE(0)", "txtHFE(2)"}, 0, "fraParam"},
        {"txtHFE(2)", Ctl::Edit, 3480, p(0), 800, 285, "", "Maximum hFE", {"txtHFE(0)", "txtHFE(1)"}, 0, "fraParam"},
        {"", Ctl::Caption, 90, p(1), 1500, 285, "Tcase (\xC2\xB0" "C):", "", {}, 0, "fraParam"},
        {"txtTcase(0)", Ctl::Edit, 1700, p(1), 800, 285, "", "Lowest case temperature for analysis",
         {"txtTcase(1)", "txtTcase(2)"}, 0, "fraParam"},
        {"txtTcase(1)", Ctl::Edit, 2590, p(1), 800, 285, "", "", {"txtTcase(0)", "txtTcase(2)"}, Disabled,
         "fraParam"},
        {"txtTcase(2)", Ctl::Edit, 3480, p(1), 800, 285, "", "Highest case temperature for analysis",
         {"txtTcase(0)", "txtTcase(1)"}, 0, "fraParam"},
        {"", Ctl::Caption, 90, p(2), 1500, 285, "Icbo (25 \xC2\xB0" "C) =", "", {}, 0, "fraParam"},
        {"txtICBO", Ctl::Edit, 1700, p(2), 800, 285, "", "Icbo at 25 \xC2\xB0" "C", {}, 0, "fraParam"},
        {"", Ctl::Label, 2590, p(2), 1500, 285, "uA", "", {}, 0, "fraParam"},
        {"", Ctl::Caption, 90, p(3), 1500, 285, "Vbe (25 \xC2\xB0" "C) =", "", {}, 0, "fraParam"},
        {"txtVBE", Ctl::Edit, 1700, p(3), 800, 285, "", "Base-Emitter voltage at 25 \xC2\xB0" "C", {}, 0, "fraParam"},
        {"", Ctl::Label, 2590, p(3), 1500, 285, "V", "", {}, 0, "fraParam"},
        {"", Ctl::Caption, 90, p(4), 1500, 285, "Theta jc =", "", {}, 0, "fraParam"},
        {"txtTheta", Ctl::Edit, 1700, p(4), 800, 285, "", "Thermal resistance of transistor", {}, 0, "fraParam"},
        {"", Ctl::Label, 2590, p(4), 1500, 285, "\xC2\xB0" "C/W", "", {}, 0, "fraParam"},
        {"", Ctl::Caption, 90, p(5), 1500, 285, "Vbe TempCo =", "", {}, 0, "fraParam"},
        {"txtVbeTempCo", Ctl::Edit, 1700, p(5), 800, 285, "", "Temperature coefficient for Base-Emitter voltage", {},
         0, "fraParam"},
        {"", Ctl::Label, 2590, p(5), 1500, 285, "mV/\xC2\xB0" "C", "", {}, 0, "fraParam"},
        {"", Ctl::Caption, 90, p(6), 1500, 285, "hFE TempCo =", "", {}, 0, "fraParam"},
        {"txtHfeTempCo", Ctl::Edit, 1700, p(6), 800, 285, "", "Temperature coefficient for hFE in % per \xC2\xB0" "C",
         {}, 0, "fraParam"},
        {"", Ctl::Label, 2590, p(6), 1500, 285, "%/\xC2\xB0" "C", "", {}, 0, "fraParam"},
        {"", Ctl::Caption, 90, p(7), 1500, 285, "Icbo Factor =", "", {}, 0, "fraParam"},
        {"txtIcboFactor", Ctl::Edit, 1700, p(7), 800, 285, "", "Mulitplier for Icbo for every 10 \xC2\xB0" "C", {}, 0,
         "fraParam"},
        {"", Ctl::Label, 2590, p(7), 1500, 285, "x per 10 \xC2\xB0" "C", "", {}, 0, "fraParam"},

        {"lblStep3", Ctl::Label, 6000, 3780, 5400, 240, "3. Calculate bias resistors and analyze circuit."},
        {"cmdCalculate", Ctl::Button, 6000, 4080, 1800, 420, "Calculate  [F4]"},
        // The two results are wide enough for a value far beyond the ordinary
        // in scientific form with three significant digits ("-8.80E+138").
        {"", Ctl::Caption, 7900, 4020, 1750, 285, "Tj max  ="},
        {"lblTjMax", Ctl::Result, 9700, 4020, 1200, 285},
        {"", Ctl::Label, 10950, 4020, 450, 285, kDegC},
        {"", Ctl::Caption, 7900, 4380, 1750, 285, "Ic max/min ratio ="},
        {"lblIcMaxMin", Ctl::Result, 9700, 4380, 1200, 285},

        {"lblIcCaption", Ctl::Label, 180, kBandTop, 4120, 240, "Collector Current, Ic (mA):"},
        {"lblStabilityCaption", Ctl::Label, kStabilityLeft, kBandTop, 4430, 240, "Stability Analysis:"},
    };
}

// "RB1" -> "R<sub>B1</sub> =".
std::string resistorCaption(const std::string& name) { return "R<sub>" + name.substr(1) + "</sub> ="; }


}  // namespace

const std::vector<Placement>& dividerCurrentControls() {
    static const std::vector<Placement> table = {
        {"", Ctl::Caption, 90, 1185, 900, 285, "I<sub>RB2</sub> =", "", {}, RichText},
        {"txtIRB2Mult", Ctl::Edit, 1050, 1185, 800, 285, "", "Desired current through voltage divider", {}},
        {"", Ctl::Label, 1900, 1185, 800, 285, "x  Ic    =", "", {}},
        {"lblIRB2", Ctl::Result, 2700, 1185, 900, 285, "", "", {}},
        {"", Ctl::Label, 3650, 1185, 500, 285, "mA", "", {}},
    };
    return table;
}

BjtBiasWindow::BjtBiasWindow(const BjtWindowIdentity& id, const std::vector<Placement>& ownControls,
                             QWidget* parent)
    : CalculatorWindow({.statusPanels = 3, .exitText = "E&xit"}, parent),
      id_(id),
      network_(MakeBjtTopology(id.network)) {
    setObjectName(QString::fromUtf8(id.objectName));
    setWindowTitle(QStringLiteral("Bipolar Transistor Bias"));
    setBackground(kWindowColour);
    buildCommonControls();
    // The network's own rows stand in the design-rules frame.
    const PlacedControls own = placeControls(findChild<QWidget*>(QStringLiteral("fraRules")), ownControls);
    for (const auto& w : own.whitening())
        if (auto* e = qobject_cast<QLineEdit*>(w.box)) watchInput(e);
    if (own.contains("txtVRB2Mult")) txtVRB2Mult_ = own.get<QLineEdit>("txtVRB2Mult");
    if (own.contains("txtIRB2Mult")) txtIRB2Mult_ = own.get<QLineEdit>("txtIRB2Mult");
    if (own.contains("lblVRB2")) lblVRB2_ = own.get<QLabel>("lblVRB2");
    if (own.contains("lblIRB2")) lblIRB2_ = own.get<QLabel>("lblIRB2");
    setUpGrids();
    buildMenus();
    connect(cmdCalculate_, &QPushButton::clicked, this, &BjtBiasWindow::CalculateBias);
}

BjtBiasWindow::~BjtBiasWindow() = default;

void BjtBiasWindow::buildCommonControls() {
    const std::vector<Placement> table = commonControls(id_.rulesRows);
    PlacedControls c = place(table);
    auto* title = c.get<QLabel>("lblTitle");
    title->setText(QString::fromUtf8(id_.title));
    QFont tf = title->font();
    tf.setPointSizeF(tf.pointSizeF() * 1.4);
    title->setFont(tf);
    auto* image = new SvgPicture(QStringLiteral("Image1"), QString::fromUtf8(id_.picture), client());
    image->setGeometry(twips(180), twips(kRulesTop + rulesHeight(id_.rulesRows) + 90), twips(2100), twips(2100));
    for (const char* frame : {"fraRules", "fraParam"}) {
        auto* f = c.get<QWidget>(frame);
        f->setAutoFillBackground(true);
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, kFrameColour);
        f->setPalette(pal);
    }
    txtVcc_ = c.get<QLineEdit>("txtVcc");
    txtIc_ = c.get<QLineEdit>("txtIc");
    txtVce_ = c.get<QLineEdit>("txtVce");
    for (int i = 0; i < 3; ++i) {
        txtHFE_[i] = c.get<QLineEdit>(QStringLiteral("txtHFE(%1)").arg(i).toUtf8().constData());
        txtTcase_[i] = c.get<QLineEdit>(QStringLiteral("txtTcase(%1)").arg(i).toUtf8().constData());
    }
    txtICBO_ = c.get<QLineEdit>("txtICBO");
    txtTheta_ = c.get<QLineEdit>("txtTheta");
    txtVBE_ = c.get<QLineEdit>("txtVBE");
    txtVbeTempCo_ = c.get<QLineEdit>("txtVbeTempCo");
    txtHfeTempCo_ = c.get<QLineEdit>("txtHfeTempCo");
    txtIcboFactor_ = c.get<QLineEdit>("txtIcboFactor");
    lblTjMax_ = c.get<QLabel>("lblTjMax");
    lblIcMaxMin_ = c.get<QLabel>("lblIcMaxMin");
    cmdCalculate_ = c.get<QPushButton>("cmdCalculate");

    // The network's resistors beside the drawing, then the supply current. The
    // value column is wide enough for a failed design's resistor far beyond
    // the ordinary in scientific form ("-1.20E+07").
    const int top = kRulesTop + rulesHeight(id_.rulesRows) + 90;
    const std::vector<std::string> names = network_->resistorNames();
    std::vector<std::string> captions;
    for (const auto& n : names) captions.push_back(resistorCaption(n));
    std::vector<Placement> rows;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int y = top + static_cast<int>(i) * 330;
        rows.push_back({"", Ctl::Caption, 2350, y, 550, 285, captions[i].c_str(), "", {}, RichText});
        rows.push_back({id_.resistorLabels[i], Ctl::Result, 2950, y, 1100, 285});
        rows.push_back({id_.unitLabels[i], Ctl::Label, 4100, y, 900, 285, "[Ohms]"});
    }
    const int iccTop = top + static_cast<int>(names.size()) * 330;
    rows.push_back({"", Ctl::Caption, 2350, iccTop, 550, 285, "I<sub>cc</sub> =", "", {}, RichText});
    rows.push_back({"lblIcc", Ctl::Result, 2950, iccTop, 1100, 285});
    rows.push_back({"lblIccUnits", Ctl::Label, 4100, iccTop, 1900, 285, "mA (typ, see Help)"});
    PlacedControls r = place(rows);
    for (std::size_t i = 0; i < names.size(); ++i) {
        resistorLabels_.push_back(r.get<QLabel>(id_.resistorLabels[i]));
        unitLabels_.push_back(r.get<QLabel>(id_.unitLabels[i]));
    }
    lblIcc_ = r.get<QLabel>("lblIcc");
}

void BjtBiasWindow::setUpGrids() {
    grdIc_ = MakeBjtIcGrid(client());
    grdIc_->move(twips(180), twips(kBandTop + 240));
    grdStability_ = MakeBjtStabilityGrid(client());
    grdStability_->move(twips(kStabilityLeft), twips(kBandTop + 240));
}

void BjtBiasWindow::buildMenus() {
    QMenu* calc = addMenu(QStringLiteral("mnuCalculate"), QStringLiteral("&Calculate"));
    QAction* bias = calc->addAction(QStringLiteral("&Calculate Bias"));
    bias->setObjectName(QStringLiteral("mnuCalculateBias"));
    // F4 reaches CalculateBias once, through the frame's key handling; the
    // shortcut only names the key in the menu.
    bias->setShortcut(QKeySequence(Qt::Key_F4));
    bias->setShortcutContext(Qt::WidgetShortcut);
    connect(bias, &QAction::triggered, this, &BjtBiasWindow::CalculateBias);
    addHelpItem(QString::fromUtf8(id_.helpItem), QString::fromUtf8(id_.helpText));
}

void BjtBiasWindow::loadWindow() {
    auto set = [](QLineEdit* box, double value) { box->setText(qs(CStr(value))); };
    const BjtTypedInputs d;
    set(txtVcc_, d.vcc);
    set(txtIc_, d.icMilliamps);
    set(txtVce_, d.vce);
    for (int i = 0; i < 3; ++i) set(txtHFE_[i], d.hfe[i]);
    set(txtICBO_, d.icboMicroamps);
    set(txtTheta_, d.theta);
    for (int i = 0; i < 3; ++i) set(txtTcase_[i], d.tcase[i]);
    if (txtVRB2Mult_) set(txtVRB2Mult_, d.vrb2Mult);
    if (txtIRB2Mult_) set(txtIRB2Mult_, d.irb2Mult);
    set(txtVBE_, d.vbe);
    set(txtVbeTempCo_, d.vbeTempCo);
    set(txtHfeTempCo_, d.hfeTempCo);
    set(txtIcboFactor_, d.icboFactor);
    for (const char* name : id_.unitsEmptiedAtLoad)
        if (auto* l = findChild<QLabel*>(QString::fromUtf8(name))) l->clear();
}

std::vector<BjtBiasWindow::Check> BjtBiasWindow::checks() const {
    std::vector<Check> list = {
        {txtVcc_, 0, 1000, false},
        {txtIc_, 0, 5000, false},
        {txtVce_, 0, 0, false, nullptr, txtVcc_, -0.001},
        {txtHFE_[0], 1, 10000, false},
        {txtHFE_[1], 0, 0, false, txtHFE_[0], txtHFE_[2]},
        {txtHFE_[2], 0, 10000, false, txtHFE_[1]},
        {txtICBO_, 0, 1000000, true},
        {txtTheta_, 0, 5000, true},
        {txtTcase_[0], -273, 25, true},
        {txtTcase_[2], 25, 200, false},
    };
    // The network's own rows come after the highest case temperature.
    if (txtVRB2Mult_) list.push_back({txtVRB2Mult_, 0, 1, false});
    if (txtIRB2Mult_) list.push_back({txtIRB2Mult_, 0, 100, false});
    list.push_back({txtVBE_, 0, 5, false});
    list.push_back({txtIcboFactor_, 0, 500, true});
    list.push_back({txtVbeTempCo_, -10000, 10000, true});
    list.push_back({txtHfeTempCo_, -1000, 1000, true});
    return list;
}

bool BjtBiasWindow::runChecks(std::string& checkStageError) {
    for (const Check& c : checks()) {
        if (!CheckInput(c.box->text(), c.box, false)) return false;
        double min = c.min, max = c.max;
        try {
            // Bounds read from other boxes: one that is not a number yet
            // cannot bound this box; the row then counts as passed.
            if (c.minFrom) min = rt::Required(boxNumber(c.minFrom));
            if (c.maxFrom) max = rt::Required(boxNumber(c.maxFrom)) + c.maxOffset;
        } catch (const RuntimeError& e) {
            checkStageError = BjtErrorText(id_.network, 0, e);
            continue;
        }
        if (!CheckRange(c.box->text(), min, max, c.zeroOK, QString(), c.box)) return false;
    }
    return true;
}

BjtTypedInputs BjtBiasWindow::readInputs() const {
    BjtTypedInputs t;
    t.vcc = rt::Required(boxNumber(txtVcc_));
    t.vce = rt::Required(boxNumber(txtVce_));
    t.icMilliamps = rt::Required(boxNumber(txtIc_));
    t.icboMicroamps = rt::Required(boxNumber(txtICBO_));
    for (int i = 0; i < 3; ++i) {
        t.hfe[i] = rt::Required(boxNumber(txtHFE_[i]));
        t.tcase[i] = rt::Required(boxNumber(txtTcase_[i]));
    }
    t.theta = rt::Required(boxNumber(txtTheta_));
    if (txtVRB2Mult_) t.vrb2Mult = rt::Required(boxNumber(txtVRB2Mult_));
    if (txtIRB2Mult_) t.irb2Mult = rt::Required(boxNumber(txtIRB2Mult_));
    t.vbe = rt::Required(boxNumber(txtVBE_));
    t.hfeTempCo = rt::Required(boxNumber(txtHfeTempCo_));
    t.vbeTempCo = rt::Required(boxNumber(txtVbeTempCo_));
    t.icboFactor = rt::Required(boxNumber(txtIcboFactor_));
    return t;
}

void BjtBiasWindow::writeHeadings() {
    CellGridModel* m = grdIc_->cells();
    for (int i = 1; i <= 3; ++i) {
        m->setText(0, i, txtHFE_[i - 1]->text());
        m->setText(i, 0, txtTcase_[i - 1]->text() + QStringLiteral(" \u00B0C"));
    }
}

void BjtBiasWindow::CalculateBias() {
    std::string checkStageError;
    if (!runChecks(checkStageError)) return;
    for (int panel = 1; panel <= 3; ++panel) emptyStatusPanel(panel);

    BjtInputs in;
    try {
        const BjtTypedInputs typed = readInputs();
        writeHeadings();
        in = ToSi(typed);
    } catch (const RuntimeError&) {
        showResults(BjtRun{});
        showVerdicts(MathErrorVerdicts());
        return;
    }
    BjtSettings settings;
    settings.showStandardValues = ShowStandardValues;
    settings.toleranceOption = ToleranceOption;
    settings.tjMaxTrip = TjMaxTrip;
    settings.tjMaxTripText = [] { return shell::TjMaxTripText().toStdString(); };
    settings.checkStageError = checkStageError;
    BjtRun run;
    {
        // A procedure that fails inside the run ends it on the math-error
        // lamp, without a box of its own (one action, one message).
        const FirstFailureEnds oneBox;
        run = RunBjtBias(*network_, in, settings);
    }
    showResults(run);
    cmdCalculate_->setFocus();
    // The math-error lamp, or the status routine's lamps (calc/BiasStatus.h).
    showVerdicts(run.verdicts);
}

void BjtBiasWindow::showResults(const BjtRun& run) {
    // Every result is written from this run, or emptied when the run did not
    // form it (it ended on a failure first): nothing of an earlier run stands
    // beside this run's headings and resistors. A design with a resistor of
    // zero or below failed: none of its resistors is a value to build with,
    // so none stands beside the red lamp. Numbers fit their labels and cells.
    const bool designShown = !run.analysisCleared;
    for (std::size_t i = 0; i < resistorLabels_.size(); ++i) {
        if (designShown && i < run.shown.size()) {
            showPart(run.shown[i], resistorLabels_[i], unitLabels_[i]);
        } else {
            resistorLabels_[i]->clear();
            unitLabels_[i]->clear();
        }
    }
    if (run.analysisCleared) {
        clearAnalysis();
        return;
    }
    auto cell = [](CellGridModel* m, int row, int column, const std::optional<double>& v, const char* pattern) {
        if (v)
            m->setNumber(row, column, *v, pattern);
        else
            m->setText(row, column, QString());
    };
    const BjtCurrentsMa mA = CurrentsInMilliamps(run);
    CellGridModel* ic = grdIc_->cells();
    for (int t = 0; t < 3; ++t)
        for (int k = 0; k < 3; ++k) cell(ic, t + 1, k + 1, mA.icSpread[t][k], "0.00");
    CellGridModel* st = grdStability_->cells();
    for (int row = 1; row <= 4; ++row)
        cell(st, row, 2, mA.deltaIc ? std::optional<double>((*mA.deltaIc)[row - 1]) : std::nullopt, "0.000");
    const std::optional<StabilityFactors> factors = run.factorsShown ? run.factors : std::nullopt;
    cell(st, 1, 1, factors ? std::optional<double>(factors->sIcbo) : std::nullopt, "Scientific");
    cell(st, 2, 1, factors ? std::optional<double>(factors->sVbe) : std::nullopt, "Scientific");
    cell(st, 3, 1, factors ? std::optional<double>(factors->sHfe) : std::nullopt, "Scientific");
    lblTjMax_->setText(fittedOrEmpty(lblTjMax_, run.tjMax, "0.0"));
    lblIcMaxMin_->setText(fittedOrEmpty(lblIcMaxMin_, run.icMaxMinRatio, "0.0"));
    lblIcc_->setText(fittedOrEmpty(lblIcc_, run.supplyMa, "0.00"));
    auto extra = [&](double v) { return run.extrasShown ? std::optional<double>(v) : std::nullopt; };
    if (lblVRB2_) lblVRB2_->setText(fittedOrEmpty(lblVRB2_, extra(run.design.vrb2), "0.00"));
    if (lblIRB2_) lblIRB2_->setText(fittedOrEmpty(lblIRB2_, mA.irb2, "0.000"));
}

void BjtBiasWindow::clearAnalysis() {
    CellGridModel* ic = grdIc_->cells();
    for (int t = 1; t <= 3; ++t)
        for (int k = 1; k <= 3; ++k) ic->setText(t, k, QString());
    CellGridModel* st = grdStability_->cells();
    for (int row = 1; row <= 4; ++row) {
        if (row < 4) st->setText(row, 1, QString());
        st->setText(row, 2, QString());
    }
    for (QLabel* l : {lblTjMax_, lblIcMaxMin_, lblIcc_, lblVRB2_, lblIRB2_})
        if (l) l->clear();
}

}  // namespace quobix::bias
