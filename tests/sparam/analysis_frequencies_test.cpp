// The analysis frequency list in its modes, its limits and its guards.
//
// Where the numbers come from: the lists are Start + i Step written out by
// hand (1000, 1200, ..., 6000 is 26 points; Center-BW 1000, 400, 5 is 800 to
// 1200 in steps of 400/4 = 100); these are integers or exact binary fractions,
// so equality is exact. Limits: 32767 points at most (MaxAnalysisPoints).
#include "SeparatorScope.h"
#include "core/Globals.h"
#include "core/RuntimeError.h"
#include "sparam/calc/AnalysisFrequencies.h"
#include "sparam/calc/SnpDataSet.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quobix;
using namespace quobix::sparam;

namespace {

using Mode = FrequencyMode;

AnalysisList build(Mode mode, double a, double b, double c, bool circles = false) {
    std::optional<AnalysisList> list = BuildAnalysisFreqs({mode, circles, a, b, c});
    EXPECT_TRUE(list.has_value());
    return list ? std::move(*list) : AnalysisList{};
}

std::vector<double> points(const AnalysisList& l) {
    std::vector<double> v;
    for (int i = 0; i < l.LastFreqIndex; ++i) v.push_back(l.Freqs(i));
    return v;
}

int errorOf(Mode mode, double a, double b, double c) {
    try {
        BuildAnalysisFreqs({mode, false, a, b, c});
    } catch (const RuntimeError& e) {
        return e.number;
    }
    return 0;
}

}  // namespace

TEST(AnalysisFrequencies, StartStopStepListsTheGridUpToStopWithASpareSlot) {
    const AnalysisList l = build(Mode::StartStop, 1000, 6000, 200);
    EXPECT_EQ(l.LastFreqIndex, 26);
    EXPECT_EQ(l.Freqs.Upper(), 26);
    EXPECT_EQ(l.Freqs(0), 1000.0);
    EXPECT_EQ(l.Freqs(1), 1200.0);
    EXPECT_EQ(l.Freqs(25), 6000.0);
    EXPECT_EQ(l.Freqs(26), 0.0);
    EXPECT_FALSE(l.SingleFrequency);

    EXPECT_EQ(points(build(Mode::StartStop, 1000, 6050, 200)), points(l));  // 6050 is off the grid
    // An end on the grid but for decimal rounding is kept.
    EXPECT_EQ(build(Mode::StartStop, 0.1, 0.3, 0.1).LastFreqIndex, 3);
    EXPECT_EQ(points(build(Mode::StartStop, 6000, 1000, -1000)),
              (std::vector<double>{6000, 5000, 4000, 3000, 2000, 1000}));
}

TEST(AnalysisFrequencies, CenterBandwidthPointsIncludesBothEnds) {
    const AnalysisList l = build(Mode::CenterBW, 1000, 400, 5);
    EXPECT_EQ(points(l), (std::vector<double>{800, 900, 1000, 1100, 1200}));
    EXPECT_EQ(l.LastFreqIndex, 5);
    EXPECT_EQ(l.Freqs(5), 0.0);

    const AnalysisList many = build(Mode::CenterBW, 1000, 100, 201);
    EXPECT_EQ(many.LastFreqIndex, 201);
    EXPECT_EQ(many.Freqs(200), 1050.0);
}

TEST(AnalysisFrequencies, SingleFrequencyFillsThreeSlots) {
    struct Case { Mode mode; double a, b, c; bool circles; };
    const Case cases[] = {
        {Mode::StartStop, 2400, 2400, 7, false},
        {Mode::StartStop, 2400, 10000, 500, true},  // the circles display
        {Mode::CenterBW, 2400, 400, 1, false},
        {Mode::CenterBW, 2400, 400, 5, true},       // the circles display, in either mode
    };
    for (const Case& c : cases) {
        const AnalysisList l = build(c.mode, c.a, c.b, c.c, c.circles);
        EXPECT_TRUE(l.SingleFrequency);
        EXPECT_EQ(l.LastFreqIndex, 2);
        for (int i = 0; i <= 2; ++i) EXPECT_EQ(l.Freqs(i), 2400.0);
    }
    EXPECT_FALSE(BuildAnalysisFreqs({Mode::None, false, 1, 2, 3}).has_value());
}

TEST(AnalysisFrequencies, ImpossibleListsFailInsteadOfLooping) {
    EXPECT_EQ(build(Mode::StartStop, 0, 32766, 1).LastFreqIndex, MaxAnalysisPoints);
    struct Case { Mode mode; double a, b, c; int error; };
    const Case cases[] = {
        {Mode::StartStop, 1000, 6000, 0, 5},           // zero step
        {Mode::StartStop, 1e6, 1e6 + 1e-9, 1e-13, 5},  // a step below the double spacing at 1e6 (1.2e-10)
        {Mode::StartStop, 1000, 6000, -200, 5},        // a step away from Stop
        {Mode::StartStop, 0, 32767, 1, 6},             // 32768 points
        {Mode::StartStop, 0, 1e6, 1e-300, 6},
        {Mode::CenterBW, 1000, 0, 5, 5},               // zero bandwidth
        {Mode::CenterBW, 1000, 400, 0, 5},
        {Mode::CenterBW, 1000, 400, 40000, 6},
    };
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.mode, c.a, c.b, c.c), c.error) << c.a << " " << c.b << " " << c.c;
}

TEST(AnalysisFrequencies, BoxesAreReadWithTheLocaleNumberGrammar) {
    const test::SeparatorScope comma(",");
    const FrequencyEntry e = ReadFrequencyBoxes({Mode::StartStop, false, " 1000,5", "2000", "0,5"});
    EXPECT_EQ(e.Start, 1000.5);
    EXPECT_EQ(e.Stop, 2000.0);
    EXPECT_EQ(e.Step, 0.5);
    // The circles display reads the first box only.
    EXPECT_EQ(ReadFrequencyBoxes({Mode::StartStop, true, "2400", "", "x"}).Start, 2400.0);
    try {
        ReadFrequencyBoxes({Mode::StartStop, false, "1000.5", "2000", "1"});
        ADD_FAILURE() << "a point is not this locale's separator";
    } catch (const RuntimeError& err) {
        EXPECT_EQ(err.number, 13);
    }
}
