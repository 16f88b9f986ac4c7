// Per-stage sensitivities and the tints of the cascade window.
#include "core/NumberText.h"
#include "system/calc/CascadeExamples.h"
#include "system/calc/CascadeRun.h"
#include "system/calc/CascadeSensitivity.h"

#include <gtest/gtest.h>

using namespace quobix;
using namespace quobix::system;

namespace {

CascadeState calculated(std::vector<StageInputs> stages, SystemInputs sys = {-60, 25, 1, 25, 10, 290}) {
    return RunCascade({sys, std::move(stages)}, {}).chain;
}

std::string text(const SensitivityCell& c) { return Format(c.value, "##0.00"); }

}  // namespace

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
