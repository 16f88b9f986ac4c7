#pragma once
// Strokes a trace's line with a wide pen in pieces of bounded length
// (calc/LinePieces.h), so that a line zigzagging across itself costs what its
// length costs; the pieces show the line as one stroke of the same pen would.
// A solid opaque line that runs up and down over itself (a trace at the noise
// floor) leaves out of each piece the stretch whose pixels it covers fully
// elsewhere, and fills those pixels once (calc/CoveredPixels.h): painting an
// opaque colour over itself changes nothing, so the picture is the same.
#include <QPointF>

class QPainter;
class QPen;

namespace quobix::sparam {

// Whether a pen is stroked through an outline (and so is worth cutting):
// wider than one pixel and not cosmetic. Thinner pens are drawn directly.
bool StrokedThroughOutline(const QPen& pen);

// Draws the polyline of count finite points with the painter's pen, in pieces.
void StrokePolylineInPieces(QPainter& painter, const QPointF* points, int count);

}  // namespace quobix::sparam
