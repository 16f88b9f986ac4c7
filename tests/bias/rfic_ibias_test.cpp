// Current-biased RFIC network: bias resistor, capacitors, network loss and
// the current / dissipation / junction-temperature table. Values worked by
// hand from Rbias = (Vs - Vd) / Id, Vr = Vs - Vd + (25 - T) dVd/dT,
// Pd = Vd Vr / Rbias, Tj = T + theta Pd,max; the network loss is
// 20 log10 |1 + Z0 / 2(R + jX)| plus the capacitors'.
#include "bias/calc/RficBiasRules.h"
#include "bias/calc/RficIBias.h"

#include "core/NumberText.h"

#include <gtest/gtest.h>

namespace quobix::bias {
namespace {

IBiasInputs ibiasDefaults() {
    IBiasInputs in;
    in.fHz = 450e6;
    in.z0 = 50;
    in.vs = 12;
    in.vdMin = 4.4;
    in.vdTyp = 5.5;
    in.vdMax = 6.6;
    in.dVdTmV = -8;
    in.theta = 125;
    in.tempLow = -25;
    in.tempHigh = 85;
    in.idA = 0.06;
    in.rfcValue = 350;
    in.rfcUnits = "nH";
    in.lossDb = kLossTable[0];
    return in;
}

std::string ibiasText(double v, const char* p) { return Format(v, p); }

TEST(RficIBias, DefaultsExact) {
    const IBiasRun r = RunIBias(ibiasDefaults());
    ASSERT_TRUE(r.rbiasOhm);
    EXPECT_NEAR(*r.rbiasOhm, 108.3333333, 1e-6);     // 6.5 V / 60 mA
    EXPECT_NEAR(r.ccF, 23.1737e-12, 0.0005e-12);     // 1 / (2 pi 450 MHz 15.2621 ohm)
    EXPECT_NEAR(r.cbF, 1.41471e-9, 0.00001e-9);      // 200 / (2 pi 450 MHz 50 ohm)
    EXPECT_NEAR(*r.lossCinDb, 0.1, 1e-6);
    EXPECT_NEAR(*r.lossCoutDb, 0.1, 1e-6);
    // Branch 108.33 + j 989.6 ohm: 20 log10 |1 + 50 / 2Z| = 0.0264 dB.
    EXPECT_NEAR(*r.biasLossDb - 0.2, 0.02640, 0.00001);
    EXPECT_EQ(ibiasText(*r.biasLossDb, "  0.00"), "  0.23");
}

TEST(RficIBias, DefaultsWithE24AndItsTable) {
    IBiasInputs in = ibiasDefaults();
    in.standardValues = true;
    const IBiasRun r = RunIBias(in);
    EXPECT_DOUBLE_EQ(r.rbiasUsedOhm, 110);
    EXPECT_NEAR(r.rfcUsedH, 360e-9, 1e-18);
    EXPECT_DOUBLE_EQ(r.ccUsedF, 24e-12);
    EXPECT_EQ(ibiasText(*r.biasLossDb, "  0.00"), "  0.21");
    // Rows Tj, Pd, Id max, Id typ, Id min at -25, 25 and 85 degC. At 85 degC:
    // Vr(Vd min) = 12 - 4.4 + (25 - 85)(-0.008) = 8.08 V -> 73.45 mA; Pd,max at
    // Vd max: 6.6 * 5.88 / 110 = 352.8 mW; Tj = 85 + 125 * 0.3528 = 129.1 degC.
    const char* expected[3][5] = {
        {"13.1", "305.0", "65.5", "55.5", "45.5"},
        {"65.6", "325.0", "69.1", "59.1", "49.1"},
        {"129.1", "352.8", "73.5", "63.5", "53.5"},
    };
    for (int c = 0; c < 3; ++c) {
        ASSERT_TRUE(r.columns[c]) << c;
        const IBiasColumn& col = *r.columns[c];
        EXPECT_EQ(ibiasText(col.tjC, "0.0"), expected[c][0]) << c;
        EXPECT_EQ(ibiasText(col.pdMw, "0.0"), expected[c][1]) << c;
        for (int row = 0; row < 3; ++row) EXPECT_EQ(ibiasText(col.idMa[row], "0.0"), expected[c][2 + row]) << c << row;
        EXPECT_FALSE(col.tjOver);
    }
    EXPECT_EQ(ibiasText(*r.pdRbiasMw, "0.0"), "593.5");  // 8.08^2 / 110
    EXPECT_EQ(r.verdicts, (Verdicts{{1, Lamp::Grn, "Normal ", ""}}));
}

TEST(RficIBias, SecondExactRunReadsTheRewrittenChokeBack) {
    // The window rewrites the choke as " 350.00" "nH"; reading it back gives the same design.
    IBiasInputs in = ibiasDefaults();
    const IBiasRun a = RunIBias(in);
    in.rfcValue = 350.00;
    const IBiasRun b = RunIBias(in);
    EXPECT_EQ(*a.biasLossDb, *b.biasLossDb);
}

TEST(RficIBias, HotJunctionIsACaution) {
    IBiasInputs in = ibiasDefaults();
    in.standardValues = true;
    in.theta = 200;
    const IBiasRun r = RunIBias(in);
    EXPECT_EQ(ibiasText(r.columns[0]->tjC, "0.0"), "36.0");
    EXPECT_EQ(ibiasText(r.columns[1]->tjC, "0.0"), "90.0");
    EXPECT_EQ(ibiasText(r.columns[2]->tjC, "0.0"), "155.6");
    EXPECT_FALSE(r.columns[0]->tjOver);
    EXPECT_FALSE(r.columns[1]->tjOver);
    EXPECT_TRUE(r.columns[2]->tjOver);
    EXPECT_EQ(r.verdicts, (Verdicts{{2, Lamp::Yel, "Caution: Tj > 150 °C. ", "ding.wav"}}));
}

TEST(RficIBias, ShownLimitIsNoCaution) {
    // theta chosen so the 85 degC Tj is exactly 150.0: 85 + theta * 0.352800 = 150.
    IBiasInputs in = ibiasDefaults();
    in.standardValues = true;
    in.theta = 65.0 / 0.3528;
    EXPECT_EQ(ibiasText(RunIBias(in).columns[2]->tjC, " 0.0"), " 150.0");
    EXPECT_FALSE(RunIBias(in).status.CautionFlag);
    in.theta = 65.1 / 0.3528;
    EXPECT_TRUE(RunIBias(in).status.CautionFlag);
}

TEST(RficIBias, ZeroCurrentAndHotJunctionTogether) {
    IBiasInputs in = ibiasDefaults();
    in.standardValues = true;
    in.dVdTmV = -120;
    const IBiasRun r = RunIBias(in);
    // Vr = 12 - 6.6 - 50 * 0.12 = -0.6 V -> -5.45 mA, shown as 0.0.
    EXPECT_TRUE(r.columns[0]->idZero[2]);
    EXPECT_EQ(r.columns[0]->idMa[2], 0.0);
    EXPECT_EQ(ibiasText(r.columns[2]->tjC, "0.0"), "179.5");
    EXPECT_EQ(r.verdicts, (Verdicts{{1, Lamp::Org, kZeroIdWarning, "ding.wav"},
                                    {2, Lamp::Yel, "Caution: Tj > 150 °C. ", "ding.wav"}}));
}

TEST(RficIBias, SupplyEqualToVdMaxStarvesTheSmallestCurrent) {
    IBiasInputs in = ibiasDefaults();
    in.vs = 6.6;
    const IBiasRun r = RunIBias(in);
    EXPECT_TRUE(r.columns[1]->idZero[2]);
    EXPECT_TRUE(r.status.WarningFlag);
}

TEST(RficIBias, ZeroThetaGivesCaseTemperatures) {
    IBiasInputs in = ibiasDefaults();
    in.theta = 0;
    const IBiasRun r = RunIBias(in);
    EXPECT_EQ(r.columns[0]->tjC, -25);
    EXPECT_EQ(r.columns[1]->tjC, 25);
    EXPECT_EQ(r.columns[2]->tjC, 85);
}

TEST(RficIBias, ExcludedCapacitorAddsNoLoss) {
    IBiasInputs in = ibiasDefaults();
    in.cinIncluded = false;
    const IBiasRun r = RunIBias(in);
    EXPECT_EQ(*r.lossCinDb, 0.0);
    EXPECT_NEAR(*r.biasLossDb, 0.1264, 0.0001);
    EXPECT_GT(r.ccF, 0);
}

TEST(RficIBias, NoChokeIsAPureResistorBranch) {
    IBiasInputs in = ibiasDefaults();
    in.rfcValue = 0;
    in.cinIncluded = in.coutIncluded = false;
    const IBiasRun r = RunIBias(in);
    // 20 log10(1 + 50 / 216.67) = 1.8035 dB.
    EXPECT_NEAR(*r.biasLossDb, 1.80353, 0.00001);
}

TEST(RficIBias, OverflowIsTheMathError) {
    IBiasInputs in = ibiasDefaults();
    in.vs = 1e200;
    in.vdMax = 6.6;
    const IBiasRun r = RunIBias(in);
    EXPECT_EQ(r.verdicts, (Verdicts{{2, Lamp::Red, kRficMathError, "ding.wav"}}));
}

}  // namespace
}  // namespace quobix::bias
