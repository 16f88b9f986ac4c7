// Where the charts put their tick and point labels: outside the rim, inside
// the frame, and never on top of one another.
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

// Earlier labels win; a later one that would touch a kept one goes.
TEST(KeepApart, LeavesOutWhatWouldTouch) {
    std::vector<LabelBox> labels = {{10, 10, 20, 10}, {25, 12, 20, 10}, {50, 10, 20, 10}, {-5, 40, 10, 10}};
    const std::vector<bool> shown = keepApart(labels, {0, 0, 100, 60}, 2);
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, true}));
    EXPECT_DOUBLE_EQ(labels[3].x, 0);  // moved inside, not left out
}

struct PlaceCase {
    const char* what;
    std::vector<PointLabel> labels;
    std::vector<LabelBox> obstacles;
};

class PlaceLabels : public ::testing::TestWithParam<PlaceCase> {};

// Whatever stands near: every label inside the frame, clear of the other
// labels, the obstacles and the points of labels elsewhere.
TEST_P(PlaceLabels, NoLabelOnAnother) {
    const PlaceCase& c = GetParam();
    const LabelBox frame{0, 0, 300, 200};
    const std::vector<PlacedLabel> placed = placeLabels(c.labels, c.obstacles, frame, 2);
    ASSERT_EQ(placed.size(), c.labels.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(placed[i].box.inside(frame)) << c.what << " " << i;
        for (std::size_t j = 0; j < placed.size(); ++j) {
            if (j > i) {
                EXPECT_FALSE(placed[i].box.near(placed[j].box, 0)) << c.what << " " << i << "/" << j;
            }
            const bool ownSpot = std::hypot(c.labels[j].px - c.labels[i].px, c.labels[j].py - c.labels[i].py) < 10;
            if (!ownSpot) {
                EXPECT_FALSE(placed[i].box.near({c.labels[j].px - 4, c.labels[j].py - 4, 8, 8}, 0)) << c.what;
            }
        }
        for (const LabelBox& o : c.obstacles) EXPECT_FALSE(placed[i].box.near(o, 0)) << c.what << " " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, PlaceLabels,
    ::testing::Values(PlaceCase{"two markers 4 px apart", {{150, 100, 80, 12}, {146, 101, 86, 12}}, {}},
                      PlaceCase{"same spot", {{150, 100, 80, 12}, {150, 100, 80, 12}, {150, 100, 60, 12}}, {}},
                      PlaceCase{"axis labels beside",
                                {{120, 100, 80, 12}, {118, 102, 86, 12}},
                                {{125, 88, 20, 12}, {160, 88, 20, 12}, {90, 101, 18, 12}}},
                      PlaceCase{"at the right edge", {{290, 20, 80, 12}, {292, 22, 80, 12}}, {}},
                      PlaceCase{"a point nearby", {{100, 100, 60, 12}, {130, 100, 60, 12}}, {}}));

// A label with room right beside its point stays there without a leader; one
// moved away from its point gets one.
TEST(PlaceLabelsLeader, OnlyWhenMovedAway) {
    const std::vector<PlacedLabel> placed =
        placeLabels({{100, 100, 60, 12}, {101, 100, 60, 12}}, {{40, 94, 54, 12}}, {0, 0, 300, 200}, 2);
    EXPECT_DOUBLE_EQ(placed[0].box.x, 106);
    EXPECT_FALSE(placed[0].leader);
    EXPECT_TRUE(placed[1].leader);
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
