// The one pass that places a chart's texts: every text shown stands inside
// the frame, apart from the others and from the markers, off the drawn lines
// and the leader lines, or is left out; earlier texts win; a text away from
// its anchor gets a leader line.
#include "sparam/calc/LabelSpace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace quobix::sparam;

namespace {

constexpr double kSpaceGap = 2.0;

// A label of a marker at (px, py): its spots around the marker, anchored there.
LabelWish markerLabel(double px, double py, double w, double h, const LabelBox& frame) {
    LabelWish wish;
    wish.spots = spotsAround(px, py, w, h, 7.0, std::hypot(frame.w, frame.h));
    wish.anchored = true;
    wish.anchor = {px, py};
    return wish;
}

// The pass as a chart runs it: the obstacles and lines first, then each wish
// in order.
std::vector<LabelPlace> placeApart(const std::vector<LabelWish>& wishes, const std::vector<LabelBox>& obstacles,
                                   const std::vector<TraceLine>& lines, const LabelBox& frame, double gap) {
    LabelSpace space(frame, gap);
    for (const LabelBox& o : obstacles) space.addObstacle(o);
    for (const TraceLine& l : lines) space.addLine(l);
    std::vector<LabelPlace> placed;
    for (const LabelWish& w : wishes) placed.push_back(space.place(w));
    return placed;
}

LabelBox markerBox(double px, double py) { return {px - 4, py - 4, 8, 8}; }

bool crossedBy(const LabelBox& box, const std::vector<TraceLine>& lines) {
    for (const TraceLine& l : lines)
        for (std::size_t i = 1; i < l.size(); ++i)
            if (crosses(l[i - 1], l[i], box)) return true;
    return false;
}

// A circle as a chart draws it, in n straight pieces.
TraceLine circleLine(double cx, double cy, double r, int n = 90) {
    TraceLine line;
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * 3.14159265358979 * i / n;
        line.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return line;
}

// What every placement must keep: the shown texts inside the frame, apart
// (at least the gap), off the obstacles and the lines unless allowed.
void expectApart(const std::vector<LabelWish>& wishes, const std::vector<LabelPlace>& placed,
                 const std::vector<LabelBox>& obstacles, const std::vector<TraceLine>& lines, const LabelBox& frame,
                 const char* what) {
    ASSERT_EQ(placed.size(), wishes.size()) << what;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i].shown) continue;
        const LabelBox& b = placed[i].box;
        EXPECT_TRUE(b.inside(frame)) << what << " " << i;
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            if (placed[j].shown) {
                EXPECT_FALSE(b.near(placed[j].box, kSpaceGap - 1e-9)) << what << " " << i << "/" << j;
            }
        for (const LabelBox& o : obstacles) EXPECT_FALSE(b.near(o, kSpaceGap - 1e-9)) << what << " " << i;
        if (!wishes[i].overLines) {
            EXPECT_FALSE(crossedBy(b, lines)) << what << " " << i;
        }
    }
}

}  // namespace

struct CrowdCase {
    const char* what;
    std::vector<LabelBox> markers;  // each with a label of the given size
    double w, h;
    std::vector<LabelBox> obstacles;
    std::vector<TraceLine> lines;
};

class PlaceApart : public ::testing::TestWithParam<CrowdCase> {};

// Markers close together, on the same spot, beside fixed texts, at the
// frame's edge, ringed by circles: every label is shown, apart from the
// others, the markers, the fixed texts and the circles.
TEST_P(PlaceApart, EveryLabelShownAndApart) {
    const CrowdCase& c = GetParam();
    const LabelBox frame{0, 0, 400, 260};
    std::vector<LabelWish> wishes;
    std::vector<LabelBox> obstacles = c.obstacles;
    for (const LabelBox& m : c.markers) {
        const double px = m.x + m.w / 2, py = m.y + m.h / 2;
        wishes.push_back(markerLabel(px, py, c.w, c.h, frame));
        obstacles.push_back(markerBox(px, py));
    }
    const std::vector<LabelPlace> placed = placeApart(wishes, obstacles, c.lines, frame, kSpaceGap);
    expectApart(wishes, placed, obstacles, c.lines, frame, c.what);
    for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_TRUE(placed[i].shown) << c.what << " " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Crowds, PlaceApart,
    ::testing::Values(
        CrowdCase{"two markers 4 px apart", {{150, 100, 0, 0}, {146, 101, 0, 0}}, 80, 12, {}, {}},
        CrowdCase{"same spot", {{150, 100, 0, 0}, {150, 100, 0, 0}, {150, 100, 0, 0}}, 80, 12, {}, {}},
        CrowdCase{"tick labels beside",
                  {{120, 100, 0, 0}, {118, 102, 0, 0}},
                  86,
                  12,
                  {{125, 88, 20, 12}, {160, 88, 20, 12}, {90, 101, 18, 12}},
                  {}},
        CrowdCase{"at the right edge", {{390, 20, 0, 0}, {392, 22, 0, 0}}, 80, 12, {}, {}},
        CrowdCase{"a marker nearby", {{100, 100, 0, 0}, {130, 100, 0, 0}}, 60, 12, {}, {}},
        CrowdCase{"inside nested circles",
                  {{200, 130, 0, 0}, {205, 128, 0, 0}, {190, 140, 0, 0}, {210, 120, 0, 0}},
                  80,
                  13,
                  {},
                  {circleLine(200, 130, 20), circleLine(200, 130, 40), circleLine(200, 130, 60),
                   circleLine(205, 125, 90), circleLine(195, 135, 110)}},
        CrowdCase{"outside the frame", {{450, 130, 0, 0}}, 80, 12, {}, {circleLine(200, 130, 100)}}));

