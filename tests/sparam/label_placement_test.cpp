// The geometry of the charts' texts: a tick label outside the rim, a box moved
// into the frame, a segment through a box, a line's caption clear of the
// traces.
#include "sparam/calc/LabelPlacement.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quobix::sparam;

namespace {

bool clearOfCircle(const LabelBox& b, double cx, double cy, double r) {
    const double dx = std::max({b.x - cx, 0.0, cx - b.right()});
    const double dy = std::max({b.y - cy, 0.0, cy - b.bottom()});
    return std::hypot(dx, dy) >= r;
}

}  // namespace

struct RimCase {
    double angleDeg;
    double w, h;
};

class OutsideCircle : public ::testing::TestWithParam<RimCase> {};

// Every direction: the whole box beyond the rim and the gap, and no further
// out than the gap plus the box's own size.
TEST_P(OutsideCircle, ClearsTheRimByTheGap) {
    const RimCase c = GetParam();
    const double a = c.angleDeg * 3.14159265358979 / 180.0;
    const LabelBox b = outsideCircle(100, 100, 50, std::cos(a), -std::sin(a), c.w, c.h, 3);
    EXPECT_TRUE(clearOfCircle(b, 100, 100, 53)) << b.x << "," << b.y;
    EXPECT_FALSE(clearOfCircle(b, 100, 100, 53 + std::hypot(c.w, c.h)));
}

INSTANTIATE_TEST_SUITE_P(Directions, OutsideCircle,
                         ::testing::Values(RimCase{0, 20, 12}, RimCase{45, 20, 12}, RimCase{90, 20, 12},
                                           RimCase{180, 24, 12}, RimCase{200, 24, 12}, RimCase{270, 10, 12},
                                           RimCase{-20, 30, 14}));

TEST(KeptInside, MovesTheLeastIntoTheFrame) {
    const LabelBox frame{0, 0, 100, 80};
    const LabelBox left = keptInside({-7, 30, 20, 10}, frame);
    EXPECT_DOUBLE_EQ(left.x, 0);
    EXPECT_DOUBLE_EQ(left.y, 30);
    const LabelBox corner = keptInside({95, 75, 20, 10}, frame);
    EXPECT_DOUBLE_EQ(corner.x, 80);
    EXPECT_DOUBLE_EQ(corner.y, 70);
    const LabelBox within = keptInside({10, 10, 20, 10}, frame);
    EXPECT_DOUBLE_EQ(within.x, 10);
}

struct CrossCase {
    TracePixel a, b;
    bool crosses;
};

class SegmentCrossesBox : public ::testing::TestWithParam<CrossCase> {};

TEST_P(SegmentCrossesBox, AsDrawn) {
    const CrossCase c = GetParam();
    EXPECT_EQ(crosses(c.a, c.b, {10, 10, 20, 10}), c.crosses);
}

INSTANTIATE_TEST_SUITE_P(Segments, SegmentCrossesBox,
                         ::testing::Values(CrossCase{{0, 15}, {40, 15}, true},   // straight through
                                           CrossCase{{15, 0}, {15, 30}, true},   // top to bottom
                                           CrossCase{{12, 12}, {14, 14}, true},  // wholly inside
                                           CrossCase{{0, 0}, {40, 5}, false},    // above it
                                           CrossCase{{0, 30}, {9, 0}, false},    // left of it
                                           CrossCase{{0, 0}, {40, 40}, true},    // a corner to corner diagonal
                                           CrossCase{{35, 0}, {45, 30}, false}));

// A caption over a steep rising trace and a flat one just above the line:
// it goes where neither passes, above the line while there is room there.
TEST(BesideLine, WhereNoTraceCrossesIt) {
    const LabelBox plot{0, 0, 400, 200};
    const std::vector<TraceLine> traces = {{{0, 190}, {60, 20}, {400, 20}}, {{0, 95}, {150, 95}, {400, 60}}};
    const LabelBox at = besideLine(100, plot, 120, 12, traces);
    EXPECT_DOUBLE_EQ(at.bottom(), 99);
    for (const TraceLine& t : traces)
        for (std::size_t i = 1; i < t.size(); ++i) EXPECT_FALSE(crosses(t[i - 1], t[i], at)) << at.x;
    // Crossed everywhere above: below the line.
    const LabelBox below = besideLine(100, plot, 120, 12, {{{0, 95}, {400, 95}}});
    EXPECT_DOUBLE_EQ(below.y, 102);
    EXPECT_DOUBLE_EQ(below.x, 4);
}
