/*
 * Builds and runs the current-biased RFIC bias window on the shared RficBiasWindow base, which
 * places the drawing and this window's own rows before the constructor fetches the controls by
 * name. loadWindow sizes the 6×5 analysis grid and writes the starting values. CalculateBias
 * clears the status panels and grid marks, checks every box, reads them into IBiasInputs, and
 * hands them to RunIBias. It then writes the parts, the per-temperature table and its marks from
 * that one run, and shows the verdicts. The grid has labels in column 0, the low, 25 °C and high
 * case temperatures in columns 1–3, and units in column 4.
 */
#include "bias/frmIBias.h"

#include "bias/ShownInLabels.h"
#include "bias/calc/PartDisplay.h"
#include "core/Display.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/Units.h"
#include "core/ui/BoxText.h"
#include "core/ui/CellBorders.h"
#include "core/ui/CellGrid.h"
#include "core/ui/FittedText.h"
#include "core/ui/InputCheck.h"
#include "core/ui/TabOrder.h"
#include "core/ui/Twips.h"
#include "shell/Dialogs.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace quobix::bias {

namespace {

using namespace rficlayout;

// The three case columns hold a junction temperature or dissipation far beyond
// the ordinary in scientific form with three significant digits ("-2.40E+150")
// inside the margin the grid keeps around a cell's text. The grid starts that
// much further left, beside a narrower design-rule frame, so its right edge
// stays where it was.
constexpr int kColumnWidths[5] = {900, 1170, 1170, 1170, 450};
// Positions and sizes are in twips and become pixels through twips(). The columns add up to 900 +
// 3×1170 + 450 = 4860; setUpAnalysisGrid widens that by 30, so the grid runs from 6510 to 11400.
constexpr int kGridLeft = 6510, kGridTop = 4770, kGridHeight = 1685;

// Handed to the RficBiasWindow base. Its drawing entry brings the txtRFC box with an nH unit, and
// findControls fetches that box by name like the window's own rows.
const RficBiasWindow::Identity kIdentity = {
    "frmIBias",
    "I-Biased Circuit",
    "menHelpCurrentBiasedRFIC",
    "Current-Biased RFICs &Help",
    {"Current-Biased Circuit", ":/pictures/rfic-ibias.svg", 122, Ctl::Edit, "txtRFC", "Enter RFC value, or 0 if none",
     "nH", 48, "Note: Click on Cin, Cout to toggle in/out or use Menu Alt-S"},
};

// The window's own rows, after the drawing's.
const std::vector<Placement>& ownRows() {
    // Built once and returned by reference, so the base can keep the placements after
    // construction. The optLoss rows sit inside fraDesignRules, so their coordinates are relative
    // to that frame. lblAnalysis starts at kGridLeft so the heading lines up with the grid below
    // it.
    static const std::vector<Placement> table = {
        // Device and temperatures.
        {"", Ctl::Caption, 240, 4530, 1700, 300, "∂Vd/∂T ="},
        {"txtdVdT", Ctl::Edit, 2000, 4530, 900, 300, "", "Enter temperature sensitivity of Vd"},
        {"", Ctl::Label, 2950, 4530, 800, 300, "mV/°C"},
        {"", Ctl::Caption, 3750, 4530, 800, 300, "θj-c ="},
        {"txtTheta", Ctl::Edit, 4600, 4530, 900, 300, "", "Enter device thermal resistance"},
        {"", Ctl::Label, 5550, 4530, 700, 300, "°C/W"},
        {"", Ctl::Caption, 240, 4890, 1700, 300, "Id Design Goal ="},
        {"txtIdTyp25", Ctl::Edit, 2000, 4890, 900, 300, "", "Target current at 25 °C"},
        {"", Ctl::Label, 2950, 4890, 500, 300, "mA"},
        {"", Ctl::Caption, 240, 5250, 1700, 300, "Tcase  ="},
        {"txtTempLow", Ctl::Edit, 2000, 5250, 900, 300, "", "Lowest temperature for analysis"},
        {"lblTemp25", Ctl::Label, 2950, 5250, 700, 300, "", "", {}, AlignCenter},
        {"txtTempHigh", Ctl::Edit, 3700, 5250, 900, 300, "", "Highest temperature for analysis"},
        {"", Ctl::Label, 4650, 5250, 400, 300, "°C"},
        {"fraDesignRules", Ctl::Group, 240, 5640, 6150, 780, "Design Rule (loss per blocking cap)"},
        {"optLoss(0)", Ctl::Option, 150, 360, 2000, 270, "&0.1 dB   (default)", "", {}, 0, "fraDesignRules"},
        {"optLoss(1)", Ctl::Option, 2250, 360, 1300, 270, "0.&25 dB", "", {}, 0, "fraDesignRules"},
        {"optLoss(2)", Ctl::Option, 3650, 360, 1300, 270, "0.&5 dB", "", {}, 0, "fraDesignRules"},
        {"optLoss(3)", Ctl::Option, 5050, 360, 1050, 270, "0.0&1 dB", "", {}, 0, "fraDesignRules"},
        // Frequency, impedance and voltages.
        {"", Ctl::Label, 6900, 540, 1200, 255, "Frequency", "", {}, Bold},
        {"", Ctl::Caption, 6900, 810, 650, 300, "F low"},
        {"txtFreqLow", Ctl::Edit, 7600, 810, 850, 300, "", "Enter lowest operating frequency"},
        {"cbofpFreqUnits", Ctl::Combo, 8500, 810, 850, 300},
        {"imgFreq", Ctl::Picture, 9850, 480, 1400, 700, ":/pictures/rfic-freq-low.svg"},
        {"", Ctl::Caption, 6900, 1170, 650, 300, "Z0 = "},
        {"txtZ0", Ctl::Edit, 7600, 1170, 850, 300, "", "Enter source and load impedance"},
        {"", Ctl::Label, 8500, 1170, 300, 300, "Ω"},
        {"", Ctl::Caption, 6900, 1530, 650, 300, "Vs ="},
        {"txtVs", Ctl::Edit, 7600, 1530, 850, 300, "", "Enter supply voltage", {"txtVdMax", "txtVdMin", "txtVdTyp"}},
        {"", Ctl::Label, 8500, 1530, 300, 300, "V"},
        {"", Ctl::Caption, 6900, 2250, 350, 300, "Vd"},
        {"Image1", Ctl::Picture, 7300, 1890, 250, 1020, ":/pictures/rfic-brace.svg"},
        {"txtVdMax", Ctl::Edit, 7600, 1890, 850, 300, "", "Enter maximum Vd at 25 deg C", {"txtVs"}},
        {"", Ctl::Label, 8500, 1890, 700, 300, "V Max"},
        {"txtVdTyp", Ctl::Edit, 7600, 2250, 850, 300, "", "Enter typical Vd at 25 deg C", {"txtVs"}},
        {"", Ctl::Label, 8500, 2250, 700, 300, "V Typ"},
        {"txtVdMin", Ctl::Edit, 7600, 2610, 850, 300, "", "Enter minimum Vd at 25 deg C", {"txtVs"}},
        {"", Ctl::Label, 8500, 2610, 700, 300, "V Min"},
        {"cmdCalculate", Ctl::Button, 6900, 2990, 2000, 420, "Calculate  [F4]",
         "Calculate values for capacitors and RFC, bias circuit losses, and overall stage gain"},
        {"cmdReadIMnote", Ctl::Button, 9100, 2990, 1500, 420, "Cb Read Me"},
        // Results.
        {"", Ctl::Caption, 6900, 3480, 1300, 300, "Rbias ="},
        {"lblRbias", Ctl::Result, 8250, 3480, 1100, 300, "", "", {}, Bold},
        {"lblRbiasUnits", Ctl::Label, 9400, 3480, 700, 300, "[Ohm]"},
        {"", Ctl::Caption, 6900, 3810, 1300, 300, "Bias loss ="},
        {"lblBiasLoss", Ctl::Result, 8250, 3810, 1100, 300},
        {"", Ctl::Label, 9400, 3810, 700, 300, "dB"},
        {"", Ctl::Caption, 6900, 4140, 1300, 300, "Pd of Rbias ="},
        {"lblPdRbias", Ctl::Result, 8250, 4140, 1100, 300},
        {"", Ctl::Label, 9400, 4140, 700, 300, "mW"},
        {"lblAnalysis", Ctl::Label, kGridLeft, 4500, 3000, 255, "Id and Thermal Analysis:", "", {}, Bold},
    };
    return table;
}

}  // namespace

