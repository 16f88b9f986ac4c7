#include "sparam/SmithPolarChart.h"

#include "core/MathFunctions.h"
#include "core/VectorUnit.h"
#include "sparam/calc/PolarScale.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quobix::sparam {

namespace {

constexpr int kLegendWidth = 120;
constexpr int kMargin = 6;

QColor rgb(std::uint32_t c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

QPen penFor(std::uint32_t color, int lineType) {
    QPen pen(rgb(color));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    switch (lineType) {
    case 1: pen.setStyle(Qt::DashLine); break;
    case 2: pen.setStyle(Qt::DotLine); break;
    case 3: pen.setStyle(Qt::DashDotLine); break;
    case 4: pen.setStyle(Qt::DashDotDotLine); break;
    case 5: pen.setWidthF(2.0); break;
    case 6: pen.setWidthF(3.0); break;
    case 9: pen.setWidthF(1.5); break;
    default: pen.setWidthF(1.0); break;
    }
    return pen;
}

}  // namespace

SmithPolarChart::SmithPolarChart(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setMinimumSize(200, 160);
}

void SmithPolarChart::setModel(SmithChartModel model) {
    closeFullScreen();
    model_ = std::move(model);
    // Worked out once per model: every point drawn is scaled by it.
    scale_ =
        model_.mode != ChartMode::Polar || !model_.magnitudeFromData ? 1.0 : PolarMagnitudeScale(model_.maxMagnitude());
    views_.clear();
    // What was worked out for the old model is of no further use: freed now,
    // not once the new model's has been built beside it.
    cachedTexts_ = {};
    cachedTraces_ = {};
    textsCached_ = false;
    tracesCached_ = false;
    update();
}

SmithChartModel SmithPolarChart::takeModel() {
    SmithChartModel taken = std::move(model_);
    setModel(SmithChartModel{});
    return taken;
}

void SmithPolarChart::clear() { setModel(SmithChartModel{}); }

double SmithPolarChart::magnitudeScale() const { return scale_; }

// The chart's square view (or the zoom's), widened to the plot area's shape:
// the chart stands in the middle of the plot area with room beside it.
QRectF SmithPolarChart::viewOf(const Frame& f) const {
    QRectF v = views_.isEmpty() ? QRectF(-f.half, -f.half, 2 * f.half, 2 * f.half) : views_.back();
    if (!(f.plot.width() > 0.0) || !(f.plot.height() > 0.0)) return v;
    const double aspect = f.plot.width() / f.plot.height();
    if (aspect > v.width() / v.height()) {
        const double w = v.height() * aspect;
        v = QRectF(v.center().x() - w / 2, v.top(), w, v.height());
    } else {
        const double h = v.width() / aspect;
        v = QRectF(v.left(), v.center().y() - h / 2, v.width(), h);
    }
    return v;
}

QRectF SmithPolarChart::view() const { return viewOf(frameFor(size())); }

void SmithPolarChart::zoomTo(const QRectF& planeRect) {
    const QRectF r = planeRect.normalized();
    if (!(r.width() > 0.0) && !(r.height() > 0.0)) return;
    const double side = std::max(r.width(), r.height());
    views_.push_back(QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side));
    update();
}

bool SmithPolarChart::undoZoom() {
    if (views_.isEmpty()) return false;
    views_.pop_back();
    update();
    return true;
}

SmithPolarChart::Frame SmithPolarChart::frameFor(const QSize& size) const {
    Frame f;
    const QFontMetrics fm(font());
    // A blank subtitle takes no room from the chart.
    const int titleH = QString::fromStdString(model_.subtitle).trimmed().isEmpty() ? 0 : fm.height() + 4;
    const bool legend = model_.showLegend && !model_.legend.empty();
    const double legendW = legend ? kLegendWidth : 0;
    const double legendH = legend ? static_cast<double>(model_.legend.size()) * (fm.height() + 4) + fm.height() / 2.0 : 0;
    const double availW = size.width() - 2 * kMargin;
    const double availH = size.height() - titleH - 2 * kMargin;
    // The legend goes beside the chart, or below it where that leaves the
    // chart larger (a narrow display area).
    const double sideBeside = std::min(availW - legendW, availH);
    const double sideBelow = std::min(availW, availH - legendH - kMargin);
    const bool below = legend && sideBelow > sideBeside;
    const double side = std::max(10.0, below ? sideBelow : sideBeside);
    // The plot area takes all the room the legend leaves: the chart in its
    // middle, the room beside the chart for the labels.
    const double plotW = std::max(side, below || !legend ? availW : availW - legendW);
    const double plotH = std::max(side, below ? availH - legendH - kMargin : availH);
    f.title = QRectF(0, 0, size.width(), titleH);
    f.plot = QRectF(kMargin, titleH + kMargin, plotW, plotH);
    // Between the rim and the frame: room for the widest rim label.
    const QFontMetricsF small(labelFont());
    const QString widest = model_.mode == ChartMode::Polar ? QStringLiteral("-180") : QStringLiteral("-0.5");
    const double room = std::max(small.horizontalAdvance(widest), small.height()) + 4;
    f.half = side / 2 / std::max(side / 4, side / 2 - room);
    f.legend = below ? QRectF(kMargin, f.plot.bottom() + kMargin, std::max(plotW, legendW), legendH)
                     : QRectF(f.plot.right() + kMargin, f.plot.top(), legendW, plotH);
    return f;
}

