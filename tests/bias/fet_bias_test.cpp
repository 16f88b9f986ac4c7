// FET source-resistor self bias: the square-law device model, Rs and Rd, the
// 27-case spread and the junction temperatures. Values worked by hand (single
// precision where the model keeps it):
//   Vp = V'p / (1 - sqrt(0.1)) = -0.5 / 0.683772 = -0.731238 V
//   Rs = -Vp (1 - sqrt(20 / 65)) / 20 mA = 16.281 ohm
//   Vgs = -20 mA * 16.281 = -0.32562 V, Rd = (3 - 0.32562 - 2) / 20 mA = 33.719 ohm
#include "bias/calc/FetBias.h"

#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quobix::bias {
namespace {

FetBiasInputs fetDefaults() { return {}; }

std::string fmt(double v, const char* p) { return Format(v, p); }

TEST(FetBias, DefaultsExact) {
    const FetBiasRun r = RunFetBias(fetDefaults());
    EXPECT_NEAR(r.vp[1][1], -0.731238, 1e-6);
    ASSERT_TRUE(r.rsDesigned);
    EXPECT_NEAR(r.rs, 16.281, 0.0005);
    EXPECT_EQ(fmt(r.rs, "0.0"), "16.3");
    EXPECT_NEAR(*r.idDesign, 0.020, 1e-8);
    EXPECT_EQ(fmt(*r.vgs, "0.000"), "-0.326");
    EXPECT_EQ(r.rdCase, RdCase::Designed);
    EXPECT_NEAR(r.rd, 33.719, 0.0005);
    EXPECT_EQ(fmt(r.rd, "0.0"), "33.7");
    EXPECT_EQ(fmt(*r.vds, "0.00"), "2.00");
    // Pinch-off voltages of the three devices at 25 degC: V'p / 0.683772.
    EXPECT_EQ(fmt(r.vp[0][1], "0.00"), "-0.95");
    EXPECT_EQ(fmt(r.vp[1][1], "0.00"), "-0.73");
    EXPECT_EQ(fmt(r.vp[2][1], "0.00"), "-0.51");
    const char* id[] = {"20.5", "20.0", "19.6"};
    const char* pd[] = {"40", "40", "40"};
    const char* tj[] = {"-13", "37", "77"};
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(fmt(r.columns[t].idMa, "0.0"), id[t]) << t;
        EXPECT_EQ(fmt(r.columns[t].pdMw, "0"), pd[t]) << t;
        EXPECT_EQ(fmt(r.columns[t].tjC, "0"), tj[t]) << t;
    }
    EXPECT_NEAR(r.vdsCase[2][2][2], 2.19, 0.005);
    EXPECT_EQ(r.verdicts, (Verdicts{{1, Lamp::Grn, "Normal", ""}}));
}

TEST(FetBias, DefaultsWithE24) {
    FetBiasInputs in = fetDefaults();
    in.standardValues = true;
    const FetBiasRun r = RunFetBias(in);
    EXPECT_EQ(r.rs, 16.0f);
    EXPECT_NEAR(*r.idDesign, 0.020215, 0.0000005);
    EXPECT_EQ(fmt(*r.vgs, "0.000"), "-0.323");
    EXPECT_NEAR(*r.rdDesigned, 33.468, 0.0005);
    EXPECT_EQ(r.rd, 33.0f);
    EXPECT_EQ(fmt(*r.vds, "0.00"), "2.01");
}

TEST(FetBias, WorstCaseLooksAtEveryCase) {
    // Vds target 0.5 V: Rd = 108.72 ohm. The corner (65 degC, max Idss, max V'p)
    // keeps 0.98 V, but -25 degC with max Idss and min V'p draws 25.03 mA and
    // leaves 3 - 0.4075 - 108.72 * 0.02503 = -0.129 V.
    FetBiasInputs in = fetDefaults();
    in.vdsTarget = 0.5f;
    const FetBiasRun r = RunFetBias(in);
    EXPECT_GT(r.vdsCase[2][2][2], 0.9f);
    EXPECT_NEAR(r.vdsCase[0][2][0], -0.129, 0.0005);
    EXPECT_EQ(r.worstVds, r.vdsCase[0][2][0]);
    EXPECT_EQ(r.verdicts, (Verdicts{{3, Lamp::Org, kWorstCaseVds, "ding.wav"}}));
}

TEST(FetBias, RdRemoved) {
    FetBiasInputs in = fetDefaults();
    in.rdIncluded = false;
    in.vdsTarget = 1e30f;  // never read without Rd
    const FetBiasRun r = RunFetBias(in);
    EXPECT_EQ(r.rdCase, RdCase::Removed);
    EXPECT_EQ(r.rd, 0.0f);
    EXPECT_EQ(fmt(*r.vds, "0.00"), "2.67");
    EXPECT_EQ(r.verdicts, (Verdicts{{1, Lamp::Grn, "Normal", ""}}));
    in.vdd = 0.2f;
    const FetBiasRun low = RunFetBias(in);
    EXPECT_EQ(low.status.CautionText, kVdsLowNoRd);
}