// findControls can only run after the base has placed the rows. makeAnalysisGrid only creates the
// grid, and loadWindow gives it its size and text later.
frmIBias::frmIBias(QWidget* parent) : RficBiasWindow(kIdentity, ownRows(), parent) {
    findControls(placed());
    makeAnalysisGrid();
    // The supply block on the right and the drawing with the device rows on
    // the left stand apart: Tab goes down the one column, then the other.
    nameTabOrder(this, {"txtFreqLow", "cbofpFreqUnits", "txtZ0", "txtVs", "txtVdMax", "txtVdTyp", "txtVdMin", "txtRFC",
                        "txtdVdT", "txtTheta", "txtIdTyp25", "txtTempLow", "txtTempHigh", "optLoss(0)", "optLoss(1)",
                        "optLoss(2)", "optLoss(3)"});
}

// Each name must match a row of ownRows() or the drawing entry in kIdentity. The frequency, Z0,
// capacitor and choke-unit members used elsewhere are fetched by the base.
void frmIBias::findControls(const PlacedControls& c) {
    txtVs_ = c.get<QLineEdit>("txtVs");
    txtVdMax_ = c.get<QLineEdit>("txtVdMax");
    txtVdTyp_ = c.get<QLineEdit>("txtVdTyp");
    txtVdMin_ = c.get<QLineEdit>("txtVdMin");
    txtIdTyp25_ = c.get<QLineEdit>("txtIdTyp25");
    txtdVdT_ = c.get<QLineEdit>("txtdVdT");
    txtTheta_ = c.get<QLineEdit>("txtTheta");
    txtRFC_ = c.get<QLineEdit>("txtRFC");
    txtTempLow_ = c.get<QLineEdit>("txtTempLow");
    txtTempHigh_ = c.get<QLineEdit>("txtTempHigh");
    lblTemp25_ = c.get<QLabel>("lblTemp25");
    lblRbias_ = c.get<QLabel>("lblRbias");
    lblRbiasUnits_ = c.get<QLabel>("lblRbiasUnits");
    lblBiasLoss_ = c.get<QLabel>("lblBiasLoss");
    lblPdRbias_ = c.get<QLabel>("lblPdRbias");
}

