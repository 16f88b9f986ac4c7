// The texts of the Smith and polar chart: tick labels outside the rim and
// along the real axis, the annotations' labels and the points' frequency
// labels, each placed inside the plot frame and clear of the others.
#include "sparam/SmithPolarChart.h"
#include "sparam/calc/LabelPlacement.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quobix::sparam {

namespace {

constexpr double kGap = 2.0;  // between a label and its rim, axis or neighbour

QColor colorOf(std::uint32_t c) { return QColor(static_cast<QRgb>(c)); }
LabelBox boxOf(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }
QRectF rectOf(const LabelBox& b) { return {b.x, b.y, b.w, b.h}; }
LabelBox insideOf(const QRectF& plot) { return boxOf(plot.adjusted(1, 1, -1, -1)); }

}  // namespace

QFont SmithPolarChart::labelFont() const {
    QFont small = font();
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.8));
    return small;
}

// Smith: reactance values at the rim, resistance values above the real axis
// right of their circles. Polar: angles at the rim, magnitudes under the 0
// degree line left of their rings. The rim's labels come first: a label
// that would touch one kept before it is left out.
QVector<SmithPolarChart::ShownText> SmithPolarChart::tickLabels(const Frame& f) const {
    const QFontMetricsF fm(labelFont());
    const QPointF centre = toPixel(f, {0, 0});
    const double radius = toPixel(f, {1, 0}).x() - centre.x();
    std::vector<LabelBox> boxes;
    QStringList texts;
    auto size = [&](const QString& text) { return QSizeF(fm.horizontalAdvance(text) + 2, fm.height()); };
    auto onRim = [&](const QString& text, const QPointF& plane) {
        const QPointF at = toPixel(f, plane);
        if (!f.plot.contains(at)) return;
        const QSizeF s = size(text);
        boxes.push_back(outsideCircle(centre.x(), centre.y(), radius, at.x() - centre.x(), at.y() - centre.y(),
                                      s.width(), s.height(), kGap));
        texts << text;
    };
    auto onAxis = [&](const QString& text, const QPointF& plane, bool leftBelow) {
        const QPointF at = toPixel(f, plane);
        if (!f.plot.contains(at)) return;
        const QSizeF s = size(text);
        boxes.push_back(leftBelow ? LabelBox{at.x() - kGap - s.width(), at.y() + kGap, s.width(), s.height()}
                                  : LabelBox{at.x() + kGap, at.y() - kGap - s.height(), s.width(), s.height()});
        texts << text;
    };
    if (model_.mode == ChartMode::Smith) {
        for (double x : {0.2, 0.5, 1.0, 2.0, 5.0})
            for (double s : {1.0, -1.0})
                onRim((s < 0 ? QStringLiteral("-") : QString()) + QString::number(x), graphToPlane({0, s * x}));
        for (double r : {0.2, 0.5, 1.0, 2.0, 5.0}) onAxis(QString::number(r), graphToPlane({r, 0}), false);
    } else {
        for (int deg = 0; deg < 360; deg += 20) {
            const double a = deg * 3.14159265358979323846 / 180.0;
            onRim(QString::number(deg > 180 ? deg - 360 : deg), {std::cos(a), std::sin(a)});
        }
        const double scale = magnitudeScale();
        for (int i = 1; i <= 5; ++i) onAxis(QString::number(scale * i / 5.0, 'g', 3), {i / 5.0, 0}, true);
    }
    const std::vector<bool> shown = keepApart(boxes, insideOf(f.plot), kGap);
    QVector<ShownText> out;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (shown[i]) out.push_back({rectOf(boxes[i]), texts[static_cast<int>(i)], true, false, {}, model_.foreColor});
    return out;
}

