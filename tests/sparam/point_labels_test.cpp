// The point labels' shortcuts change nothing: the labels of dense traces
// (many points a pixel or less apart) asked first whether they may fit at a
// narrower width, then placed, are the labels of placing every point's spots
// in turn; and none stands on a line. The narrower width of a frequency
// label comes from the fewest figures its text can hold.
#include "sparam/calc/PointLabels.h"
#include "sparam/calc/SmithRoutines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace quobix::sparam;

namespace {

struct Point {
    double x, y, w;
};

// Two traces wound through a 400 x 300 frame, points 0.05 to 3 pixels
// apart, with labels 18 to 40 pixels wide.
std::vector<Point> denseTraces(std::vector<TraceLine>& lines) {
    std::vector<Point> points;
    for (int t = 0; t < 2; ++t) {
        TraceLine line;
        const int n = t == 0 ? 20000 : 600;
        for (int i = 0; i < n; ++i) {
            const double a = 6.0 * i / n;
            const double x = 20 + 360.0 * i / n;
            const double y = 150 + (t == 0 ? 90 : -60) * std::sin(a * (t + 1)) + 20 * std::sin(a * 7);
            line.push_back({x, y});
            points.push_back({x, y, 18.0 + (i / 37 % 4) * 7.5});
        }
        lines.push_back(line);
    }
    return points;
}

// Places every point's label through the shortcuts (mayFit answers whether
// point i is worth placing) and in full on plain, in turn; both must place
// the same labels. Returns the boxes of those shown.
template <class MayFit>
std::vector<LabelBox> placedAsInFull(PointLabels& labels, LabelSpace& plain, const std::vector<Point>& points, double h,
                   MayFit mayFit) {
    std::vector<LabelBox> shown;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        LabelPlace a;
        if (mayFit(i)) a = labels.place(p.x, p.y, p.w, h);
        LabelWish wish;
        wish.spots = PointLabels::spots(p.x, p.y, p.w, h);
        const LabelPlace b = plain.place(wish);
        EXPECT_EQ(a.shown, b.shown) << p.x << "," << p.y;
        if (a.shown != b.shown) return {};
        if (!a.shown) continue;
        shown.push_back(a.box);
        EXPECT_EQ(a.box.x, b.box.x);
        EXPECT_EQ(a.box.y, b.box.y);
    }
    return shown;
}

}  // namespace

TEST(PointLabels, ShortcutsPlaceAsEveryPointInTurn) {
    const LabelBox frame{0, 0, 400, 300};
    const double h = 12.0;
    std::vector<TraceLine> lines;
    const std::vector<Point> points = denseTraces(lines);

    LabelSpace quick(frame, 2.0), plain(frame, 2.0);
    for (const TraceLine& l : lines) {
        quick.addLine(l);
        plain.addLine(l);
    }
    quick.addObstacle({150, 120, 60, 30});
    plain.addObstacle({150, 120, 60, 30});
    PointLabels labels(quick);
    const std::vector<LabelBox> shown = placedAsInFull(labels, plain, points, h, [&](std::size_t i) {
        const Point& p = points[i];
        return labels.mayFit(p.x, p.y, p.w * 0.6, h);
    });
    EXPECT_GE(shown.size(), 10u);
    for (const LabelBox& box : shown)
        for (const TraceLine& l : lines)
            for (std::size_t k = 1; k < l.size(); ++k) ASSERT_FALSE(crosses(l[k - 1], l[k], box));
}

// The fewest figures a frequency label can hold, found without its text,
// never exceed those of the text itself, and are those figures for
// frequencies as the analyser steps them.
TEST(PointLabels, FewestFiguresOfAFrequencyLabel) {
    auto figures = [](float mhz) {
        const std::string text = frequencyLabel(mhz);
        LabelFigures f{0, text.find('.') != std::string::npos};
        for (char c : text) f.digits += c >= '0' && c <= '9' ? 1 : 0;
        return f;
    };
    std::vector<float> values = {0.0f, 0.5f, 1.0f, 9.9999999f, 10.0f, 999.99994f, 999.9999f, 1000.0f, 1800.0f,
                                 1812.5f, 99999.99f, 999999.94f, 9999999.0f, 1e7f, 3.4e7f, -1812.5f};
    for (int i = 0; i < 20000; ++i) values.push_back(100.0f + 0.6074f * static_cast<float>(i));
    for (float v = 1.0f; v < 2e7f; v *= 1.0009f) values.push_back(v);
    for (float v : values) {
        const LabelFigures fewest = fewestLabelFigures(v), shown = figures(v);
        ASSERT_LE(fewest.digits, shown.digits) << frequencyLabel(v);
        ASSERT_TRUE(!fewest.point || shown.point) << frequencyLabel(v);
    }
    for (float v : {1800.0f, 1812.5f, 100.6074f, 4321.0986f, 12345.67f}) {
        EXPECT_EQ(fewestLabelFigures(v).digits, figures(v).digits) << frequencyLabel(v);
        EXPECT_EQ(fewestLabelFigures(v).point, figures(v).point) << frequencyLabel(v);
    }
}

// The spots the lines alone leave no room, found on several threads before
// any label is placed, are refused spots, and passing them (and the points
// left none) changes no label: over a zigzag that crosses most of the
// traces' spots, the labels are those of placing every point's spots in turn.
TEST(PointLabels, PointsWithoutRoomBesideTheLinesPassedAsEveryPointInTurn) {
    const LabelBox frame{0, 0, 400, 300};
    const double h = 12.0;
    std::vector<TraceLine> lines;
    const std::vector<Point> points = denseTraces(lines);
    TraceLine zigzag;
    for (int i = 0; i < 400; ++i) zigzag.push_back({20.0 + 0.9 * i, i % 2 ? 40.0 + (i * 37 % 23) : 260.0 - (i * 53 % 29)});
    lines.push_back(zigzag);

    LabelSpace quick(frame, 2.0), plain(frame, 2.0);
    quick.addLines(lines);
    for (const TraceLine& l : lines) plain.addLine(l);
    std::vector<PointLabels::Candidate> candidates;
    for (const Point& p : points) candidates.push_back({p.x, p.y, p.w * 0.6, h});
    const std::vector<PointLabels::Room> room = PointLabels::roomBesideLines(quick, candidates);
    ASSERT_GT(std::count_if(room.begin(), room.end(), [](const PointLabels::Room& r) { return !r.any(); }), 200);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        const std::vector<LabelBox> spots = PointLabels::spots(p.x, p.y, p.w * 0.6, h);
        for (std::size_t k = 0; k < spots.size(); ++k)
            for (const auto& [drawnIn, open] : {std::pair{1.0 + 1e-6, room[i].near >> k & 1u}, std::pair{1e-6, room[i].inset >> k & 1u}}) {
                const LabelBox& b = spots[k];
                if (!open) {
                    ASSERT_FALSE(quick.fits({b.x + drawnIn, b.y + drawnIn, b.w - 2 * drawnIn, b.h - 2 * drawnIn}))
                        << p.x << "," << p.y << " spot " << k;
                }
            }
        if (!room[i].any()) {
            ASSERT_FALSE(PointLabels(quick).mayFit(p.x, p.y, p.w * 0.6, h)) << p.x << "," << p.y;
        }
    }
    PointLabels labels(quick);
    const std::vector<LabelBox> shown = placedAsInFull(labels, plain, points, h, [&](std::size_t i) {
        const Point& p = points[i];
        return room[i].any() && labels.mayFit(p.x, p.y, p.w * 0.6, h, room[i]);
    });
    EXPECT_GE(shown.size(), 5u);
}
