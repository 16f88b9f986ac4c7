#include "sparam/RectangularChartWidget.h"
#include "sparam/RectangularChartCanvas.h"

#include "core/VectorUnit.h"
#include "core/ui/FillWith.h"
#include "core/ui/FittedText.h"
#include "sparam/calc/ChartAutoScale.h"
#include "sparam/WideLineStroke.h"
#include "sparam/WrappedText.h"
#include "sparam/calc/RectangularTracePoints.h"

#include <qcustomplot.h>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace quobix::sparam {

namespace {

QColor toQColor(ChartColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// The pen of a line-type code: thin, medium and thick solid lines, dashes,
// dots and their mixtures.
QPen penOf(int code, const QColor& color) {
    Qt::PenStyle style = Qt::SolidLine;
    double width = 1.0;
    switch (code) {
    case linetype::Dash: style = Qt::DashLine; break;
    case linetype::Dot: style = Qt::DotLine; break;
    case linetype::DashDot: style = Qt::DashDotLine; break;
    case linetype::DashDotDot: style = Qt::DashDotDotLine; break;
    case linetype::MediumSolid: width = 2.0; break;
    case linetype::ThickSolid: width = 3.0; break;
    case 7: style = Qt::DashLine; width = 2.0; break;  // medium dash
    case 8: style = Qt::DotLine; width = 2.0; break;   // medium dot
    case linetype::MediumThinSolid: width = 1.5; break;
    default: break;
    }
    QPen pen(color, width, style);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QFont chartFont(int points) {
    QFont f;
    f.setPointSize(points);
    return f;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

QCPRange padded(const QCPRange& r, bool log) {
    if (log) return QCPRange(r.lower / 1.1, r.upper * 1.1);
    const double span = r.size();
    const double pad = span > 0 ? span * 0.05 : std::max(std::fabs(r.lower) * 0.05, 1e-12);
    return QCPRange(r.lower - pad, r.upper + pad);
}

}  // namespace

namespace {

// A trace. The plotting library forms a trace's pixel line (a logarithm for
// each point on a logarithmic frequency axis) at the start of its draw, after
// the chart's fills have left the vector unit unsettled (core/VectorUnit.h);
// the settle stands right before it. The forming is the library's own, inside
// its draw, so it cannot go through FormNumbers.
class TraceGraph : public QCPGraph {
public:
    using QCPGraph::QCPGraph;

protected:
    void draw(QCPPainter* painter) override {
        SettleVectorUnit();
        QCPGraph::draw(painter);
    }

    // A wide pen strokes the line in pieces (WideLineStroke.h); a gap (a
    // point without a value) breaks the line as the library breaks it.
    void drawLinePlot(QCPPainter* painter, const QVector<QPointF>& lines) const override {
        const QPen pen = painter->pen();
        if (!StrokedThroughOutline(pen) || painter->modes().testFlag(QCPPainter::pmVectorized) ||
            mParentPlot->plottingHints().testFlag(QCP::phFastPolylines)) {
            QCPGraph::drawLinePlot(painter, lines);
            return;
        }
        if (pen.style() == Qt::NoPen || pen.color().alpha() == 0) return;
        applyDefaultAntialiasingHint(painter);
        auto gap = [](const QPointF& p) { return std::isnan(p.x()) || std::isnan(p.y()) || std::isinf(p.y()); };
        const int n = static_cast<int>(lines.size());
        for (int start = 0; start < n;) {
            int end = start;
            bool finite = true;
            for (; end < n && !gap(lines[end]); ++end) finite = finite && std::isfinite(lines[end].x());
            if (finite)
                StrokePolylineInPieces(*painter, lines.constData() + start, end - start);
            else
                painter->drawPolyline(lines.constData() + start, end - start);
            start = end + 1;
        }
    }
};

}  // namespace

struct RectangularChartWidget::GraphData {
    std::vector<QList<QCPGraphData>> traces;
    std::size_t used = 0;
};

RectangularChartWidget::RectangularChartWidget(QWidget* parent)
    : QWidget(parent), canvas_(new Canvas(this)), graphData_(std::make_unique<GraphData>()) {
    setObjectName(QStringLiteral("peRectPlot"));
    fillWith(this, canvas_);
    // Until the chart is first shown the plot draws at the chart's size.
    canvas_->setViewport(rect());
    canvas_->setSelectionRectMode(QCP::srmZoom);
    // Each accepted rubber band pushes the view it replaced, for undo.
    connect(canvas_->selectionRect(), &QCPSelectionRect::started, this, [this](QMouseEvent*) { pending_ = ranges(); });
    connect(canvas_->selectionRect(), &QCPSelectionRect::accepted, this,
            [this](const QRect&, QMouseEvent*) { zoomStack_.push_back(pending_); });
    canvas_->setNoAntialiasingOnDrag(true);
    // Captions and notes wider than the plot area are wrapped.
    connect(canvas_, &QCustomPlot::beforeReplot, this, &RectangularChartWidget::fitTexts);
    // The legend gets a row of its own above the plot area, at its right end;
    // layOutLegendAndAxes sizes the row to the legend.
    auto* header = new QCPLayoutGrid;
    canvas_->plotLayout()->insertRow(0);
    canvas_->plotLayout()->addElement(0, 0, header);
    canvas_->plotLayout()->setRowSpacing(0);
    header->addElement(0, 0, new QCPLayoutElement(canvas_));
    header->addElement(0, 1, canvas_->legend);
    header->setColumnSpacing(0);
    legendRow_ = header;
    canvas_->legend->setSizeConstraintRect(QCPLayoutElement::scrOuterRect);
    redraw();
}

RectangularChartWidget::~RectangularChartWidget() = default;

QCustomPlot* RectangularChartWidget::plot() const { return canvas_; }

QCPGraph* RectangularChartWidget::addTrace(QCPAxis* valueAxis) {
    QCPGraph* g = new TraceGraph(canvas_->xAxis, valueAxis);
    g->setName(QStringLiteral("Graph %1").arg(canvas_->graphCount()));
    return g;
}

void RectangularChartWidget::showModel(ChartModel model) {
    closeFullScreen();
    model_ = std::move(model);
    redraw();
}

void RectangularChartWidget::releasePoints() {
    closeFullScreen();
    model_.setSubsets(0);
}

void RectangularChartWidget::setPlottingMethod(int method) {
    model_.PlottingMethod = method;
    redraw();
}

void RectangularChartWidget::setChartColors(ChartColor back, ChartColor fore) {
    model_.GraphBackColor = back;
    model_.GraphForeColor = fore;
    model_.TABackColor = back;
    redraw();
}

QCPGraph* RectangularChartWidget::graphOf(int subset) const {
    if (subset < 0 || subset >= static_cast<int>(graphs_.size())) return nullptr;
    return graphs_[static_cast<std::size_t>(subset)];
}

QPointF RectangularChartWidget::pixelOf(int subset, int point) const {
    QCPGraph* g = graphOf(subset);
    if (!g) return {};
    return {g->keyAxis()->coordToPixel(model_.XData(subset, point)),
            g->valueAxis()->coordToPixel(model_.YData(subset, point))};
}

void RectangularChartWidget::redraw() {
    canvas_->clearGraphs();  // the graphs let go of graphData_
    graphData_->used = 0;
    canvas_->clearItems();
    graphs_.assign(static_cast<std::size_t>(model_.Subsets()), nullptr);
    valueSpans_.assign(graphs_.size(), std::nullopt);
    noteRows_.clear();
    pointLabels_.clear();
    wrappedTexts_.clear();
    zoomStack_.clear();

    const QColor back = toQColor(model_.GraphBackColor), fore = toQColor(model_.GraphForeColor);
    const QColor desk = toQColor(model_.DeskColor);
    canvas_->setBackground(desk);
    canvas_->axisRect()->setBackground(back);
    const QColor text = desk.lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black);
    for (QCPAxis* a : {canvas_->xAxis, canvas_->yAxis, canvas_->yAxis2}) {
        a->setBasePen(QPen(fore));
        a->setTickPen(QPen(fore));
        a->setSubTickPen(QPen(fore));
        a->setTickLabelColor(text);
        a->setLabelColor(text);
        a->setLabelFont(chartFont(9));
        a->setTickLabelFont(chartFont(8));
        a->grid()->setPen(QPen(fore, 0, Qt::SolidLine));
        a->grid()->setSubGridVisible(false);
        a->grid()->setZeroLinePen(Qt::NoPen);
    }
    canvas_->yAxis2->grid()->setVisible(false);

    const bool log = model_.XAxisScaleControl == AxisLog;
    canvas_->xAxis->setScaleType(log ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    if (log)
        canvas_->xAxis->setTicker(QSharedPointer<QCPAxisTickerLog>::create());
    else
        canvas_->xAxis->setTicker(QSharedPointer<QCPAxisTicker>::create());
    canvas_->xAxis->setLabel(QString::fromStdString(model_.XAxisLabel));
    canvas_->yAxis->setLabel(QString::fromStdString(model_.YAxisLabel));
    const bool right = !model_.RightAxisSubsets().empty();
    canvas_->yAxis2->setVisible(right);
    canvas_->yAxis2->setTickLabels(right);
    canvas_->yAxis2->setLabel(right ? QString::fromStdString(model_.RYAxisLabel) : QString());

    for (int s = 0; s < model_.Subsets(); ++s) drawSubset(s);
    graphData_->traces.resize(graphData_->used);  // storage no trace uses is freed

    canvas_->legend->clearItems();
    for (int s : model_.SubsetsToLegend())
        if (QCPGraph* g = graphOf(s)) canvas_->legend->addItem(new QCPPlottableLegendItem(canvas_->legend, g));
    canvas_->legend->setVisible(canvas_->legend->itemCount() > 0);
    canvas_->legend->setBrush(QBrush(back));
    canvas_->legend->setBorderPen(QPen(fore));
    canvas_->legend->setTextColor(back.lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black));
    canvas_->legend->setFont(chartFont(8));
    // The legend sits above the plot area, its entries side by side (sized by
    // layOutLegendAndAxes). Until then one entry a row and no fixed size: the
    // first layout of a new model must not need more room than the chart has.
    canvas_->legend->setWrap(1);
    canvas_->legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
    canvas_->legend->setMinimumSize(0, 0);
    canvas_->legend->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    scaleAxes();
    drawLines();
    drawNotes();
    canvas_->setSelectionRectMode(model_.AllowZooming ? QCP::srmZoom : QCP::srmNone);
    home_ = ranges();
    canvas_->replot();
}

void RectangularChartWidget::drawSubset(int s) {
    if (!model_.SubsetWritten(s)) return;  // a subset nobody wrote never shows
    const bool right = model_.RightAxisSubsets().count(s) > 0;
    QCPGraph* g = addTrace(right ? canvas_->yAxis2 : canvas_->yAxis);
    graphs_[static_cast<std::size_t>(s)] = g;
    g->setName(QString::fromStdString(model_.SubsetLabel(s)));
    const QColor color = toQColor(model_.SubsetColor(s));
    g->setPen(penOf(model_.SubsetLineType(s), color));
    g->removeFromLegend();

    const bool log = model_.XAxisScaleControl == AxisLog;
    const int method = model_.PlottingMethod;
    const bool bestFit = method == plotmethod::PointsPlusBestFitLine;
    // The graph's data are built once, in place, and handed over whole; the
    // span of the values is found on the way. The storage is the last
    // redraw's where there is one: fresh memory costs far more than writing.
    // (Filled by copies and written field by field: the data type's
    // constructors are calls into the plotting library.)
    std::vector<QList<QCPGraphData>>& traces = graphData_->traces;
    if (graphData_->used == traces.size()) traces.emplace_back();
    QList<QCPGraphData>& points = traces[graphData_->used++];
    points.resize(model_.Points(), QCPGraphData(0.0, 0.0));
    QCPGraphData* out = points.data();
    int count = 0;
    bool sorted = true;
    Span values;
    bool anyValue = false;
    std::vector<float> fitX, fitY;
    model_.forEachPoint(s, [&](PointKind kind, float x, float y) {
        if (kind == PointKind::Unwritten || (log && !(x > 0.0f))) return;
        const bool gap = kind == PointKind::Null;
        if (count > 0 && x < out[count - 1].key) sorted = false;
        QCPGraphData& point = out[count++];
        point.key = x;
        point.value = gap ? kNaN : static_cast<double>(y);
        if (gap) return;
        if (!anyValue || y < values.lower) values.lower = y;
        if (!anyValue || y > values.upper) values.upper = y;
        anyValue = true;
        if (bestFit) {
            fitX.push_back(x);
            fitY.push_back(y);
        }
    });
    points.resize(count);
    auto data = QSharedPointer<QCPGraphDataContainer>::create();
    // The frequencies rise (a gap keeps its place), so nothing is sorted.
    data->set(points, sorted);  // shares points, which the graph leaves unchanged
    if (!sorted) points = {};   // the sort made the graph a copy of its own
    g->setData(data);
    // In the order of the data: the span the graph itself would find.
    if (sorted && anyValue) valueSpans_[static_cast<std::size_t>(s)] = values;

    const bool marks = method == plotmethod::Points || method == plotmethod::PointsPlusLine ||
                        method == plotmethod::PointsPlusBestFitLine;
    const bool line = method != plotmethod::Points && method != plotmethod::PointsPlusBestFitLine;
    g->setLineStyle(line ? QCPGraph::lsLine : QCPGraph::lsNone);
    if (marks) g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, color, color, 4));
    if (bestFit && fitX.size() >= 2) {
        const LineFit fit = LeastSquaresLine(fitX, fitY);
        QCPGraph* f = addTrace(g->valueAxis());
        f->removeFromLegend();
        f->setPen(QPen(color, 1.0));
        const double x0 = *std::min_element(fitX.begin(), fitX.end());
        const double x1 = *std::max_element(fitX.begin(), fitX.end());
        f->setData({x0, x1}, {fit.c0 + fit.c1 * x0, fit.c0 + fit.c1 * x1}, true);
    }
}

