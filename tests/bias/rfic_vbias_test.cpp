// Voltage-biased RFIC network: part sizing, band losses and the -3 dB
// estimate, pinned to closed forms worked by hand:
//   Xs = 2 Z0 sqrt(10^(L/10) - 1), Cc = 1 / (2 pi F1 Xs)
//   Xp = Z0 / (2 sqrt(10^(L/10) - 1)), L = Xp / (2 pi F1)
// (series and shunt reactance between equal terminations; Pozar, Microwave
// Engineering, 4th ed., table 4.1).
#include "bias/calc/RficBiasRules.h"
#include "bias/calc/RficVBias.h"

#include "core/NumberText.h"
#include "core/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quobix::bias {
namespace {


VBiasInputs vbiasDefaults() {
    VBiasInputs in;
    in.f1Hz = 834e6;
    in.f2Hz = 1910e6;
    in.z0 = 50;
    in.stageGainDb = 17;
    in.lossDb = kLossTable[0];
    return in;
}

std::string f2(const std::optional<double>& v) { return v ? Format(*v, "  0.00") : "<none>"; }

TEST(RficVBias, DefaultsExact) {
    const VBiasRun r = RunVBias(vbiasDefaults());
    // Hand values: Xs = 100 sqrt(10^0.01 - 1) = 15.2621 ohm,
    // Cc = 1 / (2 pi 834 MHz 15.2621) = 12.504 pF; Xp = 25 / 0.152621 = 163.80 ohm,
    // L = 163.80 / (2 pi 834 MHz) = 31.259 nH; Cb = 200 / (2 pi 834 MHz 50) = 763.33 pF.
    ASSERT_TRUE(r.ccF && r.lH && r.cbF);
    EXPECT_NEAR(*r.ccF, 12.5038e-12, 0.0005e-12);
    EXPECT_NEAR(*r.lH, 31.2595e-9, 0.0005e-9);
    EXPECT_NEAR(*r.cbF, 763.333e-12, 0.001e-12);
    EXPECT_EQ(f2(r.band1.capLossDb), "  0.20");
    EXPECT_EQ(f2(r.band1.chokeLossDb), "  0.10");
    EXPECT_EQ(f2(r.band1.totalLossDb), "  0.30");
    EXPECT_EQ(f2(r.band1.gainDb), "  16.70");
    EXPECT_EQ(f2(r.band2.capLossDb), "  0.04");
    EXPECT_EQ(f2(r.band2.chokeLossDb), "  0.02");
    EXPECT_EQ(f2(r.band2.totalLossDb), "  0.06");
    EXPECT_EQ(f2(r.band2.gainDb), "  16.94");
    ASSERT_TRUE(r.f3dBHz);
    // Both capacitors in: the choke's share is 1 dB,
    // f3 = 25 / sqrt(10^0.1 - 1) / (2 pi L) = 250.145 MHz.
    EXPECT_NEAR(*r.f3dBHz, 250.1447e6, 0.001e6);
    EXPECT_EQ(r.verdicts, (Verdicts{{1, Lamp::Grn, "Normal ", ""}}));
}

TEST(RficVBias, EachElementLosesTheChosenAmountAtF1) {
    for (std::size_t i = 0; i < kLossTable.size(); ++i) {
        VBiasInputs in = vbiasDefaults();
        in.lossDb = kLossTable[i];
        const VBiasRun r = RunVBias(in);
        EXPECT_NEAR(*r.band1.capLossDb, 2.0 * kLossTable[i], 1e-9) << i;
        EXPECT_NEAR(*r.band1.chokeLossDb, kLossTable[i], 1e-9) << i;
    }
    VBiasInputs in = vbiasDefaults();
    in.lossDb = kLossTable[2];
    const VBiasRun r = RunVBias(in);
    EXPECT_EQ(f2(r.band1.capLossDb), "  1.00");
    EXPECT_EQ(f2(r.band1.chokeLossDb), "  0.50");
}

TEST(RficVBias, DefaultsWithE24) {
    VBiasInputs in = vbiasDefaults();
    in.standardValues = true;
    in.tolerance = 5;
    const VBiasRun r = RunVBias(in);
    EXPECT_DOUBLE_EQ(r.ccUsedF, 13e-12);
    EXPECT_DOUBLE_EQ(r.lUsedH, 30e-9);
    EXPECT_EQ(f2(r.band1.capLossDb), "  0.19");
    EXPECT_EQ(f2(r.band1.chokeLossDb), "  0.11");
    EXPECT_EQ(f2(r.band1.totalLossDb), "  0.29");
    EXPECT_EQ(f2(r.band1.gainDb), "  16.71");
    EXPECT_EQ(f2(r.band2.gainDb), "  16.94");
    // The rounded choke: f3 = 25 / sqrt(10^0.1 - 1) / (2 pi 30 nH) = 260.65 MHz.
    EXPECT_EQ(Format(*r.f3dBHz / 1e6, "  0.00"), "  260.65");
}

TEST(RficVBias, ShareOfThreeDecibels) {
    struct Case { bool cin, cout; double f3MHz; };
    // Choke share 3 dB (no capacitor), 1.5 dB (one), 1 dB (both):
    // f3 = Z0 / (2 sqrt(10^(s/10) - 1)) / (2 pi L).
    const Case cases[] = {{false, false, 127.59}, {true, false, 198.17}, {false, true, 198.17}, {true, true, 250.14}};
    for (const Case& c : cases) {
        VBiasInputs in = vbiasDefaults();
        in.cinIncluded = c.cin;
        in.coutIncluded = c.cout;
        const VBiasRun r = RunVBias(in);
        EXPECT_EQ(Format(*r.f3dBHz / 1e6, "0.00"), Format(c.f3MHz, "0.00")) << c.cin << c.cout;
        EXPECT_EQ(r.capacitorsIncluded, int(c.cin) + int(c.cout));
    }
    VBiasInputs in = vbiasDefaults();
    in.cinIncluded = in.coutIncluded = false;
    const VBiasRun r = RunVBias(in);
    EXPECT_EQ(*r.band1.capLossDb, 0.0);
    EXPECT_EQ(*r.band1.totalLossDb, *r.band1.chokeLossDb);
}

TEST(RficVBias, BlankSecondFrequencyLeavesBandTwoOut) {
    VBiasInputs in = vbiasDefaults();
    in.f2Hz.reset();
    const VBiasRun r = RunVBias(in);
    EXPECT_FALSE(r.band2.capLossDb || r.band2.chokeLossDb || r.band2.totalLossDb || r.band2.gainDb);
    EXPECT_EQ(f2(r.band1.gainDb), "  16.70");
    EXPECT_TRUE(r.f3dBHz);
    EXPECT_EQ(r.verdicts, (Verdicts{{1, Lamp::Grn, "Normal ", ""}}));
}

TEST(RficVBias, EqualFrequenciesGiveEqualBands) {
    VBiasInputs in = vbiasDefaults();
    in.f2Hz = in.f1Hz;
    const VBiasRun r = RunVBias(in);
    EXPECT_EQ(*r.band1.totalLossDb, *r.band2.totalLossDb);
    EXPECT_EQ(*r.band1.gainDb, *r.band2.gainDb);
}

TEST(RficVBias, BypassRatioScalesCbOnly) {
    VBiasInputs in = vbiasDefaults();
    const VBiasRun a = RunVBias(in);
    in.bypassCapRatio = 1000;
    const VBiasRun b = RunVBias(in);
    EXPECT_NEAR(*b.cbF / *a.cbF, 5.0, 1e-12);
    EXPECT_EQ(*a.band1.gainDb, *b.band1.gainDb);
}

TEST(RficVBias, UnitThousandScalesParts) {
    VBiasInputs in = vbiasDefaults();
    const VBiasRun mhz = RunVBias(in);
    in.f1Hz *= 1000;
    in.f2Hz = *in.f2Hz * 1000;
    const VBiasRun ghz = RunVBias(in);
    EXPECT_NEAR(*mhz.ccF / *ghz.ccF, 1000, 1e-9);
    EXPECT_NEAR(*mhz.lH / *ghz.lH, 1000, 1e-9);
    EXPECT_NEAR(*ghz.f3dBHz / *mhz.f3dBHz, 1000, 1e-9);
}

TEST(RficBiasRules, ShuntLosses) {
    // |1 + Z0 / 2Z|^2 for Z = R + jX, checked against the complex form.
    for (double R : {0.0, 10.0, 108.33}) {
        for (double X : {5.0, 989.6}) {
            const double re = 1 + 50 * R / (2 * (R * R + X * X));
            const double im = -50 * X / (2 * (R * R + X * X));
            EXPECT_NEAR(ShuntBranchLossDB(R, X, 50), 10 * std::log10(re * re + im * im), 1e-12);
        }
    }
    EXPECT_NEAR(ShuntBranchLossDB(0, 163.8, 50), ShuntReactanceLossDB(163.8, 50), 1e-12);
    EXPECT_THROW(ShuntReactanceLossDB(0, 50), RuntimeError);
}

}  // namespace
}  // namespace quobix::bias
