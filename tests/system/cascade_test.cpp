// Cascade of noise figure, gain and intercept point: checks, worked chains and
// run-time failures.
#include "core/NumberText.h"
#include "system/CascadeCells.h"
#include "system/calc/CascadeRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

using namespace quobix;
using namespace quobix::system;

namespace {

CascadeInputs chain(std::vector<StageInputs> stages, SystemInputs sys = {-60, 25, 1, 25, 10, 290}) {
    return {sys, std::move(stages)};
}

CascadeState run(const CascadeInputs& in, bool ip3AtOutput = true, float level = 0.4f) {
    return RunCascade(in, {ip3AtOutput, level}).chain;
}

// The result grid as the window shows it, keyed by (row, column).
std::map<std::pair<int, int>, std::string> shown(const CascadeState& s) {
    std::map<std::pair<int, int>, std::string> cells;
    for (const auto& p : kSystemResultPlaces)
        if (const auto& v = s.results.*p.field) cells[{p.row, p.column}] = Format(*v, p.pattern);
    return cells;
}

std::vector<std::string> stageRow(const std::vector<double>& a) {
    std::vector<std::string> out;
    for (std::size_t i = 1; i < a.size(); ++i) out.push_back(Format(a[i], "##0.00"));
    return out;
}

}  // namespace

// Three stages at 290 K, by hand with Friis' formula and power-addition of
// intercepts (two-decimal display, so ±0.005):
//   F = 1 + (3.981-1)/31.62 + (10-1)/(31.62·0.2512) = 2.812 -> 4.49 dB,
//   Te = 1.812 · 290 = 525.5 K, MDS = -173.975 + 60 + 4.49 = -109.48 dBm.
TEST(Cascade, ThreeStageChainAtReferenceTemperature) {
    const auto s = run(chain({{2, 15, 30, 0, 0}, {6, -6, 50, 0, 0}, {10, 20, 25, 0, 0}}));
    EXPECT_FALSE(s.errorFlag);
    EXPECT_EQ(stageRow(s.stageNFCorr), (std::vector<std::string>{"2.00", "6.00", "10.00"}));
    EXPECT_EQ(stageRow(s.stageGainCorr), (std::vector<std::string>{"15.00", "-6.00", "20.00"}));
    EXPECT_EQ(stageRow(s.stagePout), (std::vector<std::string>{"-45.00", "-51.00", "-31.00"}));
    EXPECT_EQ((std::vector<std::string>{Format(s.stagePin[2], "##0.00"), Format(s.stagePin[3], "##0.00")}),
              (std::vector<std::string>{"-45.00", "-51.00"}));

    const std::map<std::pair<int, int>, std::string> expected = {
        {{0, 1}, "29.00"},   {{1, 1}, "4.49"},     {{2, 1}, "525.54"},   {{3, 1}, "49.48"},
        {{4, 1}, "-109.48"}, {{5, 1}, "-99.48"},   {{6, 1}, "-169.48"},  {{0, 5}, "-4.05"},
        {{1, 5}, "24.95"},   {{2, 5}, "-171.89"},  {{3, 5}, "-111.89"},  {{4, 5}, "-142.89"},
        {{5, 5}, "-111.89"}, {{6, 5}, "70.29"}};
    EXPECT_EQ(shown(s), expected);
    ASSERT_EQ(shown(s).size(), 14u);
    EXPECT_EQ(kSystemResultPlaces[6].pattern, std::string("###.00"));
}

