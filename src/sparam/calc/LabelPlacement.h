#pragma once
// Where the charts put their texts so that every one stays readable: tick
// labels just outside a circle, kept inside the chart's frame and apart from
// each other, and point labels moved aside from anything drawn before them.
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

// Tick labels in order of importance: each is moved inside the frame, and a
// label that would then come within gap of one kept before it is left out.
// Gives, for each label, whether it is shown.
std::vector<bool> keepApart(std::vector<LabelBox>& labels, const LabelBox& frame, double gap);

// A label that wants to stand beside the point (px, py).
struct PointLabel {
    double px = 0.0;
    double py = 0.0;
    double w = 0.0;
    double h = 0.0;
};
struct PlacedLabel {
    LabelBox box;
    bool leader = false;  // moved away from its point: draw a line back to it
};

// Places the labels one after the other inside frame: each takes the first
// spot, from right beside its point outwards, that keeps gap pixels from the
// obstacles, from the labels placed before it and from the other labels'
// points. Where no spot is free the label stays right beside its point.
std::vector<PlacedLabel> placeLabels(const std::vector<PointLabel>& labels, const std::vector<LabelBox>& obstacles,
                                     const LabelBox& frame, double gap);

// A trace as drawn: its points in pixels, joined in order.
struct TracePixel {
    double x = 0.0;
    double y = 0.0;
};
using TraceLine = std::vector<TracePixel>;

// Whether the segment from a to b passes through the box.
bool crosses(const TracePixel& a, const TracePixel& b, const LabelBox& box);

// A w x h caption of the horizontal line at lineY inside plot: just above the
// line, else just below it, as far left as no trace crosses it; where every
// spot is crossed, the one the fewest trace segments cross.
LabelBox besideLine(double lineY, const LabelBox& plot, double w, double h, const std::vector<TraceLine>& traces);

}  // namespace quobix::sparam