// The grid is 6 rows by 5 columns and can't be edited. borders_ draws over the grid; markTable
// sets its outlines and removeOutlines clears them.
void frmIBias::makeAnalysisGrid() {
    grdAnalysis_ = new CellGrid(new CellGridModel(6, 5), client());
    grdAnalysis_->setObjectName(QStringLiteral("grdAnalysis"));
    grdAnalysis_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAnalysis_->setFocusFrameSolid(false);
    grdAnalysis_->horizontalHeader()->hide();
    grdAnalysis_->verticalHeader()->hide();
    borders_ = new CellBorders(grdAnalysis_);
}

// Columns take their widths from kColumnWidths, and the sum sets the grid's width. Each row gets
// one sixth of twips(1685 − 60), which leaves 60 twips of the height spare.
void frmIBias::setUpAnalysisGrid() {
    CellGridModel* m = grdAnalysis_->cells();
    m->setFixed(1, 1);
    const char* labels[6] = {"Tcase =", "Tj = ", "Pd = ", "Id max = ", "Id typ = ", "Id min = "};
    const char* units[6] = {"", "°C", "mW", "mA", "mA", "mA"};
    int width = 0;
    for (int col = 0; col < 5; ++col) {
        grdAnalysis_->setColumnWidth(col, twips(kColumnWidths[col]));
        width += kColumnWidths[col];
    }
    for (int row = 0; row < 6; ++row) {
        m->setText(row, 0, QString::fromUtf8(labels[row]));
        m->setText(row, 4, QString::fromUtf8(units[row]));
        grdAnalysis_->setRowHeight(row, twips(kGridHeight - 60) / 6);
    }
    // The three value columns are centred and the labels are right-aligned against them.
    m->setAlignment(0, 1, 5, 3, Qt::AlignCenter);
    m->setAlignment(0, 0, 5, 0, Qt::AlignRight | Qt::AlignVCenter);
    grdAnalysis_->setGeometry(twips(kGridLeft), twips(kGridTop), twips(width + 30), twips(kGridHeight));
}

