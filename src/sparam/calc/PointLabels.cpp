#include "sparam/calc/PointLabels.h"

#include <algorithm>

namespace quobix::sparam {

std::vector<LabelBox> PointLabels::spots(double px, double py, double w, double h) {
    std::vector<LabelBox> s;
    s.reserve(24);
    for (double beside : {3.0, 6.0, 10.0}) {
        const double corner = beside * 0.7;
        s.insert(s.end(), {
                              {px - w / 2, py - beside - h, w, h},       // above
                              {px - w / 2, py + beside, w, h},           // below
                              {px + beside, py - h / 2, w, h},           // right
                              {px - beside - w, py - h / 2, w, h},       // left
                              {px + corner, py - corner - h, w, h},      // above right
                              {px - corner - w, py - corner - h, w, h},  // above left
                              {px + corner, py + corner, w, h},          // below right
                              {px - corner - w, py + corner, w, h},      // below left
                          });
    }
    return s;
}

bool PointLabels::mayFit(double px, double py, double w, double h) {
    constexpr double kInset = 1e-6;
    const std::pair<double, double> size{w, h};
    auto shape = std::find_if(shapes_.begin(), shapes_.end(), [&](const auto& s) { return s.first == size; });
    if (shape == shapes_.end()) {
        std::vector<LabelBox> boxes = spots(0.0, 0.0, w, h);
        for (LabelBox& b : boxes) b = {b.x + kInset, b.y + kInset, b.w - 2 * kInset, b.h - 2 * kInset};
        shapes_.emplace_back(size, std::move(boxes));
        shape = shapes_.end() - 1;
    }
    return std::any_of(shape->second.begin(), shape->second.end(),
                       [&](const LabelBox& b) { return space_.fits({px + b.x, py + b.y, b.w, b.h}); });
}

LabelPlace PointLabels::place(double px, double py, double w, double h) {
    LabelWish wish;
    wish.spots = spots(px, py, w, h);
    return space_.place(wish);
}

}  // namespace quobix::sparam
