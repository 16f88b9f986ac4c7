// The whole calculation of a bias window after its checks: resistor display,
// the 3 x 3 collector-current spread, stability table, summary values and the
// verdicts, for worked examples and for the failure paths.
//
// The expected cells are hand evaluations of Ic(hFE) + dIcbo·S_Icbo +
// dVbe·S_Vbe + dhFE·S_hFE with Tj = 300 °C/W · 5 mA · 2 V + Tcase (3 K of
// self-heating), e.g. base bias at 65 °C, hFE 80: dT = 43 K,
// dVbe·S_Vbe = −0.086 V · −2.5665e-3 A/V = 0.221 mA, dhFE·S_hFE = 17.2 · 6.25e-5 A
// = 1.075 mA, dIcbo·S_Icbo = 1e-7 (2^4.3 − 1) · 81 = 0.151 mA, Ic(80) = 5.000 mA:
// 6.447 -> "6.45".
#include "bias/calc/BjtBiasRun.h"
#include "bias/calc/BjtNetworks.h"

#include "ProgramStateTest.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <functional>

namespace quobix::bias {
namespace {

using Texts = std::vector<std::string>;

struct Shown {
    Texts resistors;  // value and unit, in display order
    Texts cells;      // grdIc row by row
    Texts factors;    // grdStability column 1
    Texts deltas;     // grdStability column 2
    std::string tjMax, ratio, icc, irb2, vrb2;
};

Shown shown(const BjtRun& r) {
    Shown s;
    for (const auto& x : r.shown) {
        s.resistors.push_back(x.value);
        s.resistors.push_back(x.units);
    }
    const BjtCurrentsMa mA = CurrentsInMilliamps(r);
    for (const auto& row : mA.icSpread)
        for (const auto& c : row) s.cells.push_back(c ? Format(*c, "0.00") : "");
    if (r.factorsShown && r.factors)
        s.factors = {Format(r.factors->sIcbo, "Scientific"), Format(r.factors->sVbe, "Scientific"),
                     Format(r.factors->sHfe, "Scientific")};
    if (mA.deltaIc)
        for (double d : *mA.deltaIc) s.deltas.push_back(Format(d, "0.000"));
    if (r.tjMax) s.tjMax = Format(*r.tjMax, "0.0");
    if (r.icMaxMinRatio) s.ratio = Format(*r.icMaxMinRatio, "0.0");
    if (r.supplyMa) s.icc = Format(*r.supplyMa, "0.00");
    if (r.extrasShown) {
        s.irb2 = Format(*mA.irb2, "0.000");
        s.vrb2 = Format(r.design.vrb2, "0.00");
    }
    return s;
}

class BjtSpread : public test::ProgramStateTest {
protected:
    BjtRun run(int network, bool standard, const std::function<void(BjtTypedInputs&)>& edit = {}) {
        BjtTypedInputs t;
        if (edit) edit(t);
        BjtSettings settings;
        settings.showStandardValues = standard;
        settings.toleranceOption = 5;
        return RunBjtBias(*MakeBjtTopology(network), ToSi(t), settings);
    }
};

const Verdicts kGreen{Verdict::normal(1)};

TEST_F(BjtSpread, WorkedExamplesOfTheFiveNetworks) {
    struct Case {
        int network;
        bool standard;
        Texts resistors, cells, factors, deltas;
        std::string tjMax, ratio, icc;
    };
    const Case cases[] = {
        {1, false, {"30770.", "Ohms", "140.", "Ohms"},
         {"2.16", "3.58", "6.82", "3.20", "5.09", "9.43", "4.18", "6.45", "11.66"},
         {"8.10E+01", "-2.57E-03", "6.25E-05"}, {"0.151", "0.221", "1.075", "1.447"}, "72.0", "5.4", "5.15"},
        {2, false, {"19552.", "Ohms", "138.", "Ohms"},
         {"2.91", "4.00", "5.42", "3.67", "5.06", "7.20", "4.38", "6.01", "8.71"},
         {"5.22E+01", "-2.57E-03", "4.03E-05"}, {"0.098", "0.221", "0.693", "1.012"}, "70.2", "3.0", "5.06"},
        {3, false, {"11539.", "Ohms", "889.", "Ohms", "3000.", "Ohms", "126.", "Ohms"},
         {"2.83", "3.89", "5.22", "3.72", "5.07", "7.09", "4.52", "6.11", "8.68"},
         {"5.09E+01", "-3.96E-03", "3.92E-05"}, {"0.095", "0.340", "0.675", "1.110"}, "70.2", "3.1", "5.56"},
        {4, false, {"2169.", "Ohms", "1560.", "Ohms", "126.", "Ohms"},
         {"2.96", "3.32", "3.50", "4.63", "5.11", "5.56", "6.01", "6.58", "7.24"},
         {"1.99E+01", "-1.48E-02", "1.54E-05"}, {"0.037", "1.273", "0.264", "1.575"}, "69.3", "2.4", "5.56"},
        {4, true, {"2.2", "kOhm", "1.6", "kOhm", "130", "Ohm"},
         {"2.95", "3.31", "3.49", "4.58", "5.04", "5.48", "5.91", "6.46", "7.11"},
         {"1.96E+01", "-1.43E-02", "1.49E-05"}, {}, "69.3", "2.4", "5.38"},
        {5, false, {"138.", "Ohms", "2169.", "Ohms", "2960.", "Ohms"},
         {"4.01", "4.25", "4.37", "4.74", "5.05", "5.32", "5.35", "5.71", "6.10"}, {}, {}, "", "1.5", "5.61"},
        {5, true, {"130", "Ohm", "2.2", "kOhm", "3", "kOhm"},
         {"4.19", "4.46", "4.60", "4.97", "5.32", "5.62", "5.62", "6.02", "6.46"}, {}, {}, "", "", "5.88"},
    };
    for (const Case& c : cases) {
        const BjtRun r = run(c.network, c.standard);
        const Shown s = shown(r);
        const std::string where = "network " + std::to_string(c.network) + (c.standard ? " E24" : " exact");
        EXPECT_EQ(s.resistors, c.resistors) << where;
        EXPECT_EQ(s.cells, c.cells) << where;
        if (!c.factors.empty()) {
            EXPECT_EQ(s.factors, c.factors) << where;
        }
        if (!c.deltas.empty()) {
            EXPECT_EQ(s.deltas, c.deltas) << where;
        }
        if (!c.tjMax.empty()) {
            EXPECT_EQ(s.tjMax, c.tjMax) << where;
        }
        if (!c.ratio.empty()) {
            EXPECT_EQ(s.ratio, c.ratio) << where;
        }
        EXPECT_EQ(s.icc, c.icc) << where;
        EXPECT_EQ(r.verdicts, kGreen) << where;
        EXPECT_FALSE(r.status.MathErrorShown);
    }
}

TEST_F(BjtSpread, DividerReadOutsStayTheDesignTargets) {
    for (bool standard : {false, true}) {
        const Shown three = shown(run(3, standard));
        EXPECT_EQ(three.vrb2, "1.50");
        EXPECT_EQ(three.irb2, "0.500");
        EXPECT_EQ(shown(run(4, standard)).irb2, "0.500");
        EXPECT_EQ(shown(run(5, standard)).irb2, "0.500");
    }
}

TEST_F(BjtSpread, StandardValuesDriveTheAnalysis) {
    const BjtRun r = run(4, true);
    EXPECT_EQ(r.design.resistors, (std::vector<float>{2200, 1600, 130}));
}

TEST_F(BjtSpread, ZeroThetaGivesTheDesignCurrentInTheTypicalCell) {
    for (int n = 2; n <= 5; ++n) {
        const Shown s = shown(run(n, false, [](BjtTypedInputs& t) { t.theta = 0; }));
        EXPECT_EQ(s.cells[4], "5.00") << n;
    }
}

TEST_F(BjtSpread, HotCaseGivesTheCaution) {
    // Tcase 140 °C: Tj = 140 + 300 · 44.28 mA · 2 V = 166.6 °C >= 150 °C.
    const BjtRun r = run(1, false, [](BjtTypedInputs& t) { t.tcase[2] = 140; });
    const Shown s = shown(r);
    EXPECT_EQ((Texts{s.cells.begin() + 6, s.cells.end()}), (Texts{"34.46", "37.43", "44.28"}));
    EXPECT_EQ(s.tjMax, "166.6");
    EXPECT_EQ(s.ratio, "20.5");  // 44.28 / 2.16, the cells as shown
    EXPECT_EQ(r.verdicts, (Verdicts{Verdict::warn(1, Lamp::Yel, "Caution: Tj > 150 °C. ")}));
}

TEST_F(BjtSpread, CautionQuotesTheLimitTextAndCountsEquality) {
    BjtTypedInputs t;
    t.tcase[2] = 140;
    BjtSettings settings;
    settings.showStandardValues = false;
    const BjtRun first = RunBjtBias(BjtBaseBias(), ToSi(t), settings);
    settings.tjMaxTrip = *first.tjMax;  // exactly equal
    settings.tjMaxTripText = [] { return std::string("166.6"); };
    const BjtRun r = RunBjtBias(BjtBaseBias(), ToSi(t), settings);
    EXPECT_EQ(r.verdicts, (Verdicts{Verdict::warn(1, Lamp::Yel, "Caution: Tj > 166.6 °C. ")}));
    int asked = 0;
    settings.tjMaxTrip = 1000;
    settings.tjMaxTripText = [&] { ++asked; return std::string("1000"); };
    EXPECT_EQ(RunBjtBias(BjtBaseBias(), ToSi(t), settings).verdicts, kGreen);
    EXPECT_EQ(asked, 0);  // the limit text is read only for a caution
}

TEST_F(BjtSpread, OutOfRegulationWarningStandsWhateverLaterCellsGive) {
    // hFE drift +3 %/K: the −25 °C row goes negative, the last cell is positive.
    const BjtRun r = run(1, false, [](BjtTypedInputs& t) { t.hfeTempCo = 3; });
    const Shown s = shown(r);
    EXPECT_EQ((Texts{s.cells.begin(), s.cells.begin() + 3}), (Texts{"-1.52", "-2.30", "-4.20"}));
    EXPECT_EQ(s.cells[8], "21.74");
    EXPECT_EQ(r.verdicts, (Verdicts{Verdict::warn(3, Lamp::Org, kBjtOutOfRegulation)}));
}

TEST_F(BjtSpread, NegativeLastRowWarnsAndTjMaxComesFromTheCellsOwnCurrent) {
    const BjtRun hot = run(1, false, [](BjtTypedInputs& t) {
        t.hfeTempCo = -3;
        t.theta = 2000;
    });
    const Shown s = shown(hot);
    EXPECT_EQ((Texts{s.cells.begin() + 6, s.cells.end()}), (Texts{"-1.67", "-3.18", "-6.79"}));
    EXPECT_EQ(s.tjMax, "58.3");
    EXPECT_EQ(hot.verdicts, (Verdicts{Verdict::warn(3, Lamp::Org, kBjtOutOfRegulation)}));
    // Each cell's junction uses its own row's case temperature: 30 °C with 6.55 mA.
    const BjtRun mild = run(1, false, [](BjtTypedInputs& t) {
        t.theta = 1000;
        t.hfeTempCo = -2;
        t.tcase[2] = 30;
    });
    EXPECT_EQ(shown(mild).cells, (Texts{"5.43", "8.79", "16.56", "2.57", "4.06", "7.45", "2.29", "3.59", "6.55"}));
    EXPECT_EQ(shown(mild).tjMax, "43.1");
}

TEST_F(BjtSpread, NonPositiveResistorStopsBeforeAnyAnalysis) {
    // Vcc 0.7 V below Vbe: RB = −1282.08 ohm. Shown as computed, never as a
    // standard value, and nothing is analysed.
    for (bool standard : {false, true}) {
        const BjtRun r = run(1, standard, [](BjtTypedInputs& t) {
            t.vcc = 0.7;
            t.vce = 0.5;
        });
        EXPECT_EQ(r.shown.at(0).value, "-1282.");
        EXPECT_EQ(r.shown.at(0).units, "Ohms");
        EXPECT_EQ(r.shown.at(1).value, standard ? "39" : "40.");
        EXPECT_TRUE(r.analysisCleared);
        EXPECT_TRUE(r.status.MathErrorShown);
        EXPECT_FALSE(r.factorsShown);
        EXPECT_FALSE(r.icSpread[0][0]);
        EXPECT_FALSE(r.tjMax);
        EXPECT_EQ(r.verdicts, (Verdicts{Verdict::warn(3, Lamp::Red, "Unexpected math error (016) ")}));
    }
    // Vce equal to Vbe: RB = 0 in the collector-feedback network.
    const BjtRun zero = run(2, false, [](BjtTypedInputs& t) { t.vce = 0.78; });
    EXPECT_EQ(zero.shown.at(0).value, "0.");
    EXPECT_TRUE(zero.status.MathErrorShown);
}

TEST_F(BjtSpread, CalculationStageFailuresKeepWhatWasComputed) {
    // Zero design base current: base bias fails in its design, nothing shown.
    const BjtRun b1 = run(1, false, [](BjtTypedInputs& t) {
        t.icboMicroamps = 1000;
        t.hfe = {1, 4, 150};
    });
    EXPECT_TRUE(b1.status.MathErrorShown);
    EXPECT_TRUE(b1.shown.empty());
    // Voltage feedback designs and shows its resistors, then its factors fail.
    const BjtRun b4 = run(4, false, [](BjtTypedInputs& t) {
        t.icboMicroamps = 1000;
        t.hfe = {1, 4, 150};
    });
    EXPECT_TRUE(b4.status.MathErrorShown);
    EXPECT_EQ(b4.shown.size(), 3u);
    EXPECT_FALSE(b4.factors);
    EXPECT_EQ(b4.verdicts, (Verdicts{Verdict::warn(3, Lamp::Red, kBjtMathError)}));
    // Icbo factor 0 with the −25 °C row below 298 K: 0 to a negative power.
    const BjtRun f0 = run(1, false, [](BjtTypedInputs& t) { t.icboFactor = 0; });
    EXPECT_TRUE(f0.status.MathErrorShown);
    EXPECT_FALSE(f0.icSpread[0][0]);
    EXPECT_TRUE(f0.factors);
    EXPECT_FALSE(f0.tjMax);
    // The same with a lowest case at 25 °C: dIcbo is 0 at 298 K and −Icbo above.
    const BjtRun warm = run(1, false, [](BjtTypedInputs& t) {
        t.icboFactor = 0;
        t.tcase[0] = 25;
        t.theta = 0;
    });
    EXPECT_FALSE(warm.status.MathErrorShown);
    EXPECT_EQ(shown(warm).deltas.at(0), "-0.008");  // −1e-7 A · 81 at 65 °C
}

TEST_F(BjtSpread, ZeroShownCornerCellIsAMathError) {
    // Theta 0, no Icbo or Vbe drift: the −25 °C, hFE 50 cell is
    // Ic(50) + TchFE/100 · (−50 K) · 50 · S_hFE, which the drift TchFE =
    // Ic(50) / (25 · S_hFE) % per K cancels. The corner shows 0.00, so the
    // max/min ratio cannot be formed; the factors and Tj max are already out.
    BjtTypedInputs t;
    t.theta = 0;
    t.vbeTempCo = 0;
    t.icboFactor = 1;
    const BjtInputs si = ToSi(t);
    const BjtBaseBias net;
    BjtDesign d = net.design(si);
    CurrentFailures f;
    const double ic50 = net.CollectorCurrentForHfe(si, 50, d.resistors, f);
    t.hfeTempCo = ic50 / (25 * net.stabilityFactors(si, d).sHfe);
    BjtSettings settings;
    settings.showStandardValues = false;
    const BjtRun r = RunBjtBias(net, ToSi(t), settings);
    ASSERT_TRUE(r.icSpread[0][0]);
    EXPECT_EQ(ShownMilliamps(*r.icSpread[0][0]), 0);
    EXPECT_TRUE(r.status.MathErrorShown);
    EXPECT_TRUE(r.factorsShown);
    EXPECT_TRUE(r.tjMax);
    EXPECT_FALSE(r.icMaxMinRatio);
    EXPECT_FALSE(r.supplyMa);
}

TEST_F(BjtSpread, FailedCellEvaluationShowsTheRedLampAtTheEnd) {
    // At hFE 3, (1 + 3)·1250 uA = 5 mA: the cell's rb divides by zero.
    const BjtRun r = run(1, false, [](BjtTypedInputs& t) {
        t.icboMicroamps = 1250;
        t.hfe = {1, 1, 3};
        t.theta = 0;
        t.tcase = {25, 25, 25};
    });
    ASSERT_FALSE(r.status.MathErrorShown);
    ASSERT_FALSE(r.verdicts.empty());
    EXPECT_EQ(r.verdicts.back(), (Verdict{2, Lamp::Red, "Error B1/1-11  Division by zero   ", "laser.wav"}));
}

// The recorded text and three blanks: no math procedure reports inside the run.
TEST_F(BjtSpread, CheckStageErrorShowsRedWithThreeBlanks) {
    BjtSettings settings;
    settings.showStandardValues = false;
    settings.checkStageError = "Error B2/0-13  Type mismatch";
    const BjtRun r = RunBjtBias(BjtCollectorFeedback(), ToSi({}), settings);
    EXPECT_EQ(r.verdicts, (Verdicts{{2, Lamp::Red, "Error B2/0-13  Type mismatch   ", "laser.wav"}}));
}

TEST(BjtErrorText, CodeNumberAndDescription) {
    EXPECT_EQ(BjtErrorText(4, 1, RuntimeError(11, "Division by zero")), "Error B4/1-11  Division by zero");
}

}  // namespace
}  // namespace quobix::bias
