#pragma once
// The room a chart's texts share, and the one pass that places them all: tick
// labels, messages, the labels of markers and bare captions, the labels of
// data points, whatever they belong to.
//
// Each text comes with the spots where it may stand, best first. In the order
// given, each takes the first of its spots that
//   - lies inside the frame,
//   - keeps the gap from the obstacles (markers, texts fixed before) and from
//     every text placed before it,
//   - is crossed by none of the drawn lines (unless the text may stand on
//     them: a data point's label beside its own trace),
//   - is crossed by no leader line drawn before it, and whose own leader line
//     (a text standing away from its anchor is joined to it by one) crosses
//     no text placed before it (it may pass over markers).
// A text with no such spot is left out; a required one (a message) then takes
// the first of its spots inside the frame and apart from the others, lines or
// not, and is left out only where even that fails.
//
// Plain geometry in pixels, y growing downwards. The lines are held in a
// grid of small cells: a cell any line passes through counts as crossed, so a
// spot is never taken on a line, and may be refused just beside one.
#include "sparam/calc/LabelPlacement.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quobix::sparam {

// Where one text may stand, best first, and how it may stand there.
struct LabelWish {
    std::vector<LabelBox> spots;
    bool required = false;   // never left out while it can stand apart
    bool overLines = false;  // may stand on the drawn lines
    bool anchored = false;   // stands for the anchor: away from it, a leader line joins them
    TracePixel anchor;
};

struct LabelPlace {
    bool shown = false;
    LabelBox box;
    bool leader = false;  // a line from the anchor to the box's nearest point
};

// Spots for a w x h text around the point (px, py), nearest first: right of
// it, left of it, above and below it (beside pixels away), its four corners,
// then rings further out, every 22.5 degrees, until reach pixels away.
std::vector<LabelBox> spotsAround(double px, double py, double w, double h, double beside, double reach);

// Farther than this from its anchor a text needs a leader line.
inline constexpr double kLeaderBeyond = 9.0;

class LabelSpace {
public:
    LabelSpace(const LabelBox& frame, double gap);

    // What the texts must keep clear of; given before the first place().
    void addObstacle(const LabelBox& box);
    void addLine(const TraceLine& line);
    void addSegment(TracePixel a, TracePixel b);

    // Whether a text may stand at box (the rules above).
    bool fits(const LabelBox& box, bool overLines = false) const;
    // Places one text by the rules above and keeps its room.
    LabelPlace place(const LabelWish& wish);

private:
    struct Cells {
        int x0, y0, x1, y1;
    };
    Cells cellsOf(const LabelBox& box) const;
    bool onLine(const LabelBox& box) const;
    bool nearTaken(const LabelBox& box) const;
    bool crossesLeader(const LabelBox& box) const;
    bool leaderCrossesTaken(const TracePixel& from, const TracePixel& to) const;
    void take(const LabelBox& box, bool text);

    LabelBox frame_;
    double gap_;
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint8_t> lineCells_;  // small cells a line passes through
    mutable std::vector<int> sums_;         // of lineCells_ above and left of each corner
    mutable bool sumsReady_ = false;
    // The boxes taken (obstacles and placed texts), and for each coarse
    // bucket of the frame the boxes that reach into it (with the gap).
    std::vector<LabelBox> taken_;
    std::vector<bool> isText_;  // of each taken box: a placed text, not an obstacle
    int bucketColumns_ = 0, bucketRows_ = 0;
    std::vector<std::vector<int>> buckets_;
    std::vector<std::pair<TracePixel, TracePixel>> leaders_;
};

}  // namespace quobix::sparam