// The grid is laid out before loadShared. The capacitor unit labels start empty because there are
// no results yet. decimal() swaps '.' for the locale's DecimalSeparator, so "6.6" becomes "6,6"
// where the separator is a comma and the checks can still read it. The 25 °C column is fixed and
// is shown as a label, not a box.
void frmIBias::loadWindow() {
    setUpAnalysisGrid();
    loadShared();
    for (QLabel* l : {lblCbUnits_, lblCoutUnits_, lblCinUnits_}) l->clear();
    const QString sep = QString::fromStdString(DecimalSeparator);
    auto decimal = [&](const char* t) { return QString::fromLatin1(t).replace('.', sep); };
    txtFreqLow_->setText(QStringLiteral("450"));
    txtZ0_->setText(QStringLiteral("50"));
    txtTheta_->setText(QStringLiteral("125"));
    txtdVdT_->setText(QStringLiteral("-8"));
    txtVdMax_->setText(decimal("6.6"));
    txtVdTyp_->setText(decimal("5.5"));
    txtVdMin_->setText(decimal("4.4"));
    txtRFC_->setText(QStringLiteral("350"));
    txtVs_->setText(QStringLiteral("12"));
    txtTempLow_->setText(QStringLiteral("-25"));
    lblTemp25_->setText(QStringLiteral("25"));
    txtTempHigh_->setText(QStringLiteral("85"));
    txtIdTyp25_->setText(QStringLiteral("60"));
    includeBothCapacitors();
}

// Clears the cells markTable may outline: the Tj row and the three Id rows in each of the case
// columns.
void frmIBias::removeOutlines() {
    for (int col = 1; col <= 3; ++col)
        for (int row : {1, 3, 4, 5}) borders_->clear(row, col);
}

// Outlines are cleared before the checks, so a failed check leaves no stale marks. Results are
// emptied only after the checks pass, so a rejected input keeps the previous results on screen.
void frmIBias::CalculateBias() {
    emptyStatusPanel(1);
    emptyStatusPanel(2);
    removeOutlines();
    if (!runChecks()) return;
    emptyResults();
    // One action, one verdict: the first failure, in the design, the analysis
    // or their display, ends the calculation on the red lamp.
    showVerdicts(RunOneAction(
        [&] {
            // runChecks has passed, so every box read here holds a number. showParts runs before
            // showTable, so the part values are written even when the table is incomplete.
            const IBiasRun r = RunIBias(readInputs());
            showParts(r);
            showTable(r);
            return r.verdicts;
        },
        RficMathErrorVerdicts()));
}