// A label with room right beside its marker stays there without a leader;
// one moved away from its marker gets one.
TEST(PlaceApartLeader, OnlyWhenMovedAway) {
    const LabelBox frame{0, 0, 300, 200};
    const std::vector<LabelWish> wishes = {markerLabel(100, 100, 60, 12, frame), markerLabel(101, 100, 60, 12, frame)};
    const std::vector<LabelPlace> placed =
        placeApart(wishes, {{40, 94, 54, 12}, markerBox(100, 100), markerBox(101, 100)}, {}, frame, kSpaceGap);
    EXPECT_DOUBLE_EQ(placed[0].box.x, 107);
    EXPECT_FALSE(placed[0].leader);
    EXPECT_TRUE(placed[1].shown);
    EXPECT_TRUE(placed[1].leader);
}

// A leader line runs over no text, and no later text stands on it.
TEST(PlaceApartLeader, NoTextOnALeaderNorALeaderOnAText) {
    const LabelBox frame{0, 0, 300, 200};
    // A circle round the markers keeps the labels away from them.
    const std::vector<TraceLine> lines = {circleLine(150, 100, 30)};
    std::vector<LabelWish> wishes;
    for (int i = 0; i < 8; ++i) wishes.push_back(markerLabel(140 + 3 * i, 95 + 2 * i, 70, 12, frame));
    const std::vector<LabelPlace> placed = placeApart(wishes, {}, lines, frame, kSpaceGap);
    expectApart(wishes, placed, {}, lines, frame, "ringed");
    for (std::size_t i = 0; i < placed.size(); ++i) {
        ASSERT_TRUE(placed[i].shown) << i;
        ASSERT_TRUE(placed[i].leader) << i;
        const TracePixel from = wishes[i].anchor;
        const TracePixel to{std::clamp(from.x, placed[i].box.x, placed[i].box.right()),
                            std::clamp(from.y, placed[i].box.y, placed[i].box.bottom())};
        for (std::size_t j = 0; j < placed.size(); ++j)
            if (j != i) {
                EXPECT_FALSE(crosses(from, to, placed[j].box)) << i << " over " << j;
            }
    }
}

struct RuleCase {
    const char* what;
    LabelWish wish;
    std::vector<LabelBox> obstacles;
    std::vector<TraceLine> lines;
    bool shown;
    double x;                       // where it stands when shown
    std::vector<LabelWish> before;  // texts placed before it
};

class PlaceApartRules : public ::testing::TestWithParam<RuleCase> {};

// One text against one rule at a time.
TEST_P(PlaceApartRules, FirstSpotThatFits) {
    const RuleCase& c = GetParam();
    const LabelBox frame{0, 0, 200, 100};
    std::vector<LabelWish> wishes = c.before;
    wishes.push_back(c.wish);
    const std::vector<LabelPlace> placed = placeApart(wishes, c.obstacles, c.lines, frame, kSpaceGap);
    for (std::size_t i = 0; i + 1 < placed.size(); ++i) ASSERT_TRUE(placed[i].shown) << c.what;
    EXPECT_EQ(placed.back().shown, c.shown) << c.what;
    if (c.shown) {
        EXPECT_DOUBLE_EQ(placed.back().box.x, c.x) << c.what;
    }
}

