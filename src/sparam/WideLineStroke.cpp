#include "sparam/WideLineStroke.h"

#include "sparam/calc/LinePieces.h"

#include <QPainter>
#include <QPen>

#include <vector>

namespace quobix::sparam {

namespace {

// The cost of filling a piece's outline grows faster than its length, so the
// pieces are short; where two pieces meet or cross, an antialiased edge pixel
// is shaded a little differently from one stroke, so they are no shorter than
// needed. At 256 pixels a smooth trace across a maximised chart is a handful
// of pieces, and the wide traces at the noise floor draw in about half the
// time that 1,024-pixel pieces take.
constexpr double kPieceLength = 256.0;
// How far a piece starts before the end of the one before it: wider than the
// blur of an antialiased edge, so that the flat ends where two pieces meet
// lie inside the other piece's stroke and leave no seam.
constexpr double kPieceOverlap = 1.0;

}  // namespace

bool StrokedThroughOutline(const QPen& pen) { return !pen.isCosmetic() && pen.widthF() > 1.0; }

void StrokePolylineInPieces(QPainter& painter, const QPointF* points, int count) {
    if (count < 2) return;
    std::vector<LinePoint> line(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) line[static_cast<std::size_t>(i)] = {points[i].x(), points[i].y()};
    const std::vector<LinePiece> pieces = CutIntoPieces(line, kPieceLength, kPieceOverlap);
    if (pieces.size() <= 1) {
        painter.drawPolyline(points, count);
        return;
    }
    const QPen pen = painter.pen();
    const bool dashed = pen.style() != Qt::SolidLine;
    // A dash offset counts in pen widths.
    const double width = pen.widthF();
    QPen piecePen = pen;
    std::vector<QPointF> piece;
    for (const LinePiece& p : pieces) {
        piece.clear();
        piece.emplace_back(p.start.x, p.start.y);
        piece.insert(piece.end(), points + p.next, points + p.last + 1);
        if (dashed) {
            piecePen.setDashOffset(pen.dashOffset() + p.startLength / width);
            painter.setPen(piecePen);
        }
        painter.drawPolyline(piece.data(), static_cast<int>(piece.size()));
    }
    painter.setPen(pen);
}

}  // namespace quobix::sparam
