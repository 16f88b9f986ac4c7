// The pixels a wide line covers fully, and a polyline's parts outside a band
// of rows: what is reported covered lies wholly inside the stroke, what lies
// well inside is reported, and the parts keep exactly the line outside the band.
#include "sparam/calc/CoveredPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace quobix::sparam;

namespace {

// How far p lies inside the flat-ended stroke of half width h along a-b
// (negative outside).
double depthInside(const LinePoint& a, const LinePoint& b, double h, double px, double py) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double dx = (b.x - a.x) / length, dy = (b.y - a.y) / length;
    const double along = (px - a.x) * dx + (py - a.y) * dy;
    const double across = std::fabs(-(px - a.x) * dy + (py - a.y) * dx);
    return std::min({along, length - along, h - across});
}

// The least depth of a pixel's four corners.
double pixelDepth(const LinePoint& a, const LinePoint& b, double h, int x, int y) {
    return std::min({depthInside(a, b, h, x, y), depthInside(a, b, h, x + 1, y), depthInside(a, b, h, x, y + 1),
                     depthInside(a, b, h, x + 1, y + 1)});
}

struct SegmentCase {
    const char* name;
    LinePoint a, b;
    double halfWidth;
};

class CoveredPixels : public testing::TestWithParam<SegmentCase> {};

TEST_P(CoveredPixels, ReportsThePixelsWhollyInsideASegment) {
    const auto& [name, a, b, h] = GetParam();
    FullyCoveredColumns covered(0, 60);
    covered.addSegment(a, b, h);
    int reported = 0;
    for (int x = 0; x < 60; ++x) {
        const RowSpan rows = covered.column(x);
        for (int y = 0; y < 60; ++y) {
            const bool in = !rows.empty() && y >= rows.top && y <= rows.bottom;
            const double depth = pixelDepth(a, b, h, x, y);
            if (in) {
                ++reported;
                EXPECT_GT(depth, 0.0) << x << "," << y;
            } else {
                EXPECT_LT(depth, 0.1) << x << "," << y;
            }
        }
    }
    EXPECT_GT(reported, 0);
}

INSTANTIATE_TEST_SUITE_P(Segments, CoveredPixels,
                         testing::Values(SegmentCase{"upright", {20.25, 3.0}, {20.25, 50.5}, 1.5},
                                         SegmentCase{"steepDown", {20.75, 50.0}, {22.25, 4.3}, 1.5},
                                         SegmentCase{"diagonal", {5.0, 7.0}, {45.0, 41.5}, 2.0},
                                         SegmentCase{"level", {3.3, 30.5}, {55.0, 30.5}, 1.0},
                                         SegmentCase{"shallow", {3.3, 30.5}, {55.0, 36.1}, 1.5}),
                         [](const testing::TestParamInfo<SegmentCase>& info) { return info.param.name; });

TEST(CoveredPixels, RowsCoveredInEveryColumnOfARange) {
    FullyCoveredColumns covered(10, 4);
    covered.addSegment({11.0, 0.0}, {11.0, 40.0}, 1.5);  // columns 10 and 11, rows 1 to 38
    covered.addSegment({13.0, 10.0}, {13.0, 30.0}, 1.5);  // columns 12 and 13, rows 11 to 28
    const RowSpan every = covered.coveredInEvery(10, 13);
    EXPECT_EQ(every.top, 11);
    EXPECT_EQ(every.bottom, 28);
    EXPECT_EQ(covered.coveredInEvery(10, 11).bottom, 38);
    EXPECT_TRUE(covered.coveredInEvery(9, 13).empty());  // column 9 is not kept
    // A run that meets the one kept joins it; a shorter one apart is not kept.
    covered.addSegment({11.0, 38.5}, {11.0, 60.0}, 1.5);  // rows 39 to 58
    covered.addSegment({11.0, 70.0}, {11.0, 75.0}, 1.5);
    EXPECT_EQ(covered.column(11).top, 1);
    EXPECT_EQ(covered.column(11).bottom, 58);
}

struct BandCase {
    const char* name;
    std::vector<LinePoint> line;
    std::vector<std::vector<LinePoint>> kept;
    bool leftOut;
};

class OutsideBand : public testing::TestWithParam<BandCase> {};

TEST_P(OutsideBand, KeepsTheLineAboveAndBelow) {
    const auto& [name, line, kept, leftOut] = GetParam();
    PolylineParts parts;
    EXPECT_EQ(KeepOutsideBand(line, 10.0, 20.0, parts), leftOut);
    ASSERT_EQ(parts.ends.size(), kept.size());
    std::size_t begin = 0;
    for (std::size_t k = 0; k < kept.size(); ++k) {
        ASSERT_EQ(parts.ends[k] - begin, kept[k].size()) << k;
        for (std::size_t i = 0; i < kept[k].size(); ++i) {
            EXPECT_DOUBLE_EQ(parts.points[begin + i].x, kept[k][i].x) << k << "," << i;
            EXPECT_DOUBLE_EQ(parts.points[begin + i].y, kept[k][i].y) << k << "," << i;
        }
        begin = parts.ends[k];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OutsideBand,
    testing::Values(BandCase{"outside", {{0, 0}, {4, 8}, {8, 10}}, {{{0, 0}, {4, 8}, {8, 10}}}, false},
                    BandCase{"inside", {{0, 12}, {4, 18}}, {}, true},
                    BandCase{"across", {{0, 0}, {3, 30}}, {{{0, 0}, {1, 10}}, {{2, 20}, {3, 30}}}, true},
                    BandCase{"peak",
                             {{0, 15}, {1, 5}, {2, 25}},
                             {{{0.5, 10}, {1, 5}, {1.25, 10}}, {{1.75, 20}, {2, 25}}},
                             true},
                    BandCase{"touchesTheBand", {{0, 10}, {1, 15}, {2, 20}}, {}, true}),
    [](const testing::TestParamInfo<BandCase>& info) { return info.param.name; });

}  // namespace
