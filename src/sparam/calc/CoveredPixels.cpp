#include "sparam/calc/CoveredPixels.h"

#include <algorithm>
#include <cmath>

namespace quobix::sparam {

namespace {

// How far inside the stroke a pixel must lie to count as covered: the
// rasteriser places a stroke's edges to a 64th of a pixel.
constexpr double kInside = 1.0 / 16.0;
// Rows beyond this are never drawn; it keeps the arithmetic in int range.
constexpr double kFarRow = 1e8;

// The rows whose pixels in column x satisfy a . p <= b at all four corners:
// a y-range, given as lower and upper bounds on the pixel's top row.
void boundRows(double ax, double ay, double b, int x, double& low, double& high) {
    const double cornerX = ax > 0 ? x + 1.0 : static_cast<double>(x);
    const double rest = b - ax * cornerX - std::max(ay, 0.0);
    if (ay > 0)
        high = std::min(high, rest / ay);
    else if (ay < 0)
        low = std::max(low, rest / ay);
    else if (rest < 0)
        low = kFarRow + 1;  // no row
}

}  // namespace

FullyCoveredColumns::FullyCoveredColumns(int firstColumn, int columnCount)
    : first_(firstColumn), columns_(static_cast<std::size_t>(std::max(columnCount, 0))) {}

RowSpan FullyCoveredColumns::column(int x) const {
    if (x < first_ || x - first_ >= columnCount()) return {};
    return columns_[static_cast<std::size_t>(x - first_)];
}

void FullyCoveredColumns::addSegment(const LinePoint& a, const LinePoint& b, double halfWidth) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double h = halfWidth - kInside;
    if (!(length > 0) || !(h > 0) || !std::isfinite(length)) return;
    const double dx = (b.x - a.x) / length, dy = (b.y - a.y) / length;  // along the segment
    const double nx = -dy, ny = dx;                                       // across it
    const double across = nx * a.x + ny * a.y, along = dx * a.x + dy * a.y;
    // The rectangle's x extent, and the columns whose pixels may lie inside it.
    const double reach = std::fabs(nx) * h;
    const double left = std::min(a.x, b.x) - reach, right = std::max(a.x, b.x) + reach;
    const double firstKept = first_, endKept = first_ + columnCount();
    const int from = static_cast<int>(std::ceil(std::clamp(left, firstKept, endKept)));
    const int to = static_cast<int>(std::floor(std::clamp(right, firstKept, endKept))) - 1;
    for (int x = from; x <= to; ++x) {
        double low = -kFarRow, high = kFarRow;
        boundRows(nx, ny, across + h, x, low, high);
        boundRows(-nx, -ny, -across + h, x, low, high);
        boundRows(-dx, -dy, -along - kInside, x, low, high);
        boundRows(dx, dy, along + length - kInside, x, low, high);
        if (!(low <= high)) continue;
        const RowSpan rows{static_cast<int>(std::ceil(low)), static_cast<int>(std::floor(high))};
        if (rows.empty()) continue;
        RowSpan& kept = columns_[static_cast<std::size_t>(x - first_)];
        if (kept.empty())
            kept = rows;
        else if (rows.top <= kept.bottom + 1 && rows.bottom >= kept.top - 1)
            kept = {std::min(kept.top, rows.top), std::max(kept.bottom, rows.bottom)};
        else if (rows.bottom - rows.top > kept.bottom - kept.top)
            kept = rows;
    }
}

RowSpan FullyCoveredColumns::coveredInEvery(int left, int right) const {
    if (left > right || left < first_ || right - first_ >= columnCount()) return {};
    RowSpan every{-static_cast<int>(kFarRow), static_cast<int>(kFarRow)};
    for (int x = left; x <= right && !every.empty(); ++x) {
        const RowSpan rows = columns_[static_cast<std::size_t>(x - first_)];
        every = {std::max(every.top, rows.top), std::min(every.bottom, rows.bottom)};
    }
    return every;
}

bool KeepOutsideBand(std::span<const LinePoint> polyline, double top, double bottom, PolylineParts& parts) {
    parts.clear();
    const std::size_t n = polyline.size();
    bool leftOut = false;
    auto inside = [&](const LinePoint& p) { return p.y > top && p.y < bottom; };
    auto endPart = [&] {
        const std::size_t begin = parts.ends.empty() ? 0 : parts.ends.back();
        if (parts.points.size() - begin >= 2)
            parts.ends.push_back(parts.points.size());
        else
            parts.points.resize(begin);
    };
    // A point added where a part starts or ends on the band, unless the part is there already.
    auto addOnBand = [&](const LinePoint& p) {
        const std::size_t begin = parts.ends.empty() ? 0 : parts.ends.back();
        if (parts.points.size() == begin || parts.points.back().x != p.x || parts.points.back().y != p.y)
            parts.points.push_back(p);
    };
    // The point where segment a-b crosses row y.
    auto addCrossing = [&](const LinePoint& a, const LinePoint& b, double y) {
        const double t = (y - a.y) / (b.y - a.y);
        addOnBand({a.x + (b.x - a.x) * t, y});
    };
    if (n == 0) return false;
    if (!inside(polyline[0]))
        parts.points.push_back(polyline[0]);
    else
        leftOut = true;
    for (std::size_t i = 1; i < n; ++i) {
        const LinePoint& a = polyline[i - 1];
        const LinePoint& b = polyline[i];
        const bool aIn = inside(a), bIn = inside(b);
        if (!aIn && !bIn) {
            // Both outside: on one side, or across the whole band.
            if ((a.y <= top && b.y >= bottom) || (a.y >= bottom && b.y <= top)) {
                const double first = a.y <= top ? top : bottom, second = a.y <= top ? bottom : top;
                addCrossing(a, b, first);
                endPart();
                addCrossing(a, b, second);
                leftOut = true;
            }
            parts.points.push_back(b);
        } else if (!aIn) {
            addCrossing(a, b, a.y <= top ? top : bottom);
            endPart();
            leftOut = true;
        } else if (!bIn) {
            addCrossing(a, b, b.y <= top ? top : bottom);
            addOnBand(b);
        } else {
            leftOut = true;
        }
    }
    endPart();
    return leftOut;
}

}  // namespace quobix::sparam