QPointF SmithPolarChart::toPixel(const Frame& f, const QPointF& plane) const { return toPixel(f, viewOf(f), plane); }

QPointF SmithPolarChart::toPixel(const Frame& f, const QRectF& v, const QPointF& plane) {
    return {f.plot.left() + (plane.x() - v.left()) * f.plot.width() / v.width(),
            f.plot.top() + (v.bottom() - plane.y()) * f.plot.height() / v.height()};
}

QPointF SmithPolarChart::fromPixel(const Frame& f, const QPointF& pixel) const {
    const QRectF v = viewOf(f);
    return {v.left() + (pixel.x() - f.plot.left()) * v.width() / f.plot.width(),
            v.bottom() - (pixel.y() - f.plot.top()) * v.height() / f.plot.height()};
}

QPointF SmithPolarChart::graphToPlane(const QPointF& g, bool infinite) const {
    if (model_.mode == ChartMode::Polar) {
        const double a = g.x() * Pi / 180.0;
        const double m = g.y() / magnitudeScale();
        return {m * std::cos(a), m * std::sin(a)};
    }
    if (infinite || std::isinf(g.x()) || std::isinf(g.y())) return {1.0, 0.0};
    // G = (z - 1) / (z + 1)
    const double r = g.x(), x = g.y();
    const double den = (r + 1) * (r + 1) + x * x;
    if (den == 0.0) return {-1.0, 0.0};
    return {((r - 1) * (r + 1) + x * x) / den, (x * (r + 1) - (r - 1) * x) / den};
}

QPointF SmithPolarChart::planeToGraph(const QPointF& p) const {
    if (model_.mode == ChartMode::Polar) {
        const double m = std::hypot(p.x(), p.y());
        const double a = m == 0.0 ? 0.0 : std::atan2(p.y(), p.x()) * 180.0 / Pi;
        return {a, m * magnitudeScale()};
    }
    // z = (1 + G) / (1 - G)
    const double u = p.x(), v = p.y();
    const double den = (1 - u) * (1 - u) + v * v;
    if (den == 0.0) return {std::numeric_limits<double>::infinity(), 0.0};
    return {((1 + u) * (1 - u) - v * v) / den, (v * (1 - u) + (1 + u) * v) / den};
}

QPointF SmithPolarChart::planeToPixel(const QPointF& plane) const { return toPixel(frameFor(size()), plane); }
QPointF SmithPolarChart::pixelToPlane(const QPointF& pixel) const { return fromPixel(frameFor(size()), pixel); }
QPointF SmithPolarChart::graphToPixel(const QPointF& graph) const { return planeToPixel(graphToPlane(graph)); }
QPointF SmithPolarChart::pixelToGraph(const QPointF& pixel) const { return planeToGraph(pixelToPlane(pixel)); }

void SmithPolarChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    draw(p, size());
    if (dragging_) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(dragFrom_, dragTo_).normalized());
    }
}

QImage SmithPolarChart::renderImage(const QSize& size) const {
    QImage img(size.isValid() && !size.isEmpty() ? size : this->size(), QImage::Format_ARGB32);
    img.fill(palette().color(QPalette::Window));
    QPainter p(&img);
    draw(p, img.size());
    return img;
}

bool SmithPolarChart::savePng(const QString& path, const QSize& size) const {
    return renderImage(size.isValid() ? size : this->size()).save(path, "PNG");
}

