#include "sparam/calc/LabelPlacement.h"

#include <algorithm>
#include <cmath>

namespace quobix::sparam {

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

bool clipTo(TracePixel& a, TracePixel& b, const LabelBox& box) {
    // The part of the segment within each pair of the box's edges.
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
    const TracePixel start{a.x + from * dx, a.y + from * dy};
    b = {a.x + to * dx, a.y + to * dy};
    a = start;
    return true;
}

bool crosses(const TracePixel& a, const TracePixel& b, const LabelBox& box) {
    TracePixel from = a, to = b;
    return clipTo(from, to, box);
}

LabelBox besideLine(double lineY, const LabelBox& plot, double w, double h, const std::vector<TraceLine>& traces) {
    constexpr double kInset = 4.0;
    const double step = std::max(4.0, w / 8);
    const double left = plot.x + kInset;
    // The spots of one row start at left + i * step; a segment is filed under
    // every column of that width its x range reaches, so a spot asks only the
    // segments of the columns it covers.
    const int columns = std::max(1, static_cast<int>(std::ceil((plot.w + w) / step)) + 2);
    auto column = [&](double x) { return std::clamp(static_cast<int>(std::floor((x - left) / step)), 0, columns - 1); };
    std::vector<std::pair<TracePixel, TracePixel>> segments;
    std::vector<std::vector<int>> filed(static_cast<std::size_t>(columns));
    std::vector<int> seen;
    int spotId = 0;
    LabelBox best{left, lineY - 1 - h, w, h};
    int fewest = -1;
    for (double y : {lineY - 1 - h, lineY + 2}) {
        if (y < plot.y || y + h > plot.bottom()) continue;
        // The segments that reach the row's band (the spot padded by a pixel).
        segments.clear();
        for (auto& f : filed) f.clear();
        for (const TraceLine& t : traces)
            for (std::size_t i = 1; i < t.size(); ++i) {
                const TracePixel& a = t[i - 1];
                const TracePixel& b = t[i];
                if (std::max(a.y, b.y) < y - 1 || std::min(a.y, b.y) > y + h + 1) continue;
                const int index = static_cast<int>(segments.size());
                segments.push_back({a, b});
                for (int c = column(std::min(a.x, b.x) - 1); c <= column(std::max(a.x, b.x) + 1); ++c)
                    filed[static_cast<std::size_t>(c)].push_back(index);
            }
        seen.assign(segments.size(), -1);
        for (double x = left; x + w <= plot.right() - kInset || x == left; x += step) {
            const LabelBox spot{x, y, w, h};
            const LabelBox padded{spot.x - 1, spot.y - 1, spot.w + 2, spot.h + 2};
            ++spotId;
            int n = 0;
            for (int c = column(padded.x); c <= column(padded.right()); ++c)
                for (int index : filed[static_cast<std::size_t>(c)]) {
                    if (seen[static_cast<std::size_t>(index)] == spotId) continue;
                    seen[static_cast<std::size_t>(index)] = spotId;
                    const auto& [a, b] = segments[static_cast<std::size_t>(index)];
                    if (crosses(a, b, padded)) ++n;
                }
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
