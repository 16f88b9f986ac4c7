#include "sparam/calc/LinePieces.h"

#include <cmath>

namespace quobix::sparam {

namespace {

double distance(const LinePoint& a, const LinePoint& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

std::vector<LinePiece> CutIntoPieces(std::span<const LinePoint> line, double maxLength, double overlap) {
    std::vector<LinePiece> pieces;
    const std::size_t n = line.size();
    if (n < 2) return pieces;
    LinePiece piece{line[0], 1, 1, 0.0};
    double lengthAtNext = distance(line[0], line[1]);  // along the line, to line[piece.next]
    std::size_t mustReach = 0;  // the piece goes at least to this point
    for (;;) {
        // The piece takes the segment into next, then whole segments while
        // it stays within maxLength; a piece after the first goes at least
        // one whole segment past the corner where the one before ended.
        std::size_t last = piece.next;
        double length = lengthAtNext - piece.startLength;
        double lengthAtLast = lengthAtNext;
        while (last + 1 < n) {
            const double segment = distance(line[last], line[last + 1]);
            if (last >= mustReach && length + segment > maxLength) break;
            length += segment;
            lengthAtLast += segment;
            ++last;
        }
        piece.last = last;
        pieces.push_back(piece);
        if (last + 1 >= n) break;
        // The next piece starts overlap before line[last], on the last segment
        // of non-zero length into it: starting on a repeated point would leave
        // the corner after it to no piece.
        std::size_t corner = last;
        while (corner > 1 && line[corner - 1].x == line[corner].x && line[corner - 1].y == line[corner].y) --corner;
        const LinePoint& from = line[corner - 1];
        const LinePoint& to = line[corner];
        const double segment = distance(from, to);
        LinePiece following;
        following.next = corner;
        if (segment > overlap) {
            const double t = (segment - overlap) / segment;
            following.start = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            following.startLength = lengthAtLast - overlap;
        } else {
            following.start = from;
            following.startLength = lengthAtLast - segment;
        }
        piece = following;
        lengthAtNext = lengthAtLast;  // the repeated points add no length
        mustReach = last + 1;
    }
    return pieces;
}

}  // namespace quobix::sparam