void SmithPolarChart::openFullScreen() {
    closeFullScreen();
    // A window of the chart's own: it goes with the chart, and it holds the
    // user until closed, as a full-screen view does, so nothing replaces the
    // chart it shows meanwhile.
    auto* full = new SmithPolarChart(this);
    full->setWindowFlag(Qt::Window);
    full->setWindowModality(Qt::ApplicationModal);
    full->setAttribute(Qt::WA_DeleteOnClose);
    full->setWindowTitle(window()->windowTitle());
    full->setModel(model_);
    full->showFullScreen();
    fullScreen_ = full;
}

void SmithPolarChart::closeFullScreen() {
    if (fullScreen_) fullScreen_->close();
}

void SmithPolarChart::draw(QPainter& p, const QSize& size) const {
    // Frame geometry uses the painting size so that an image of the widget's
    // own size puts every point at graphToPixel.
    const Frame f = frameFor(size);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(f.plot, rgb(model_.backColor));
    p.setPen(rgb(model_.foreColor));
    p.drawText(f.title, Qt::AlignCenter, QString::fromStdString(model_.subtitle));
    const QVector<ShownText> texts = textsFor(f);
    p.save();
    p.setClipRect(f.plot);
    if (model_.mode == ChartMode::Smith)
        drawSmithGrid(p, f);
    else
        drawPolarGrid(p, f);
    drawTexts(p, texts, true);
    drawTraces(p, f);
    drawAnnotations(p, f, texts);
    p.restore();
    p.setPen(rgb(model_.foreColor));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f.plot);
    if (model_.showLegend) drawLegend(p, f);
}

void SmithPolarChart::drawSmithGrid(QPainter& p, const Frame& f) const {
    const QColor fore = rgb(model_.foreColor);
    QColor faint = fore;
    faint.setAlpha(110);
    const double unit = toPixel(f, {1, 0}).x() - toPixel(f, {0, 0}).x();  // pixels per unit of G
    const QPointF centre = toPixel(f, {0, 0});
    auto circle = [&](double cu, double cv, double radius) {
        const QPointF c = toPixel(f, {cu, cv});
        p.drawEllipse(c, radius * unit, radius * unit);
    };
    p.setBrush(Qt::NoBrush);
    // Constant-resistance circles: centre r / (1 + r), radius 1 / (1 + r).
    p.setPen(QPen(faint, 1));
    for (double r : {0.2, 0.5, 1.0, 2.0, 5.0}) circle(r / (1 + r), 0, 1 / (1 + r));
    // Constant-reactance arcs: centre (1, 1/x), radius 1/|x|, inside the rim only.
    QPainterPath rim;
    rim.addEllipse(centre, unit, unit);
    p.save();
    p.setClipPath(rim, Qt::IntersectClip);
    for (double x : {0.2, 0.5, 1.0, 2.0, 5.0}) {
        circle(1, 1 / x, 1 / x);
        circle(1, -1 / x, 1 / x);
    }
    p.restore();
    p.setPen(QPen(fore, 1));
    circle(0, 0, 1);
    p.drawLine(toPixel(f, {-1, 0}), toPixel(f, {1, 0}));
}

void SmithPolarChart::drawPolarGrid(QPainter& p, const Frame& f) const {
    const QColor fore = rgb(model_.foreColor);
    QColor faint = fore;
    faint.setAlpha(110);
    const QPointF centre = toPixel(f, {0, 0});
    const double unit = toPixel(f, {1, 0}).x() - centre.x();
    p.setBrush(Qt::NoBrush);
    // Rings every fifth of the scale, the outer one solid.
    for (int i = 1; i <= 5; ++i) {
        p.setPen(QPen(i == 5 ? fore : faint, 1));
        p.drawEllipse(centre, unit * i / 5.0, unit * i / 5.0);
    }
    // Radial lines every 20 degrees, ticks every 5 degrees, 0 at the right,
    // angles counter-clockwise.
    for (int deg = 0; deg < 360; deg += 5) {
        const double a = deg * Pi / 180.0;
        const QPointF dir(std::cos(a), std::sin(a));
        if (deg % 20 == 0) {
            p.setPen(QPen(faint, 1));
            p.drawLine(centre, toPixel(f, dir));
        } else {
            p.setPen(QPen(fore, 1));
            p.drawLine(toPixel(f, dir), toPixel(f, dir * 0.97));
        }
    }
}

