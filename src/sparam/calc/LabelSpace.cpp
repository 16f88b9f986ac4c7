#include "sparam/calc/LabelSpace.h"

#include "core/MathFunctions.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace quobix::sparam {

namespace {

constexpr double kCell = 1.0;     // side of a line cell, pixels
constexpr double kBucket = 32.0;  // side of a bucket of taken boxes, pixels
constexpr int kLineBucket = 32;   // side of a bucket of long segments, cells (8 blocks)
constexpr int kWalkedSteps = 32;  // a segment of more steps is filed, not walked
constexpr int kSampledSteps = 32;  // of a filed segment, a cell of every so many steps is marked

bool finite(const TracePixel& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Marks a cell as crossed. The threads of addLines mark the same cells, each
// only ever setting them, so the store is atomic (on common machines a plain
// byte store all the same).
void mark(std::uint8_t* cells, std::size_t i) { std::atomic_ref<std::uint8_t>(cells[i]).store(1, std::memory_order_relaxed); }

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
    lineBucketColumns_ = (columns_ + kLineBucket - 1) / kLineBucket;
    lineBucketRows_ = (rows_ + kLineBucket - 1) / kLineBucket;
    lineBuckets_.assign(static_cast<std::size_t>(lineBucketColumns_) * static_cast<std::size_t>(lineBucketRows_), {});
    lineMasks_.assign(lineBuckets_.size(), 0);
    lineMaskReady_.assign(lineBuckets_.size(), 0);
    bucketWalked_.assign(lineBuckets_.size(), 0);
    bucketAsked_.assign(lineBuckets_.size(), 0);
}

LabelSpace::Cells LabelSpace::cellsOf(const LabelBox& box) const {
    // Below zero the cell is the first whichever way the fraction is cut, so
    // cutting it off (cheaper than rounding down) finds the same cell.
    auto cell = [](double v, int count) { return std::clamp(static_cast<int>(v / kCell), 0, count - 1); };
    return {cell(box.x - frame_.x, columns_), cell(box.y - frame_.y, rows_), cell(box.right() - frame_.x, columns_),
            cell(box.bottom() - frame_.y, rows_)};
}

void LabelSpace::addObstacle(const LabelBox& box) { take(box, false); }

void LabelSpace::addLine(const TraceLine& line) {
    for (std::size_t i = 1; i < line.size(); ++i) addSegment(line[i - 1], line[i]);
}

void LabelSpace::addSegment(TracePixel a, TracePixel b) {
    sumsReady_ = false;
    if (LongSegment s; walk(a, b, lineCells_.data(), s)) fileLong(s.a, s.b, s.steps);
}

// Marks every cell the segment passes through: it is walked in steps of half
// a cell, and each step marks the cells of its own bounding box. A segment
// too long to walk is handed back in `s`, clipped, to be filed.
bool LabelSpace::walk(TracePixel a, TracePixel b, std::uint8_t* cells, LongSegment& s) const {
    // A trace of many points is mostly steps shorter than a cell: their few
    // cells are marked at once.
    const double ax = a.x - frame_.x, ay = a.y - frame_.y, bx = b.x - frame_.x, by = b.y - frame_.y;
    if (std::fabs(bx - ax) <= kCell && std::fabs(by - ay) <= kCell && ax >= 0 && ay >= 0 && bx >= 0 && by >= 0 &&
        ax < (columns_ - 1) * kCell && bx < (columns_ - 1) * kCell && ay < (rows_ - 1) * kCell &&
        by < (rows_ - 1) * kCell) {
        const int x0 = static_cast<int>(std::min(ax, bx) / kCell), x1 = static_cast<int>(std::max(ax, bx) / kCell);
        const int y0 = static_cast<int>(std::min(ay, by) / kCell), y1 = static_cast<int>(std::max(ay, by) / kCell);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) mark(cells, static_cast<std::size_t>(y) * columns_ + x);
        return false;
    }
    if (!finite(a) || !finite(b)) return false;
    const LabelBox within{frame_.x - kCell, frame_.y - kCell, frame_.w + 2 * kCell, frame_.h + 2 * kCell};
    if (!clipTo(a, b, within)) return false;
    const double length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (kCell / 2))));
    if (steps > kWalkedSteps) {
        s = {a, b, steps};
        return true;
    }
    TracePixel from = a;
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const TracePixel to{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
        const Cells c = cellsOf({std::min(from.x, to.x), std::min(from.y, to.y), std::fabs(to.x - from.x),
                                 std::fabs(to.y - from.y)});
        for (int y = c.y0; y <= c.y1; ++y)
            for (int x = c.x0; x <= c.x1; ++x) mark(cells, static_cast<std::size_t>(y) * columns_ + x);
        from = to;
    }
    return false;
}

