// Per-stage sensitivities and the tints of the cascade window.
#include "CascadeReference.h"
#include "core/NumberText.h"
#include "system/calc/CascadeExamples.h"
#include "system/calc/CascadeRun.h"
#include "system/calc/CascadeSensitivity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace quobix;
using namespace quobix::system;

namespace {

CascadeState calculated(std::vector<StageInputs> stages, SystemInputs sys = {-60, 25, 1, 25, 10, 290}) {
    return RunCascade({sys, std::move(stages)}, {}).chain;
}

std::string text(const SensitivityCell& c) { return Format(c.value, "##0.00"); }

struct ChainCase {
    const char* name;
    CascadeInputs inputs;
    bool ip3AtOutput = true;
};

CascadeInputs randomChain(std::mt19937& random, int stages) {
    std::uniform_real_distribution<double> nf(0, 15), gain(-30, 40), ip3(-20, 50), tempco(-0.05, 0.05), temp(-40, 120);
    CascadeInputs in;
    in.system = {-60, temp(random), 1, 25, 10, 290};
    for (int i = 0; i < stages; ++i)
        in.stages.push_back({nf(random), gain(random), ip3(random), tempco(random), tempco(random)});
    return in;
}

std::vector<ChainCase> comparedChains() {
    const SystemInputs room{-60, 25, 1, 25, 10, 290};
    std::vector<ChainCase> cases = {
        {"one stage", {room, {{3, 10, 20, 0, 0}}}},
        {"one stage, input intercept", {room, {{3, 10, 20, 0, 0}}}, false},
        {"noise figure clamped at 0 dB", {{-60, 75, 1, 25, 10, 290}, {{0.5, 10, 20, -0.1, 0}, {3, 10, 20, 0, 0}}}},
        {"noiseless lossy stages", {room, {{0, -20, 30, 0, 0}, {0, -20, 30, 0, 0}, {0, 30, 10, 0, 0}}}},
        {"all 0 dB", {room, std::vector<StageInputs>(12)}},
        {"high gain up front", {room, {{1, 1000, 1000, 0, 0}, {10, 30, -1000, 0, 0}, {20, 10, 10, 0, 0}}}},
        // Overflows in every pass: the analysis ends at once.
        {"overflow at the first stage", {{-60, 300, 1, -273, 10, 290}, {{3, 10, 20, 10, 0}}}},
        // The chain as entered stands just below the largest double: raising
        // the last stage's noise figure overflows, the first two do not.
        {"noise chain overflows when raised",
         {room, {{0, -1000, 10, 0, 0}, {0, -1000, 10, 0, 0}, {1081.8, 0, 10, 0, 0}}}},
        // g_2 × C_1 stands just below the largest double: raising the first
        // stage's intercept overflows the intercept pass.
        {"intercept chain overflows when raised", {room, {{3, 0, 1000, 0, 0}, {3, 2082, 10, 0, 0}}}},
        // Noiseless stages: +1000 dB three times, then -1000 dB four times.
        // Raising the last stage's noise figure lifts its tail by 0.26, which
        // the losses in front of it raise to 2.6E+399.
        {"raised tail overflows behind the losses",
         {room,
          {{0, 1000, 10, 0, 0}, {0, 1000, 10, 0, 0}, {0, 1000, 10, 0, 0}, {0, -1000, 10, 0, 0},
           {0, -1000, 10, 0, 0}, {0, -1000, 10, 0, 0}, {0, -1000, 10, 0, 0}, {0, 0, 10, 0, 0}}}},
        // A gain ratio that underflows to 0 divides by zero in the noise chain.
        {"gain ratio of zero", {{-60, 300, 1, -273, 10, 290}, {{3, -1000, 10, 0, -10}, {3, 10, 10, 0, 0}}}},
    };
    std::mt19937 random(4107);
    for (int stages : {2, 3, 5, 10, 40, 200})
        for (bool atOutput : {true, false}) cases.push_back({"random", randomChain(random, stages), atOutput});
    return cases;
}

}  // namespace