void RectangularChartWidget::scaleAxes() {
    const bool log = model_.XAxisScaleControl == AxisLog;
    auto valueRange = [&](std::size_t s, bool& f) {
        if (const std::optional<Span>& v = valueSpans_[s]) {
            f = true;
            return QCPRange(v->lower, v->upper);
        }
        return graphs_[s]->getValueRange(f);
    };
    auto rangeOf = [&](QCPAxis* valueAxis, bool keys, bool& found) {
        QCPRange r;
        found = false;
        for (std::size_t s = 0; s < graphs_.size(); ++s) {
            QCPGraph* g = graphs_[s];
            if (!g || (!keys && g->valueAxis() != valueAxis)) continue;
            bool f = false;
            const QCPRange gr = keys ? g->getKeyRange(f, log ? QCP::sdPositive : QCP::sdBoth) : valueRange(s, f);
            if (!f) continue;
            r = found ? QCPRange(std::min(r.lower, gr.lower), std::max(r.upper, gr.upper)) : gr;
            found = true;
        }
        return r;
    };
    bool found = false;
    QCPRange x = rangeOf(nullptr, true, found);
    // The frequency axis ends at the first and last points.
    canvas_->xAxis->setRange(found ? (x.size() > 0 ? x : padded(x, log)) : (log ? QCPRange(1, 10) : QCPRange(0, 1)));

    QCPRange y = rangeOf(canvas_->yAxis, false, found);
    // The reference lines stay in view.
    if (model_.ShowAnnotations)
        for (const HorzLineAnnotation& h : model_.HorzLines()) {
            y = found ? QCPRange(std::min(y.lower, h.value), std::max(y.upper, h.value)) : QCPRange(h.value, h.value);
            found = true;
        }
    // Near-lossless data stay a flat trace: never less than the quantity's readable span.
    auto atLeast = [](const QCPRange& r, const std::string& title) {
        const AxisSpan s = WidenToMinimumSpan(r.lower, r.upper, MinimumAutoSpan(title));
        return QCPRange(s.lower, s.upper);
    };
    canvas_->yAxis->setRange(found ? padded(atLeast(y, model_.YAxisLabel), false) : QCPRange(0, 1));
    const QCPRange y2 = rangeOf(canvas_->yAxis2, false, found);
    canvas_->yAxis2->setRange(found ? padded(atLeast(y2, model_.RYAxisLabel), false) : QCPRange(0, 1));
}