// The cells step `step` of the walk in addSegment crosses: the same
// arithmetic, so a long segment crosses exactly the cells its walk would mark.
LabelSpace::Cells LabelSpace::stepCells(const LongSegment& s, int step) const {
    const double t0 = static_cast<double>(step - 1) / s.steps, t1 = static_cast<double>(step) / s.steps;
    const TracePixel from = step == 1 ? s.a : TracePixel{s.a.x + t0 * (s.b.x - s.a.x), s.a.y + t0 * (s.b.y - s.a.y)};
    const TracePixel to{s.a.x + t1 * (s.b.x - s.a.x), s.a.y + t1 * (s.b.y - s.a.y)};
    return cellsOf({std::min(from.x, to.x), std::min(from.y, to.y), std::fabs(to.x - from.x), std::fabs(to.y - from.y)});
}

// Whether the walk of s marks a cell of c: the plain cases by the line alone.
bool LabelSpace::crossesCells(const LongSegment& s, const Cells& c) const {
    // Every point of a step lies within a cell of the line, so a line passing
    // a cell or more inside c crosses it, and one keeping a cell or more
    // outside it does not (beyond the grid's edge cells: the walk puts points
    // out there into the edge cells).
    constexpr double kFar = 1e9;
    const double left = frame_.x + c.x0 * kCell, top = frame_.y + c.y0 * kCell;
    const double right = frame_.x + (c.x1 + 1) * kCell, bottom = frame_.y + (c.y1 + 1) * kCell;
    if (right - left > 2 * kCell && bottom - top > 2 * kCell &&
        crosses(s.a, s.b, {left + kCell, top + kCell, right - left - 2 * kCell, bottom - top - 2 * kCell}))
        return true;
    const double outLeft = c.x0 == 0 ? -kFar : left - kCell, outTop = c.y0 == 0 ? -kFar : top - kCell;
    const double outRight = c.x1 == columns_ - 1 ? kFar : right + kCell;
    const double outBottom = c.y1 == rows_ - 1 ? kFar : bottom + kCell;
    if (!crosses(s.a, s.b, {outLeft, outTop, outRight - outLeft, outBottom - outTop})) return false;
    return walkCrossesCells(s, c);
}

