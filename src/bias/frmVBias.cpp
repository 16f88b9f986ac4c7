#include "bias/frmVBias.h"

#include "bias/RficLayout.h"
#include "bias/calc/RficVBias.h"
#include "core/Display.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/StdValues.h"
#include "core/Units.h"
#include "core/Validation.h"
#include "core/ui/InputCheck.h"
#include "core/ui/MultiColumnCombo.h"
#include "core/ui/BoxText.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace quobix::bias {

namespace {

using namespace rficlayout;

const std::vector<Placement>& controls() {
    static const std::vector<Placement> table = {
        {"lblTitle", Ctl::Label, 240, 90, 6000, 420, "Voltage-Biased Circuit", "", {}, Bold},
        {"imgSchematic", Ctl::Picture, kSchematicLeft, kSchematicTop, kSchematicWidth, kSchematicHeight,
         ":/pictures/rfic-vbias.svg"},
        // Part values on the drawing.
        {"lblCinEqual", Ctl::Caption, x(62), y(108), 720, 300, "Cin ="},
        {"lblCin", Ctl::Result, x(112), y(108), 750, 300},
        {"lblCinUnits", Ctl::Label, x(164), y(108), 390, 300, "[pF]"},
        {"lblCoutEqual", Ctl::Caption, x(288), y(182), 720, 300, "Cout ="},
        {"lblCout", Ctl::Result, x(338), y(182), 720, 300},
        {"lblCoutUnits", Ctl::Label, x(388), y(182), 360, 300, "[pF]"},
        {"lblRfcEqual", Ctl::Caption, x(271), y(110), 660, 300, "RFC = "},
        {"lblRFC", Ctl::Result, x(317), y(110), 750, 300},
        {"lblRfcUnits", Ctl::Label, x(369), y(110), 390, 300, "[nH]"},
        {"lblCbEqual", Ctl::Caption, x(87), y(70), 645, 300, "Cb ="},
        {"lblCbypass", Ctl::Result, x(132), y(70), 750, 300},
        {"lblCbUnits", Ctl::Label, x(184), y(70), 390, 300, "[pF]"},
        {"lblNote", Ctl::Label, 240, 4200, 6600, 255, "Note: Click on Cin, Cout to toggle in-out or use Menu Alt-S"},
        // Results in two bands.
        {"lblBand1", Ctl::Label, 3300, 4500, 1300, 255, "Band 1 (F1)", "", {}, AlignCenter | Bold},
        {"lblBand2", Ctl::Label, 4700, 4500, 1300, 255, "Band 2 (F2)", "", {}, AlignCenter | Bold},
        {"", Ctl::Caption, 240, 4800, 2950, 300, "Loss due to Caps ="},
        {"lblF1CapLoss", Ctl::Result, 3300, 4800, 1300, 300},
        {"lblF2CapLoss", Ctl::Result, 4700, 4800, 1300, 300},
        {"", Ctl::Label, 6060, 4800, 400, 300, "dB"},
        {"", Ctl::Caption, 240, 5130, 2950, 300, "Loss due to RFC + Cb ="},
        {"lblF1rfcLoss", Ctl::Result, 3300, 5130, 1300, 300},
        {"lblF2rfcLoss", Ctl::Result, 4700, 5130, 1300, 300},
        {"", Ctl::Label, 6060, 5130, 400, 300, "dB"},
        {"", Ctl::Caption, 240, 5460, 2950, 300, "Total Loss = "},
        {"lblF1TotalLoss", Ctl::Result, 3300, 5460, 1300, 300},
        {"lblF2TotalLoss", Ctl::Result, 4700, 5460, 1300, 300},
        {"", Ctl::Label, 6060, 5460, 400, 300, "dB"},
        {"", Ctl::Caption, 240, 5790, 2950, 300, "Overall Gain ="},
        {"lblF1OverallGain", Ctl::Result, 3300, 5790, 1300, 300, "", "", {}, Bold},
        {"lblF2OverallGain", Ctl::Result, 4700, 5790, 1300, 300, "", "", {}, Bold},
        {"", Ctl::Label, 6060, 5790, 400, 300, "dB"},
        {"", Ctl::Caption, 240, 6120, 2950, 300, "f -3dB (low freq) ="},
        {"lblF3dB", Ctl::Result, 3300, 6120, 1300, 300},
        {"lbl3dBUnits", Ctl::Label, 4700, 6120, 800, 300, "[MHz]"},
        // Inputs.
        {"", Ctl::Label, 6900, 600, 1800, 255, "Frequency", "", {}, Bold},
        {"", Ctl::Caption, 6900, 900, 400, 300, "F1"},
        {"txtFreqLow", Ctl::Edit, 7350, 900, 1050, 300, "", "Lowest operating frequency, or low end of dual-band system",
         {"txtFreqHigh"}},
        {"lblF1FreqUnits", Ctl::Label, 8460, 900, 600, 300, "[MHz]"},
        {"", Ctl::Caption, 6900, 1260, 400, 300, "F2"},
        {"txtFreqHigh", Ctl::Edit, 7350, 1260, 1050, 300, "",
         "Higest operating frequency, or high end of dual-band system", {"txtFreqLow"}},
        {"lblF2FreqUnits", Ctl::Label, 8460, 1260, 600, 300, "[MHz]"},
        {"cbofpFreqUnits", Ctl::Combo, 7350, 1620, 1050, 300},
        {"imgFreq", Ctl::Picture, 9150, 600, 2200, 1100, ":/pictures/rfic-freq-dual.svg"},
        {"", Ctl::Label, 9550, 1720, 300, 255, "F1", "", {}, AlignCenter},
        {"", Ctl::Label, 10650, 1720, 300, 255, "F2", "", {}, AlignCenter},
        {"", Ctl::Caption, 6600, 2100, 700, 300, "Z0 = "},
        {"txtZ0", Ctl::Edit, 7350, 2100, 1050, 300, "", "Enter source and load impedance"},
        {"", Ctl::Label, 8460, 2100, 300, 300, "Ω"},
        {"", Ctl::Caption, 6600, 2460, 700, 300, "Gain ="},
        {"txtStageGain", Ctl::Edit, 7350, 2460, 1050, 300, "", "Enter stage gain or loss"},
        {"", Ctl::Label, 8460, 2460, 400, 300, "dB"},
        {"fraDesignRules", Ctl::Group, 6900, 2880, 4400, 1260, "Design Rule"},
        {"lblLossPerElement", Ctl::Label, 150, 270, 3000, 255, "Loss per bias element:", "", {}, 0, "fraDesignRules"},
        {"optLoss(0)", Ctl::Option, 150, 570, 2300, 270, "&0.1 dB    (default)", "", {}, 0, "fraDesignRules"},
        {"optLoss(1)", Ctl::Option, 150, 870, 1500, 270, "0.&25 dB", "", {}, 0, "fraDesignRules"},
        {"optLoss(2)", Ctl::Option, 2550, 570, 1500, 270, "0.&5 dB", "", {}, 0, "fraDesignRules"},
        {"optLoss(3)", Ctl::Option, 2550, 870, 1500, 270, "0.0&1 dB", "", {}, 0, "fraDesignRules"},
        {"cmdCalculate", Ctl::Button, 6900, 4260, 2100, 420, "Calculate  [F4]",
         "Calculate values for capacitors and RFC, bias circuit losses, and overall stage gain"},
        {"cmdReadIMnote", Ctl::Button, 9150, 4260, 1500, 420, "Cb Read Me"},
    };
    return table;
}

}  // namespace