void RectangularChartWidget::drawLines() {
    if (!model_.ShowAnnotations) return;
    for (const HorzLineAnnotation& h : model_.HorzLines()) {
        const QColor color = toQColor(h.color);
        auto* line = new QCPItemStraightLine(canvas_);
        line->point1->setCoords(canvas_->xAxis->range().lower, h.value);
        line->point2->setCoords(canvas_->xAxis->range().upper, h.value);
        line->setPen(penOf(h.type, color));
        auto* text = new QCPItemText(canvas_);
        text->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
        text->position->setTypeY(QCPItemPosition::ptPlotCoords);
        text->position->setCoords(0.0, h.value);
        text->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);  // placed by placeLineCaptions
        text->setText(QString::fromStdString(h.text));
        text->setColor(color);
        text->setFont(chartFont(8));
        wrappedTexts_.push_back({text, text->text()});
    }
}

// Before each replot: wraps the notes to the chart's width and makes room
// above the plot area for them and the legend, so that neither covers a
// trace; lays out the legend and the axes; wraps the lines' captions to the
// plot area's width and places them and the point labels. Nothing is carried
// over from the last replot: the same model at the same size gives the same
// picture.
void RectangularChartWidget::drawNotes() {
    if (!model_.ShowTableAnnotation) return;
    for (int r = 0; r < model_.TARows(); ++r) {
        const TableCell& cell = model_.TACell(r, 0);
        if (cell.text.empty()) continue;  // rows of data sets without a note stay out
        // Above the plot area, one under the other (placed by fitTexts).
        auto* row = new QCPItemText(canvas_);
        row->position->setType(QCPItemPosition::ptAbsolute);
        row->setClipToAxisRect(false);
        row->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        row->setTextAlignment(Qt::AlignLeft);  // a second line starts under the first
        row->setText(QString::fromStdString(cell.text));
        row->setColor(toQColor(cell.color));
        row->setBrush(QBrush(toQColor(model_.TABackColor)));
        row->setPadding(QMargins(4, 1, 4, 1));
        row->setFont(chartFont(8));
        wrappedTexts_.push_back({row, row->text()});
        noteRows_.push_back(row);
    }
}