TEST(Sensitivity, RunningSumsGiveWhatWholeChainsGive) {
    for (const ChainCase& c : comparedChains()) {
        SCOPED_TRACE(testing::Message() << c.name << ", " << c.inputs.stages.size() << " stages");
        CascadeState s = CalcChain(c.inputs, {c.ip3AtOutput, 0.4f});
        const SensitivityResult expected = test::referenceSensitivity(s, 0.4f);
        const SensitivityResult got = AnalyzeSensitivity(s, 0.4f);
        ASSERT_EQ(got.cells.size(), expected.cells.size());
        ASSERT_EQ(got.failure.has_value(), expected.failure.has_value());
        if (expected.failure) {
            EXPECT_EQ(SensitivityFailureText(*got.failure), SensitivityFailureText(*expected.failure));
        }
        const double scale = std::max({1.0, std::fabs(s.tailNF[1]), std::fabs(s.cumOIP3.back())});
        for (std::size_t k = 0; k < got.cells.size(); ++k) {
            const SensitivityCell &g = got.cells[k], &e = expected.cells[k];
            SCOPED_TRACE(testing::Message() << "cell " << k);
            EXPECT_EQ(g.kind, e.kind);
            EXPECT_EQ(g.stage, e.stage);
            EXPECT_NEAR(g.value, e.value, 1e-12 * (scale + std::fabs(e.value)));
            EXPECT_EQ(g.colour, e.colour);
        }
    }
}

// Chains across the whole input range: gains of +-1000 dB, losses followed by
// gains, temperature coefficients up to +-10 dB/degC.
CascadeInputs extremeChain(std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0, 1), wide(-1000, 1000), ordinaryGain(-30, 40), nf(0, 15),
        ip3(-20, 50), temp(-273, 300);
    std::uniform_int_distribution<int> stages(1, 12);
    auto pick = [&](double p) { return unit(random) < p; };
    CascadeInputs in;
    in.system = {-60, pick(0.5) ? 25 : temp(random), 1, 25, 10, 290};
    const int n = stages(random);
    for (int i = 0; i < n; ++i) {
        const double gain = pick(0.3) ? (pick(0.5) ? 1000 : -1000) : pick(0.5) ? wide(random) : ordinaryGain(random);
        auto tempco = [&] { return pick(0.6) ? 0.0 : wide(random) / 100 * std::pow(10, -3 * unit(random)); };
        in.stages.push_back(
            {pick(0.3) ? 0 : nf(random), gain, pick(0.3) ? wide(random) : ip3(random), tempco(), tempco()});
    }
    return in;
}

TEST(Sensitivity, CellsShowWhatWholeChainsShowAtLargeGains) {
    std::mt19937 random(45108);
    int compared = 0;
    for (int chain = 0; chain < 4000; ++chain) {
        const CascadeInputs in = extremeChain(random);
        const bool atOutput = chain % 2 == 0;
        CascadeState s = CalcChain(in, {atOutput, 0.4f});
        const SensitivityResult expected = test::referenceSensitivity(s, 0.4f);
        const SensitivityResult got = AnalyzeSensitivity(s, 0.4f);
        SCOPED_TRACE(testing::Message() << "chain " << chain);
        ASSERT_EQ(got.cells.size(), expected.cells.size());
        ASSERT_EQ(got.failure.has_value(), expected.failure.has_value());
        if (expected.failure) {
            EXPECT_EQ(SensitivityFailureText(*got.failure), SensitivityFailureText(*expected.failure));
        }
        for (std::size_t k = 0; k < got.cells.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "cell " << k);
            EXPECT_EQ(text(got.cells[k]), text(expected.cells[k]));
            EXPECT_EQ(got.cells[k].colour, expected.cells[k].colour);
        }
        compared += static_cast<int>(got.cells.size());
    }
    EXPECT_GT(compared, 40000);
}

// Two stages of some 650 to 1000 dB noise figure whose d NF/d NF for stage 2
// lies within 4E-14 of a half hundredth, less than a unit of the last place
// of the system noise figure: a running sum and the whole chain can round it
// apart, and the cell must show the digits of the exact chain.
TEST(Sensitivity, ChangesAtAHalfHundredthShowTheExactChainsDigits) {
    struct Case {
        double nf1, nf2;
        const char* shown;  // the exact change rounded
    };
    const Case cases[] = {
        {670.68897791161089, 647.19095295346767, "0.01"},  // 0.0050000000000371
        {870.15045069280734, 846.65242573462001, "0.00"},  // 0.0049999999999866
        {977.22141359156558, 958.53866139897502, "0.01"},  // 0.0149999999999738
        {972.82381947905924, 956.40406265143827, "0.03"},  // 0.0250000000000362
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        CascadeState s = calculated({{c.nf1, 0, 30, 0, 0}, {c.nf2, 0, 30, 0, 0}});
        const SensitivityResult expected = test::referenceSensitivity(s, 0.4f);
        const SensitivityResult got = AnalyzeSensitivity(s, 0.4f);
        ASSERT_FALSE(got.failure);
        EXPECT_EQ(text(expected.cells.at(1)), c.shown);
        EXPECT_EQ(text(got.cells.at(1)), c.shown);
    }
}