TEST(FetBias, SupplyCases) {
    struct Case { float vdd, target; RdCase rdCase; const char* vds; bool caution, warning; const char* text; };
    const Case cases[] = {
        {1.0f, 0.9f, RdCase::SupplyBelowTarget, "0.67", true, false, kVddBelowTarget},
        {0.2f, 0.1f, RdCase::SupplyNotPositive, "-0.13", false, true, kVdsLowRdZero},
    };
    for (const Case& c : cases) {
        FetBiasInputs in = fetDefaults();
        in.vdd = c.vdd;
        in.vdsTarget = c.target;
        const FetBiasRun r = RunFetBias(in);
        EXPECT_EQ(r.rdCase, c.rdCase);
        EXPECT_EQ(r.rd, 0.0f);
        EXPECT_EQ(fmt(*r.vds, "0.00"), c.vds);
        EXPECT_EQ(r.status.CautionFlag, c.caution);
        if (c.caution) {
            EXPECT_EQ(r.status.CautionText, c.text);
        }
        if (c.warning) {
            EXPECT_TRUE(r.status.WarningText == c.text || r.status.WarningText == kWorstCaseVds);
        }
    }
}

TEST(FetBias, HotJunction) {
    FetBiasInputs in = fetDefaults();
    in.theta = 2500;
    const FetBiasRun r = RunFetBias(in);
    EXPECT_EQ(fmt(r.columns[0].tjC, "0"), "76");
    EXPECT_EQ(fmt(r.columns[1].tjC, "0"), "125");
    EXPECT_EQ(fmt(r.columns[2].tjC, "0"), "164");
    EXPECT_FALSE(r.columns[0].tjReached || r.columns[1].tjReached);
    EXPECT_TRUE(r.columns[2].tjReached);
    EXPECT_EQ(r.verdicts, (Verdicts{{1, Lamp::Yel, "Caution: Tj > 150 °C. ", "ding.wav"}}));
}

// Any column at the limit raises the caution, not only the hottest case
// temperature's: with the current falling steeply as the case warms (V'p
// +6 mV/degC, Idss -1 %/degC) through 5000 degC/W, the nominal column runs
// hottest (Tj 199.7, 225.0 and 216.5 degC at -25, 25 and 65 degC).
TEST(FetBias, AnyColumnAtTheLimitRaisesTheTjCaution) {
    FetBiasInputs in = fetDefaults();
    in.vpTempcoMv = 6;
    in.idssTempcoPct = -1;
    in.theta = 5000;
    in.tjMaxTrip = 220;
    in.tjLimitText = "220";
    const FetBiasRun r = RunFetBias(in);
    EXPECT_EQ(fmt(r.columns[1].tjC, "0.0"), "225.0");
    EXPECT_FALSE(r.columns[0].tjReached);
    EXPECT_TRUE(r.columns[1].tjReached);
    EXPECT_FALSE(r.columns[2].tjReached);
    EXPECT_EQ(r.verdicts, (Verdicts{{1, Lamp::Yel, "Caution: Tj > 220 °C. ", "ding.wav"}}));
}

TEST(FetBias, CautionAndWarningTogether) {
    // A hot junction and a negative worst-case Vds: panel 1 yellow, then
    // panel 3 orange, one sound each.
    // Vds target 0.5 V: Tj at 65 degC is 65 + 300 * 10.8 mW = 68.2 degC.
    FetBiasInputs in = fetDefaults();
    in.tjMaxTrip = 60;
    in.tjLimitText = "60";
    in.vdsTarget = 0.5f;
    const FetBiasRun r = RunFetBias(in);
    EXPECT_EQ(r.verdicts, (Verdicts{{1, Lamp::Yel, "Caution: Tj > 60 °C. ", "ding.wav"},
                                    {3, Lamp::Org, kWorstCaseVds, "ding.wav"}}));
}

TEST(FetBias, LimitEqualityCountsUnroundedTjDecides) {
    FetBiasInputs in = fetDefaults();
    const FetBiasRun base = RunFetBias(in);
    in.tjMaxTrip = base.columns[2].tjC;  // exactly reached
    EXPECT_TRUE(RunFetBias(in).columns[2].tjReached);
    in.tjMaxTrip = std::nextafter(base.columns[2].tjC, 1e9);
    EXPECT_FALSE(RunFetBias(in).columns[2].tjReached);
}

TEST(FetBias, ZeroThetaShowsCaseTemperatures) {
    FetBiasInputs in = fetDefaults();
    in.theta = 0;
    const FetBiasRun r = RunFetBias(in);
    EXPECT_EQ(fmt(r.columns[0].tjC, "0"), "-25");
    EXPECT_EQ(fmt(r.columns[1].tjC, "0"), "25");
    EXPECT_EQ(fmt(r.columns[2].tjC, "0"), "65");
}

