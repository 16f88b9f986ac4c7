/*
 * Builds the voltage-biased RFIC window from the shared identity plus its own placement rows,
 * looks up its labels and boxes by name once the base has placed them, and fills the defaults on
 * load. CalculateBias checks the boxes in window order, empties every result, reads the boxes into
 * VBiasInputs and runs RunVBias inside a single action. It then writes the parts, band 1 and band
 * 2 (or clears band 2) and the low-frequency corner from that run. Its verdicts are shown on the
 * status panel.
 */
#include "bias/frmVBias.h"

#include "bias/ShownInLabels.h"
#include "bias/calc/PartDisplay.h"
#include "core/Display.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/Units.h"
#include "core/Validation.h"
#include "core/ui/BoxText.h"
#include "core/ui/FittedText.h"
#include "core/ui/InputCheck.h"
#include "core/ui/MultiColumnCombo.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace quobix::bias {

namespace {

using namespace rficlayout;

// Names the window, its title and help menu, and describes the circuit drawing: its caption,
// picture resource, the lblRFC result with its [nH] units, and the note on toggling Cin and Cout.
const RficBiasWindow::Identity kIdentity = {
    "frmVBias",
    "Voltage-Biased RFIC",
    "menHelpOn",
    "Voltage-Biased RFIC &Help",
    {"Voltage-Biased Circuit", ":/pictures/rfic-vbias.svg", 110, Ctl::Result, "lblRFC", "", "[nH]", 70,
     "Note: Click on Cin, Cout to toggle in-out or use Menu Alt-S"},
};

// The window's own rows, after the drawing's.
const std::vector<Placement>& ownRows() {
    // Built once on first call and returned by reference, so the base constructor receives a list
    // that outlives it; every name used by findControls and by the base must appear here or in the
    // identity.
    static const std::vector<Placement> table = {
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
        // Inputs, in a column that starts clear of the circuit drawing's right edge.
        {"", Ctl::Label, 6900, 600, 1800, 255, "Frequency", "", {}, Bold},
        {"", Ctl::Caption, 6900, 900, 650, 300, "F1"},
        {"txtFreqLow", Ctl::Edit, 7600, 900, 800, 300, "",
         "Lowest operating frequency, or low end of dual-band system", {"txtFreqHigh"}},
        {"lblF1FreqUnits", Ctl::Label, 8460, 900, 600, 300, "[MHz]"},
        {"", Ctl::Caption, 6900, 1260, 650, 300, "F2"},
        {"txtFreqHigh", Ctl::Edit, 7600, 1260, 800, 300, "",
         "Higest operating frequency, or high end of dual-band system", {"txtFreqLow"}},
        {"lblF2FreqUnits", Ctl::Label, 8460, 1260, 600, 300, "[MHz]"},
        {"cbofpFreqUnits", Ctl::Combo, 7600, 1620, 800, 300},
        {"imgFreq", Ctl::Picture, 9150, 600, 2200, 1100, ":/pictures/rfic-freq-dual.svg"},
        {"", Ctl::Label, 9550, 1720, 300, 255, "F1", "", {}, AlignCenter},
        {"", Ctl::Label, 10650, 1720, 300, 255, "F2", "", {}, AlignCenter},
        {"", Ctl::Caption, 6900, 2100, 650, 300, "Z0 = "},
        {"txtZ0", Ctl::Edit, 7600, 2100, 800, 300, "", "Enter source and load impedance"},
        {"", Ctl::Label, 8460, 2100, 300, 300, "Ω"},
        {"", Ctl::Caption, 6900, 2460, 650, 300, "Gain ="},
        {"txtStageGain", Ctl::Edit, 7600, 2460, 800, 300, "", "Enter stage gain or loss"},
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
    // The same table object is returned on every call.
    return table;
}

}  // namespace

// The base constructor places every row first, so placed() already holds the controls when
// findControls looks them up.
frmVBias::frmVBias(QWidget* parent) : RficBiasWindow(kIdentity, ownRows(), parent) { findControls(placed()); }

// Each name must match a row of ownRows or the identity exactly; lblRFC comes from the identity's
// drawing row, not from ownRows.
void frmVBias::findControls(const PlacedControls& c) {
    txtFreqHigh_ = c.get<QLineEdit>("txtFreqHigh");
    txtStageGain_ = c.get<QLineEdit>("txtStageGain");
    lblF1FreqUnits_ = c.get<QLabel>("lblF1FreqUnits");
    lblF2FreqUnits_ = c.get<QLabel>("lblF2FreqUnits");
    lblRFC_ = c.get<QLabel>("lblRFC");
    // Braced in the field order of Band: capacitor loss, choke loss, total loss, gain.
    band1_ = {c.get<QLabel>("lblF1CapLoss"), c.get<QLabel>("lblF1rfcLoss"), c.get<QLabel>("lblF1TotalLoss"),
              c.get<QLabel>("lblF1OverallGain")};
    band2_ = {c.get<QLabel>("lblF2CapLoss"), c.get<QLabel>("lblF2rfcLoss"), c.get<QLabel>("lblF2TotalLoss"),
              c.get<QLabel>("lblF2OverallGain")};
    lblF3dB_ = c.get<QLabel>("lblF3dB");
    lbl3dBUnits_ = c.get<QLabel>("lbl3dBUnits");
}

// loadShared runs first so the inherited boxes and labels exist before the defaults are written
// over them; the defaults are 834 and 1910 in the combo's units, 50 Ω and 17 dB, with both
// capacitors included.
void frmVBias::loadWindow() {
    loadShared();
    // Unit labels start blank and are only filled by a run that forms their value.
    for (QLabel* l : {lbl3dBUnits_, lblRfcUnits_, lblCbUnits_, lblCoutUnits_, lblCinUnits_}) l->clear();
    txtFreqLow_->setText(QStringLiteral("834"));
    txtFreqHigh_->setText(QStringLiteral("1910"));
    txtZ0_->setText(QStringLiteral("50"));
    txtStageGain_->setText(QStringLiteral("17"));
    includeBothCapacitors();
}

// Returns while the labels are still unset, since findControls runs only after the base
// constructor; both bands show the same unit text as the combo.
void frmVBias::freqUnitsShown() {
    if (!lblF1FreqUnits_) return;
    lblF1FreqUnits_->setText(cbofpFreqUnits_->shownText());
    lblF2FreqUnits_->setText(cbofpFreqUnits_->shownText());
}

void frmVBias::CalculateBias() {
    emptyStatusPanel(1);
    emptyStatusPanel(2);
    // F2 is optional: a blank box means a single band.
    const bool secondBand = !IsBlankText(txtFreqHigh_->text().toStdString());
    // A failed check returns before emptyResults, so the figures of the previous run stay on
    // screen.
    if (!runChecks(secondBand)) return;
    emptyResults();
    // One action, one verdict: the first failure, in the design or in its
    // display, ends the calculation on the red lamp.
    showVerdicts(RunOneAction(
        [&] {
            // RunOneAction stops at the first failure and then yields RficMathErrorVerdicts;
            // otherwise it yields the run's own verdicts.
            const VBiasRun r = RunVBias(readInputs(secondBand));
            showRun(r, secondBand);
            return r.verdicts;
        },
        RficMathErrorVerdicts()));
}

// Every result is written from the run that follows, or stays empty when that
// run ends on a failure before forming it: no figure of an earlier run stands
// beside the new ones.
void frmVBias::emptyResults() {
    emptyCapacitorResults();
    for (QLabel* l : {lblRFC_, lblRfcUnits_, lblF3dB_, lbl3dBUnits_}) l->clear();
    for (const Band& b : {band1_, band2_})
        for (QLabel* l : {b.capLoss, b.chokeLoss, b.totalLoss, b.gain}) l->clear();
}

// Order: parts, band 1, the Cin copy into Cout when the run asks for it, then band 2, and last the
// -3 dB corner.
void frmVBias::showRun(const VBiasRun& r, bool secondBand) {
    showParts(r);
    showBand(r, r.band1, band1_);
    if (r.coutCopied) copyCinToCout();
    // With F2 blank and a band 1 gain present, band 2 is cleared. For example, F1 = 834 and F2
    // empty leaves band 2 empty; any other case writes whatever band 2 figures the run holds.
    if (!secondBand && r.band1.gainDb) {
        for (QLabel* l : {band2_.capLoss, band2_.chokeLoss, band2_.totalLoss, band2_.gain}) l->clear();
    } else {
        showBand(r, r.band2, band2_);
    }
    if (r.f3dBHz) {
        // The value and its units come from the same Hz figure, so a corner in kHz shows its
        // number and "[kHz]" together.
        lblF3dB_->setText(fittedNumber(lblF3dB_, EngValue(*r.f3dBHz, "Hz", false), "  0.00"));
        lbl3dBUnits_->setText(qs(EngUnits(*r.f3dBHz, "Hz", false)));
    }
}

// F2 may be blank (the true flag), but when given its lower bound is F1: with F1 = 834, F2 = 1910
// passes and F2 = 500 fails. Gain alone may be negative, within ±10000 dB.
bool frmVBias::runChecks(bool secondBand) {
    const QString units = QString::fromStdString(freqUnits());
    if (!CheckInput(txtFreqLow_->text(), txtFreqLow_, false)) return false;
    if (!CheckRange(txtFreqLow_->text(), 0, 1e300, false, units, txtFreqLow_)) return false;
    if (!CheckInput(txtFreqHigh_->text(), txtFreqHigh_, true)) return false;
    if (secondBand) {
        // The checks on F1 have already passed, so the 0 fallback is not reached here.
        const double f1 = boxNumber(txtFreqLow_).value_or(0.0);
        if (!CheckRange(txtFreqHigh_->text(), f1, 1e300, false, units, txtFreqHigh_)) return false;
    }
    if (!CheckInput(txtZ0_->text(), txtZ0_, false)) return false;
    if (!CheckRange(txtZ0_->text(), 0, 1e300, false, QStringLiteral("Ohm"), txtZ0_)) return false;
    if (!CheckInput(txtStageGain_->text(), txtStageGain_, false)) return false;
    return CheckRange(txtStageGain_->text(), -10000, 10000, true, QStringLiteral("dB"), txtStageGain_);
}

VBiasInputs frmVBias::readInputs(bool secondBand) {
    const double freqLow = boxNumber(txtFreqLow_).value_or(0.0);
    // A single band gives freqHigh 0 and leaves f2Hz unset in the inputs.
    const double freqHigh = secondBand ? boxNumber(txtFreqHigh_).value_or(0.0) : 0.0;
    VBiasInputs in;
    in.z0 = boxNumber(txtZ0_).value_or(0.0);
    in.stageGainDb = boxNumber(txtStageGain_).value_or(0.0);
    in.lossDb = selectedLoss();
    // Converts the box value from the combo's units into Hz, the unit RunVBias expects.
    in.f1Hz = ConvertUnits(freqLow, freqUnits(), true);
    if (secondBand) in.f2Hz = ConvertUnits(freqHigh, freqUnits(), true);
    in.cinIncluded = isCinIncluded();
    in.coutIncluded = isCoutIncluded();
    // The globals for standard values, tolerance and bypass ratio are read at each run, so a
    // change in them takes effect on the next Calculate.
    in.standardValues = ShowStandardValues;
    in.tolerance = ToleranceOption;
    in.bypassCapRatio = BypassCapRatio;
    return in;
}

void frmVBias::showParts(const VBiasRun& r) {
    // A run that formed no coupling capacitor writes no part, leaving the labels that emptyResults
    // cleared.
    if (!r.ccF) return;
    const bool standard = ShowStandardValues;
    const int tol = ToleranceOption;
    showPart(PartText(*r.ccF, standard, tol, RficPart("F", "  0.00")), lblCin_, lblCinUnits_);
    showPart(PartText(*r.lH, standard, tol, RficPart("H", "  0.00")), lblRFC_, lblRfcUnits_);
    // The bypass capacitor is formatted with one decimal, the coupling capacitor and choke with
    // two.
    showPart(PartText(*r.cbF, standard, tol, RficPart("F", "  0.0")), lblCbypass_, lblCbUnits_);
}

void frmVBias::showBand(const VBiasRun& r, const VBiasBand& band, const Band& labels) {
    // Writes a figure only when the run formed it; a missing figure keeps the label empty from
    // emptyResults.
    auto show = [](QLabel* l, const std::optional<double>& v) {
        if (v) l->setText(fittedNumber(l, *v, "  0.00"));
    };
    // The capacitor loss is empty when no capacitor is in, with exact values.
    if (band.capLossDb) {
        // With no capacitor included and exact values, the capacitor loss figure is cleared rather
        // than shown.
        if (r.capacitorsIncluded == 0 && !ShowStandardValues)
            labels.capLoss->clear();
        else
            show(labels.capLoss, band.capLossDb);
    }
    show(labels.chokeLoss, band.chokeLossDb);
    show(labels.totalLoss, band.totalLossDb);
    show(labels.gain, band.gainDb);
}

}  // namespace quobix::bias