TEST(Sensitivity, LossThenGainShowsTheWholeChainsDigits) {
    // Stage 4's excess noise of 9 comes through the -1000 dB and +1000 dB
    // stages whole: the system noise figure is 10.41 dB, and raising stage
    // 4's noise figure by 1 dB raises it by 0.92 dB.
    auto s = calculated({{3, 0, 30, 0, 0}, {0, -1000, 30, 0, 0}, {0, 1000, 30, 0, 0}, {10, 0, 30, 0, 0}});
    EXPECT_EQ(Format(s.tailNF[1], "##0.00"), "10.41");
    const auto r = AnalyzeSensitivity(s, 0.4f);
    ASSERT_FALSE(r.failure);
    EXPECT_EQ(text(r.cells[3]), "0.92");
    EXPECT_EQ(r.cells[3].colour, (Rgb{161, 161, 255}));  // |1 - 0.918 × 0.4| × 255 = 161.3
}

TEST(Sensitivity, EdgeChainsFailWhereWholeChainsFail) {
    // The cases above that end early, and where: the comparison alone would
    // also pass if both ways ended at the first cell.
    struct Where {
        const char* name;
        std::size_t cells;
        const char* text;
    };
    const Where expected[] = {
        {"overflow at the first stage", 0, "Error NC2/0 - 6  Overflow"},
        {"noise chain overflows when raised", 2, "Error NC2/0 - 6  Overflow"},
        {"intercept chain overflows when raised", 4, "Error NC2/0 - 6  Overflow"},
        {"raised tail overflows behind the losses", 7, "Error NC2/0 - 6  Overflow"},
    };
    const auto cases = comparedChains();
    for (const Where& w : expected) {
        SCOPED_TRACE(w.name);
        const auto it =
            std::find_if(cases.begin(), cases.end(), [&](const ChainCase& c) { return c.name == std::string(w.name); });
        ASSERT_NE(it, cases.end());
        CascadeState s = CalcChain(it->inputs, {});
        const SensitivityResult r = AnalyzeSensitivity(s, 0.4f);
        ASSERT_TRUE(r.failure);
        EXPECT_EQ(r.cells.size(), w.cells);
        EXPECT_EQ(SensitivityFailureText(*r.failure), w.text);
    }
}

TEST(Sensitivity, OneStageFollowsItsOwnNoiseFigureAndIntercept) {
    auto s = calculated({{3, 10, 20, 0, 0}});
    const auto r = AnalyzeSensitivity(s, 0.4f);
    ASSERT_FALSE(r.failure);
    ASSERT_EQ(r.cells.size(), 3u);
    EXPECT_EQ(text(r.cells[0]), "1.00");
    EXPECT_EQ(text(r.cells[1]), "0.00");
    EXPECT_EQ(text(r.cells[2]), "1.00");
    EXPECT_EQ(r.cells[1].colour, (Rgb{255, 255, 255}));
    EXPECT_EQ(r.cells[0].kind, SensitivityKind::NFvsNF);
    EXPECT_EQ(r.cells[2].kind, SensitivityKind::IP3vsIP3);
}

TEST(Sensitivity, GainMattersOnlyInFrontOfLaterStages) {
    auto s = calculated({{2, 15, 30, 0, 0}, {6, -6, 50, 0, 0}, {10, 20, 25, 0, 0}});
    const auto r = AnalyzeSensitivity(s, 0.4f);
    ASSERT_FALSE(r.failure);
    ASSERT_EQ(r.cells.size(), 9u);
    for (int i = 3; i < 5; ++i) EXPECT_LT(r.cells[i].value, 0) << i;
    EXPECT_EQ(text(r.cells[5]), "0.00");
    EXPECT_EQ(r.cells[5].colour, (Rgb{255, 255, 255}));
    // Order: NF-vs-NF for stages 1..3, then NF-vs-gain, then IP3-vs-IP3.
    EXPECT_EQ(r.cells[4].kind, SensitivityKind::NFvsGain);
    EXPECT_EQ(r.cells[4].stage, 2);
    EXPECT_DOUBLE_EQ(s.sensNFvsGain[2], r.cells[4].value);
    // The first stage dominates the noise figure of a chain with gain up front.
    EXPECT_GT(r.cells[0].value, r.cells[2].value);
}