TEST(FetBias, VpTempcoAndSpecPoint) {
    FetBiasInputs in = fetDefaults();
    in.vpTempcoMv = 2;
    const FetBiasRun r = RunFetBias(in);
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(r.vp[d][2] - r.vp[d][1], 0.08, 1e-5) << d;
    in = fetDefaults();
    in.vpSpec = 0;
    const FetBiasRun atZero = RunFetBias(in);
    EXPECT_FLOAT_EQ(atZero.vp[1][1], -0.5f);
    in.vpSpecIsCurrent = true;
    EXPECT_FLOAT_EQ(RunFetBias(in).vp[1][1], -0.5f);
    // 10 mA at Idss 65 mA: Vp = -0.5 / (1 - sqrt(10 / 65)).
    in.vpSpec = 10;
    EXPECT_NEAR(RunFetBias(in).vp[1][1], -0.5 / (1 - std::sqrt(10.0 / 65.0)), 1e-6);
}

TEST(FetBias, SpecPointAtIdssIsTheMathError) {
    FetBiasInputs in = fetDefaults();
    in.vpSpec = 100;
    const FetBiasRun r = RunFetBias(in);
    EXPECT_TRUE(r.status.MathErrorShown);
    EXPECT_EQ(r.verdicts, (Verdicts{{3, Lamp::Red, kFetMathError, "ding.wav"}}));
}

TEST(FetBias, SpecPointAboveIdss) {
    // 150 %: Vp = -0.5 / (1 - sqrt(1.5)) = +2.225 V, Rs < 0 and Vgs > 0.
    FetBiasInputs in = fetDefaults();
    in.vpSpec = 150;
    const FetBiasRun r = RunFetBias(in);
    EXPECT_NEAR(r.vp[1][1], 2.225, 0.0005);
    EXPECT_NEAR(*r.rsDesigned, -49.5, 0.05);
    EXPECT_GT(*r.vgs, 0);
    EXPECT_EQ(r.status.CautionText.rfind(kVgsPositive, 0), 0u);
}

TEST(FetBias, SpreadFailureKeepsTheDesign) {
    // 43 mV/degC drives the pinch-off voltages to +0.8 to +1.2 V at 65 degC;
    // below 4 Rs Idss = 4.2 V the self-bias square root has a negative argument.
    FetBiasInputs in = fetDefaults();
    in.vpTempcoMv = 43;
    const FetBiasRun r = RunFetBias(in);
    EXPECT_TRUE(r.status.MathErrorShown);
    EXPECT_TRUE(r.vds.has_value());
    EXPECT_FALSE(r.columnsDone);
}

TEST(FetBias, InputErrorShowsRedAtTheEnd) {
    FetBiasInputs in = fetDefaults();
    in.inputErrorText = "Error B6/0-13  Type mismatch";
    const FetBiasRun r = RunFetBias(in);
    EXPECT_EQ(r.verdicts, (Verdicts{{2, Lamp::Red, "Error B6/0-13  Type mismatch   ", "laser.wav"}}));
}

TEST(FetBias, VerdictListsOverEveryPendingLamp) {
    // Which lamps a run leaves pending, in the order the status routine shows
    // them: caution (panel 1), warning (panel 3), the recorded input error
    // (panel 2); a failed run shows its math error alone.
    const Verdict error{2, Lamp::Red, "Error B6/0-13  Type mismatch   ", "laser.wav"};
    const Verdict caution{1, Lamp::Yel, "Caution: Tj > 60 °C. ", "ding.wav"};
    const Verdict warning{3, Lamp::Org, kWorstCaseVds, "ding.wav"};
    const Verdict math{3, Lamp::Red, kFetMathError, "ding.wav"};
    struct Case {
        bool inputError, hot, lowTarget, failing;
        Verdicts expected;
    };
    const Case cases[] = {
        {false, false, false, false, {{1, Lamp::Grn, "Normal", ""}}},
        {true, false, false, false, {error}},
        {false, true, false, false, {caution}},
        {false, false, true, false, {warning}},
        {true, true, true, false, {caution, warning, error}},
        {true, true, true, true, {math}},
    };
    for (const Case& c : cases) {
        FetBiasInputs in = fetDefaults();
        if (c.inputError) in.inputErrorText = "Error B6/0-13  Type mismatch";
        if (c.hot) {
            in.tjMaxTrip = 60;  // the 65 degC junction reaches 68 degC
            in.tjLimitText = "60";
        }
        if (c.lowTarget) in.vdsTarget = 0.5f;
        if (c.failing) in.vpSpec = 100;  // Vp = V'p / 0
        const FetBiasRun r = RunFetBias(in);
        EXPECT_EQ(r.verdicts, c.expected) << c.inputError << c.hot << c.lowTarget << c.failing;
        EXPECT_EQ(r.status.MathErrorShown, c.failing);
    }
}

}  // namespace
}  // namespace quobix::bias