// The checks run in a fixed order and stop at the first failing box. With Vs = 12, for example, Vd
// typ must lie in 0..11.4 (95 % of Vs), Vd max between Vd typ and Vs, Vd min in 0..Vd typ, and Vs
// at least Vd max. Tlow must be in −273..25 and Thigh at least 25. Frequency, Vd max, Thigh, Id
// and Z0 may not be zero.
bool frmIBias::runChecks() {
    // Each box: present and numeric, then its range. A bound taken from another
    // box that holds no number skips the range check; that box's own check
    // reports it in its turn.
    auto bound = [](const QLineEdit* box) { return boxNumber(box); };
    auto check = [](QLineEdit* box, std::optional<double> min, std::optional<double> max, bool zeroOK,
                    const char* unit) {
        if (!CheckInput(box->text(), box, false)) return false;
        // A missing bound means the other box holds no number, so only the number check applies
        // here.
        if (!min || !max) return true;
        return CheckRange(box->text(), *min, *max, zeroOK, QString::fromLatin1(unit), box);
    };
    const auto vs = bound(txtVs_);
    return check(txtFreqLow_, 0.0, 1e300, false, "Hz") && check(txtRFC_, 0.0, 1e300, true, "H") &&
           check(txtTheta_, 0.0, 1e300, true, "nodim") && check(txtdVdT_, -1e300, 1e300, true, "nodim") &&
           check(txtVdTyp_, 0.0, vs ? std::optional<double>(0.95 * *vs) : std::nullopt, true, "V") &&
           check(txtVs_, bound(txtVdMax_), 1e300, true, "V") &&
           check(txtVdMax_, bound(txtVdTyp_), bound(txtVs_), false, "V") &&
           check(txtVdMin_, 0.0, bound(txtVdTyp_), true, "V") && check(txtTempLow_, -273.0, 25.0, true, "nodim") &&
           check(txtTempHigh_, 25.0, 1e300, false, "nodim") && check(txtIdTyp25_, 0.0, 1e300, false, "mA") &&
           check(txtZ0_, 0.0, 1e300, false, "Ohm");
}

// Each box falls back to 0 if it can't be read, which the checks have already ruled out. Id is
// converted from mA and frequency from the chosen unit, both with ConvertUnits. Standard values,
// tolerance, bypass ratio and the Tj trip all come from the globals, not from this window.
IBiasInputs frmIBias::readInputs() {
    IBiasInputs in;
    const double freqLow = boxNumber(txtFreqLow_).value_or(0.0);
    in.z0 = boxNumber(txtZ0_).value_or(0.0);
    // The choke's unit is the one its label shows (it follows the display).
    in.rfcUnits = lblRfcUnits_->text().trimmed().toStdString();
    in.rfcValue = boxNumber(txtRFC_).value_or(0.0);
    in.theta = boxNumber(txtTheta_).value_or(0.0);
    in.dVdTmV = boxNumber(txtdVdT_).value_or(0.0);
    in.vdTyp = boxNumber(txtVdTyp_).value_or(0.0);
    in.vdMin = boxNumber(txtVdMin_).value_or(0.0);
    in.vdMax = boxNumber(txtVdMax_).value_or(0.0);
    in.vs = boxNumber(txtVs_).value_or(0.0);
    in.tempLow = boxNumber(txtTempLow_).value_or(0.0);
    in.tempHigh = boxNumber(txtTempHigh_).value_or(0.0);
    in.idA = ConvertUnits(boxNumber(txtIdTyp25_).value_or(0.0), "mA", true);
    in.lossDb = selectedLoss();
    in.fHz = ConvertUnits(freqLow, freqUnits(), true);
    in.cinIncluded = isCinIncluded();
    in.coutIncluded = isCoutIncluded();
    in.standardValues = ShowStandardValues;
    in.tolerance = ToleranceOption;
    in.bypassCapRatio = BypassCapRatio;
    in.tjMaxTrip = TjMaxTrip;
    in.tjLimitText = shell::TjMaxTripText().toStdString();
    return in;
}

