#include "sparam/calc/PointLabels.h"

#include <algorithm>
#include <cmath>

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

namespace {

constexpr double kInset = 1e-6;  // drawn in so that rounding never widens a spot
constexpr double kNear = 1.0;    // how far a point may be from one found without room

}  // namespace

bool PointLabels::Blocked::near(double px, double py, double w, double h) const {
    return set && std::fabs(px - x) <= kNear && std::fabs(py - y) <= kNear && w >= this->w && h >= this->h;
}

bool PointLabels::anyFits(double px, double py, const std::vector<LabelBox>& shape, double drawnIn) const {
    return std::any_of(shape.begin(), shape.end(), [&](const LabelBox& b) {
        return space_.fits({px + b.x + drawnIn, py + b.y + drawnIn, b.w - 2 * drawnIn, b.h - 2 * drawnIn});
    });
}

bool PointLabels::mayFit(double px, double py, double w, double h) {
    if (blocked_.near(px, py, w, h)) return false;
    const std::pair<double, double> size{w, h};
    auto shape = std::find_if(shapes_.begin(), shapes_.end(), [&](const auto& s) { return s.first == size; });
    if (shape == shapes_.end()) {
        shapes_.emplace_back(size, spots(0.0, 0.0, w, h));
        shape = shapes_.end() - 1;
    }
    if (!anyFits(px, py, shape->second, kNear + kInset)) {
        blocked_ = {true, px, py, w, h};
        return false;
    }
    return anyFits(px, py, shape->second, kInset);
}

LabelPlace PointLabels::place(double px, double py, double w, double h) {
    if (refused_.near(px, py, w, h)) return {};
    LabelWish wish;
    wish.spots = spots(px, py, w, h);
    const LabelPlace placed = space_.place(wish);
    if (!placed.shown && !anyFits(0.0, 0.0, wish.spots, kNear + kInset)) refused_ = {true, px, py, w, h};
    return placed;
}

}  // namespace quobix::sparam