frmVBias::frmVBias(QWidget* parent) : RficBiasWindow({"menHelpOn", "Voltage-Biased RFIC &Help"}, parent) {
    setObjectName(QStringLiteral("frmVBias"));
    setWindowTitle(QStringLiteral("Voltage-Biased RFIC"));
    const PlacedControls c = place(controls());
    placeShared(c);
    txtFreqHigh = c.get<QLineEdit>("txtFreqHigh");
    txtStageGain = c.get<QLineEdit>("txtStageGain");
    lblF1FreqUnits = c.get<QLabel>("lblF1FreqUnits");
    lblF2FreqUnits = c.get<QLabel>("lblF2FreqUnits");
    lblRFC = c.get<QLabel>("lblRFC");
    lblF1CapLoss = c.get<QLabel>("lblF1CapLoss");
    lblF2CapLoss = c.get<QLabel>("lblF2CapLoss");
    lblF1rfcLoss = c.get<QLabel>("lblF1rfcLoss");
    lblF2rfcLoss = c.get<QLabel>("lblF2rfcLoss");
    lblF1TotalLoss = c.get<QLabel>("lblF1TotalLoss");
    lblF2TotalLoss = c.get<QLabel>("lblF2TotalLoss");
    lblF1OverallGain = c.get<QLabel>("lblF1OverallGain");
    lblF2OverallGain = c.get<QLabel>("lblF2OverallGain");
    lblF3dB = c.get<QLabel>("lblF3dB");
    lbl3dBUnits = c.get<QLabel>("lbl3dBUnits");
}

