#pragma once
// The pixels a wide solid line covers fully, kept column by column, and the
// parts of a polyline outside a band of rows. A trace at the noise floor
// zigzags up and down across most of the chart: each pixel in its solid
// middle is stroked many times over. Where every pixel a stretch of a piece
// would touch is already covered fully by the same opaque pen, stroking that
// stretch changes nothing, and filling those pixels once costs next to
// nothing, so a stroke need only go over the parts outside such a band:
//
//   FullyCoveredColumns covered(firstColumn, columnCount);
//   for each segment a-b of the line: covered.addSegment(a, b, width / 2);
//   const RowSpan band = covered.coveredInEvery(leftColumn, rightColumn);
//   PolylineParts parts;
//   KeepOutsideBand(piece, band.top + margin, band.bottom + 1 - margin, parts);
//
// A pixel (x, y) is the square from x to x + 1 and y to y + 1.
#include "sparam/calc/LinePieces.h"

#include <cstddef>
#include <span>
#include <vector>

namespace quobix::sparam {

// Rows top to bottom, both included; empty when top > bottom.
struct RowSpan {
    int top = 1;
    int bottom = 0;
    bool empty() const { return top > bottom; }
};

// For each column, one run of rows whose pixels lie wholly inside a segment
// stroked with a flat-ended pen of the given half width (a little inside,
// so that no rounding of the rasteriser leaves one of them partly covered).
// Where runs of a column neither meet nor overlap, the longer one is kept:
// every row the class reports is covered, not every covered row is reported.
class FullyCoveredColumns {
public:
    FullyCoveredColumns(int firstColumn, int columnCount);

    void addSegment(const LinePoint& a, const LinePoint& b, double halfWidth);

    // The rows covered in every column from left to right (empty when one
    // of them lies outside the columns kept or has no covered row).
    RowSpan coveredInEvery(int left, int right) const;

    int firstColumn() const { return first_; }
    int columnCount() const { return static_cast<int>(columns_.size()); }
    RowSpan column(int x) const;

private:
    int first_;
    std::vector<RowSpan> columns_;
};

// Polylines, one after the other: parts ends at each one's end.
struct PolylineParts {
    std::vector<LinePoint> points;
    std::vector<std::size_t> ends;
    void clear() {
        points.clear();
        ends.clear();
    }
};

// The parts of the polyline whose points lie at or above top or at or below
// bottom (y grows downwards), cut where it crosses those rows; the parts
// strictly between them are left out. Parts of a single point are dropped.
// Returns whether anything was left out (when not, parts is the whole line).
bool KeepOutsideBand(std::span<const LinePoint> polyline, double top, double bottom, PolylineParts& parts);

}  // namespace quobix::sparam
