#include "sparam/RectangularChartWidget.h"

#include "core/ui/FittedText.h"
#include "sparam/calc/RectangularTracePoints.h"

#include <QKeyEvent>

#include <cmath>
#include <limits>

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

RectangularChartWidget::RectangularChartWidget(QWidget* parent) : QCustomPlot(parent) {
    setObjectName(QStringLiteral("peRectPlot"));
    setSelectionRectMode(QCP::srmZoom);
    // Each accepted rubber band pushes the view it replaced, for undo.
    connect(selectionRect(), &QCPSelectionRect::started, this, [this](QMouseEvent*) { pending_ = ranges(); });
    connect(selectionRect(), &QCPSelectionRect::accepted, this,
            [this](const QRect&, QMouseEvent*) { zoomStack_.push_back(pending_); });
    setNoAntialiasingOnDrag(true);
    // Captions and notes wider than the plot area are wrapped.
    connect(this, &QCustomPlot::beforeReplot, this, &RectangularChartWidget::fitTexts);
    redraw();
}

void RectangularChartWidget::showModel(const ChartModel& model) {
    model_ = model;
    redraw();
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
    clearGraphs();
    clearItems();
    graphs_.assign(static_cast<std::size_t>(model_.Subsets()), nullptr);
    noteRows_.clear();
    wrappedTexts_.clear();
    zoomStack_.clear();

    const QColor back = toQColor(model_.GraphBackColor), fore = toQColor(model_.GraphForeColor);
    const QColor desk = toQColor(model_.DeskColor);
    setBackground(desk);
    axisRect()->setBackground(back);
    const QColor text = desk.lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black);
    for (QCPAxis* a : {xAxis, yAxis, yAxis2}) {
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
    yAxis2->grid()->setVisible(false);

    const bool log = model_.XAxisScaleControl == AxisLog;
    xAxis->setScaleType(log ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    if (log)
        xAxis->setTicker(QSharedPointer<QCPAxisTickerLog>::create());
    else
        xAxis->setTicker(QSharedPointer<QCPAxisTicker>::create());
    xAxis->setLabel(QString::fromStdString(model_.XAxisLabel));
    yAxis->setLabel(QString::fromStdString(model_.YAxisLabel));
    const bool right = !model_.RightAxisSubsets().empty();
    yAxis2->setVisible(right);
    yAxis2->setTickLabels(right);
    yAxis2->setLabel(right ? QString::fromStdString(model_.RYAxisLabel) : QString());

    for (int s = 0; s < model_.Subsets(); ++s) drawSubset(s);

    legend->clearItems();
    for (int s : model_.SubsetsToLegend())
        if (QCPGraph* g = graphOf(s)) legend->addItem(new QCPPlottableLegendItem(legend, g));
    legend->setVisible(legend->itemCount() > 0);
    legend->setBrush(QBrush(back));
    legend->setBorderPen(QPen(fore));
    legend->setTextColor(back.lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black));
    legend->setFont(chartFont(8));
    axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);

    scaleAxes();
    drawLines();
    drawNotes();
    setSelectionRectMode(model_.AllowZooming ? QCP::srmZoom : QCP::srmNone);
    home_ = ranges();
    replot();
}

void RectangularChartWidget::drawSubset(int s) {
    if (!model_.SubsetWritten(s)) return;  // a subset nobody wrote never shows
    const bool right = model_.RightAxisSubsets().count(s) > 0;
    QCPGraph* g = addGraph(xAxis, right ? yAxis2 : yAxis);
    graphs_[static_cast<std::size_t>(s)] = g;
    g->setName(QString::fromStdString(model_.SubsetLabel(s)));
    const QColor color = toQColor(model_.SubsetColor(s));
    g->setPen(penOf(model_.SubsetLineType(s), color));
    g->removeFromLegend();

    const bool log = model_.XAxisScaleControl == AxisLog;
    QVector<double> xs, ys;
    std::vector<float> fitX, fitY;
    for (int j = 0; j < model_.Points(); ++j) {
        const float x = model_.XData(s, j), y = model_.YData(s, j);
        const PointKind kind = model_.Kind(s, j);
        if (kind == PointKind::Unwritten || (log && !(x > 0.0f))) continue;
        const bool gap = kind == PointKind::Null;
        xs.push_back(x);
        ys.push_back(gap ? kNaN : static_cast<double>(y));
        if (!gap) {
            fitX.push_back(x);
            fitY.push_back(y);
        }
        if (!gap && model_.GraphDataLabels && !model_.DataPointLabel(s, j).empty()) {
            auto* label = new QCPItemText(this);
            label->position->setAxes(xAxis, g->valueAxis());
            label->position->setCoords(x, y);
            label->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            label->setText(QString::fromStdString(model_.DataPointLabel(s, j)));
            label->setColor(color);
            label->setFont(chartFont(7));
            label->setClipToAxisRect(true);
        }
    }
    g->setData(xs, ys, true);

    const int method = model_.PlottingMethod;
    const bool points = method == plotmethod::Points || method == plotmethod::PointsPlusLine ||
                        method == plotmethod::PointsPlusBestFitLine;
    const bool line = method != plotmethod::Points && method != plotmethod::PointsPlusBestFitLine;
    g->setLineStyle(line ? QCPGraph::lsLine : QCPGraph::lsNone);
    if (points) g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, color, color, 4));
    if (method == plotmethod::PointsPlusBestFitLine && fitX.size() >= 2) {
        const LineFit fit = LeastSquaresLine(fitX, fitY);
        QCPGraph* f = addGraph(xAxis, g->valueAxis());
        f->removeFromLegend();
        f->setPen(QPen(color, 1.0));
        const double x0 = *std::min_element(fitX.begin(), fitX.end());
        const double x1 = *std::max_element(fitX.begin(), fitX.end());
        f->setData({x0, x1}, {fit.c0 + fit.c1 * x0, fit.c0 + fit.c1 * x1}, true);
    }
}

