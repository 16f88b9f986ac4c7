#pragma once
// The geometry of the charts' texts: boxes, a tick label just outside a
// circle, a box moved into the frame, whether a drawn segment passes through a
// box, and the caption of a horizontal line placed clear of the traces. The
// one pass that places all of a chart's texts is LabelSpace.h.
// Plain geometry in pixels, y growing downwards.
#include <vector>

namespace quobix::sparam {

struct LabelBox {
    double x = 0.0;  // top left
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    // Whether the two boxes come closer than gap (touching counts).
    bool near(const LabelBox& o, double gap) const {
        return x < o.right() + gap && o.x < right() + gap && y < o.bottom() + gap && o.y < bottom() + gap;
    }
    bool inside(const LabelBox& frame) const {
        return x >= frame.x && y >= frame.y && right() <= frame.right() && bottom() <= frame.bottom();
    }
};

// A w x h label on the ray from the centre (cx, cy) in direction (dx, dy),
// its nearest side gap pixels outside the circle of the given radius.
LabelBox outsideCircle(double cx, double cy, double radius, double dx, double dy, double w, double h, double gap);

// The box moved (not resized) the least distance that puts it inside frame;
// a box larger than the frame keeps its top left corner on the frame's.
LabelBox keptInside(const LabelBox& box, const LabelBox& frame);

// A trace as drawn: its points in pixels, joined in order.
struct TracePixel {
    double x = 0.0;
    double y = 0.0;
};
using TraceLine = std::vector<TracePixel>;

// Cuts the segment a-b to its part inside box (Liang-Barsky); false, and a
// and b untouched, when no part of it is inside.
bool clipTo(TracePixel& a, TracePixel& b, const LabelBox& box);

// Whether the segment from a to b passes through the box.
bool crosses(const TracePixel& a, const TracePixel& b, const LabelBox& box);

// A w x h caption of the horizontal line at lineY inside plot: just above the
// line, else just below it, as far left as no trace crosses it; where every
// spot is crossed, the one the fewest trace segments cross.
LabelBox besideLine(double lineY, const LabelBox& plot, double w, double h, const std::vector<TraceLine>& traces);

}  // namespace quobix::sparam
