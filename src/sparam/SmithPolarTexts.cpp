// The texts of the Smith and polar chart, placed in one pass (LabelSpace):
// the messages in their rows, the tick labels outside the rim and along the
// real axis, the labels of the markers and the bare captions, and the points'
// frequency labels. Each stands inside the plot frame, apart from every other
// text and marker, and off the drawn lines (the traces, the circles and the
// rim), or is left out.
#include "sparam/SmithPolarChart.h"
#include "sparam/calc/LabelSpace.h"
#include "sparam/calc/PointLabels.h"
#include "sparam/calc/SmithRoutines.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace quobix::sparam {

namespace {

constexpr double kGap = 2.0;     // between a text and its rim, axis or neighbour
constexpr double kBeside = 7.0;  // from a marker to its label
constexpr double kMarker = 4.0;  // half the size of a marker symbol

QColor colorOf(std::uint32_t c) { return QColor(static_cast<QRgb>(c)); }
LabelBox boxOf(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }
QRectF rectOf(const LabelBox& b) { return {b.x, b.y, b.w, b.h}; }
LabelBox insideOf(const QRectF& plot) { return boxOf(plot.adjusted(1, 1, -1, -1)); }
TracePixel pixelOf(const QPointF& p) { return {p.x(), p.y()}; }

// The least width a frequency label (frequencyLabel: the blank or the minus
// sign, then "%.7g") of a given frequency can have in the font, plus the 2
// pixels every text box adds, without forming it: the fewest digits and the
// decimal point its text can hold (fewestLabelFigures), each digit no
// narrower than the narrowest digit; a quarter is left for the font's
// kerning.
auto narrowestLabel(const QFontMetricsF& fm) {
    double digit = fm.horizontalAdvance(QLatin1Char('0'));
    for (char c = '1'; c <= '9'; ++c) digit = std::min(digit, fm.horizontalAdvance(QLatin1Char(c)));
    const double lead = std::min(fm.horizontalAdvance(QLatin1Char(' ')), fm.horizontalAdvance(QLatin1Char('-')));
    const double point = std::min(fm.horizontalAdvance(QLatin1Char('.')), fm.horizontalAdvance(QLatin1Char(',')));
    return [digit, lead, point](float mhz) {
        if (!std::isfinite(mhz)) return 2.0;
        const LabelFigures f = fewestLabelFigures(mhz);
        return 2.0 + 0.75 * (lead + f.digits * digit + (f.point ? point : 0.0));
    };
}

}  // namespace

QFont SmithPolarChart::labelFont() const {
    QFont small = font();
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.8));
    return small;
}

// What the texts keep off: the drawn traces and circles, and the rim.
std::vector<TraceLine> SmithPolarChart::drawnLines(const Frame& f) const {
    std::vector<TraceLine> lines;
    if (model_.method != PlotMethod::Points)
        for (const std::vector<QPolygonF>& runs : tracePixels(f))
            for (const QPolygonF& run : runs) {
                TraceLine& line = lines.emplace_back();
                line.reserve(static_cast<std::size_t>(run.size()));
                for (const QPointF& p : run) line.push_back(pixelOf(p));
            }
    TraceLine rim;
    for (int deg = 0; deg <= 360; deg += 2) {
        const double a = deg * std::numbers::pi / 180.0;
        rim.push_back(pixelOf(toPixel(f, {std::cos(a), std::sin(a)})));
    }
    lines.push_back(std::move(rim));
    return lines;
}

std::vector<TraceLine> SmithPolarChart::drawnLines() const { return drawnLines(frameFor(size())); }