// One stage warmed 50 °C: NF 3 + 0.01·50 = 3.5 dB, gain 10 - 0.02·50 = 9 dB,
// Te = (10^0.35 - 1) · 290 = 359.23 K; IIP3 = 20 - 9 = 11 dBm.
TEST(Cascade, OneStageWithTemperatureCorrection) {
    const auto s = run(chain({{3, 10, 20, 0.01, -0.02}}, {-60, 75, 1, 25, 10, 290}));
    EXPECT_EQ(stageRow(s.stageNFCorr), std::vector<std::string>{"3.50"});
    EXPECT_EQ(stageRow(s.stageGainCorr), std::vector<std::string>{"9.00"});
    const auto cells = shown(s);
    EXPECT_EQ(cells.at({2, 1}), "359.23");
    EXPECT_EQ(cells.at({4, 1}), "-110.48");
    EXPECT_EQ(cells.at({0, 5}), "11.00");
    EXPECT_EQ(cells.at({4, 5}), "-193.00");
    EXPECT_EQ(cells.at({5, 5}), "-142.00");
    EXPECT_EQ(cells.at({6, 5}), "80.98");
    EXPECT_EQ(s.temperatureTint, (Rgb{255, 214, 214}));  // 1 - 0.4·0.2·50/25 = 0.84
}

TEST(Cascade, InputInterceptAddsTheEnteredGain) {
    const SystemInputs hot{-60, 75, 1, 25, 10, 290};  // the corrected gain must not count
    const auto asInput = run(chain({{3, 10, 10, 0, -0.02}}, hot), false);
    const auto asOutput = run(chain({{3, 10, 20, 0, -0.02}}, hot), true);
    EXPECT_EQ(shown(asInput), shown(asOutput));
}

// A later stage's excess noise is kept however small it is beside 1, and a
// large loss in front of it brings it back in full.
TEST(Cascade, NoiseBehindLargeLossesCountsInFull) {
    struct Case {
        std::vector<StageInputs> stages;
        const char* noiseFigure;
    };
    const Case cases[] = {
        // 9 / 1E+20 / 1E-40 = 9E+20.
        {{{10, -400, 30, 0, 0}, {0, 200, 30, 0, 0}, {10, 0, 30, 0, 0}}, "209.54"},
        // 0.995 / 1E+100 / 1E-100 + 0 = 0.995: 3 dB.
        {{{0, -1000, 30, 0, 0}, {0, 1000, 30, 0, 0}, {3, 0, 30, 0, 0}}, "3.00"},
        // 0.26 behind 1000 dB of gain stays 2.6E-101: 0 dB.
        {{{0, 1000, 30, 0, 0}, {1, 0, 30, 0, 0}}, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.noiseFigure);
        const auto s = run(chain(c.stages));
        EXPECT_FALSE(s.errorFlag) << s.errorText;
        EXPECT_EQ(shown(s).at({1, 1}), c.noiseFigure);
    }
}

TEST(Cascade, NoiseFigureCorrectedBelowZeroCountsAsNoiseless) {
    const auto s = run(chain({{0.5, 10, 20, -0.1, 0}, {3, 10, 20, 0, 0}}, {-60, 75, 1, 25, 10, 290}));
    EXPECT_EQ(Format(s.stageNFCorr[1], "##0.00"), "0.00");
    EXPECT_DOUBLE_EQ(s.stageNFactor[1], 1.0);
}

