#include "sparam/calc/LabelPlacement.h"

#include <algorithm>
#include <cmath>

namespace quobix::sparam {

namespace {

constexpr double kBeside = 6.0;  // from a point to its label: clear of the point's marker
constexpr double kMarker = 5.0;  // half the size of a point's marker

LabelBox markerAt(double px, double py) { return {px - kMarker, py - kMarker, 2 * kMarker, 2 * kMarker}; }

double distanceTo(const LabelBox& b, double px, double py) {
    const double dx = std::max({b.x - px, 0.0, px - b.right()});
    const double dy = std::max({b.y - py, 0.0, py - b.bottom()});
    return std::hypot(dx, dy);
}

// The spots a label may take around its point, nearest first: right, left,
// above and below it, then right and left of it further up and down.
std::vector<LabelBox> spotsAround(const PointLabel& l, const LabelBox& frame) {
    const double right = l.px + kBeside, left = l.px - kBeside - l.w;
    const double middle = l.py - l.h / 2;
    std::vector<LabelBox> spots = {{right, middle, l.w, l.h},
                                   {left, middle, l.w, l.h},
                                   {l.px - l.w / 2, l.py - kBeside - l.h, l.w, l.h},
                                   {l.px - l.w / 2, l.py + kBeside, l.w, l.h}};
    const double step = std::max(1.0, l.h * 0.75);
    for (double shift = step; shift <= frame.h; shift += step)
        for (double x : {right, left})
            for (double sign : {-1.0, 1.0}) spots.push_back({x, middle + sign * shift, l.w, l.h});
    return spots;
}

}  // namespace

LabelBox outsideCircle(double cx, double cy, double radius, double dx, double dy, double w, double h, double gap) {
    const double len = std::hypot(dx, dy);
    const double ux = len > 0 ? dx / len : 1.0, uy = len > 0 ? dy / len : 0.0;
    // How far the box reaches back towards the centre from its own centre:
    // beyond that the whole box lies past the tangent at radius + gap.
    const double reach = std::fabs(ux) * w / 2 + std::fabs(uy) * h / 2;
    const double d = radius + gap + reach;
    return {cx + ux * d - w / 2, cy + uy * d - h / 2, w, h};
}

LabelBox keptInside(const LabelBox& box, const LabelBox& frame) {
    LabelBox b = box;
    b.x = std::max(frame.x, std::min(b.x, frame.right() - b.w));
    b.y = std::max(frame.y, std::min(b.y, frame.bottom() - b.h));
    return b;
}

std::vector<bool> keepApart(std::vector<LabelBox>& labels, const LabelBox& frame, double gap) {
    std::vector<bool> shown(labels.size(), false);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i] = keptInside(labels[i], frame);
        bool clear = labels[i].inside(frame);
        for (std::size_t j = 0; j < i && clear; ++j)
            if (shown[j] && labels[i].near(labels[j], gap)) clear = false;
        shown[i] = clear;
    }
    return shown;
}

std::vector<PlacedLabel> placeLabels(const std::vector<PointLabel>& labels, const std::vector<LabelBox>& obstacles,
                                     const LabelBox& frame, double gap) {
    std::vector<LabelBox> taken = obstacles;
    for (const PointLabel& l : labels) taken.push_back(markerAt(l.px, l.py));
    std::vector<PlacedLabel> placed;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const PointLabel& l = labels[i];
        // Markers on the label's own spot (its own among them) stand behind
        // the label's point; the label only has to clear the others.
        const LabelBox own = markerAt(l.px, l.py);
        auto free = [&](const LabelBox& s) {
            for (std::size_t t = 0; t < taken.size(); ++t) {
                const bool sharedSpot =
                    t >= obstacles.size() && t < obstacles.size() + labels.size() && taken[t].near(own, 0);
                if (!sharedSpot && s.near(taken[t], gap)) return false;
            }
            return true;
        };
        const std::vector<LabelBox> spots = spotsAround(l, frame);
        const LabelBox* chosen = nullptr;
        for (const LabelBox& s : spots) {
            if (s.inside(frame) && free(s)) {
                chosen = &s;
                break;
            }
        }
        PlacedLabel p;
        p.box = chosen ? *chosen : keptInside(spots.front(), frame);
        p.leader = distanceTo(p.box, l.px, l.py) > kBeside + 2;
        taken.push_back(p.box);
        placed.push_back(p);
    }
    return placed;
}

bool crosses(const TracePixel& a, const TracePixel& b, const LabelBox& box) {
    // The part of the segment within each pair of the box's edges (Liang-Barsky).
    double from = 0.0, to = 1.0;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - box.x, box.right() - a.x, a.y - box.y, box.bottom() - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
        if (from > to) return false;
    }
    return true;
}

LabelBox besideLine(double lineY, const LabelBox& plot, double w, double h, const std::vector<TraceLine>& traces) {
    constexpr double kInset = 4.0;
    auto crossings = [&](const LabelBox& spot) {
        const LabelBox padded{spot.x - 1, spot.y - 1, spot.w + 2, spot.h + 2};
        int n = 0;
        for (const TraceLine& t : traces)
            for (std::size_t i = 1; i < t.size(); ++i)
                if (crosses(t[i - 1], t[i], padded)) ++n;
        return n;
    };
    const double step = std::max(4.0, w / 8);
    LabelBox best{plot.x + kInset, lineY - 1 - h, w, h};
    int fewest = -1;
    for (double y : {lineY - 1 - h, lineY + 2}) {
        if (y < plot.y || y + h > plot.bottom()) continue;
        for (double x = plot.x + kInset; x + w <= plot.right() - kInset || x == plot.x + kInset; x += step) {
            const LabelBox spot{x, y, w, h};
            const int n = crossings(spot);
            if (n == 0) return spot;
            if (fewest < 0 || n < fewest) {
                fewest = n;
                best = spot;
            }
        }
    }
    return best;
}

}  // namespace quobix::sparam
