#include "sparam/calc/LabelSpace.h"

#include "core/MathFunctions.h"

#include <algorithm>
#include <cmath>

namespace quobix::sparam {

namespace {

constexpr double kCell = 1.0;     // side of a line cell, pixels
constexpr double kBucket = 32.0;  // side of a bucket of taken boxes, pixels

bool finite(const TracePixel& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// The point of box nearest to p.
TracePixel nearestOf(const LabelBox& box, const TracePixel& p) {
    return {std::clamp(p.x, box.x, box.right()), std::clamp(p.y, box.y, box.bottom())};
}

}  // namespace

std::vector<LabelBox> spotsAround(double px, double py, double w, double h, double beside, double reach) {
    const double corner = beside * 0.7;
    std::vector<LabelBox> spots = {
        {px + beside, py - h / 2, w, h},                // right
        {px - beside - w, py - h / 2, w, h},            // left
        {px - w / 2, py - beside - h, w, h},            // above
        {px - w / 2, py + beside, w, h},                // below
        {px + corner, py - corner - h, w, h},           // above right
        {px - corner - w, py - corner - h, w, h},       // above left
        {px + corner, py + corner, w, h},               // below right
        {px - corner - w, py + corner, w, h},           // below left
    };
    const double step = std::max(4.0, h * 0.75);
    for (double d = beside + step; d <= reach; d += step)
        for (int i = 0; i < 16; ++i) {
            const double a = i * Pi / 8;
            const double ux = std::cos(a), uy = -std::sin(a);
            // The box's nearest side d pixels from the point.
            const double out = d + std::fabs(ux) * w / 2 + std::fabs(uy) * h / 2;
            spots.push_back({px + ux * out - w / 2, py + uy * out - h / 2, w, h});
        }
    return spots;
}

LabelSpace::LabelSpace(const LabelBox& frame, double gap) : frame_(frame), gap_(gap) {
    columns_ = std::max(1, static_cast<int>(std::ceil(frame.w / kCell)) + 1);
    rows_ = std::max(1, static_cast<int>(std::ceil(frame.h / kCell)) + 1);
    lineCells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
    bucketColumns_ = std::max(1, static_cast<int>(std::ceil(frame.w / kBucket)) + 1);
    bucketRows_ = std::max(1, static_cast<int>(std::ceil(frame.h / kBucket)) + 1);
    buckets_.assign(static_cast<std::size_t>(bucketColumns_) * static_cast<std::size_t>(bucketRows_), {});
}

LabelSpace::Cells LabelSpace::cellsOf(const LabelBox& box) const {
    auto cell = [](double v, int count) {
        return std::clamp(static_cast<int>(std::floor(v / kCell)), 0, count - 1);
    };
    return {cell(box.x - frame_.x, columns_), cell(box.y - frame_.y, rows_), cell(box.right() - frame_.x, columns_),
            cell(box.bottom() - frame_.y, rows_)};
}

void LabelSpace::addObstacle(const LabelBox& box) { take(box, false); }

void LabelSpace::addLine(const TraceLine& line) {
    for (std::size_t i = 1; i < line.size(); ++i) addSegment(line[i - 1], line[i]);
}

// Marks every cell the segment passes through: it is walked in steps of half
// a cell, and each step marks the cells of its own bounding box.
void LabelSpace::addSegment(TracePixel a, TracePixel b) {
    sumsReady_ = false;
    // A trace of many points is mostly steps shorter than a cell: their few
    // cells are marked at once.
    const double ax = a.x - frame_.x, ay = a.y - frame_.y, bx = b.x - frame_.x, by = b.y - frame_.y;
    if (std::fabs(bx - ax) <= kCell && std::fabs(by - ay) <= kCell && ax >= 0 && ay >= 0 && bx >= 0 && by >= 0 &&
        ax < (columns_ - 1) * kCell && bx < (columns_ - 1) * kCell && ay < (rows_ - 1) * kCell &&
        by < (rows_ - 1) * kCell) {
        const int x0 = static_cast<int>(std::min(ax, bx) / kCell), x1 = static_cast<int>(std::max(ax, bx) / kCell);
        const int y0 = static_cast<int>(std::min(ay, by) / kCell), y1 = static_cast<int>(std::max(ay, by) / kCell);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) lineCells_[static_cast<std::size_t>(y) * columns_ + x] = 1;
        return;
    }
    if (!finite(a) || !finite(b)) return;
    const LabelBox within{frame_.x - kCell, frame_.y - kCell, frame_.w + 2 * kCell, frame_.h + 2 * kCell};
    if (!clipTo(a, b, within)) return;
    const double length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (kCell / 2))));
    TracePixel from = a;
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const TracePixel to{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        const Cells c = cellsOf({std::min(from.x, to.x), std::min(from.y, to.y), std::fabs(to.x - from.x),
                                 std::fabs(to.y - from.y)});
        for (int y = c.y0; y <= c.y1; ++y)
            for (int x = c.x0; x <= c.x1; ++x) lineCells_[static_cast<std::size_t>(y) * columns_ + x] = 1;
        from = to;
    }
}

