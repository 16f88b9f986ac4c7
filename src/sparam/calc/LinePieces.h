#pragma once
// A wide line cut into pieces of bounded length, so that stroking it costs
// what its length costs. Stroking a wide pen turns the whole line into one
// outline and fills it; on a line that zigzags across itself (a trace at the
// noise floor) that outline crosses itself everywhere and filling it costs
// far more than its length. Each piece is stroked on its own; together they
// show the line as one stroke would:
//   - each piece after the first starts a little before the point where the
//     one before it ended, on the segment into that point (the last one of
//     non-zero length, past any repeats of the point), so every corner lies inside
//     one piece (its join is drawn) and the pieces overlap where they meet
//     (no seam between two flat ends);
//   - each piece knows how far along the line it starts, so a dash pattern
//     goes on where the piece before left it.
//
//   const auto pieces = CutIntoPieces(points, 1024.0, 1.0);
//   for (const LinePiece& p : pieces)
//       draw the polyline p.start, points[p.next] ... points[p.last],
//       its dash pattern shifted by p.startLength
#include <cstddef>
#include <span>
#include <vector>

namespace quobix::sparam {

struct LinePoint {
    double x = 0.0;
    double y = 0.0;
};

struct LinePiece {
    LinePoint start;           // the piece's first point: a point of the line or one on a segment
    std::size_t next = 0;      // index of the line's point that follows start
    std::size_t last = 0;      // index of the piece's last point (next <= last)
    double startLength = 0.0;  // the line's length from its first point to start
};

// The pieces of a line of finite points, each at most maxLength long unless
// it must be longer to go one whole segment past the corner where the one
// before ended (so that corner is drawn); overlap is how far a piece starts
// before the end of the one before it (at most the length of that last
// segment of non-zero length). A line of fewer than two points has no pieces.
std::vector<LinePiece> CutIntoPieces(std::span<const LinePoint> line, double maxLength, double overlap);

}  // namespace quobix::sparam