// Smith: reactance values at the rim, resistance values above the real axis
// right of their circles. Polar: angles at the rim, magnitudes under the 0
// degree line left of their rings. Each has its one spot.
void SmithPolarChart::addTickWishes(const Frame& f, std::vector<LabelWish>& wishes, QVector<ShownText>& texts) const {
    const QFontMetricsF fm(labelFont());
    const QPointF centre = toPixel(f, {0, 0});
    const double radius = toPixel(f, {1, 0}).x() - centre.x();
    auto size = [&](const QString& text) { return QSizeF(fm.horizontalAdvance(text) + 2, fm.height()); };
    auto add = [&](const QString& text, const LabelBox& spot) {
        LabelWish w;
        w.spots = {spot};
        wishes.push_back(w);
        texts.push_back({QRectF(), text, true, false, {}, model_.foreColor});
    };
    auto onRim = [&](const QString& text, const QPointF& plane) {
        const QPointF at = toPixel(f, plane);
        if (!f.plot.contains(at)) return;
        const QSizeF s = size(text);
        add(text, outsideCircle(centre.x(), centre.y(), radius, at.x() - centre.x(), at.y() - centre.y(), s.width(),
                                s.height(), kGap));
    };
    auto onAxis = [&](const QString& text, const QPointF& plane, bool leftBelow) {
        const QPointF at = toPixel(f, plane);
        if (!f.plot.contains(at)) return;
        const QSizeF s = size(text);
        add(text, leftBelow ? LabelBox{at.x() - kGap - s.width(), at.y() + kGap, s.width(), s.height()}
                            : LabelBox{at.x() + kGap, at.y() - kGap - s.height(), s.width(), s.height()});
    };
    if (model_.mode == ChartMode::Smith) {
        for (double x : {0.2, 0.5, 1.0, 2.0, 5.0})
            for (double s : {1.0, -1.0})
                onRim((s < 0 ? QStringLiteral("-") : QString()) + QString::number(x), graphToPlane({0, s * x}));
        for (double r : {0.2, 0.5, 1.0, 2.0, 5.0}) onAxis(QString::number(r), graphToPlane({r, 0}), false);
    } else {
        for (int deg = 0; deg < 360; deg += 20) {
            const double a = deg * std::numbers::pi / 180.0;
            onRim(QString::number(deg > 180 ? deg - 360 : deg), {std::cos(a), std::sin(a)});
        }
        const double scale = magnitudeScale();
        for (int i = 1; i <= 5; ++i) onAxis(QString::number(scale * i / 5.0, 'g', 3), {i / 5.0, 0}, true);
    }
}

// Messages stand in rows down the left edge (then the right edge) and are
// never left out while they can stand apart. A marker's label goes beside
// its symbol, or further away with a leader line back to it; a bare caption
// starts where it is placed and moves only where that spot is taken.
void SmithPolarChart::addAnnotationWishes(const Frame& f, bool messages, std::vector<LabelWish>& wishes,
                                          QVector<ShownText>& texts) const {
    const QFontMetricsF fm(font());
    const double reach = std::hypot(f.plot.width(), f.plot.height());
    const double rowH = fm.height() + 2;
    int row = 0;
    for (const ChartAnnotation& a : model_.annotations) {
        if (a.message != messages) continue;
        const QString text = QString::fromStdString(a.text);
        const double w = fm.horizontalAdvance(text) + 2, h = fm.height();
        LabelWish wish;
        if (a.message) {
            wish.required = true;
            for (int r = row; f.plot.top() + 4 + r * rowH + h <= f.plot.bottom(); ++r)
                wish.spots.push_back({f.plot.left() + 6, f.plot.top() + 4 + r * rowH, w, h});
            for (int r = 0; f.plot.top() + 4 + r * rowH + h <= f.plot.bottom(); ++r)
                wish.spots.push_back({f.plot.right() - 6 - w, f.plot.top() + 4 + r * rowH, w, h});
            if (wish.spots.empty()) wish.spots.push_back({f.plot.left() + 6, f.plot.top() + 4, w, h});
            ++row;
            wishes.push_back(wish);
            texts.push_back({QRectF(), text, false, false, QPointF(wish.spots.front().x, wish.spots.front().y), a.color});
            continue;
        }
        const QPointF at = toPixel(f, graphToPlane({a.x, a.y}, a.infinite));
        if (a.symbol == AnnotationSymbol::None) {
            const LabelBox start{at.x(), at.y() - fm.ascent(), w, h};
            wish.spots = spotsAround(start.x + w / 2, start.y + h / 2, w, h, 0.0, reach);
            wish.spots.insert(wish.spots.begin(), start);
        } else {
            wish.spots = spotsAround(at.x(), at.y(), w, h, kBeside, reach);
            // Last, the columns down the plot area's left and right edges,
            // nearest first: beside the chart there is room.
            std::vector<LabelBox> edges;
            for (double y = f.plot.top() + 2; y + h <= f.plot.bottom() - 2; y += h / 2)
                for (double x : {f.plot.left() + 2, f.plot.right() - 2 - w}) edges.push_back({x, y, w, h});
            std::stable_sort(edges.begin(), edges.end(), [&](const LabelBox& a, const LabelBox& b) {
                return std::hypot(a.x + a.w / 2 - at.x(), a.y + a.h / 2 - at.y()) <
                       std::hypot(b.x + b.w / 2 - at.x(), b.y + b.h / 2 - at.y());
            });
            wish.spots.insert(wish.spots.end(), edges.begin(), edges.end());
            wish.anchored = true;
            wish.anchor = pixelOf(at);
        }
        wishes.push_back(wish);
        texts.push_back({QRectF(), text, false, wish.anchored, at, a.color});
    }
}