// Messages stand in their rows at the top left; the other annotations'
// labels go beside their symbols, moved aside (with a leader line) where
// that spot is taken.
void SmithPolarChart::addAnnotationTexts(const Frame& f, QVector<ShownText>& texts) const {
    const QFontMetricsF fm(font());
    std::vector<LabelBox> taken;
    for (const ShownText& t : texts) taken.push_back(boxOf(t.box));
    std::vector<PointLabel> wanted;
    QVector<const ChartAnnotation*> owners;
    int row = 0;
    for (const ChartAnnotation& a : model_.annotations) {
        const QString text = QString::fromStdString(a.text);
        const double w = fm.horizontalAdvance(text) + 2, h = fm.height();
        if (a.message) {
            const QRectF box(f.plot.left() + 6, f.plot.top() + 4 + row++ * (h + 2), w, h);
            texts.push_back({box, text, false, false, box.topLeft(), a.color});
            taken.push_back(boxOf(box));
            continue;
        }
        const QPointF at = toPixel(f, graphToPlane({a.x, a.y}, a.infinite));
        // A bare caption's first spot is where it starts, level with its place.
        if (a.symbol == AnnotationSymbol::None)
            wanted.push_back({at.x() - 6, at.y() - fm.ascent() + h / 2, w, h});
        else
            wanted.push_back({at.x(), at.y(), w, h});
        owners.push_back(&a);
    }
    const std::vector<PlacedLabel> placed = placeLabels(wanted, taken, insideOf(f.plot), kGap);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const ChartAnnotation& a = *owners[static_cast<int>(i)];
        const bool bare = a.symbol == AnnotationSymbol::None;
        texts.push_back({rectOf(placed[i].box), QString::fromStdString(a.text), false, placed[i].leader && !bare,
                         QPointF(wanted[i].px, wanted[i].py), a.color});
    }
}

// Frequency labels, while shown, at the upper right of their points; a label
// that would touch another text is left out.
void SmithPolarChart::addPointLabels(const Frame& f, QVector<ShownText>& texts) const {
    if (!model_.showLabels) return;
    const QFontMetricsF fm(font());
    std::vector<LabelBox> boxes;
    for (const ShownText& t : texts) boxes.push_back(boxOf(t.box));
    const std::size_t before = boxes.size();
    QVector<ShownText> wanted;
    for (const ChartSubset& s : model_.subsets)
        for (const ChartPoint& pt : s.points) {
            if (pt.kind != PointKind::Value || pt.label.empty()) continue;
            const QPointF at = toPixel(f, graphToPlane({pt.x, pt.y}, pt.infinite));
            if (!f.plot.contains(at)) continue;
            const QString text = QString::fromStdString(pt.label);
            const QRectF box(at.x() + 4, at.y() - 4 - fm.ascent(), fm.horizontalAdvance(text) + 2, fm.height());
            boxes.push_back(boxOf(box));
            wanted.push_back({box, text, false, false, at, model_.foreColor});
        }
    const std::vector<bool> shown = keepApart(boxes, insideOf(f.plot), kGap);
    for (std::size_t i = before; i < boxes.size(); ++i)
        if (shown[i]) {
            ShownText t = wanted[static_cast<int>(i - before)];
            t.box = rectOf(boxes[i]);
            texts.push_back(t);
        }
}

QVector<SmithPolarChart::ShownText> SmithPolarChart::textsFor(const Frame& f) const {
    QVector<ShownText> texts = tickLabels(f);
    addAnnotationTexts(f, texts);
    addPointLabels(f, texts);
    return texts;
}

QVector<SmithPolarChart::ShownText> SmithPolarChart::shownTexts() const { return textsFor(frameFor(size())); }
QRectF SmithPolarChart::plotFrame() const { return frameFor(size()).plot; }

// Tick labels on the chart's back colour, so that no grid line crosses them.
void SmithPolarChart::drawTexts(QPainter& p, const QVector<ShownText>& texts, bool ticks) const {
    for (const ShownText& t : texts) {
        if (t.tick != ticks) continue;
        p.setFont(ticks ? labelFont() : font());
        if (ticks) p.fillRect(t.box, colorOf(model_.backColor));
        p.setPen(QPen(colorOf(t.color), 1));
        if (t.leader)
            p.drawLine(t.point, QPointF(std::clamp(t.point.x(), t.box.left(), t.box.right()),
                                        std::clamp(t.point.y(), t.box.top(), t.box.bottom())));
        p.drawText(t.box, Qt::AlignLeft | Qt::AlignVCenter, t.text);
    }
}

void SmithPolarChart::drawAnnotations(QPainter& p, const Frame& f, const QVector<ShownText>& texts) const {
    for (const ChartAnnotation& a : model_.annotations) {
        if (a.message || a.symbol == AnnotationSymbol::None) continue;
        p.setPen(QPen(colorOf(a.color), 1.5));
        p.setBrush(Qt::NoBrush);
        const QPointF at = toPixel(f, graphToPlane({a.x, a.y}, a.infinite));
        const double h = 4.0;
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
