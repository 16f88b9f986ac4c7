// The Smith, polar and circles display routines at model level: which traces,
// points, legend entries, annotations and status texts they produce.
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/SmithRoutines.h"
#include "PolarForm.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quobix;
using namespace quobix::sparam;

namespace {

using quobix::test::chartPolar;

// Each data set gets its own colour, so a subset's or annotation's colour tells which data set
// produced it.
constexpr std::uint32_t Red = 0xFF0000, Green = 0x00A000, Blue = 0x0000FF;

// Three analysis points (two plotted), every data set holding the same S.
ChartInput input(const SParams& s, std::vector<std::string> keys, std::array<bool, 3> checked = {true, false, false}) {
    // Every set repeats the same S at all three frequencies, and lastFreqIndex 2 marks the third
    // point, which the routines leave unplotted. By default only the first data set is checked.
    ChartInput in;
    in.freqs = {1800.0f, 1812.5f, 1900.0f};
    in.lastFreqIndex = 2;
    in.keys = std::move(keys);
    const std::uint32_t colors[] = {Red, Green, Blue};
    for (int k = 0; k < 3; ++k) {
        ChartDataSet& d = in.sets[k];
        d.checked = checked[k];
        d.color = colors[k];
        d.s = {s, s, s};
    }
    return in;
}

// Stored as S11, S12, S21, S22, the order SParams takes. These are the values the Smith math test
// finds potentially unstable with K = 0.789.
const SParams kUnstableDevice{chartPolar(0.8, -90), chartPolar(0.1, 20), chartPolar(5, 80), chartPolar(0.6, -40)};
const SParams kStableDevice{chartPolar(0.5, -60), chartPolar(0.05, 60), chartPolar(4, 90), chartPolar(0.4, -30)};

// These are the same networks as the differential-port math test. Each should land on the real
// axis at its impedance, labelled with its frequency after a leading space.
TEST(PlotSmith, DiffZTable) {
    struct Case {
        SParams s;
        double z;
    } cases[] = {
        {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}, 2.0},     {{{0.5, 0}, {0, 0}, {0, 0}, {0, 0}}, 4.0},
        {{{0.5, 0}, {0, 0}, {0, 0}, {0.5, 0}}, 6.0}, {{{0, 0}, {0, 0}, {0.5, 0}, {0, 0}}, 2.0},
        {{{0, 0}, {0.5, 0}, {0, 0}, {0, 0}}, 1.0},
    };
    for (const Case& c : cases) {
        const ChartResult r = plotSmith(input(c.s, {pkey::S2PToDifferentialPort}));
        ASSERT_TRUE(r.errorText.empty());
        ASSERT_EQ(r.model.subsets.size(), 1u);
        const ChartPoint& p = r.model.subsets[0].points.at(0);
        EXPECT_EQ(p.kind, PointKind::Value);
        EXPECT_NEAR(p.x, c.z, 1e-6);
        EXPECT_NEAR(p.y, 0.0, 1e-6);
        EXPECT_EQ(p.label(), " 1800");
        EXPECT_EQ(r.model.subsets[0].points.at(1).label(), " 1812.5");
        EXPECT_EQ(r.model.subsets[0].points.size(), 2u);  // the last analysis point is not plotted
        EXPECT_EQ(r.model.legend.at(0).label, "Diff Z");
    }
}

// Two keys and two checked sets give four subsets, ordered key first and data set second. Colour
// follows the data set (Red, Blue) and line type follows the key (0, 1). There is one legend entry
// per key, and the second entry points at subset 2, where S22 starts.
TEST(PlotSmith, SubsetsFollowKeysThenDataSets) {
    ChartInput in = input(kStableDevice, {pkey::S11, pkey::S22}, {true, false, true});
    const ChartResult r = plotSmith(in);
    ASSERT_EQ(r.model.subsets.size(), 4u);
    EXPECT_EQ(r.subsetCount, 4);
    EXPECT_EQ(r.skipMarks[1], 0);
    EXPECT_EQ(r.skipMarks[2], 999);
    EXPECT_EQ(r.skipMarks[3], 1);
    const std::uint32_t colors[] = {Red, Blue, Red, Blue};
    const int lines[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.model.subsets[i].color, colors[i]);
        EXPECT_EQ(r.model.subsets[i].lineType, lines[i]);
    }
    ASSERT_EQ(r.model.legend.size(), 2u);
    EXPECT_EQ(r.model.legend[1].subset, 2);
}