namespace {
LabelWish spots(std::vector<LabelBox> s, bool required = false, bool overLines = false) {
    LabelWish w;
    w.spots = std::move(s);
    w.required = required;
    w.overLines = overLines;
    return w;
}
const TraceLine kVertical = {{50, 0}, {50, 100}};
// A text of an anchor at (10, 50) standing at x 100: its leader runs along y 50.
LabelWish ledFrom10() {
    LabelWish w = spots({{100, 45, 20, 10}});
    w.anchored = true;
    w.anchor = {10, 50};
    return w;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Rules, PlaceApartRules,
    ::testing::Values(
        RuleCase{"the first spot", spots({{10, 10, 30, 10}, {100, 10, 30, 10}}), {}, {}, true, 10, {}},
        RuleCase{"partly outside the frame", spots({{180, 10, 30, 10}, {100, 10, 30, 10}}), {}, {}, true, 100, {}},
        RuleCase{"on a line", spots({{40, 10, 30, 10}, {100, 10, 30, 10}}), {}, {kVertical}, true, 100, {}},
        RuleCase{"touching a line", spots({{20, 10, 30, 10}, {100, 10, 30, 10}}), {}, {kVertical}, true, 100, {}},
        RuleCase{"clear of a line", spots({{10, 10, 30, 10}}), {}, {kVertical}, true, 10, {}},
        RuleCase{"may stand on lines", spots({{40, 10, 30, 10}}, false, true), {}, {kVertical}, true, 40, {}},
        RuleCase{"within the gap of an obstacle", spots({{10, 10, 30, 10}, {100, 10, 30, 10}}),
                 {{41, 10, 10, 10}}, {}, true, 100, {}},
        RuleCase{"the gap kept from an obstacle", spots({{10, 10, 30, 10}}), {{42, 10, 10, 10}}, {}, true, 10, {}},
        RuleCase{"nowhere: left out", spots({{40, 10, 30, 10}, {45, 50, 30, 10}}), {}, {kVertical}, false, 0, {}},
        RuleCase{"required: on the line, apart", spots({{40, 10, 30, 10}}, true), {}, {kVertical}, true, 40, {}},
        RuleCase{"required: moved inside", spots({{185, 10, 30, 10}}, true), {}, {}, true, 170, {}},
        RuleCase{"required, but on an obstacle", spots({{10, 10, 30, 10}}, true), {{10, 10, 30, 10}}, {}, false, 0, {}},
        RuleCase{"on an earlier leader", spots({{50, 45, 10, 10}, {150, 70, 10, 10}}), {}, {}, true, 150, {ledFrom10()}},
        RuleCase{"beside an earlier leader", spots({{50, 60, 10, 10}}), {}, {}, true, 50, {ledFrom10()}},
        RuleCase{"within the gap of an earlier text", spots({{21, 10, 10, 10}, {150, 10, 10, 10}}), {}, {}, true, 150,
                 {spots({{10, 10, 10, 10}})}}));

// The gap holds wherever a box stands in the frame: a box just past another
// one, across or down, is refused; one past the gap fits.
TEST(PlaceApartGap, HeldAcrossTheWholeFrame) {
    const LabelBox frame{0, 0, 300, 300};
    for (double at = 0; at < 280; at += 0.5)
        for (bool text : {false, true}) {
            LabelSpace space(frame, kSpaceGap);
            const LabelBox box{at, at, 5, 5};
            if (text)
                space.place(spots({box}));
            else
                space.addObstacle(box);
            EXPECT_FALSE(space.fits({at + 6, at, 5, 5})) << at;
            EXPECT_FALSE(space.fits({at, at + 6, 5, 5})) << at;
            EXPECT_TRUE(space.fits({at + 7.5, at, 5, 5})) << at;
            EXPECT_TRUE(space.fits({at, at + 7.5, 5, 5})) << at;
        }
}

// Earlier texts win: a later one that would touch a shown one takes its next
// spot, or is left out.
TEST(PlaceApartOrder, EarlierWins) {
    const LabelBox frame{0, 0, 100, 60};
    const std::vector<LabelWish> wishes = {spots({{10, 10, 20, 10}}), spots({{25, 12, 20, 10}}),
                                           spots({{25, 12, 20, 10}, {50, 10, 20, 10}}), spots({{10, 40, 10, 10}})};
    const std::vector<LabelPlace> placed = placeApart(wishes, {}, {}, frame, kSpaceGap);
    EXPECT_TRUE(placed[0].shown);
    EXPECT_FALSE(placed[1].shown);
    EXPECT_TRUE(placed[2].shown);
    EXPECT_DOUBLE_EQ(placed[2].box.x, 50);
    EXPECT_TRUE(placed[3].shown);
}

// Many random circles and labels: whatever is shown is apart and off every
// line, to the pixel (the lines' cells never let a text onto a line).
TEST(PlaceApartLines, NeverOnALineWhateverTheCrowd) {
    std::mt19937 random(41);
    std::uniform_real_distribution<double> x(-50, 650), y(-50, 450), r(5, 300), size(20, 90);
    const LabelBox frame{0, 0, 600, 400};
    for (int round = 0; round < 20; ++round) {
        std::vector<TraceLine> lines;
        for (int i = 0; i < 12; ++i) lines.push_back(circleLine(x(random), y(random), r(random), 90));
        std::vector<LabelWish> wishes;
        std::vector<LabelBox> markers;
        for (int i = 0; i < 15; ++i) {
            const double px = x(random), py = y(random);
            wishes.push_back(markerLabel(px, py, size(random), 13, frame));
            markers.push_back(markerBox(px, py));
        }
        const std::vector<LabelPlace> placed = placeApart(wishes, markers, lines, frame, kSpaceGap);
        expectApart(wishes, placed, markers, lines, frame, "random");
    }
}

// Spots start beside the point on its four sides and go on outwards.
TEST(SpotsAround, NearestFirst) {
    const std::vector<LabelBox> s = spotsAround(100, 100, 40, 10, 7, 60);
    ASSERT_GE(s.size(), 8u);
    EXPECT_DOUBLE_EQ(s[0].x, 107);  // right
    EXPECT_DOUBLE_EQ(s[0].y, 95);
    EXPECT_DOUBLE_EQ(s[1].right(), 93);  // left
    EXPECT_DOUBLE_EQ(s[2].bottom(), 93);  // above
    EXPECT_DOUBLE_EQ(s[3].y, 107);  // below
    for (std::size_t i = 8; i < s.size(); ++i) {
        const double dx = std::max({s[i].x - 100, 0.0, 100 - s[i].right()});
        const double dy = std::max({s[i].y - 100, 0.0, 100 - s[i].bottom()});
        const double d = std::hypot(dx, dy);
        EXPECT_GE(d, 7 + 4 - 1e-9) << i;  // the first ring lies a step beyond the four sides
        EXPECT_LE(d, 60 + 40) << i;
    }
}

// A long segment is not walked when it is added, yet it crosses exactly the
// cells its walk in half-cell steps crosses: every cell of the frame, and
// boxes of many sizes across the coarse buckets, are refused or taken alike.
// The walk itself is written out here as the reference.
namespace {

struct WalkedCells {
    LabelBox frame;
    int columns, rows;
    std::vector<char> marked;