RectangularChartWidget::Ranges RectangularChartWidget::ranges() const {
    auto span = [](const QCPAxis* axis) { return Span{axis->range().lower, axis->range().upper}; };
    return {span(canvas_->xAxis), span(canvas_->yAxis), span(canvas_->yAxis2)};
}

void RectangularChartWidget::setRanges(const Ranges& r) {
    canvas_->xAxis->setRange(QCPRange(r.x.lower, r.x.upper));
    canvas_->yAxis->setRange(QCPRange(r.y.lower, r.y.upper));
    canvas_->yAxis2->setRange(QCPRange(r.y2.lower, r.y2.upper));
}

void RectangularChartWidget::undoZoom() {
    if (zoomStack_.empty()) {
        setRanges(home_);
    } else {
        setRanges(zoomStack_.back());
        zoomStack_.pop_back();
    }
    canvas_->replot();
}

void RectangularChartWidget::launchMaximize() {
    closeFullScreen();
    // A window of the chart's own: it goes with the chart, and it holds the
    // user until closed, as a full-screen view does, so nothing replaces the
    // chart it shows meanwhile.
    auto* view = new RectangularChartWidget(this);
    view->setObjectName(QStringLiteral("peRectPlotFullScreen"));
    view->setWindowFlag(Qt::Window);
    view->setWindowModality(Qt::ApplicationModal);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->closeOnEscape_ = true;
    view->setWindowTitle(QStringLiteral("Quobix"));
    view->showModel(model_);
    view->showFullScreen();
    fullScreen_ = view;
}

void RectangularChartWidget::closeFullScreen() {
    if (fullScreen_) fullScreen_->close();
}

void RectangularChartWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (closeOnEscape_ && zoomStack_.empty()) {
            close();
        } else {
            undoZoom();
        }
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace quobix::sparam