// An infinite impedance must stay a Value point flagged infinite rather than become an error. A
// Gms with no reverse transmission must stay a Null point rather than be dropped.
TEST(PlotSmith, OpenCircuitIsDrawnOnTheRimAndGapsStayExplicit) {
    // S11 = 1: z infinite, drawn at G = 1 with no error.
    ChartResult r = plotSmith(input({{1, 0}, {0, 0}, {0, 0}, {0, 0}}, {pkey::S11, pkey::SGammaMs}));
    EXPECT_TRUE(r.errorText.empty());
    EXPECT_EQ(r.model.subsets[0].points[0].kind, PointKind::Value);
    EXPECT_TRUE(r.model.subsets[0].points[0].infinite);
    // Unilateral: Gms points are written gaps with no label.
    EXPECT_EQ(r.model.subsets[1].points[0].kind, PointKind::Null);
    EXPECT_EQ(r.model.subsets[1].points[0].label(), "");
}

// Gamma opt is drawn only for sets with hasNoise, so only the Green set contributes, followed by
// two S11 subsets. Then a one-port set asked for S22 or S21 fails with a subscript error whose
// code names the routine, SP04 for Smith and SP05 for polar.
TEST(PlotSmith, GammaOptSkipsSetsWithoutNoiseAndOnePortFailsWithRedLamp) {
    ChartInput in = input(kStableDevice, {pkey::SnGammaOpt, pkey::S11}, {true, true, false});
    in.sets[1].hasNoise = true;
    in.sets[1].gammaOpt = {chartPolar(0.5, 45), chartPolar(0.5, 45), chartPolar(0.5, 45)};
    ChartResult r = plotSmith(in);
    ASSERT_EQ(r.model.subsets.size(), 3u);
    EXPECT_EQ(r.model.subsets[0].color, Green);
    EXPECT_EQ(r.model.legend[1].subset, 1);

    in = input(kStableDevice, {pkey::S22});
    in.sets[0].ports = 1;
    r = plotSmith(in);
    EXPECT_FALSE(r.errorText.empty());
    EXPECT_EQ(r.errorText, "Error SP04 - 9  Subscript out of range");
    in.keys = {pkey::S21};
    EXPECT_EQ(plotPolar(in).errorText, "Error SP05 - 9  Subscript out of range");
}

// The axis takes its range from the data when a transmission key is plotted or any magnitude
// exceeds 1. Its end must still cover |S21| = 3 even though S22 comes last. With reflections of at
// most 1 it keeps the fixed unit range.
TEST(PlotPolar, MagnitudeAxisFollowsTransmissionOrLargeData) {
    // S21 = 3/0 and S22 = 0.5/0 with S22 last: the axis still reaches past 3.
    const SParams s{{0, 0}, {0.1, 0}, {3, 0}, {0.5, 0}};
    ChartResult r = plotPolar(input(s, {pkey::S21, pkey::S22}));
    EXPECT_TRUE(r.model.magnitudeFromData);
    EXPECT_GT(r.model.maxMagnitude(), 3.0 - 1e-6);
    // Reflections only, all within the unit circle: 0 to 1.
    r = plotPolar(input(s, {pkey::S11, pkey::S22}));
    EXPECT_FALSE(r.model.magnitudeFromData);
    // A reflection above 1 (S22 = 1.2) widens the axis too.
    const SParams big{{0, 0}, {0.1, 0}, {3, 0}, {1.2, 0}};
    EXPECT_TRUE(plotPolar(input(big, {pkey::S22})).model.magnitudeFromData);
}

// Polar points carry the angle in x (degrees) and the magnitude in y. The short sits at 180
// degrees on the rim, and the match at magnitude 0 is still a drawn Value point.
TEST(PlotPolar, ShortAndMatchAreDrawnPoints) {
    const ChartResult r = plotPolar(input({{-1, 0}, {0, 0}, {0, 0}, {0, 0}}, {pkey::S11, pkey::S22}));
    const ChartPoint& sh = r.model.subsets[0].points[0];
    EXPECT_EQ(sh.kind, PointKind::Value);
    EXPECT_FLOAT_EQ(sh.x, 180.0f);
    EXPECT_FLOAT_EQ(sh.y, 1.0f);
    const ChartPoint& match = r.model.subsets[1].points[0];
    EXPECT_EQ(match.kind, PointKind::Value);
    EXPECT_FLOAT_EQ(match.y, 0.0f);
}