    explicit WalkedCells(const LabelBox& f)
        : frame(f), columns(std::max(1, static_cast<int>(std::ceil(f.w)) + 1)),
          rows(std::max(1, static_cast<int>(std::ceil(f.h)) + 1)),
          marked(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0) {}

    int column(double v) const { return std::clamp(static_cast<int>(std::floor(v - frame.x)), 0, columns - 1); }
    int row(double v) const { return std::clamp(static_cast<int>(std::floor(v - frame.y)), 0, rows - 1); }
    void markBox(const LabelBox& b) {
        for (int y = row(b.y); y <= row(b.bottom()); ++y)
            for (int x = column(b.x); x <= column(b.right()); ++x) marked[static_cast<std::size_t>(y) * columns + x] = 1;
    }
    void add(TracePixel a, TracePixel b) {
        const LabelBox within{frame.x - 1, frame.y - 1, frame.w + 2, frame.h + 2};
        if (!clipTo(a, b, within)) return;
        const int steps = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / 0.5)));
        TracePixel from = a;
        for (int i = 1; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const TracePixel to{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
            markBox({std::min(from.x, to.x), std::min(from.y, to.y), std::fabs(to.x - from.x), std::fabs(to.y - from.y)});
            from = to;
        }
    }
    bool fits(const LabelBox& b) const {
        if (!b.inside(frame)) return false;
        for (int y = row(b.y); y <= row(b.bottom()); ++y)
            for (int x = column(b.x); x <= column(b.right()); ++x)
                if (marked[static_cast<std::size_t>(y) * columns + x]) return false;
        return true;
    }
};

}  // namespace

