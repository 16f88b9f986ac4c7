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
// spot is never taken on a line, and may be refused just beside one. A line
// is walked in steps of half a cell, and each step crosses the cells of its
// own bounding box. A long segment (a noisy trace criss-crossing the chart is
// made of thousands) is not walked when it is added: a cell of every few of
// its steps is marked, it is filed under the coarse buckets it reaches, and a
// spot the marked cells leave open asks only the segments of its own buckets
// which of their steps reach its rows; a bucket asked over and over has its
// segments walked in its rows once. The work follows the spots asked, not
// the length of the lines, and the cells crossed are those of the walk.
#include "sparam/calc/LabelPlacement.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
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
    // Every segment of every line, as addLine of each in turn would.
    void addLines(const std::vector<TraceLine>& lines);

    // Whether a text may stand at box (the rules above).
    bool fits(const LabelBox& box, bool overLines = false) const;
    // Places one text by the rules above and keeps its room.
    LabelPlace place(const LabelWish& wish);

    const LabelBox& frame() const { return frame_; }
    // Whether box lies on a cell already marked as crossed by a line: such a
    // spot is on a line. A no leaves the answer to fits (a long segment may
    // still cross it). After settleLines(), called once after the last line,
    // it may be asked on several threads at once.
    void settleLines() const;
    bool onMarkedCell(const LabelBox& box) const;

private:
    struct Cells {
        int x0, y0, x1, y1;
    };
    // A segment too long to walk when added: its ends (inside the frame)
    // and the number of its half-cell steps.
    struct LongSegment {
        TracePixel a, b;
        int steps = 1;
    };
    Cells cellsOf(const LabelBox& box) const;
    bool walk(TracePixel a, TracePixel b, std::uint8_t* cells, LongSegment& s) const;
    Cells stepCells(const LongSegment& s, int step) const;  // of step 1..steps
    bool crossesCells(const LongSegment& s, const Cells& c) const;
    bool walkCrossesCells(const LongSegment& s, const Cells& c) const;
    std::pair<int, int> stepsReaching(const LongSegment& s, int top, int bottom) const;
    void walkBucket(int bucket) const;
    void fileLong(const TracePixel& a, const TracePixel& b, int steps);
    void fileUnder(std::size_t bucket, int index);
    void markSamples(const LongSegment& s, std::uint8_t* cells) const;
    // The buckets it is filed under, of the bucket rows rowFrom to rowTo - 1.
    void bucketsOf(const LongSegment& s, std::vector<std::size_t>& buckets, int rowFrom = 0,
                   int rowTo = std::numeric_limits<int>::max()) const;
    std::uint64_t lineMask(int bucket) const;
    bool onLine(const LabelBox& box) const;
    bool nearTaken(const LabelBox& box) const;
    bool crossesLeader(const LabelBox& box) const;
    bool leaderCrossesTaken(const TracePixel& from, const TracePixel& to) const;
    void take(const LabelBox& box, bool text);

    LabelBox frame_;
    double gap_;
    int columns_ = 0, rows_ = 0;
    mutable std::vector<std::uint8_t> lineCells_;  // small cells a line passes through
    mutable std::vector<int> sums_;         // of lineCells_ above and left of each corner (the marks
                                            // of a bucket walked later are read from the cells)
    mutable bool sumsReady_ = false;
    std::vector<LongSegment> long_;
    std::vector<std::size_t> filing_;  // the buckets of the segment being filed
    int lineBucketColumns_ = 0, lineBucketRows_ = 0;
    std::vector<std::vector<int>> lineBuckets_;  // of each coarse bucket: the long segments reaching it
    mutable std::vector<std::uint64_t> lineMasks_;  // of each bucket: the blocks its segments may reach
    mutable std::vector<std::uint8_t> lineMaskReady_;
    mutable std::vector<std::uint8_t> bucketWalked_;  // of each bucket: its rows' cells all marked
    mutable std::vector<std::size_t> bucketAsked_;    // of each bucket: how often a segment was asked
    // The boxes taken (obstacles and placed texts), and for each coarse
    // bucket of the frame the boxes that reach into it (with the gap).
    std::vector<LabelBox> taken_;
    std::vector<bool> isText_;  // of each taken box: a placed text, not an obstacle
    int bucketColumns_ = 0, bucketRows_ = 0;
    std::vector<std::vector<int>> buckets_;
    std::vector<std::pair<TracePixel, TracePixel>> leaders_;
};

}  // namespace quobix::sparam
