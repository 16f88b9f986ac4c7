#include "bias/frmIBias.h"

#include "bias/CellOutlines.h"
#include "bias/RficLayout.h"
#include "bias/calc/RficIBias.h"
#include "core/Display.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/StdValues.h"
#include "core/Units.h"
#include "core/ui/CellGrid.h"
#include "core/ui/InputCheck.h"
#include "core/ui/Twips.h"
#include "shell/Dialogs.h"
#include "core/ui/BoxText.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace quobix::bias {

namespace {

using namespace rficlayout;

constexpr int kGridLeft = 6900, kGridTop = 4770, kGridHeight = 1685;
constexpr int kColumnWidths[5] = {900, 1000, 1000, 1000, 500};

const std::vector<Placement>& controls() {
    static const std::vector<Placement> table = {
        {"lblTitle", Ctl::Label, 240, 90, 6000, 420, "Current-Biased Circuit", "", {}, Bold},
        {"imgSchematic", Ctl::Picture, kSchematicLeft, kSchematicTop, kSchematicWidth, kSchematicHeight,
         ":/pictures/rfic-ibias.svg"},
        // Part values on the drawing; the choke is an input here.
        {"lblCinEqual", Ctl::Caption, x(62), y(108), 720, 300, "Cin ="},
        {"lblCin", Ctl::Result, x(112), y(108), 750, 300},
        {"lblCinUnits", Ctl::Label, x(164), y(108), 390, 300, "[pF]"},
        {"lblCoutEqual", Ctl::Caption, x(288), y(182), 720, 300, "Cout ="},
        {"lblCout", Ctl::Result, x(338), y(182), 720, 300},
        {"lblCoutUnits", Ctl::Label, x(388), y(182), 360, 300, "[pF]"},
        {"lblRfcEqual", Ctl::Caption, x(271), y(122), 660, 300, "RFC = "},
        {"txtRFC", Ctl::Edit, x(317), y(122), 750, 300, "", "Enter RFC value, or 0 if none"},
        {"lblRfcUnits", Ctl::Label, x(369), y(122), 390, 300, "nH"},
        {"lblCbEqual", Ctl::Caption, x(87), y(48), 645, 300, "Cb ="},
        {"lblCbypass", Ctl::Result, x(132), y(48), 750, 300},
        {"lblCbUnits", Ctl::Label, x(184), y(48), 390, 300, "[pF]"},
        {"lblNote", Ctl::Label, 240, 4200, 6600, 255, "Note: Click on Cin, Cout to toggle in/out or use Menu Alt-S"},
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
        {"fraDesignRules", Ctl::Group, 240, 5640, 6600, 780, "Design Rule (loss per blocking cap)"},
        {"optLoss(0)", Ctl::Option, 150, 360, 2000, 270, "&0.1 dB   (default)", "", {}, 0, "fraDesignRules"},
        {"optLoss(1)", Ctl::Option, 2250, 360, 1300, 270, "0.&25 dB", "", {}, 0, "fraDesignRules"},
        {"optLoss(2)", Ctl::Option, 3650, 360, 1300, 270, "0.&5 dB", "", {}, 0, "fraDesignRules"},
        {"optLoss(3)", Ctl::Option, 5050, 360, 1400, 270, "0.0&1 dB", "", {}, 0, "fraDesignRules"},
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

frmIBias::frmIBias(QWidget* parent) : RficBiasWindow({"menHelpCurrentBiasedRFIC", "Current-Biased RFICs &Help"}, parent) {
    setObjectName(QStringLiteral("frmIBias"));
    setWindowTitle(QStringLiteral("I-Biased Circuit"));
    const PlacedControls c = place(controls());
    placeShared(c);
    txtVs = c.get<QLineEdit>("txtVs");
    txtVdMax = c.get<QLineEdit>("txtVdMax");
    txtVdTyp = c.get<QLineEdit>("txtVdTyp");
    txtVdMin = c.get<QLineEdit>("txtVdMin");
    txtIdTyp25 = c.get<QLineEdit>("txtIdTyp25");
    txtdVdT = c.get<QLineEdit>("txtdVdT");
    txtTheta = c.get<QLineEdit>("txtTheta");
    txtRFC = c.get<QLineEdit>("txtRFC");
    txtTempLow = c.get<QLineEdit>("txtTempLow");
    txtTempHigh = c.get<QLineEdit>("txtTempHigh");
    lblTemp25 = c.get<QLabel>("lblTemp25");
    lblRbias = c.get<QLabel>("lblRbias");
    lblRbiasUnits = c.get<QLabel>("lblRbiasUnits");
    lblBiasLoss = c.get<QLabel>("lblBiasLoss");
    lblPdRbias = c.get<QLabel>("lblPdRbias");

    auto* model = new CellGridModel(6, 5);
    grdAnalysis = new CellGrid(model, client());
    grdAnalysis->setObjectName(QStringLiteral("grdAnalysis"));
    grdAnalysis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdAnalysis->setFocusFrameSolid(false);
    grdAnalysis->horizontalHeader()->hide();
    grdAnalysis->verticalHeader()->hide();
    outlines_ = new CellOutlines(grdAnalysis);
}

void frmIBias::setUpAnalysisGrid() {
    CellGridModel* m = grdAnalysis->cells();
    m->setFixed(1, 1);
    const char* labels[6] = {"Tcase =", "Tj = ", "Pd = ", "Id max = ", "Id typ = ", "Id min = "};
    const char* units[6] = {"", "°C", "mW", "mA", "mA", "mA"};
    int width = 0;
    for (int col = 0; col < 5; ++col) {
        grdAnalysis->setColumnWidth(col, twips(kColumnWidths[col]));
        width += kColumnWidths[col];
    }
    for (int row = 0; row < 6; ++row) {
        m->setText(row, 0, QString::fromUtf8(labels[row]));
        m->setText(row, 4, QString::fromUtf8(units[row]));
        grdAnalysis->setRowHeight(row, twips(kGridHeight - 60) / 6);
    }
    m->setAlignment(0, 1, 5, 3, Qt::AlignCenter);
    m->setAlignment(0, 0, 5, 0, Qt::AlignRight | Qt::AlignVCenter);
    grdAnalysis->setGeometry(twips(kGridLeft), twips(kGridTop), twips(width + 100), twips(kGridHeight));
}

void frmIBias::loadWindow() {
    setUpAnalysisGrid();
    optLoss[0]->setChecked(true);
    loadShared();
    for (QLabel* l : {lblCbUnits, lblCoutUnits, lblCinUnits}) l->clear();
    RfcUnits = lblRfcUnits->text().trimmed().toStdString();
    const QString sep = QString::fromStdString(DecimalSeparator);
    auto decimal = [&](const char* t) { return QString::fromLatin1(t).replace('.', sep); };
    txtFreqLow->setText(QStringLiteral("450"));
    txtZ0->setText(QStringLiteral("50"));
    txtTheta->setText(QStringLiteral("125"));
    txtdVdT->setText(QStringLiteral("-8"));
    txtVdMax->setText(decimal("6.6"));
    txtVdTyp->setText(decimal("5.5"));
    txtVdMin->setText(decimal("4.4"));
    txtRFC->setText(QStringLiteral("350"));
    txtVs->setText(QStringLiteral("12"));
    txtTempLow->setText(QStringLiteral("-25"));
    lblTemp25->setText(QStringLiteral("25"));
    txtTempHigh->setText(QStringLiteral("85"));
    txtIdTyp25->setText(QStringLiteral("60"));
    bool cin = true, cout = true;
    SetCinIncluded(cin);
    SetCoutIncluded(cout);
}

void frmIBias::removeOutlines() {
    for (int col = 1; col <= 3; ++col)
        for (int row : {1, 3, 4, 5}) outlines_->clear(row, col);
}

void frmIBias::CalculateBias() {
    emptyStatusPanel(1);
    emptyStatusPanel(2);
    ErrorFlag = WarningFlag = CautionFlag = false;
    TjFlag25 = TjFlagLow = TjFlagHigh = false;
    removeOutlines();

    // Each box: present and numeric, then its range. A bound taken from another
    // box that holds no number skips the range check; that box's own check
    // reports it in its turn.
    auto bound = [](const QLineEdit* box) { return boxNumber(box); };
    auto check = [](QLineEdit* box, std::optional<double> min, std::optional<double> max, bool zeroOK,
                    const char* unit) {
        if (!CheckInput(box->text(), box, false)) return false;
        if (!min || !max) return true;
        return CheckRange(box->text(), *min, *max, zeroOK, QString::fromLatin1(unit), box);
    };
    const auto vs = bound(txtVs);
    if (!check(txtFreqLow, 0.0, 1e300, false, "Hz")) return;
    if (!check(txtRFC, 0.0, 1e300, true, "H")) return;
    if (!check(txtTheta, 0.0, 1e300, true, "nodim")) return;
    if (!check(txtdVdT, -1e300, 1e300, true, "nodim")) return;
    if (!check(txtVdTyp, 0.0, vs ? std::optional<double>(0.95 * *vs) : std::nullopt, true, "V")) return;
    if (!check(txtVs, bound(txtVdMax), 1e300, true, "V")) return;
    if (!check(txtVdMax, bound(txtVdTyp), bound(txtVs), false, "V")) return;
    if (!check(txtVdMin, 0.0, bound(txtVdTyp), true, "V")) return;
    if (!check(txtTempLow, -273.0, 25.0, true, "nodim")) return;
    if (!check(txtTempHigh, 25.0, 1e300, false, "nodim")) return;
    if (!check(txtIdTyp25, 0.0, 1e300, false, "mA")) return;
    if (!check(txtZ0, 0.0, 1e300, false, "Ohm")) return;

    IBiasInputs in;
    FreqLowValue = boxNumber(txtFreqLow).value_or(0.0);
    Z0Value = boxNumber(txtZ0).value_or(0.0);
    RfcUnits = lblRfcUnits->text().trimmed().toStdString();
    in.rfcValue = boxNumber(txtRFC).value_or(0.0);
    in.rfcUnits = RfcUnits;
    in.theta = boxNumber(txtTheta).value_or(0.0);
    in.dVdT = boxNumber(txtdVdT).value_or(0.0) / 1000;
    in.vdTyp = boxNumber(txtVdTyp).value_or(0.0);
    in.vdMin = boxNumber(txtVdMin).value_or(0.0);
    in.vdMax = boxNumber(txtVdMax).value_or(0.0);
    in.vs = boxNumber(txtVs).value_or(0.0);
    in.tempLow = boxNumber(txtTempLow).value_or(0.0);
    in.tempHigh = boxNumber(txtTempHigh).value_or(0.0);
    in.idA = ConvertUnits(boxNumber(txtIdTyp25).value_or(0.0), "mA", true);
    in.z0 = Z0Value;
    in.lossDb = selectedLoss();
    FreqLowSI = ConvertUnits(FreqLowValue, freqUnits(), true);
    in.fHz = FreqLowSI;
    in.cinIncluded = isCinIncluded();
    in.coutIncluded = isCoutIncluded();
    in.standardValues = ShowStandardValues;
    in.tolerance = ToleranceOption;
    in.bypassCapRatio = BypassCapRatio;
    in.tjMaxTrip = TjMaxTrip;
    in.tjLimitText = shell::TjMaxTripText().toStdString();
    const IBiasResult r = DesignIBias(in);

    const int tol = ToleranceOption;
    if (r.rbiasOhm) {
        if (ShowStandardValues) {
            txtRFC->setText(qs(CStr(StdEngValue(r.rfcH, "H", tol, false))));
            lblRfcUnits->setText(qs(StdEngUnits(r.rfcH, "H", tol, false)));
            lblRbias->setText(qs(CStr(StdEngValue(*r.rbiasOhm, "Ohm", tol, false))));
            lblRbiasUnits->setText(qs(StdEngUnits(*r.rbiasOhm, "Ohm", tol, false)));
            lblCin->setText(qs(CStr(StdEngValue(r.ccF, "F", tol, false))));
            lblCinUnits->setText(qs(StdEngUnits(r.ccF, "F", tol, false)));
            lblCbypass->setText(qs(CStr(StdEngValue(r.cbF, "F", tol, false))));
            lblCbUnits->setText(qs(StdEngUnits(r.cbF, "F", tol, false)));
        } else {
            txtRFC->setText(qs(FormatValue(EngValue(r.rfcH, "H", false), " 0.00")));
            lblRfcUnits->setText(qs(EngUnits(r.rfcH, "H", false)));
            lblRbias->setText(qs(FormatValue(EngValue(*r.rbiasOhm, "Ohm", false), " 0.00")));
            lblRbiasUnits->setText(qs(EngUnits(*r.rbiasOhm, "Ohm", false)));
            lblCin->setText(qs(FormatValue(EngValue(r.ccF, "F", false), "  0.00")));
            lblCinUnits->setText(qs(EngUnits(r.ccF, "F", false)));
            lblCbypass->setText(qs(FormatValue(EngValue(r.cbF, "F", false), "  0.0")));
            lblCbUnits->setText(qs(EngUnits(r.cbF, "F", false)));
        }
    }
    if (r.biasLossDb) lblBiasLoss->setText(qs(FormatValue(*r.biasLossDb, "  0.00")));
    if (r.coutCopied) {
        lblCout->setText(lblCin->text());
        lblCoutUnits->setText(lblCinUnits->text());
    }

    CellGridModel* m = grdAnalysis->cells();
    for (int c = 0; c < 3; ++c) {
        if (!r.columns[c]) continue;
        const IBiasColumn& col = *r.columns[c];
        const int gc = c + 1;
        for (int row = 0; row < 3; ++row) m->setText(3 + row, gc, qs(FormatValue(col.idMa[row], kIdCellPattern)));
        m->setText(1, gc, qs(FormatValue(col.tjC, kTjCellPattern)));
        m->setText(2, gc, qs(FormatValue(col.pdMw, kPdCellPattern)));
    }
    if (r.pdRbiasMw) {
        lblPdRbias->setText(qs(FormatValue(*r.pdRbiasMw, " 0.0")));
        m->setText(0, 1, txtTempLow->text() + QStringLiteral(" °C"));
        m->setText(0, 2, lblTemp25->text() + QStringLiteral(" °C"));
        m->setText(0, 3, txtTempHigh->text() + QStringLiteral(" °C"));
        outlines_->outline(4, 2, QColor(0, 0, 255));
        for (int col = 0; col < 5; ++col) outlines_->side(3, col, CellOutlines::Top, Qt::black);
        for (int c = 0; c < 3; ++c)
            for (int row = 0; row < 3; ++row)
                if (r.columns[c]->idZero[row]) outlines_->outline(3 + row, c + 1, QColor(0, 255, 255));
        TjFlagLow = r.columns[0]->tjOver;
        TjFlag25 = r.columns[1]->tjOver;
        TjFlagHigh = r.columns[2]->tjOver;
        if (TjFlag25) outlines_->outline(1, 2, QColor(255, 0, 0));
        if (TjFlagLow) outlines_->outline(1, 1, QColor(255, 0, 0));
        if (TjFlagHigh) outlines_->outline(1, 3, QColor(255, 0, 0));
    }
    WarningFlag = r.warning;
    CautionFlag = r.caution;
    for (const Verdict& v : r.verdicts)
        if (v.lamp == Lamp::Red) ErrorFlag = true;
    showVerdicts(r.verdicts);
}

}  // namespace quobix::bias