// Every result is written from the run that follows, or stays empty when that
// run ends on a failure before forming it. The choke is typed by the user and
// stays; so do the grid's headings.
void frmIBias::emptyResults() {
    emptyCapacitorResults();
    for (QLabel* l : {lblRbias_, lblRbiasUnits_, lblBiasLoss_, lblPdRbias_}) l->clear();
    CellGridModel* m = grdAnalysis_->cells();
    for (int row = 1; row <= 5; ++row)
        for (int c = 1; c <= 3; ++c) m->setText(row, c, QString());
}

// The choke and all three capacitor/resistor parts are written only when the run formed Rbias. The
// RFC box and its unit label are overwritten with the formatted choke. readInputs reads that label
// back as the unit next time, so box and unit stay consistent.
void frmIBias::showParts(const IBiasRun& r) {
    if (r.rbiasOhm) {
        const bool standard = ShowStandardValues;
        const int tol = ToleranceOption;
        const ShownPart rfc = PartText(r.rfcH, standard, tol, RficPart("H", " 0.00"));
        txtRFC_->setText(qs(rfc.value));
        lblRfcUnits_->setText(qs(rfc.units));
        showPart(PartText(*r.rbiasOhm, standard, tol, RficPart("Ohm", " 0.00")), lblRbias_, lblRbiasUnits_);
        showPart(PartText(r.ccF, standard, tol, RficPart("F", "  0.00")), lblCin_, lblCinUnits_);
        showPart(PartText(r.cbF, standard, tol, RficPart("F", "  0.0")), lblCbypass_, lblCbUnits_);
    }
    if (r.biasLossDb) lblBiasLoss_->setText(fittedNumber(lblBiasLoss_, *r.biasLossDb, "  0.00"));
    if (r.coutCopied) copyCinToCout();
}

// Each case column the run formed fills rows 3–5 with Id max, typ and min from idMa[0..2], row 1
// with Tj and row 2 with Pd. The headings, Pd of Rbias and the marks are written only when the run
// got as far as pdRbiasMw.
void frmIBias::showTable(const IBiasRun& r) {
    CellGridModel* m = grdAnalysis_->cells();
    for (int c = 0; c < 3; ++c) {
        if (!r.columns[c]) continue;
        const IBiasColumn& col = *r.columns[c];
        const int gc = c + 1;
        // Numbers in their patterns: the grid fits each to its column.
        for (int row = 0; row < 3; ++row) m->setNumber(3 + row, gc, col.idMa[row], kIdCellPattern);
        m->setNumber(1, gc, col.tjC, kTjCellPattern);
        m->setNumber(2, gc, col.pdMw, kPdCellPattern);
    }
    if (!r.pdRbiasMw) return;
    lblPdRbias_->setText(fittedNumber(lblPdRbias_, *r.pdRbiasMw, " 0.0"));
    m->setText(0, 1, txtTempLow_->text() + QStringLiteral(" °C"));
    m->setText(0, 2, lblTemp25_->text() + QStringLiteral(" °C"));
    m->setText(0, 3, txtTempHigh_->text() + QStringLiteral(" °C"));
    markTable(r);
}

// The design point (4, 2) is the typical Id at 25 °C. The black rule runs along the top of row 3
// across all five columns, splitting Tj and Pd from the currents.
void frmIBias::markTable(const IBiasRun& r) {
    // The design point in blue, the rule above the currents, zero currents in
    // cyan, hot junctions in red (25 degC, lowest, highest).
    borders_->outline(4, 2, QColor(0, 0, 255));
    for (int col = 0; col < 5; ++col) borders_->side(3, col, CellBorders::Top, Qt::black);
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row)
            if (r.columns[c]->idZero[row]) borders_->outline(3 + row, c + 1, QColor(0, 255, 255));
    for (int c : {1, 0, 2})
        if (r.columns[c]->tjOver) borders_->outline(1, c + 1, QColor(255, 0, 0));
}

}  // namespace quobix::bias