void RectangularChartWidget::scaleAxes() {
    const bool log = model_.XAxisScaleControl == AxisLog;
    auto rangeOf = [&](QCPAxis* valueAxis, bool keys, bool& found) {
        QCPRange r;
        found = false;
        for (QCPGraph* g : graphs_) {
            if (!g || (!keys && g->valueAxis() != valueAxis)) continue;
            bool f = false;
            const QCPRange gr = keys ? g->getKeyRange(f, log ? QCP::sdPositive : QCP::sdBoth) : g->getValueRange(f);
            if (!f) continue;
            r = found ? QCPRange(std::min(r.lower, gr.lower), std::max(r.upper, gr.upper)) : gr;
            found = true;
        }
        return r;
    };
    bool found = false;
    QCPRange x = rangeOf(nullptr, true, found);
    xAxis->setRange(found ? padded(x, log) : (log ? QCPRange(1, 10) : QCPRange(0, 1)));
    if (!found || x.size() == 0) xAxis->setRange(found ? padded(x, log) : xAxis->range());

    QCPRange y = rangeOf(yAxis, false, found);
    // The reference lines stay in view.
    if (model_.ShowAnnotations)
        for (const HorzLineAnnotation& h : model_.HorzLines()) {
            y = found ? QCPRange(std::min(y.lower, h.value), std::max(y.upper, h.value)) : QCPRange(h.value, h.value);
            found = true;
        }
    yAxis->setRange(found ? padded(y, false) : QCPRange(0, 1));
    const QCPRange y2 = rangeOf(yAxis2, false, found);
    yAxis2->setRange(found ? padded(y2, false) : QCPRange(0, 1));
}

void RectangularChartWidget::drawLines() {
    if (!model_.ShowAnnotations) return;
    for (const HorzLineAnnotation& h : model_.HorzLines()) {
        const QColor color = toQColor(h.color);
        auto* line = new QCPItemStraightLine(this);
        line->point1->setCoords(xAxis->range().lower, h.value);
        line->point2->setCoords(xAxis->range().upper, h.value);
        line->setPen(penOf(h.type, color));
        auto* text = new QCPItemText(this);
        text->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
        text->position->setTypeY(QCPItemPosition::ptPlotCoords);
        text->position->setCoords(0.0, h.value);
        text->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
        text->setText(QString::fromStdString(h.text));
        text->setColor(color);
        text->setFont(chartFont(8));
        wrappedTexts_.push_back({text, text->text()});
    }
}

void RectangularChartWidget::fitTexts() {
    if (wrappedTexts_.empty()) return;
    updateLayout();  // the plot area as this replot will draw it
    const int room = std::max(40, axisRect()->width() - 10);  // the notes' padding and a little air
    for (const auto& [item, full] : wrappedTexts_) item->setText(wrappedToWidth(full, item->font(), room));
}

void RectangularChartWidget::drawNotes() {
    if (!model_.ShowTableAnnotation) return;
    QCPItemText* previous = nullptr;
    for (int r = 0; r < model_.TARows(); ++r) {
        const TableCell& cell = model_.TACell(r, 0);
        if (cell.text.empty()) continue;  // rows of data sets without a note stay out
        auto* row = new QCPItemText(this);
        if (previous) {
            row->position->setParentAnchor(previous->bottomLeft);
            row->position->setCoords(0, 0);
        } else {
            row->position->setType(QCPItemPosition::ptAxisRectRatio);
            row->position->setCoords(0.0, 0.0);
        }
        row->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        row->setText(QString::fromStdString(cell.text));
        row->setColor(toQColor(cell.color));
        row->setBrush(QBrush(toQColor(model_.TABackColor)));
        row->setPadding(QMargins(4, 1, 4, 1));
        row->setFont(chartFont(8));
        wrappedTexts_.push_back({row, row->text()});
        noteRows_.push_back(row);
        previous = row;
    }
}

RectangularChartWidget::Ranges RectangularChartWidget::ranges() const {
    return {xAxis->range(), yAxis->range(), yAxis2->range()};
}

void RectangularChartWidget::setRanges(const Ranges& r) {
    xAxis->setRange(r.x);
    yAxis->setRange(r.y);
    yAxis2->setRange(r.y2);
}

void RectangularChartWidget::undoZoom() {
    if (zoomStack_.empty()) {
        setRanges(home_);
    } else {
        setRanges(zoomStack_.back());
        zoomStack_.pop_back();
    }
    replot();
}

void RectangularChartWidget::launchMaximize() {
    if (fullScreen_) fullScreen_->close();
    auto* view = new RectangularChartWidget;
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->closeOnEscape_ = true;
    view->setWindowTitle(QStringLiteral("Quobix"));
    view->showModel(model_);
    view->showFullScreen();
    fullScreen_ = view;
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
    QCustomPlot::keyPressEvent(event);
}

}  // namespace quobix::sparam
