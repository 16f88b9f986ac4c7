#include "sparam/calc/PointLabels.h"

#include "sparam/calc/ParallelChunks.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace quobix::sparam {

std::vector<LabelBox> PointLabels::spots(double px, double py, double w, double h) {
    std::array<LabelBox, kSpots> s;
    spotsInto(px, py, w, h, s);
    return {s.begin(), s.end()};
}

void PointLabels::spotsInto(double px, double py, double w, double h, std::array<LabelBox, kSpots>& s) {
    std::size_t i = 0;
    for (double beside : {3.0, 6.0, 10.0}) {
        const double corner = beside * 0.7;
        s[i++] = {px - w / 2, py - beside - h, w, h};       // above
        s[i++] = {px - w / 2, py + beside, w, h};           // below
        s[i++] = {px + beside, py - h / 2, w, h};           // right
        s[i++] = {px - beside - w, py - h / 2, w, h};       // left
        s[i++] = {px + corner, py - corner - h, w, h};      // above right
        s[i++] = {px - corner - w, py - corner - h, w, h};  // above left
        s[i++] = {px + corner, py + corner, w, h};          // below right
        s[i++] = {px - corner - w, py + corner, w, h};      // below left
    }
}

namespace {

constexpr double kInset = 1e-6;  // drawn in so that rounding never widens a spot
constexpr double kNear = 1.0;    // how far a point may be from one found without room
constexpr std::size_t kParallelPoints = 20000;  // fewer points are looked at on one thread

}  // namespace

bool PointLabels::Blocked::near(double px, double py, double w, double h) const {
    return set && std::fabs(px - x) <= kNear && std::fabs(py - y) <= kNear && w >= this->w && h >= this->h;
}

bool PointLabels::anyFits(double px, double py, const std::vector<LabelBox>& shape, double drawnIn,
                          std::uint32_t asked) const {
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (i < 32 && !(asked >> i & 1u)) continue;
        const LabelBox& b = shape[i];
        if (space_.fits({px + b.x + drawnIn, py + b.y + drawnIn, b.w - 2 * drawnIn, b.h - 2 * drawnIn})) return true;
    }
    return false;
}

bool PointLabels::mayFit(double px, double py, double w, double h) { return mayFit(px, py, w, h, Room{kAllSpots, kAllSpots}); }

bool PointLabels::mayFit(double px, double py, double w, double h, const Room& room) {
    if (blocked_.near(px, py, w, h)) return false;
    const std::pair<double, double> size{w, h};
    auto shape = std::find_if(shapes_.begin(), shapes_.end(), [&](const auto& s) { return s.first == size; });
    if (shape == shapes_.end()) {
        shapes_.emplace_back(size, spots(0.0, 0.0, w, h));
        shape = shapes_.end() - 1;
    }
    if (!anyFits(px, py, shape->second, kNear + kInset, room.near)) {
        blocked_ = {true, px, py, w, h};
        return false;
    }
    return anyFits(px, py, shape->second, kInset, room.inset);
}

std::vector<PointLabels::Room> PointLabels::roomBesideLines(const LabelSpace& space, const std::vector<Candidate>& points) {
    std::vector<Room> room(points.size());
    space.settleLines();
    const int threads = points.size() < kParallelPoints
                            ? 1
                            : static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    const int chunks = threads == 1 ? 1 : threads * 4;
    RunChunks(
        chunks, threads,
        [&](int chunk) {
            // The spots about (0, 0) of the last size asked: a trace's
            // labels mostly share a few narrowest widths.
            std::pair<double, double> size{-1.0, -1.0};
            std::array<LabelBox, kSpots> shape;
            const std::size_t from = points.size() * static_cast<std::size_t>(chunk) / chunks;
            const std::size_t to = points.size() * static_cast<std::size_t>(chunk + 1) / chunks;
            for (std::size_t i = from; i < to; ++i) {
                const Candidate& p = points[i];
                // A point a pixel or less from the one before is mostly
                // passed at once by mayFit: all its spots are left to it.
                if (i > from && std::fabs(p.x - points[i - 1].x) <= kNear && std::fabs(p.y - points[i - 1].y) <= kNear) {
                    room[i] = {kAllSpots, kAllSpots};
                    continue;
                }
                if (size != std::pair{p.w, p.h}) {
                    size = {p.w, p.h};
                    spotsInto(0.0, 0.0, p.w, p.h, shape);
                }
                // The boxes mayFit asks, each as fits would see it.
                auto offLines = [&](const LabelBox& b, double drawnIn) {
                    const LabelBox box{p.x + b.x + drawnIn, p.y + b.y + drawnIn, b.w - 2 * drawnIn, b.h - 2 * drawnIn};
                    return box.inside(space.frame()) && !space.onMarkedCell(box);
                };
                Room& r = room[i];
                for (std::size_t k = 0; k < kSpots; ++k) {
                    r.near |= offLines(shape[k], kNear + kInset) ? 1u << k : 0u;
                    r.inset |= offLines(shape[k], kInset) ? 1u << k : 0u;
                }
            }
        },
        [] {}, [](int) {});
    return room;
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