TEST(Sensitivity, StageStayingNoiselessShowsZero) {
    // -0.1 dB/°C over 50 °C takes 0.5 dB to -4.5 dB: +1 dB still clamps at 0.
    auto s = calculated({{0.5, 10, 20, -0.1, 0}, {3, 10, 20, 0, 0}}, {-60, 75, 1, 25, 10, 290});
    const auto r = AnalyzeSensitivity(s, 0.4f);
    EXPECT_EQ(text(r.cells[0]), "0.00");
}

TEST(Sensitivity, FailureEndsTheAnalysisWithItsOwnText) {
    // 10 dB/°C over 573 °C: the noise chain overflows in every pass.
    auto s = calculated({{3, 10, 20, 10, 0}}, {-60, 300, 1, -273, 10, 290});
    ASSERT_TRUE(s.errorFlag);
    const auto r = AnalyzeSensitivity(s, 0.4f);
    ASSERT_TRUE(r.failure);
    EXPECT_EQ(SensitivityFailureText(*r.failure), "Error NC2/0 - 6  Overflow");
    EXPECT_TRUE(r.cells.empty());
}

// Component c = |1 - |d|·level| × 255 rounded half to even, clamped at 255.
TEST(Shading, SensitivityTints) {
    struct Case { double d; float level; Tint tint; Rgb colour; };
    const Case cases[] = {
        {1, 0.4f, Tint::Blue, {153, 153, 255}},
        {0.5, 0.4f, Tint::Blue, {204, 204, 255}},
        {0.25, 0.4f, Tint::Blue, {229, 229, 255}},  // 0.9f · 255 = 229.49999… rounds down
        {-0.5, 0.4f, Tint::Green, {204, 255, 204}},
        {1, 0.5f, Tint::Blue, {128, 128, 255}},      // 127.5 goes to the even 128
        {1, 1.0f, Tint::Blue, {0, 0, 255}},
        {1, 1.0f, Tint::Green, {0, 255, 0}},
        {1, 1.0f, Tint::Red, {255, 0, 0}},
        {2, 1.0f, Tint::Red, {255, 255, 255}},
        {3.5, 1.0f, Tint::Red, {255, 255, 255}},     // clamped
        {5, 0.0f, Tint::Red, {255, 255, 255}},       // no colour
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << " at " << c.level);
        EXPECT_EQ(SensitivityTint(c.tint, c.d, c.level), c.colour);
    }
}

TEST(Shading, AnalysisTemperatureTint) {
    struct Case { double t; float level; Rgb colour; };
    const Case cases[] = {
        {25, 0.4f, {255, 255, 255}},
        {85, 0.4f, {255, 206, 206}},
        {-15, 0.4f, {222, 222, 255}},
        {300, 0.0f, {255, 255, 255}},
        {-273, 0.0f, {255, 255, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(TemperatureTint(c.t, c.level), c.colour);
    }
}

TEST(Examples, DataAndTitles) {
    const auto& startup = Example(ExampleId::Startup);
    const auto& three = Example(ExampleId::Example3);
    EXPECT_STREQ(startup.title, "VizezOzuz   Example: 1.9 GHz CDMA Handset Receiver");
    EXPECT_STREQ(three.title, "VizezOzuz   Example:  1.9 GHz CDMA Handset Receiver");
    EXPECT_EQ(startup.stages.size(), 7u);
    EXPECT_EQ(Example(ExampleId::Example1).stages.size(), 10u);
    EXPECT_EQ(Example(ExampleId::Example2).stages.size(), 4u);
    EXPECT_EQ(startup.currentRow, 3);
    EXPECT_EQ(three.currentRow, 2);
    EXPECT_FALSE(startup.setsOutputIP3);
    EXPECT_TRUE(three.setsOutputIP3);
}

TEST(Examples, EveryExampleCalculatesCleanly) {
    for (auto id : {ExampleId::Startup, ExampleId::Example1, ExampleId::Example2, ExampleId::Example3}) {
        const auto& ex = Example(id);
        SCOPED_TRACE(ex.title);
        CascadeInputs in;
        in.system = {ex.system[0], ex.system[1], ex.system[2], ex.system[3], ex.system[4], ex.system[5]};
        double gainSum = 0;
        for (const auto& st : ex.stages) {
            in.stages.push_back({st.nf, st.gain, st.ip3, st.nfTempco, st.gainTempco});
            gainSum += st.gain + st.gainTempco * (in.system.analysisTemp - in.system.refTemp);
        }
        CascadeState s = RunCascade(in, {}).chain;
        EXPECT_FALSE(s.errorFlag) << s.errorText;
        EXPECT_NEAR(s.tailGain[1], gainSum, 1e-9);
        EXPECT_FALSE(AnalyzeSensitivity(s, 0.4f).failure);
    }
}