// The run of steps of s whose cells reach the rows top to bottom (empty:
// first > last). Along the walk the steps' rows only grow (or only shrink),
// so the run is found by halving.
std::pair<int, int> LabelSpace::stepsReaching(const LongSegment& s, int top, int bottom) const {
    const bool down = s.b.y >= s.a.y;
    // The first step for which reaches(step) holds, of steps where it holds
    // from some step on.
    auto firstOf = [&](auto reaches) {
        int lo = 1, hi = s.steps + 1;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (reaches(stepCells(s, mid)))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    // Down the chart a step reaches the rows once its last row is at the top
    // row, and has left them once its first row is past the bottom row; up
    // the chart the other way round.
    const int from = down ? firstOf([&](const Cells& k) { return k.y1 >= top; })
                          : firstOf([&](const Cells& k) { return k.y0 <= bottom; });
    const int to = (down ? firstOf([&](const Cells& k) { return k.y0 > bottom; })
                         : firstOf([&](const Cells& k) { return k.y1 < top; })) - 1;
    return {from, to};
}

// Whether the walk of s marks a cell of c: the columns the steps reaching c's
// rows mark are one run, from the first step's to the last step's.
bool LabelSpace::walkCrossesCells(const LongSegment& s, const Cells& c) const {
    const bool down = s.b.y >= s.a.y, right = s.b.x >= s.a.x;
    const Cells first = stepCells(s, 1), last = stepCells(s, s.steps);
    const int top = std::max(c.y0, down ? first.y0 : last.y0), bottom = std::min(c.y1, down ? last.y1 : first.y1);
    if (top > bottom) return false;
    const auto [from, to] = stepsReaching(s, top, bottom);
    if (from > to) return false;
    const Cells a = stepCells(s, from), b = from == to ? a : stepCells(s, to);
    const int left = right ? a.x0 : b.x0, rightmost = right ? b.x1 : a.x1;
    return left <= c.x1 && rightmost >= c.x0;
}

// Marks every cell the walks of a bucket's long segments mark in its rows, so
// that its spots are answered from the cells. Done for a bucket whose spots
// have asked its segments more than a few times over: where the lines are
// dense, walking them there once is cheaper than asking them every time.
void LabelSpace::walkBucket(int bucket) const {
    const int top = bucket / lineBucketColumns_ * kLineBucket;
    const int bottom = std::min(rows_ - 1, top + kLineBucket - 1);
    for (int i : lineBuckets_[static_cast<std::size_t>(bucket)]) {
        const LongSegment& s = long_[static_cast<std::size_t>(i)];
        const auto [from, to] = stepsReaching(s, top, bottom);
        for (int step = from; step <= to; ++step) {
            const Cells c = stepCells(s, step);
            for (int y = c.y0; y <= c.y1; ++y)
                for (int x = c.x0; x <= c.x1; ++x) lineCells_[static_cast<std::size_t>(y) * columns_ + x] = 1;
        }
    }
    bucketWalked_[static_cast<std::size_t>(bucket)] = 1;
}

// Files a long segment under every bucket whose cells its walk may mark: in
// each band of bucket rows, the columns of the segment's points a cell or
// more beyond the band (a step reaches half a cell from the line). And marks
// the cells of every few steps of its walk at once, so that on a crowded
// chart most spots find a line among the marked cells alone.
void LabelSpace::fileLong(const TracePixel& a, const TracePixel& b, int steps) {
    const int index = static_cast<int>(long_.size());
    long_.push_back({a, b, steps});
    markSamples(long_.back(), lineCells_.data());
    bucketsOf(long_.back(), filing_);
    for (std::size_t bucket : filing_) fileUnder(bucket, index);
}

void LabelSpace::fileUnder(std::size_t bucket, int index) {
    lineBuckets_[bucket].push_back(index);
    lineMaskReady_[bucket] = 0;
    bucketWalked_[bucket] = 0;
}

void LabelSpace::markSamples(const LongSegment& s, std::uint8_t* cells) const {
    const TracePixel &a = s.a, &b = s.b;
    const int steps = s.steps;
    // The top left cell of a step: the walk's own arithmetic (stepCells).
    for (int step = 1; step <= steps; step += kSampledSteps) {
        const double t0 = static_cast<double>(step - 1) / steps, t1 = static_cast<double>(step) / steps;
        const double fromX = step == 1 ? a.x : a.x + t0 * (b.x - a.x), fromY = step == 1 ? a.y : a.y + t0 * (b.y - a.y);
        const double toX = a.x + t1 * (b.x - a.x), toY = a.y + t1 * (b.y - a.y);
        const int x = std::clamp(static_cast<int>(std::floor((std::min(fromX, toX) - frame_.x) / kCell)), 0, columns_ - 1);
        const int y = std::clamp(static_cast<int>(std::floor((std::min(fromY, toY) - frame_.y) / kCell)), 0, rows_ - 1);
        mark(cells, static_cast<std::size_t>(y) * columns_ + x);
    }
}

void LabelSpace::bucketsOf(const LongSegment& s, std::vector<std::size_t>& buckets, int rowFrom, int rowTo) const {
    buckets.clear();
    const double band = kLineBucket * kCell;
    const double ax = s.a.x - frame_.x, ay = s.a.y - frame_.y, bx = s.b.x - frame_.x, by = s.b.y - frame_.y;
    auto bucket = [](double v, int count) {
        return std::clamp(static_cast<int>(std::floor(v / (kLineBucket * kCell))), 0, count - 1);
    };
    const double top = std::min(ay, by), bottom = std::max(ay, by);
    const int r0 = std::max(rowFrom, bucket(top - kCell, lineBucketRows_));
    const int r1 = std::min(rowTo - 1, bucket(bottom + kCell, lineBucketRows_));
    for (int r = r0; r <= r1; ++r) {
        // The part of the segment within the band, widened by a cell.
        const double y0 = std::max(top, r * band - kCell), y1 = std::min(bottom, (r + 1) * band + kCell);
        double x0 = std::min(ax, bx), x1 = std::max(ax, bx);
        if (bottom - top > 0.0 && y0 <= y1) {
            const double xa = ax + (y0 - ay) / (by - ay) * (bx - ax), xb = ax + (y1 - ay) / (by - ay) * (bx - ax);
            x0 = std::max(x0, std::min(xa, xb));
            x1 = std::min(x1, std::max(xa, xb));
        }
        const int c0 = bucket(x0 - kCell, lineBucketColumns_), c1 = bucket(x1 + kCell, lineBucketColumns_);
        for (int c = c0; c <= c1; ++c) buckets.push_back(static_cast<std::size_t>(r) * lineBucketColumns_ + c);
    }
}

// The blocks of a bucket its long segments may reach (a bit for each block of
// 4 x 4 cells; made on the first spot that asks, kept while no segment comes):
// in each block row, the columns of each segment's points a cell or more
// beyond the row, as in fileLong. A spot whose blocks none reaches is off
// every long segment without one of them asked.
std::uint64_t LabelSpace::lineMask(int bucket) const {
    if (lineMaskReady_[static_cast<std::size_t>(bucket)]) return lineMasks_[static_cast<std::size_t>(bucket)];
    constexpr int kBlock = kLineBucket / 8;
    const int row0 = bucket / lineBucketColumns_ * kLineBucket, column0 = bucket % lineBucketColumns_ * kLineBucket;
    std::uint64_t mask = 0;
    for (int i : lineBuckets_[static_cast<std::size_t>(bucket)]) {
        const LongSegment& s = long_[static_cast<std::size_t>(i)];
        const double ax = s.a.x - frame_.x, ay = s.a.y - frame_.y, bx = s.b.x - frame_.x, by = s.b.y - frame_.y;
        const double top = std::min(ay, by), bottom = std::max(ay, by);
        for (int r = 0; r < 8; ++r) {
            const int firstRow = row0 + r * kBlock;
            if (firstRow >= rows_) break;
            // The edge cells hold whatever lies beyond them.
            const double bandTop = firstRow == 0 ? -1e9 : firstRow * kCell - kCell;
            const double bandBottom = firstRow + kBlock >= rows_ ? 1e9 : (firstRow + kBlock) * kCell + kCell;
            const double y0 = std::max(top, bandTop), y1 = std::min(bottom, bandBottom);
            if (y0 > y1) continue;
            double x0 = std::min(ax, bx), x1 = std::max(ax, bx);
            if (bottom - top > 0.0) {
                const double xa = ax + (y0 - ay) / (by - ay) * (bx - ax), xb = ax + (y1 - ay) / (by - ay) * (bx - ax);
                x0 = std::max(x0, std::min(xa, xb));
                x1 = std::min(x1, std::max(xa, xb));
            }
            const int c0 = std::clamp(static_cast<int>(std::floor((x0 - kCell) / kCell)), 0, columns_ - 1) - column0;
            const int c1 = std::clamp(static_cast<int>(std::floor((x1 + kCell) / kCell)), 0, columns_ - 1) - column0;
            if (c1 < 0 || c0 >= kLineBucket) continue;
            for (int c = std::max(0, c0) / kBlock; c <= std::min(kLineBucket - 1, c1) / kBlock; ++c)
                mask |= std::uint64_t{1} << (r * 8 + c);
        }
    }
    lineMasks_[static_cast<std::size_t>(bucket)] = mask;
    lineMaskReady_[static_cast<std::size_t>(bucket)] = 1;
    return mask;
}

// Counted over the box's cells from the running sums of the marked cells,
// made once after the last line; then the long segments of its buckets.
void LabelSpace::settleLines() const {
    if (sumsReady_) return;
    const std::size_t stride = static_cast<std::size_t>(columns_) + 1;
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

bool LabelSpace::onMarkedCell(const LabelBox& box) const {
    const std::size_t stride = static_cast<std::size_t>(columns_) + 1;
    const Cells c = cellsOf(box);
    const std::size_t x0 = c.x0, x1 = c.x1 + 1, y0 = c.y0, y1 = c.y1 + 1;
    return sums_[y1 * stride + x1] - sums_[y0 * stride + x1] - sums_[y1 * stride + x0] + sums_[y0 * stride + x0] > 0;
}

bool LabelSpace::onLine(const LabelBox& box) const {
    settleLines();
    if (onMarkedCell(box)) return true;
    const Cells c = cellsOf(box);
    constexpr int kBlock = kLineBucket / 8;
    for (int r = c.y0 / kLineBucket; r <= c.y1 / kLineBucket; ++r)
        for (int k = c.x0 / kLineBucket; k <= c.x1 / kLineBucket; ++k) {
            const int bucket = r * lineBucketColumns_ + k;
            if (lineBuckets_[static_cast<std::size_t>(bucket)].empty()) continue;
            // The box's blocks within the bucket.
            std::uint64_t boxMask = 0;
            const int by0 = (std::max(c.y0, r * kLineBucket) - r * kLineBucket) / kBlock;
            const int by1 = (std::min(c.y1, r * kLineBucket + kLineBucket - 1) - r * kLineBucket) / kBlock;
            const int bx0 = (std::max(c.x0, k * kLineBucket) - k * kLineBucket) / kBlock;
            const int bx1 = (std::min(c.x1, k * kLineBucket + kLineBucket - 1) - k * kLineBucket) / kBlock;
            for (int y = by0; y <= by1; ++y)
                for (int x = bx0; x <= bx1; ++x) boxMask |= std::uint64_t{1} << (y * 8 + x);
            if (!(lineMask(bucket) & boxMask)) continue;
            const std::vector<int>& filed = lineBuckets_[static_cast<std::size_t>(bucket)];
            std::size_t& asked = bucketAsked_[static_cast<std::size_t>(bucket)];
            if (!bucketWalked_[static_cast<std::size_t>(bucket)] && asked > 4 * filed.size()) walkBucket(bucket);
            if (bucketWalked_[static_cast<std::size_t>(bucket)]) {
                // The box's cells within the bucket, every mark in place.
                const int y0 = std::max(c.y0, r * kLineBucket), y1 = std::min(c.y1, r * kLineBucket + kLineBucket - 1);
                const int x0 = std::max(c.x0, k * kLineBucket), x1 = std::min(c.x1, k * kLineBucket + kLineBucket - 1);
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x)
                        if (lineCells_[static_cast<std::size_t>(y) * columns_ + x]) return true;
                continue;
            }
            for (int i : filed) {
                ++asked;
                if (crossesCells(long_[static_cast<std::size_t>(i)], c)) return true;
            }
        }
    return false;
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