// Each failure leaves its value at 0, so the noise figure's logarithm fails
// next; the last failure is the one shown.
TEST(Cascade, RunTimeFailuresTakeTheRedLampAndLeaveFiniteResults) {
    struct Case {
        const char* what;
        CascadeInputs in;
    };
    const Case cases[] = {
        // 10 dB/°C over 573 °C: a noise factor of 10^573 overflows.
        {"noise factor overflow", chain({{3, 10, 20, 10, 0}}, {-60, 300, 1, -273, 10, 290})},
        // -6730 dB of gain underflows to a ratio of 0 in front of a noisy stage.
        {"gain ratio underflow", chain({{3, -1000, 20, 0, -10}, {3, 10, 20, 0, 0}}, {-60, 300, 1, -273, 10, 290})},
        // Three -1000 dB losses in front of a 1000 dB noise figure: 10^400.
        {"noise factor chain overflow",
         chain({{0, -1000, 100, 0, 0}, {0, -1000, 100, 0, 0}, {0, -1000, 100, 0, 0}, {1000, 0, 100, 0, 0}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto s = run(c.in);
        EXPECT_TRUE(s.errorFlag);
        EXPECT_EQ(s.errorText, "Error NC1/0-5  Invalid procedure call or argument");
        EXPECT_EQ(shown(s).size(), 14u);
        for (const auto& p : kSystemResultPlaces) EXPECT_TRUE(std::isfinite((s.results.*p.field).value_or(0)));
        for (const auto* a : {&s.tailNF, &s.tailNFactor, &s.cumOIP3, &s.stagePout})
            for (double v : *a) EXPECT_TRUE(std::isfinite(v));
    }
}

TEST(Cascade, InterceptUnderflowIsADivisionByZero) {
    // 10^-100 mW intercepts behind -1000 dB stages: g·C underflows to 0.
    const auto s = run(chain({{0, -1000, -1000, 0, 0}, {0, -1000, -1000, 0, 0}, {0, -1000, -1000, 0, 0},
                              {0, -1000, -1000, 0, 0}}));
    EXPECT_TRUE(s.errorFlag);
    EXPECT_EQ(s.errorText.rfind("Error NC1/0-", 0), 0u);
    for (double v : s.cumOIP3) EXPECT_TRUE(std::isfinite(v));
}

TEST(Cascade, FailedSystemStepKeepsThePreviousRunsValue) {
    const CascadeState first = run(chain({{3, 10, 20, 0, 0}}));
    const double noiseTemp = first.sysNoiseTemp;
    const CascadeState s = RunCascade(chain({{3, 10, 20, 10, 0}}, {-60, 300, 1, -273, 10, 290}), {}, first).chain;
    ASSERT_TRUE(s.errorFlag);
    // Noise factor failed -> tail factor 0 -> log fails -> system NF stays 0,
    // while the noise temperature step itself succeeds with the stale factor.
    EXPECT_DOUBLE_EQ(s.tailNF[1], 0.0);
    EXPECT_DOUBLE_EQ(s.sysNoiseTemp, -290.0);
    EXPECT_NE(noiseTemp, s.sysNoiseTemp);
}

// What a whole calculation tells the status bar: "Normal", or the red lamp with
// the chain's last failure and the math-error detail after three blanks; the
// sensitivity analysis's own failure stays out of the lamp.
TEST(CascadeRun, VerdictsAndTheSensitivityFailure) {
    struct Case {
        const char* what;
        CascadeInputs in;
        std::string detail;
        Verdicts verdicts;
        std::optional<std::string> sensitivityFailure;
        std::size_t sensitivityCells;
    };
    const Verdict red{2, Lamp::Red, "Error NC1/0-5  Invalid procedure call or argument   ", "laser.wav"};
    const Case cases[] = {
        {"clean chain", chain({{2, 15, 30, 0, 0}, {6, -6, 50, 0, 0}}), "", {Verdict::normal()}, std::nullopt, 6},
        {"noise factor overflow",
         chain({{3, 10, 20, 10, 0}}, {-60, 300, 1, -273, 10, 290}),
         "",
         {red},
         "Error NC2/0 - 6  Overflow",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CascadeRun r = RunCascade(c.in, {true, 0.4f});
        EXPECT_EQ(r.verdicts, c.verdicts);
        EXPECT_EQ(r.sensitivity.cells.size(), c.sensitivityCells);
        const auto failure =
            r.sensitivity.failure ? std::optional(SensitivityFailureText(*r.sensitivity.failure)) : std::nullopt;
        EXPECT_EQ(failure, c.sensitivityFailure);
    }
}

TEST(CascadeChecks, FirstInvalidCellWins) {
    const std::array<std::string, 6> good = {"-60", "25", "1", "25", "10", "290"};
    const std::array<std::string, 5> stage = {"3", "10", "20", "0", "0"};
    struct Case {
        const char* what;
        int systemRow;  // -1: none
        const char* systemText;
        int stageIndex;  // 0-based stage, -1: none
        int stageRow;
        const char* stageText;
        CascadeGrid grid;
        int row, column;
        const char* message;
        bool sound;
    };
    const Case cases[] = {
        {"power too high", 0, "1000.01", -1, 0, "", CascadeGrid::Input, 0, 1,
         "Allowable Input Power range is ±1000 dBm", true},
        {"empty system cell", 2, "", -1, 0, "", CascadeGrid::Input, 2, 1, "Input must be numeric value", true},
        {"zero bandwidth", 2, "0", -1, 0, "", CascadeGrid::Input, 2, 1,
         "Allowable range for Noise Bandwidth is 0.1 Hz to 1000 GHz", true},
        {"cold reference", 3, "-273.5", -1, 0, "", CascadeGrid::Input, 3, 1,
         "Allowable range for Reference Temperature is absolute zero to +300 °C", true},
        {"source at zero", 5, "0", -1, 0, "", CascadeGrid::Input, 5, 1,
         "Allowable range for Tsource is 0.0001 to 1000°K ", true},
        {"system before stages", 0, "x", 0, 0, "-1", CascadeGrid::Input, 0, 1, "Input must be numeric value", true},
        {"negative noise figure", -1, "", 1, 0, "-0.01", CascadeGrid::Stages, 3, 3,
         "Allowable NF range is 0 to 1000 dB", true},
        {"empty stage cell", -1, "", 0, 0, "", CascadeGrid::Stages, 3, 2, "Allowable NF range is 0 to 1000 dB", true},
        {"letters in a stage cell", -1, "", 0, 1, "abc", CascadeGrid::Stages, 4, 2, "Input must be numeric value",
         true},
        {"IP3 out of range is silent", -1, "", 2, 2, "1001", CascadeGrid::Stages, 5, 4,
         "Allowable IP3 range is ±1000 dBm", false},
        {"gain tempco", -1, "", 0, 4, "10.5", CascadeGrid::Stages, 7, 2, "Allowable Gain Tempco range is ±10 dB/°C",
         true},
        {"NF tempco", -1, "", 0, 3, "-11", CascadeGrid::Stages, 6, 2, "Allowable NF Tempco range is ±10 dB/°C", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CascadeCellTexts cells{good, {stage, stage, stage}};
        if (c.systemRow >= 0) cells.system[c.systemRow] = c.systemText;
        if (c.stageIndex >= 0) cells.stages[c.stageIndex][c.stageRow] = c.stageText;
        const auto r = CheckCascadeInputs(cells);
        ASSERT_TRUE(std::holds_alternative<InputFailure>(r));
        const auto& f = std::get<InputFailure>(r);
        EXPECT_EQ(f.grid, c.grid);
        const bool system = f.grid == CascadeGrid::Input;
        EXPECT_EQ(system ? f.systemInput : stageInputRow(f.field), c.row);
        EXPECT_EQ(system ? 1 : stageColumn(f.stage), c.column);
        EXPECT_EQ(f.message, c.message);
        EXPECT_EQ(f.playSound, c.sound);
    }
}

TEST(CascadeChecks, BoundsBelongToTheRange) {
    CascadeCellTexts cells{{"1000", "-273", "1e-7", "300", "0", "0.0001"}, {{"0", "-1000", "1000", "10", "-10"}}};
    const auto r = CheckCascadeInputs(cells);
    ASSERT_TRUE(std::holds_alternative<CascadeInputs>(r));
    const auto& in = std::get<CascadeInputs>(r);
    EXPECT_DOUBLE_EQ(in.system.noiseBW, 1e-7);
    EXPECT_DOUBLE_EQ(in.stages[0].gain, -1000);
    cells.system[0] = "-1000";
    EXPECT_TRUE(std::holds_alternative<CascadeInputs>(CheckCascadeInputs(cells)));
}
