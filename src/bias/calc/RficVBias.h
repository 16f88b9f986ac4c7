#pragma once
// Voltage-biased RFIC stage: the device takes its supply straight through an
// RF choke at its output node; a coupling capacitor on each side and a bypass
// capacitor at the supply end of the choke complete the network.
//
// One coupling capacitance Cc (used for Cin and Cout), the choke L and the
// bypass capacitor Cb are sized at F1 by the rules of RficBiasRules.h, so that
// each included element loses the chosen amount at F1. The losses are then
// evaluated at F1 and F2:
//   capacitor  10 log10(1 + (Xc / Z0)^2 / 4),  Xc = 1 / (2 pi f Cc)
//   choke      10 log10(1 + (Z0 / 2 XL)^2),    XL = 2 pi f L
// and the lower -3 dB frequency shares 3 dB equally between the choke and the
// n included capacitors: the choke alone loses 3 / (n + 1) dB at
//   f3 = Xp(3 / (n + 1)) / (2 pi L).
// The capacitors still lose something at f3, so f3 is an estimate from the
// choke's share, not the exact corner of the cascade. The loss formulas are
// those of RficBiasRules.h (Pozar, 4th ed., section 4.4): lumped, lossless
// parts between equal resistive terminations, each element counted alone
// (their interaction is neglected, which holds while each loss is small).
//
// With standard values the rounded Cc and L enter every loss and f3.
#include "bias/calc/BiasStatus.h"
#include "core/Verdict.h"

#include <optional>

namespace quobix::bias {

struct VBiasInputs {
    double f1Hz = 0;
    std::optional<double> f2Hz;  // no second band when absent
    double z0 = 50;
    double stageGainDb = 0;
    float lossDb = 0.1f;
    bool cinIncluded = true;
    bool coutIncluded = true;
    bool standardValues = false;
    int tolerance = 5;           // standard-value series code
    int bypassCapRatio = 200;
};

// One band's figures; a figure not reached before a failure is absent.
struct VBiasBand {
    std::optional<double> capLossDb;    // sum over the included capacitors (0 with none)
    std::optional<double> chokeLossDb;
    std::optional<double> totalLossDb;
    std::optional<double> gainDb;       // stage gain less the total loss
};

struct VBiasRun {
    // Part values as designed (before rounding); present once sized.
    std::optional<double> ccF, lH, cbF;
    // The values every later figure uses (the rounded ones with standard values).
    double ccUsedF = 0, lUsedH = 0;
    int capacitorsIncluded = 0;
    VBiasBand band1, band2;
    bool coutCopied = false;            // the Cout result row follows Cin
    std::optional<double> f3dBHz;
    BiasStatus status;                  // ErrorFlag: the math-error path ran
    Verdicts verdicts;                  // green "Normal " or the red math error
};

// The design, both bands, the -3 dB frequency and the verdicts. A failure of
// any step ends the run on the math error, keeping what was computed before it.
VBiasRun RunVBias(const VBiasInputs& in);

}  // namespace quobix::bias