// Each stability circle is drawn as 181 points, with line type 0 on the input side and 6 on the
// output side. Its label sits at x = 0.65, and the two labels are stacked at y = 0.05 and -0.15.
TEST(PlotSmithCircles, StabilityDrawnWithLabelsAndNoCaution) {
    const ChartResult r = plotSmithCircles(input(kUnstableDevice, {pkey::CStabilityCircleIn, pkey::CStabilityCircleOut}));
    EXPECT_TRUE(r.cautionText.empty());
    EXPECT_TRUE(r.errorText.empty());
    ASSERT_EQ(r.model.subsets.size(), 2u);
    EXPECT_EQ(r.model.subsets[0].lineType, 0);
    EXPECT_EQ(r.model.subsets[1].lineType, 6);
    EXPECT_EQ(r.model.subsets[0].points.size(), 181u);
    ASSERT_EQ(r.model.annotations.size(), 2u);
    EXPECT_EQ(r.model.annotations[0].text, "Input Stable");
    EXPECT_DOUBLE_EQ(r.model.annotations[0].x, 0.65);
    EXPECT_NEAR(r.model.annotations[0].y, 0.05, 1e-12);
    EXPECT_EQ(r.model.annotations[1].text, "Output Stable");
    EXPECT_NEAR(r.model.annotations[1].y, -0.15, 1e-12);
    EXPECT_EQ(r.model.subtitle, kCirclesSubtitle);
    EXPECT_EQ(r.subsetCount, 1 * 2 * 2);
}

// When no circle exists on either side, nothing is drawn, and the caution lists each data set and
// side that is unconditionally stable.
TEST(PlotSmithCircles, UnconditionallyStableCautionBothSides) {
    const ChartResult r = plotSmithCircles(input(kStableDevice, {pkey::CStabilityCircleIn, pkey::CStabilityCircleOut}));
    EXPECT_FALSE(r.cautionText.empty());
    EXPECT_EQ(r.cautionText, "Data sets unconditionally stable:    1 : Input  ,  1 : Output  ");
    EXPECT_TRUE(r.model.subsets.empty());
}

// With S12 = 0, set 1 gets a red message annotation. Set 2 still gets its three green circles and
// a separate MAG marker of its own.
TEST(PlotSmithCircles, MessagesKeepTheirOwnRowsAndColours) {
    // Data set 1 unilateral (not defined), data set 2 with circles: the note of
    // set 1 stays, the marker of set 2 is separate.
    ChartInput in = input(kStableDevice, {pkey::CGainCirclesIn}, {true, true, false});
    for (SParams& s : in.sets[0].s) s.s12 = {0, 0};
    in.numGainCircles = 3;
    const ChartResult r = plotSmithCircles(in);
    ASSERT_EQ(r.model.annotations.size(), 2u);
    EXPECT_TRUE(r.model.annotations[0].message);
    EXPECT_EQ(r.model.annotations[0].text, kCirclesNotDefined);
    EXPECT_EQ(r.model.annotations[0].color, Red);
    EXPECT_EQ(r.model.annotations[1].text, "MAG 2= 13.92");
    EXPECT_EQ(r.model.annotations[1].symbol, AnnotationSymbol::SmallPlus);
    EXPECT_EQ(r.model.subsets.size(), 3u);
    EXPECT_EQ(r.model.subsets[0].color, Green);
}

// A matched 40 dB attenuator: K 5000, its circles drawn, MAG as the listing shows it.
TEST(PlotSmithCircles, GainCirclesOfAnAttenuator) {
    const SParams attenuator{{0, 0}, {0.01, 0}, {0.01, 0}, {0, 0}};
    ChartInput in = input(attenuator, {pkey::CGainCirclesIn, pkey::CGainCirclesOut});
    in.numGainCircles = 3;
    const ChartResult r = plotSmithCircles(in);
    EXPECT_EQ(r.errorText, "");
    EXPECT_EQ(r.model.subsets.size(), 6u);
    ASSERT_EQ(r.model.annotations.size(), 2u);
    EXPECT_EQ(r.model.annotations[0].text, "MAG 1= -40.00");
    EXPECT_EQ(r.model.annotations[1].text, "MAG 1= -40.00");
}