const std::vector<std::vector<QPolygonF>>& SmithPolarChart::tracePixels(const Frame& f) const {
    const QRectF view = viewOf(f);
    if (tracesCached_ && tracesPlot_ == f.plot && tracesView_ == view) return cachedTraces_;
    // Every point of every trace, formed in one go before anything is drawn:
    // the polar chart's points are angles, one sine and cosine each.
    cachedTraces_ = FormNumbers([&] {
        std::vector<std::vector<QPolygonF>> traces(model_.subsets.size());
        for (std::size_t i = 0; i < model_.subsets.size(); ++i) {
            std::vector<QPolygonF>& runs = traces[i];
            const std::vector<ChartPoint>& points = model_.subsets[i].points;
            // A run: the points between two gaps.
            for (std::size_t k = 0; k < points.size();) {
                if (points[k].kind != PointKind::Value) {
                    ++k;
                    continue;
                }
                std::size_t end = k;
                while (end < points.size() && points[end].kind == PointKind::Value) ++end;
                QPointF* out = runs.emplace_back(static_cast<qsizetype>(end - k)).data();
                for (; k < end; ++k, ++out)
                    *out = toPixel(f, view, graphToPlane({points[k].x, points[k].y}, points[k].infinite));
            }
        }
        return traces;
    });
    tracesPlot_ = f.plot;
    tracesView_ = view;
    tracesCached_ = true;
    return cachedTraces_;
}

void SmithPolarChart::drawTraces(QPainter& p, const Frame& f) const {
    const bool lines = model_.method != PlotMethod::Points;
    const bool points = model_.method != PlotMethod::Lines;
    const std::vector<std::vector<QPolygonF>>& traces = tracePixels(f);
    for (std::size_t i = 0; i < model_.subsets.size(); ++i) {
        const ChartSubset& s = model_.subsets[i];
        QPainterPath path;
        for (const QPolygonF& run : traces[i]) {
            path.moveTo(run.front());
            for (qsizetype k = 1; k < run.size(); ++k) path.lineTo(run[k]);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(penFor(s.color, s.lineType));
        if (lines) p.drawPath(path);
        if (points) {
            p.setPen(QPen(rgb(s.color), 1));
            p.setBrush(rgb(s.color));
            for (const QPolygonF& run : traces[i])
                for (const QPointF& m : run) p.drawEllipse(m, 2.5, 2.5);
        }
    }
}

void SmithPolarChart::drawLegend(QPainter& p, const Frame& f) const {
    const QFontMetrics fm(p.font());
    double y = f.legend.top() + fm.height();
    for (const LegendEntry& e : model_.legend) {
        if (e.subset >= 0 && e.subset < static_cast<int>(model_.subsets.size())) {
            const ChartSubset& s = model_.subsets[static_cast<std::size_t>(e.subset)];
            p.setPen(penFor(s.color, s.lineType));
            p.drawLine(QPointF(f.legend.left() + 2, y - fm.ascent() / 2.0), QPointF(f.legend.left() + 28, y - fm.ascent() / 2.0));
        }
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(QPointF(f.legend.left() + 34, y), QString::fromStdString(e.label));
        y += fm.height() + 4;
    }
}

void SmithPolarChart::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        undoZoom();
        return;
    }
    if (e->button() == Qt::LeftButton) {
        dragging_ = true;
        dragFrom_ = dragTo_ = e->position().toPoint();
    }
}

void SmithPolarChart::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_) {
        dragTo_ = e->position().toPoint();
        update();
    }
    const QPointF g = pixelToGraph(e->position());
    emit cursorMoved(g.x(), g.y());
}

void SmithPolarChart::mouseReleaseEvent(QMouseEvent* e) {
    if (!dragging_ || e->button() != Qt::LeftButton) return;
    dragging_ = false;
    dragTo_ = e->position().toPoint();
    const QRect r = QRect(dragFrom_, dragTo_).normalized();
    if (r.width() >= 5 && r.height() >= 5) {
        const QPointF a = pixelToPlane(r.topLeft());
        const QPointF b = pixelToPlane(r.bottomRight());
        zoomTo(QRectF(a, b));
    }
    update();
}

void SmithPolarChart::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Backspace) {
        undoZoom();
        return;
    }
    if (e->key() == Qt::Key_Escape && isWindow() && isFullScreen()) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace quobix::sparam