void frmVBias::loadWindow() {
    optLoss[0]->setChecked(true);
    loadShared();
    for (QLabel* l : {lbl3dBUnits, lblRfcUnits, lblCbUnits, lblCoutUnits, lblCinUnits}) l->clear();
    txtFreqLow->setText(QStringLiteral("834"));
    txtFreqHigh->setText(QStringLiteral("1910"));
    txtZ0->setText(QStringLiteral("50"));
    txtStageGain->setText(QStringLiteral("17"));
    bool cin = true, cout = true;
    SetCinIncluded(cin);
    SetCoutIncluded(cout);
}

void frmVBias::freqUnitsShown() {
    if (!lblF1FreqUnits) return;
    lblF1FreqUnits->setText(cbofpFreqUnits->shownText());
    lblF2FreqUnits->setText(cbofpFreqUnits->shownText());
}

void frmVBias::CalculateBias() {
    emptyStatusPanel(1);
    emptyStatusPanel(2);
    ErrorFlag = false;

    if (!CheckInput(txtFreqLow->text(), txtFreqLow, false)) return;
    if (!CheckRange(txtFreqLow->text(), 0, 1e300, false, QString::fromStdString(freqUnits()), txtFreqLow)) return;
    // F2 is optional: a blank box means a single band.
    const bool secondBand = !IsBlankText(txtFreqHigh->text().toStdString());
    if (!CheckInput(txtFreqHigh->text(), txtFreqHigh, true)) return;
    if (secondBand) {
        const double f1 = boxNumber(txtFreqLow).value_or(0.0);
        if (!CheckRange(txtFreqHigh->text(), f1, 1e300, false, QString::fromStdString(freqUnits()), txtFreqHigh))
            return;
    }
    if (!CheckInput(txtZ0->text(), txtZ0, false)) return;
    if (!CheckRange(txtZ0->text(), 0, 1e300, false, QStringLiteral("Ohm"), txtZ0)) return;
    if (!CheckInput(txtStageGain->text(), txtStageGain, false)) return;
    if (!CheckRange(txtStageGain->text(), -10000, 10000, true, QStringLiteral("dB"), txtStageGain)) return;

    FreqLowValue = boxNumber(txtFreqLow).value_or(0.0);
    if (secondBand) FreqHighValue = boxNumber(txtFreqHigh).value_or(0.0);
    Z0Value = boxNumber(txtZ0).value_or(0.0);
    StageGainValue = boxNumber(txtStageGain).value_or(0.0);

    VBiasInputs in;
    in.lossDb = selectedLoss();
    FreqLowSI = ConvertUnits(FreqLowValue, freqUnits(), true);
    in.f1Hz = FreqLowSI;
    if (secondBand) {
        FreqHighSI = ConvertUnits(FreqHighValue, freqUnits(), true);
        in.f2Hz = FreqHighSI;
    }
    in.z0 = Z0Value;
    in.stageGainDb = StageGainValue;
    in.cinIncluded = isCinIncluded();
    in.coutIncluded = isCoutIncluded();
    in.standardValues = ShowStandardValues;
    in.tolerance = ToleranceOption;
    in.bypassCapRatio = BypassCapRatio;
    const VBiasResult r = DesignVBias(in);

    if (r.ccF) {
        if (ShowStandardValues) {
            lblCin->setText(qs(CStr(StdEngValue(*r.ccF, "F", ToleranceOption, false))));
            lblCinUnits->setText(qs(StdEngUnits(*r.ccF, "F", ToleranceOption, false)));
            lblRFC->setText(qs(CStr(StdEngValue(*r.lH, "H", ToleranceOption, false))));
            lblRfcUnits->setText(qs(StdEngUnits(*r.lH, "H", ToleranceOption, false)));
            lblCbypass->setText(qs(CStr(StdEngValue(*r.cbF, "F", ToleranceOption, false))));
            lblCbUnits->setText(qs(StdEngUnits(*r.cbF, "F", ToleranceOption, false)));
        } else {
            lblCin->setText(qs(FormatValue(EngValue(*r.ccF, "F", false), "  0.00")));
            lblCinUnits->setText(qs(EngUnits(*r.ccF, "F", false)));
            lblRFC->setText(qs(FormatValue(EngValue(*r.lH, "H", false), "  0.00")));
            lblRfcUnits->setText(qs(EngUnits(*r.lH, "H", false)));
            lblCbypass->setText(qs(FormatValue(EngValue(*r.cbF, "F", false), "  0.0")));
            lblCbUnits->setText(qs(EngUnits(*r.cbF, "F", false)));
        }
    }
    // A band's capacitor loss: empty when no capacitor is in, with exact values.
    auto showBand = [&](const VBiasBand& band, QLabel* cap, QLabel* choke, QLabel* total, QLabel* gain) {
        if (band.capLossDb) {
            if (r.capacitorsIncluded == 0 && !ShowStandardValues)
                cap->clear();
            else
                cap->setText(qs(FormatValue(*band.capLossDb, "  0.00")));
        }
        if (band.chokeLossDb) choke->setText(qs(FormatValue(*band.chokeLossDb, "  0.00")));
        if (band.totalLossDb) total->setText(qs(FormatValue(*band.totalLossDb, "  0.00")));
        if (band.gainDb) gain->setText(qs(FormatValue(*band.gainDb, "  0.00")));
    };
    showBand(r.band1, lblF1CapLoss, lblF1rfcLoss, lblF1TotalLoss, lblF1OverallGain);
    if (r.coutCopied) {
        lblCout->setText(lblCin->text());
        lblCoutUnits->setText(lblCinUnits->text());
    }
    if (!secondBand && r.band1.gainDb) {
        for (QLabel* l : {lblF2CapLoss, lblF2rfcLoss, lblF2TotalLoss, lblF2OverallGain}) l->clear();
    } else {
        showBand(r.band2, lblF2CapLoss, lblF2rfcLoss, lblF2TotalLoss, lblF2OverallGain);
    }
    if (r.f3dBHz) {
        lblF3dB->setText(qs(FormatValue(EngValue(*r.f3dBHz, "Hz", false), "  0.00")));
        lbl3dBUnits->setText(qs(EngUnits(*r.f3dBHz, "Hz", false)));
    }
    for (const Verdict& v : r.verdicts)
        if (v.lamp == Lamp::Red) ErrorFlag = true;
    showVerdicts(r.verdicts);
}

}  // namespace quobix::bias
