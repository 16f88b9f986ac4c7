#include "sparam/WideLineStroke.h"

#include "sparam/calc/CoveredPixels.h"
#include "sparam/calc/LinePieces.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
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
// A line at least this many times longer than it is wide across the chart
// goes over its own pixels again and again (a trace at the noise floor);
// only there is the stretch it covers elsewhere worth looking for.
constexpr double kOverdrawnLength = 4.0;

// Whether the line runs up and down over itself: far longer than wide.
bool RunsOverItself(std::span<const LinePoint> line) {
    double length = 0.0, minX = line[0].x, maxX = line[0].x;
    for (std::size_t i = 1; i < line.size(); ++i) {
        length += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
        minX = std::min(minX, line[i].x);
        maxX = std::max(maxX, line[i].x);
    }
    return length >= kOverdrawnLength * (maxX - minX + 1.0);
}

// Whether stroking the painter's pen again over pixels it has already covered
// fully leaves them as they are: an opaque solid colour painted over itself on
// whole pixels, and joins that stay within half the width of their corner.
// The stretch left out is found from the pixels the stroke covers fully,
// which is all an antialiased stroke inks there; an aliased stroke inks every
// pixel whose centre it covers, and those it covers only in part would be
// left bare, so only an antialiased stroke may leave a stretch out.
bool OverdrawChangesNothing(QPainter& painter) {
    const QPen pen = painter.pen();
    return painter.testRenderHint(QPainter::Antialiasing) && painter.paintEngine() &&
           painter.paintEngine()->type() == QPaintEngine::Raster &&
           pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern && pen.color().alpha() == 255 &&
           pen.joinStyle() != Qt::MiterJoin && pen.joinStyle() != Qt::SvgMiterJoin &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0 &&
           painter.deviceTransform().type() <= QTransform::TxTranslate;
}

// Strokes the pieces of a solid line, leaving out of each piece the stretch
// whose every pixel the line covers fully elsewhere (calc/CoveredPixels.h);
// those pixels are filled with the pen's colour at the end, column by column.
// Pixels are the device's: the painter may be shifted by a fraction of one.
void StrokeLeavingOutCoveredPixels(QPainter& painter, std::span<const LinePoint> line,
                                   const std::vector<LinePiece>& pieces) {
    const QPen pen = painter.pen();
    const double halfWidth = pen.widthF() / 2;
    // A stretch left out reaches, with its caps and joins, at most this far
    // from its middle line: a square cap's corner, and the blur of its edge.
    const double reach = 1.5 * halfWidth + 1.0;
    const double shiftX = painter.deviceTransform().dx(), shiftY = painter.deviceTransform().dy();
    const QRect device(0, 0, painter.device()->width(), painter.device()->height());
    const QRect area = painter.hasClipping()
                           ? painter.clipBoundingRect().translated(shiftX, shiftY).toAlignedRect() & device
                           : device;
    FullyCoveredColumns covered(area.left(), area.width());
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        covered.addSegment({line[i].x + shiftX, line[i].y + shiftY}, {line[i + 1].x + shiftX, line[i + 1].y + shiftY},
                           halfWidth);
    std::vector<char> toFill(static_cast<std::size_t>(covered.columnCount()), 0);
    std::vector<LinePoint> piece;
    std::vector<QPointF> drawn;
    PolylineParts parts;
    QPainterPath path;
    for (const LinePiece& p : pieces) {
        piece.clear();
        piece.push_back(p.start);
        piece.insert(piece.end(), line.begin() + static_cast<std::ptrdiff_t>(p.next),
                     line.begin() + static_cast<std::ptrdiff_t>(p.last + 1));
        double minX = p.start.x, maxX = p.start.x;
        for (const LinePoint& q : piece) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
        }
        // The columns the piece may touch, and the rows covered in all of them.
        const double firstKept = covered.firstColumn(), endKept = firstKept + covered.columnCount();
        const int left = static_cast<int>(std::floor(std::clamp(minX + shiftX - reach, firstKept - 1, endKept)));
        const int right = static_cast<int>(std::floor(std::clamp(maxX + shiftX + reach, firstKept - 1, endKept)));
        const RowSpan band = covered.coveredInEvery(left, right);
        const double top = band.top + reach - shiftY, bottom = band.bottom + 1 - reach - shiftY;
        if (band.empty() || bottom - top <= 1.0 || !KeepOutsideBand(piece, top, bottom, parts)) {
            parts.clear();
            parts.points.swap(piece);
            parts.ends.push_back(parts.points.size());
        } else {
            for (int x = left; x <= right; ++x) toFill[static_cast<std::size_t>(x - covered.firstColumn())] = 1;
        }
        if (parts.ends.size() == 1) {
            drawn.clear();
            for (const LinePoint& q : parts.points) drawn.emplace_back(q.x, q.y);
            painter.drawPolyline(drawn.data(), static_cast<int>(drawn.size()));
        } else if (!parts.ends.empty()) {
            // The parts of a piece are stroked together, as the piece was.
            path.clear();
            std::size_t begin = 0;
            for (const std::size_t end : parts.ends) {
                path.moveTo(parts.points[begin].x, parts.points[begin].y);
                for (std::size_t i = begin + 1; i < end; ++i) path.lineTo(parts.points[i].x, parts.points[i].y);
                begin = end;
            }
            painter.strokePath(path, pen);
        }
    }
    for (int i = 0; i < covered.columnCount(); ++i) {
        const RowSpan rows = covered.column(covered.firstColumn() + i);
        if (!toFill[static_cast<std::size_t>(i)] || rows.empty()) continue;
        painter.fillRect(QRectF(covered.firstColumn() + i - shiftX, rows.top - shiftY, 1, rows.bottom - rows.top + 1),
                         pen.color());
    }
}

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
    if (RunsOverItself(line) && OverdrawChangesNothing(painter)) {
        StrokeLeavingOutCoveredPixels(painter, line, pieces);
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