TEST(LabelSpaceLines, LongSegmentsCrossTheCellsOfTheirWalk) {
    const LabelBox frame{5.5, 7.25, 150, 110};
    std::mt19937 random(20261215);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    // Straight, steep, shallow, on whole pixels, from beyond the frame's
    // edges, and random.
    std::vector<std::pair<TracePixel, TracePixel>> cases = {
        {{10, 20}, {150, 20}},     {{150, 30.5}, {10, 30.5}}, {{40, 10}, {40, 110}},   {{60.5, 115}, {60.5, 9}},
        {{8, 9}, {150, 115}},      {{150, 9}, {8, 115}},      {{20, 100}, {140, 95}},  {{30, 12}, {33, 110}},
        {{-40, -30}, {200, 160}},  {{0, 60}, {170, 61.3}},    {{100.25, 7.25}, {5.5, 117.25}},
    };
    for (int i = 0; i < 25; ++i)
        cases.push_back({{uniform(-10, 170), uniform(-10, 130)}, {uniform(-10, 170), uniform(-10, 130)}});
    // Each alone, then all of them in one space.
    LabelSpace all(frame, kSpaceGap);
    WalkedCells walkedAll(frame);
    for (const auto& [a, b] : cases) {
        all.addSegment(a, b);
        walkedAll.add(a, b);
    }
    for (int k = 0; k < 4000; ++k) {
        const LabelBox box{uniform(frame.x, frame.right()), uniform(frame.y, frame.bottom()), uniform(0.5, 12),
                           uniform(0.5, 6)};
        ASSERT_EQ(all.fits(box), walkedAll.fits(box)) << "box " << box.x << "," << box.y << " " << box.w << "x" << box.h;
    }
    for (const auto& [a, b] : cases) {
        LabelSpace space(frame, kSpaceGap);
        WalkedCells walk(frame);
        space.addSegment(a, b);
        walk.add(a, b);
        // Every cell alone, then boxes of many sizes.
        for (int y = 0; y < walk.rows; ++y)
            for (int x = 0; x < walk.columns; ++x) {
                const LabelBox cell{frame.x + x + 0.25, frame.y + y + 0.25, 0.5, 0.5};
                ASSERT_EQ(space.fits(cell), walk.fits(cell))
                    << "segment " << a.x << "," << a.y << " - " << b.x << "," << b.y << " cell " << x << "," << y;
            }
        for (int k = 0; k < 400; ++k) {
            const LabelBox box{uniform(frame.x, frame.right()), uniform(frame.y, frame.bottom()), uniform(0.5, 45),
                               uniform(0.5, 20)};
            ASSERT_EQ(space.fits(box), walk.fits(box))
                << "segment " << a.x << "," << a.y << " - " << b.x << "," << b.y << " box " << box.x << "," << box.y
                << " " << box.w << "x" << box.h;
        }
    }
}

// Lines added all at once (walked on several threads, into the one set of
// cells) cross the cells of adding each in turn: every cell of the frame and
// boxes of many sizes are refused or taken alike, over short steps, long
// segments and segments leaving the frame.
TEST(LabelSpaceLines, ManyLinesAtOnceAsEachInTurn) {
    const LabelBox frame{3.5, 4.25, 220, 160};
    std::mt19937 random(20261216);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    std::vector<TraceLine> lines(3);
    // A wander of short steps, then jumps across the frame and beyond it.
    TracePixel at{110, 85};
    for (int i = 0; i < 30000; ++i) {
        at = {std::clamp(at.x + uniform(-1.5, 1.5), -5.0, 230.0), std::clamp(at.y + uniform(-1.5, 1.5), -5.0, 170.0)};
        lines[0].push_back(at);
        if (i < 300) lines[1].push_back({uniform(-20, 240), uniform(-20, 180)});
    }
    lines[2] = circleLine(113.5, 84.25, 70);
    LabelSpace together(frame, kSpaceGap), inTurn(frame, kSpaceGap);
    together.addLines(lines);
    for (const TraceLine& l : lines) inTurn.addLine(l);
    const int columns = static_cast<int>(std::ceil(frame.w)) + 1, rows = static_cast<int>(std::ceil(frame.h)) + 1;
    int refused = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const LabelBox cell{frame.x + x + 0.25, frame.y + y + 0.25, 0.5, 0.5};
            ASSERT_EQ(together.fits(cell), inTurn.fits(cell)) << "cell " << x << "," << y;
            refused += inTurn.fits(cell) ? 0 : 1;
        }
    EXPECT_GT(refused, columns * rows / 4);
    EXPECT_LT(refused, columns * rows);
    for (int k = 0; k < 4000; ++k) {
        const LabelBox box{uniform(frame.x, frame.right()), uniform(frame.y, frame.bottom()), uniform(0.5, 12),
                           uniform(0.5, 6)};
        ASSERT_EQ(together.fits(box), inTurn.fits(box)) << "box " << box.x << "," << box.y << " " << box.w << "x" << box.h;
    }
}