// Frequency labels, while shown, by the rule of every chart's point labels
// (PointLabels): placed last, in turn, each clear of the traces and the rim
// and apart from every other text, or left out. Where not even the narrowest
// text a point's label can have finds room, the text is neither formed nor
// measured.
void SmithPolarChart::placePointLabels(const Frame& f, LabelSpace& space, QVector<ShownText>& shown) const {
    if (!model_.showLabels) return;
    const QFontMetricsF fm(font());
    const double h = fm.height();
    auto narrowest = narrowestLabel(fm);
    // Each trace's drawn points in pixels, run after run (no run is empty).
    const std::vector<std::vector<QPolygonF>>& pixels = tracePixels(f);
    // The traces of one analysis share their frequencies point for point:
    // each point's narrowest width is worked out once for them all.
    std::vector<std::pair<float, double>> widths;
    auto widthOf = [&](std::size_t j, float mhz) {
        if (j >= widths.size()) widths.resize(j + 1, {std::numeric_limits<float>::quiet_NaN(), 0.0});
        auto& [known, w] = widths[j];
        if (!(known == mhz)) {
            known = mhz;
            w = narrowest(mhz);
        }
        return w;
    };
    // The labelled points in order with their labels' narrowest widths, a
    // few traces at a time: the lists of those, not of every trace, are held.
    // On a crowded chart the lines leave most spots, and most points, no
    // room: those are found on several threads before the labels are placed
    // one by one. The room is the lines', which labels placed before do not
    // change.
    constexpr std::size_t kBatchPoints = std::size_t{1} << 16;
    std::vector<const ChartPoint*> labelled;
    std::vector<PointLabels::Candidate> candidates;
    std::size_t longest = 0, total = 0;
    for (const ChartSubset& s : model_.subsets) {
        longest = std::max(longest, s.points.size());
        total += s.points.size();
    }
    labelled.reserve(std::min(total, kBatchPoints + longest));
    candidates.reserve(std::min(total, kBatchPoints + longest));
    PointLabels labels(space);
    auto placeListed = [&] {
        const std::vector<PointLabels::Room> room = PointLabels::roomBesideLines(space, candidates);
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            const PointLabels::Candidate& p = candidates[c];
            if (!room[c].any() || !labels.mayFit(p.x, p.y, p.w, p.h, room[c])) continue;
            const QString text = QString::fromStdString(labelled[c]->label());
            const LabelPlace place = labels.place(p.x, p.y, fm.horizontalAdvance(text) + 2, h);
            if (place.shown) shown.push_back({rectOf(place.box), text, false, false, QPointF(p.x, p.y), model_.foreColor, false});
        }
        labelled.clear();
        candidates.clear();
    };
    for (std::size_t i = 0; i < model_.subsets.size(); ++i) {
        auto run = pixels[i].begin();
        qsizetype k = 0;
        const std::vector<ChartPoint>& points = model_.subsets[i].points;
        for (std::size_t j = 0; j < points.size(); ++j) {
            const ChartPoint& pt = points[j];
            if (pt.kind != PointKind::Value) continue;
            if (k == run->size()) {
                ++run;
                k = 0;
            }
            const QPointF at = (*run)[k++];
            if (!pt.labelled || !f.plot.contains(at)) continue;
            labelled.push_back(&pt);
            candidates.push_back({at.x(), at.y(), widthOf(j, pt.mhz), h});
        }
        if (candidates.size() >= kBatchPoints) placeListed();
    }
    placeListed();
}