// Counted over the box's cells from the running sums of the marked cells,
// made once after the last line.
bool LabelSpace::onLine(const LabelBox& box) const {
    const std::size_t stride = static_cast<std::size_t>(columns_) + 1;
    if (!sumsReady_) {
        sums_.assign(stride * (static_cast<std::size_t>(rows_) + 1), 0);
        for (int y = 0; y < rows_; ++y) {
            int row = 0;
            for (int x = 0; x < columns_; ++x) {
                row += lineCells_[static_cast<std::size_t>(y) * columns_ + x];
                sums_[(y + 1) * stride + x + 1] = sums_[y * stride + x + 1] + row;
            }
        }
        sumsReady_ = true;
    }
    const Cells c = cellsOf(box);
    const std::size_t x0 = c.x0, x1 = c.x1 + 1, y0 = c.y0, y1 = c.y1 + 1;
    return sums_[y1 * stride + x1] - sums_[y0 * stride + x1] - sums_[y1 * stride + x0] + sums_[y0 * stride + x0] > 0;
}

void LabelSpace::take(const LabelBox& box, bool text) {
    const int index = static_cast<int>(taken_.size());
    taken_.push_back(box);
    isText_.push_back(text);
    auto bucket = [](double v, int count) {
        return std::clamp(static_cast<int>(std::floor(v / kBucket)), 0, count - 1);
    };
    const int x0 = bucket(box.x - gap_ - frame_.x, bucketColumns_), x1 = bucket(box.right() + gap_ - frame_.x, bucketColumns_);
    const int y0 = bucket(box.y - gap_ - frame_.y, bucketRows_), y1 = bucket(box.bottom() + gap_ - frame_.y, bucketRows_);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) buckets_[static_cast<std::size_t>(y) * bucketColumns_ + x].push_back(index);
}

bool LabelSpace::nearTaken(const LabelBox& box) const {
    auto bucket = [](double v, int count) {
        return std::clamp(static_cast<int>(std::floor(v / kBucket)), 0, count - 1);
    };
    const int x0 = bucket(box.x - frame_.x, bucketColumns_), x1 = bucket(box.right() - frame_.x, bucketColumns_);
    const int y0 = bucket(box.y - frame_.y, bucketRows_), y1 = bucket(box.bottom() - frame_.y, bucketRows_);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            for (int i : buckets_[static_cast<std::size_t>(y) * bucketColumns_ + x])
                if (box.near(taken_[static_cast<std::size_t>(i)], gap_)) return true;
    return false;
}

bool LabelSpace::crossesLeader(const LabelBox& box) const {
    for (const auto& [from, to] : leaders_)
        if (crosses(from, to, box)) return true;
    return false;
}

bool LabelSpace::leaderCrossesTaken(const TracePixel& from, const TracePixel& to) const {
    for (std::size_t i = 0; i < taken_.size(); ++i)
        if (isText_[i] && crosses(from, to, taken_[i])) return true;
    return false;
}

// The cheap tests first: a spot on a line is refused by four look-ups.
bool LabelSpace::fits(const LabelBox& box, bool overLines) const {
    return box.inside(frame_) && (overLines || !onLine(box)) && !nearTaken(box) && !crossesLeader(box);
}

LabelPlace LabelSpace::place(const LabelWish& wish) {
    auto needsLeader = [&](const LabelBox& box) {
        if (!wish.anchored) return false;
        const TracePixel n = nearestOf(box, wish.anchor);
        return std::hypot(n.x - wish.anchor.x, n.y - wish.anchor.y) > kLeaderBeyond;
    };
    auto keep = [&](const LabelBox& box, bool leader) {
        take(box, true);
        if (leader) leaders_.push_back({wish.anchor, nearestOf(box, wish.anchor)});
        return LabelPlace{true, box, leader};
    };
    for (const LabelBox& spot : wish.spots) {
        if (!fits(spot, wish.overLines)) continue;
        const bool leader = needsLeader(spot);
        if (leader && leaderCrossesTaken(wish.anchor, nearestOf(spot, wish.anchor))) continue;
        return keep(spot, leader);
    }
    if (wish.required)
        for (const LabelBox& spot : wish.spots) {
            const LabelBox inside = keptInside(spot, frame_);
            if (inside.inside(frame_) && !nearTaken(inside)) return keep(inside, needsLeader(inside));
        }
    return {};
}

}  // namespace quobix::sparam
