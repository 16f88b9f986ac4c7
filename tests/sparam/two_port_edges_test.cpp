// The simultaneous-match figures as two displays show them, over the edges of
// the stability test: the listing's K, B1 and MAG cells, the Smith chart's
// Gamma Ms and Gamma Ml points and the gain circles must tell the same story
// for every row.
//
// The rule they share: no transmission one way (|S12| = 0 or |S21| = 0,
// K "Infinite") or a K below 1 gives a written gap; a K of at least 1 with
// B1 not above 0 (its cell pale yellow) leaves the point unwritten; a K of at
// least 1 with B1 above 0 draws the match. Where the listing shows MAG as a
// number, the transducer gain between the two drawn match points is that MAG
// (Gonzalez, Microwave Transistor Amplifiers, 2nd ed., ch. 3: with both ports
// conjugate matched, G_T = MAG; checked to the cell's 0.01 dB).
#include "sparam/calc/ListingCell.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/SmithMath.h"
#include "sparam/calc/SmithRoutines.h"

#include "PolarForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <ostream>
#include <string>

using namespace quobix::sparam;

namespace {

using quobix::test::exactPolar;

constexpr CellShade kWhite = CellShade::White;
constexpr CellShade kYellow = CellShade::PaleYellow;

// S12 = S21 = t, S11 = 0.5, S22 = 0 with t^2 chosen for a K of k: Delta = -t^2
// and K = (0.75 + t^4) / (2 t^2), so t^2 = k - sqrt(k^2 - 0.75); B1 = 1.25 - t^4.
SParams withK(double k) {
    const double t = std::sqrt(k - std::sqrt(k * k - 0.75));
    return {0.5, t, t, 0.0};
}

// A series reactance x (normalised) between the ports, lossless and
// reciprocal: S11 = S22 = jx / (2 + jx), S12 = S21 = 2 / (2 + jx). Its K is 1,
// its B1 0 and |Delta| 1 (Pozar, Microwave Engineering, 4th ed., sec. 4.3).
SParams seriesReactance(double x) {
    const Cplx d{2.0, x};
    const Cplx s11 = Cplx{0.0, x} / d, s21 = 2.0 / d;
    return {s11, s21, s21, s11};
}
// A shunt susceptance b: S11 = S22 = -jb / (2 + jb), S12 = S21 = 2 / (2 + jb).
SParams shuntSusceptance(double b) {
    const Cplx d{2.0, b};
    const Cplx s11 = Cplx{0.0, -b} / d, s21 = 2.0 / d;
    return {s11, s21, s21, s11};
}
// A matched line of electrical length deg: S21 = S12 = 1 at -deg.
SParams matchedLine(double deg) {
    const Cplx t = exactPolar(1.0, -deg);
    return {0.0, t, t, 0.0};
}

struct EdgeRow {
    const char* name;
    SParams s;
    const char* kText;
    const char* b1Text;
    const char* magText;
    // The B1 shade and the match point where the figures decide them exactly;
    // left empty where K is 1 or B1 is 0 only within rounding, and then the
    // shared rule alone decides.
    std::optional<CellShade> b1Shade;
    std::optional<PointKind> match;
};

const EdgeRow kEdgeRows[] = {
    // The worked amplifier: K 1.4928, B1 0.9029, MAG 14.88 dB.
    {"stableAmplifier",
     {exactPolar(0.6, -60), exactPolar(0.05, 40), exactPolar(4, 100), exactPolar(0.5, -30)},
     "1.49",
     "0.90",
     "14.88",
     kWhite,
     PointKind::Value},
    // |Delta| = 0.48 + 0.52 = 1: K = 1 / 1.04, B1 = |S11|^2 - |S22|^2.
    {"deltaOnUnitCircle", {0.8, 0.13, -4.0, 0.6}, "0.96", "0.28", "Undefined", kWhite, PointKind::Null},
    // |Delta| = 1 with K = 1 and B1 = 0 in exact binary fractions.
    {"deltaOneKOneB1Zero", {0.5, 0.75, -1.0, 0.5}, "1.00", "0.00", "Undefined", kYellow, PointKind::Unwritten},
    // B1 = 1 - |Delta|^2 = 0 with K = 0.6.
    {"b1ZeroBelowOne", {0.5, 1.25, 1.0, 0.5}, "0.60", "0.00", "Undefined", kYellow, PointKind::Null},
    // K a hair either side of 1: both round to the single-precision 1.
    {"kJustAboveOne", withK(1.0 + 1e-9), "1.00", "1.00", "Undefined", kWhite, PointKind::Value},
    {"kJustBelowOne", withK(1.0 - 1e-9), "1.00", "1.00", "Undefined", kWhite, PointKind::Value},
    {"kExactlyOne", withK(1.0), "1.00", "1.00", "Undefined", kWhite, PointKind::Value},
    // Matched, S12 = S21 = 1.5: K 1.35 above 1 but B1 = 1 - 1.5^4 = -4.06,
    // so no MAG and no match.
    {"transferAboveOne", {0.0, 1.5, 1.5, 0.0}, "1.35", "-4.06", "Undefined", kYellow, PointKind::Unwritten},
    // A matched 40 dB attenuator: K 5000, MAG = |S21/S12| / (K + sqrt(K^2 - 1)).
    {"attenuatorFortyDb", {0.0, 0.01, 0.01, 0.0}, "5000.00", "1.00", "-40.00", kWhite, PointKind::Value},
    // No reverse transmission: K infinite, MAG infinite, no match drawn.
    {"noReverse", {0.5, 0.0, 3.0, 0.5}, "Infinite", "0.94", "Infinite", kWhite, PointKind::Null},
    // No forward transmission.
    {"noForward", {0.5, 0.1, 0.0, 0.5}, "Infinite", "0.94", "Undefined", kWhite, PointKind::Null},
    {"noTransmission", {0.5, 0.0, 0.0, 0.5}, "Infinite", "0.94", "Infinite", kWhite, PointKind::Null},
    // Lossless reciprocal networks: K = 1, B1 = 0, |Delta| = 1 in exact
    // arithmetic; the quarter-wave line is exact in binary too.
    {"quarterWaveLine",
     {0.0, Cplx{0, -1}, Cplx{0, -1}, 0.0},
     "1.00",
     "0.00",
     "Undefined",
     kYellow,
     PointKind::Unwritten},
    {"lineThirtyDegrees", matchedLine(30), "1.00", "0.00", "Undefined", {}, {}},
    {"lineSixtyDegrees", matchedLine(60), "1.00", "0.00", "Undefined", {}, {}},
    {"lineOneThirtyFive", matchedLine(135), "1.00", "0.00", "Undefined", {}, {}},
    {"seriesReactanceOne", seriesReactance(1.0), "1.00", "0.00", "Undefined", {}, {}},
    // Networks whose B1 rounds to +1.1E-16 by one order of the sums and to 0
    // by another: the listing and the chart must read the same B1.
    {"seriesReactanceTwoHundredths", seriesReactance(0.02), "1.00", "0.00", "Undefined", {}, {}},
    {"seriesReactanceSevenHundredths", seriesReactance(0.07), "1.00", "0.00", "Undefined", {}, {}},
    {"shuntSusceptanceFiftyThreeHundredths", shuntSusceptance(0.53), "1.00", "0.00", "Undefined", {}, {}},
    {"seriesReactanceHalf", seriesReactance(0.5), "1.00", "0.00", "Undefined", {}, {}},
    {"seriesReactanceThree", seriesReactance(3.0), "1.00", "0.00", "Undefined", {}, {}},
    {"shuntSusceptanceOne", shuntSusceptance(1.0), "1.00", "0.00", "Undefined", {}, {}},
    {"shuntSusceptanceTwoFifths", shuntSusceptance(0.4), "1.00", "0.00", "Undefined", {}, {}},
    {"shuntSusceptanceSeven", shuntSusceptance(7.0), "1.00", "0.00", "Undefined", {}, {}},
};

// Row names and point kinds in words where a row fails.
void PrintTo(const EdgeRow& row, std::ostream* os) { *os << row.name; }
const char* kindName(PointKind kind) {
    switch (kind) {
    case PointKind::Unwritten: return "unwritten";
    case PointKind::Null: return "a written gap";
    case PointKind::Value: return "drawn";
    }
    return "?";
}

// The listing's cell of one column for one point.
ListingCell cellOf(ListingKey key, const SParams& s) {
    ListingPoint p;
    p.s = s;
    return ListingCellFor(key, p);
}

// The Smith chart with Gamma Ms and Gamma Ml for one data set at one point.
ChartResult matchChart(const SParams& s) {
    ChartInput in;
    in.freqs = {1000.0f, 1000.0f};
    in.lastFreqIndex = 1;
    in.keys = {pkey::SGammaMs, pkey::SGammaMl};
    ChartDataSet& d = in.sets[0];
    d.checked = true;
    d.s = {s};
    return plotSmith(in);
}

// The reflection coefficient a drawn Smith point stands for.
Cplx gammaOfPoint(const ChartPoint& p) {
    if (p.infinite) return 1.0;
    const Cplx z{p.x, p.y};
    return (z - 1.0) / (z + 1.0);
}

// Transducer gain with source gs and load gl (Gonzalez ch. 2, eq. for G_T).
double transducerGainDb(const SParams& s, Cplx gs, Cplx gl) {
    const Cplx den = (1.0 - s.s11 * gs) * (1.0 - s.s22 * gl) - s.s12 * s.s21 * gs * gl;
    const double g = std::norm(s.s21) * (1.0 - std::norm(gs)) * (1.0 - std::norm(gl)) / std::norm(den);
    return 10.0 * std::log10(g);
}

// What the Smith chart must draw, read off the listing: its K cell, the K
// figure that cell shows (held in single precision) and its B1 cell's shade.
PointKind kindTheListingImplies(const SParams& s) {
    const ListingCell k = cellOf(ListingKey::K, s);
    if (k.text == "Infinite") return PointKind::Null;
    if (!(RollettK(s) >= 1.0)) return PointKind::Null;
    return cellOf(ListingKey::B1, s).shade == kYellow ? PointKind::Unwritten : PointKind::Value;
}

class TwoPortEdges : public ::testing::TestWithParam<EdgeRow> {};

TEST_P(TwoPortEdges, ListingCellsAndSmithMatchPointsAgree) {
    const EdgeRow& row = GetParam();
    const ListingCell k = cellOf(ListingKey::K, row.s);
    const ListingCell b1 = cellOf(ListingKey::B1, row.s);
    const ListingCell mag = cellOf(ListingKey::Mag, row.s);
    EXPECT_EQ(k.text, row.kText);
    EXPECT_EQ(b1.text, row.b1Text);
    EXPECT_EQ(mag.text, row.magText);
    if (row.b1Shade) {
        EXPECT_EQ(b1.shade, *row.b1Shade);
    }

    const ChartResult chart = matchChart(row.s);
    ASSERT_EQ(chart.errorText, "");
    ASSERT_EQ(chart.model.subsets.size(), 2u);
    const ChartPoint& ms = chart.model.subsets[0].points.at(0);
    const ChartPoint& ml = chart.model.subsets[1].points.at(0);
    if (row.match) {
        EXPECT_STREQ(kindName(ms.kind), kindName(*row.match)) << "Gamma Ms";
        EXPECT_STREQ(kindName(ml.kind), kindName(*row.match)) << "Gamma Ml";
    }
    const PointKind implied = kindTheListingImplies(row.s);
    const std::string listing =
        "K " + k.text + ", B1 " + b1.text + (b1.shade == kYellow ? " on pale yellow" : " on white");
    EXPECT_STREQ(kindName(ms.kind), kindName(implied)) << "Gamma Ms against the listing's " << listing;
    EXPECT_STREQ(kindName(ml.kind), kindName(implied)) << "Gamma Ml against the listing's " << listing;

    // A number in the MAG cell: the gain between the drawn match points.
    if (mag.text.find_first_of("0123456789") != std::string::npos) {
        ASSERT_EQ(ms.kind, PointKind::Value);
        ASSERT_EQ(ml.kind, PointKind::Value);
        EXPECT_NEAR(transducerGainDb(row.s, gammaOfPoint(ms), gammaOfPoint(ml)), std::stod(mag.text), 0.01);
    }
}

// The gain circles read the same K and B1 as the listing: the MAG family
// where K and B1 are both on white (marked at the simultaneous match), the MSG
// family where only B1 is, none where B1 is pale yellow, and no circles at all
// without transmission.
TEST_P(TwoPortEdges, GainCirclesFollowTheListingsKAndB1) {
    const EdgeRow& row = GetParam();
    const ListingCell k = cellOf(ListingKey::K, row.s);
    const ListingCell b1 = cellOf(ListingKey::B1, row.s);
    GainCase implied = GainCase::NotDefined;
    if (k.text != "Infinite")
        implied = b1.shade == kYellow ? GainCase::NoCircles : k.shade == kWhite ? GainCase::Mag : GainCase::Msg;
    for (const bool input : {true, false}) {
        const GainCircleSet g = gainCircles(row.s, input, 0, 1.0f);
        EXPECT_EQ(static_cast<int>(g.kind), static_cast<int>(implied))
            << (input ? "input" : "output") << " circles against the listing's K " << k.text << ", B1 " << b1.text;
        if (g.kind == GainCase::Mag) {
            const ConjugateMatch m = input ? GammaMs(row.s) : GammaMl(row.s);
            ASSERT_EQ(m.kind, MatchKind::Matched);
            EXPECT_EQ(g.marker, m.gamma);
            EXPECT_EQ(markerLabel("MAG", 1, g.gmax), "MAG 1= " + cellOf(ListingKey::Mag, row.s).text);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TwoPortEdges, ::testing::ValuesIn(kEdgeRows),
                         [](const ::testing::TestParamInfo<EdgeRow>& info) { return std::string(info.param.name); });

}  // namespace