QVector<SmithPolarChart::ShownText> SmithPolarChart::textsFor(const Frame& f) const {
    const QRectF view = viewOf(f);
    if (textsCached_ && cachedPlot_ == f.plot && cachedView_ == view && cachedFont_ == font()) return cachedTexts_;
    // The messages first, then the scale, then what the chart marks.
    std::vector<LabelWish> wishes;
    QVector<ShownText> texts;
    addAnnotationWishes(f, true, wishes, texts);
    addTickWishes(f, wishes, texts);
    addAnnotationWishes(f, false, wishes, texts);

    std::vector<LabelBox> markers;
    for (const ChartAnnotation& a : model_.annotations) {
        if (a.message || a.symbol == AnnotationSymbol::None) continue;
        const QPointF at = toPixel(f, graphToPlane({a.x, a.y}, a.infinite));
        markers.push_back({at.x() - kMarker, at.y() - kMarker, 2 * kMarker, 2 * kMarker});
    }
    LabelSpace space(insideOf(f.plot), kGap);
    for (const LabelBox& m : markers) space.addObstacle(m);
    space.addLines(drawnLines(f));
    std::vector<LabelPlace> placed;
    for (const LabelWish& w : wishes) placed.push_back(space.place(w));
    QVector<ShownText> shown;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (!placed[i].shown) continue;
        ShownText t = texts[static_cast<int>(i)];
        t.box = rectOf(placed[i].box);
        t.leader = placed[i].leader;
        shown.push_back(t);
    }
    placePointLabels(f, space, shown);
    cachedTexts_ = shown;
    cachedPlot_ = f.plot;
    cachedView_ = view;
    cachedFont_ = font();
    textsCached_ = true;
    return shown;
}

QVector<SmithPolarChart::ShownText> SmithPolarChart::shownTexts() const { return textsFor(frameFor(size())); }
QRectF SmithPolarChart::plotFrame() const { return frameFor(size()).plot; }

// Texts on the chart's back colour, so that no grid line runs through them.
void SmithPolarChart::drawTexts(QPainter& p, const QVector<ShownText>& texts, bool ticks) const {
    for (const ShownText& t : texts) {
        if (t.tick != ticks) continue;
        p.setFont(ticks ? labelFont() : font());
        p.setPen(QPen(colorOf(t.color), 1));
        if (t.leader)
            p.drawLine(t.point, QPointF(std::clamp(t.point.x(), t.box.left(), t.box.right()),
                                        std::clamp(t.point.y(), t.box.top(), t.box.bottom())));
        if (t.opaque) p.fillRect(t.box, colorOf(model_.backColor));
        p.drawText(t.box, Qt::AlignLeft | Qt::AlignVCenter, t.text);
    }
}

void SmithPolarChart::drawAnnotations(QPainter& p, const Frame& f, const QVector<ShownText>& texts) const {
    for (const ChartAnnotation& a : model_.annotations) {
        if (a.message || a.symbol == AnnotationSymbol::None) continue;
        p.setPen(QPen(colorOf(a.color), 1.5));
        p.setBrush(Qt::NoBrush);
        const QPointF at = toPixel(f, graphToPlane({a.x, a.y}, a.infinite));
        const double h = kMarker;
        switch (a.symbol) {
        case AnnotationSymbol::SmallPlus:
            p.drawLine(at + QPointF(-h, 0), at + QPointF(h, 0));
            p.drawLine(at + QPointF(0, -h), at + QPointF(0, h));
            break;
        case AnnotationSymbol::SmallCross:
            p.drawLine(at + QPointF(-h, -h), at + QPointF(h, h));
            p.drawLine(at + QPointF(-h, h), at + QPointF(h, -h));
            break;
        case AnnotationSymbol::SmallSquare: p.drawRect(QRectF(at.x() - h, at.y() - h, 2 * h, 2 * h)); break;
        case AnnotationSymbol::None: break;
        }
    }
    drawTexts(p, texts, false);
}

}  // namespace quobix::sparam