// The set with negative B1 gets no marker, so the only annotation is set 1's output-side MAG,
// drawn as a small cross.
TEST(PlotSmithCircles, GainWithoutCirclesGetsNoMarker) {
    const SParams negB1{{0, 0}, {0.01, 0}, {1, 0}, {1.1, 0}};
    ChartInput in = input(kStableDevice, {pkey::CGainCirclesOut}, {true, true, false});
    in.sets[1].s = {negB1, negB1, negB1};
    const ChartResult r = plotSmithCircles(in);
    ASSERT_EQ(r.model.annotations.size(), 1u);
    EXPECT_EQ(r.model.annotations[0].text, "MAG 1= 13.92");
    EXPECT_EQ(r.model.annotations[0].symbol, AnnotationSymbol::SmallCross);
}

// Only set 1 has noise data, so it gives 3 circles plus a square NFmin marker at the asserted
// chart position. Set 2 gets a green message. The subtitle is blank here instead of
// kCirclesSubtitle.
TEST(PlotSmithCircles, NoiseCirclesAndMarker) {
    ChartInput in = input(kStableDevice, {pkey::CnNoiseCircles}, {true, true, false});
    in.numNoiseCircles = 3;
    in.noiseSpacing = 0.5f;
    in.sets[0].hasNoise = true;
    in.sets[0].nfMinDb = {0.5f};
    in.sets[0].gammaOpt = {chartPolar(0.5, 45)};
    in.sets[0].rn = {0.2f};
    // Data set 2 has no noise data: not defined, with its own note.
    const ChartResult r = plotSmithCircles(in);
    EXPECT_TRUE(r.errorText.empty());
    EXPECT_EQ(r.subsetCount, 2 * 1 * 3);
    ASSERT_EQ(r.model.subsets.size(), 3u);
    ASSERT_EQ(r.model.annotations.size(), 2u);
    EXPECT_EQ(r.model.annotations[0].text, "NFmin 1= 0.50");
    EXPECT_EQ(r.model.annotations[0].symbol, AnnotationSymbol::SmallSquare);
    EXPECT_NEAR(r.model.annotations[0].x, 1.3815, 1e-4);
    EXPECT_NEAR(r.model.annotations[0].y, 1.3025, 1e-4);
    EXPECT_TRUE(r.model.annotations[1].message);
    EXPECT_EQ(r.model.annotations[1].color, Green);
    EXPECT_EQ(r.model.subtitle, "  ");
}

// The error text keeps the first failure, division by zero, while the loop goes on to draw set 2.
// Set 2's label then sits at y = 0.15, not at the first row.
TEST(PlotSmithCircles, FailureIsRecordedAndTheNextDataSetStillDrawn) {
    // Data set 1: d = 0 on the input side (division by zero); data set 2 drawn.
    ChartInput in = input(kUnstableDevice, {pkey::CStabilityCircleIn}, {true, true, false});
    const SParams zero{{0.5, 0}, {1, 0}, {0.5, 0}, {0, 0}};
    in.sets[0].s = {zero, zero, zero};
    const ChartResult r = plotSmithCircles(in);
    EXPECT_FALSE(r.errorText.empty());
    EXPECT_EQ(r.errorText, "Error SP06 -11  Division by zero");
    ASSERT_EQ(r.model.subsets.size(), 1u);
    EXPECT_EQ(r.model.subsets[0].color, Green);
    EXPECT_NEAR(r.model.annotations.at(0).y, 0.15, 1e-12);
}

// 40000 gain circles are capped so that subsetCount is 1 * 2 * (10 + 1). A negative noise count
// must not grow the subsets past 11 either.
TEST(PlotSmithCircles, CountsAreCappedSoNothingOverflows) {
    ChartInput in = input(kStableDevice, {pkey::CGainCirclesIn, pkey::CnNoiseCircles});
    in.numGainCircles = 40000;
    in.numNoiseCircles = -5;
    in.sets[0].hasNoise = true;
    in.sets[0].nfMinDb = {0.5f};
    in.sets[0].gammaOpt = {chartPolar(0.5, 45)};
    in.sets[0].rn = {0.2f};
    const ChartResult r = plotSmithCircles(in);
    EXPECT_EQ(r.subsetCount, 1 * 2 * (10 + 1));
    EXPECT_LE(r.model.subsets.size(), 11u);
}

}  // namespace
