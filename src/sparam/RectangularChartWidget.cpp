#include "sparam/RectangularChartWidget.h"

#include "core/ui/FittedText.h"
#include "sparam/calc/ChartAutoScale.h"
#include "sparam/calc/RectangularTracePoints.h"

#include <QKeyEvent>

#include <algorithm>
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
constexpr int kNoteInset = 4;  // the notes' distance from the chart's left edge

// Greedy breaking of one paragraph into lines no wider than room at the
// blanks that `separator` matches: the run at a break goes, every other run
// stays as it is; pieces wider than room are left for the caller.
QStringList brokenAt(const QString& paragraph, const QRegularExpression& separator, const QFontMetrics& fm, int room) {
    QStringList lines;
    QString line;
    int from = 0;
    auto take = [&](const QString& blanks, const QString& piece) {
        if ((line.isEmpty() && lines.isEmpty()) || fm.horizontalAdvance(line + blanks + piece) <= room) {
            line += blanks + piece;     // the paragraph's leading blanks stay too
        } else if (!piece.isEmpty()) {  // trailing blanks that do not fit go
            lines << line;
            line = piece;
        }
    };
    QString blanks;
    for (auto it = separator.globalMatch(paragraph); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        take(blanks, paragraph.mid(from, m.capturedStart() - from));
        blanks = m.captured();
        from = m.capturedEnd();
    }
    take(blanks, paragraph.mid(from));
    lines << line;
    return lines;
}

// The text broken into lines no wider than room, at blanks only: at runs of
// two or more blanks first (between a note's figures), at single blanks
// within a piece still too wide; the runs inside a line stay as they are, the
// run at a break goes, and a word wider than room stays whole.
QString wrappedAtBlanks(const QString& text, const QFont& font, int room) {
    const QFontMetrics fm(font);
    static const QRegularExpression runs(QStringLiteral(" {2,}"));
    static const QRegularExpression blanks(QStringLiteral(" +"));
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        for (const QString& line : brokenAt(paragraph, runs, fm, room))
            lines << (fm.horizontalAdvance(line) <= room ? QStringList{line} : brokenAt(line, blanks, fm, room));
    return lines.join(QLatin1Char('\n'));
}

// Whether the tick labels of axis, as its ticker gives them for the current
// range and length, keep a few pixels apart.
bool tickLabelsApart(QCPAxis* axis) {
    QVector<double> ticks;
    QVector<QString> labels;
    const QString format = axis->numberFormat();
    axis->ticker()->generate(axis->range(), axis->parentPlot()->locale(),
                             format.isEmpty() ? QLatin1Char('g') : format.at(0), axis->numberPrecision(), ticks,
                             nullptr, &labels);
    const QFontMetrics fm(axis->tickLabelFont());
    const bool across = axis->orientation() == Qt::Horizontal;
    std::vector<std::pair<double, double>> spans;
    for (int i = 0; i < ticks.size() && i < labels.size(); ++i) {
        if (!axis->range().contains(ticks[i])) continue;
        const double centre = axis->coordToPixel(ticks[i]);
        const double half = (across ? fm.horizontalAdvance(labels[i]) : fm.height()) / 2.0;
        spans.emplace_back(centre - half, centre + half);
    }
    std::sort(spans.begin(), spans.end());
    constexpr double kGap = 6.0;
    for (std::size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first < spans[i - 1].second + kGap) return false;
    return true;
}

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
    // The legend gets a row of its own above the plot area, at its right end;
    // fitTexts sizes the row to the legend.
    auto* header = new QCPLayoutGrid;
    plotLayout()->insertRow(0);
    plotLayout()->addElement(0, 0, header);
    plotLayout()->setRowSpacing(0);
    header->addElement(0, 0, new QCPLayoutElement(this));
    header->addElement(0, 1, legend);
    header->setColumnSpacing(0);
    legendRow_ = header;
    legend->setSizeConstraintRect(QCPLayoutElement::scrOuterRect);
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
    // The legend sits above the plot area, its entries side by side (sized by fitTexts).
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);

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
    // The frequency axis ends at the first and last points.
    xAxis->setRange(found ? (x.size() > 0 ? x : padded(x, log)) : (log ? QCPRange(1, 10) : QCPRange(0, 1)));

    QCPRange y = rangeOf(yAxis, false, found);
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
    yAxis->setRange(found ? padded(atLeast(y, model_.YAxisLabel), false) : QCPRange(0, 1));
    const QCPRange y2 = rangeOf(yAxis2, false, found);
    yAxis2->setRange(found ? padded(atLeast(y2, model_.RYAxisLabel), false) : QCPRange(0, 1));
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
        text->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);  // placed by placeLineCaptions
        text->setText(QString::fromStdString(h.text));
        text->setColor(color);
        text->setFont(chartFont(8));
        wrappedTexts_.push_back({text, text->text()});
    }
}

// Before each replot: wraps the captions and notes to the plot area's width,
// makes room above the plot area for the notes and the legend so that
// neither covers a trace, and thins each axis's ticks until their labels
// keep apart.
void RectangularChartWidget::fitTexts() {
    updateLayout();  // the plot area as the last replot left it
    // Captions on the reference lines keep within the plot area; the notes,
    // above it, may take the chart's whole width. Both leave room for their
    // padding and a little air.
    const int room = std::max(40, axisRect()->width() - 10);
    const int noteRoom = std::max(40, width() - 2 * kNoteInset - 10);
    for (const auto& [item, full] : wrappedTexts_) {
        const bool note = std::find(noteRows_.begin(), noteRows_.end(), item) != noteRows_.end();
        item->setText(wrappedAtBlanks(full, item->font(), note ? noteRoom : room));
    }

    std::vector<int> noteHeights;
    int top = 0;
    for (QCPItemText* row : noteRows_) {
        const QFontMetrics fm(row->font());
        const QMargins pad = row->padding();
        noteHeights.push_back(fm.boundingRect(QRect(), Qt::TextDontClip, row->text()).height() + pad.top() +
                              pad.bottom());
        top += noteHeights.back();
    }
    QSize legendSize;
    if (legend->visible()) {
        int perRow = 0, used = 0;
        for (int i = 0; i < legend->itemCount(); ++i) {
            const int w = legend->item(i)->minimumOuterSizeHint().width() + legend->columnSpacing();
            if (perRow > 0 && used + w > noteRoom) break;
            used += w;
            ++perRow;
        }
        legend->setWrap(std::max(perRow, 1));
        legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);  // rearranged to the new wrap
        legendSize = legend->minimumOuterSizeHint();
    }
    // The legend's row is exactly as large as the legend (nothing without one).
    legend->setMinimumSize(legendSize);
    legend->setMaximumSize(legendSize);
    legendRow_->element(0, 0)->setMaximumSize(QWIDGETSIZE_MAX, legendSize.height());
    // On the right, room for half the last frequency's label and a border.
    const QString last = QString::number(xAxis->range().upper, 'g', xAxis->numberPrecision());
    const int right = QFontMetrics(xAxis->tickLabelFont()).horizontalAdvance(last) / 2 + 8;
    axisRect()->setMinimumMargins(QMargins(0, top > 0 ? top + 4 : 0, right, 0));
    updateLayout();

    // The notes, one under the other, just above the plot area.
    const QRect plot = axisRect()->rect();
    int y = plot.top() - top - 2;
    for (std::size_t i = 0; i < noteRows_.size(); ++i) {
        noteRows_[i]->position->setCoords(kNoteInset, y);
        y += noteHeights[i];
    }

    for (QCPAxis* axis : {xAxis, yAxis, yAxis2}) {
        if (!axis->visible()) continue;
        int count = 5;
        axis->ticker()->setTickCount(count);
        while (count > 1 && !tickLabelsApart(axis)) axis->ticker()->setTickCount(--count);
    }
    placeLineCaptions();
}

void RectangularChartWidget::drawNotes() {
    if (!model_.ShowTableAnnotation) return;
    for (int r = 0; r < model_.TARows(); ++r) {
        const TableCell& cell = model_.TACell(r, 0);
        if (cell.text.empty()) continue;  // rows of data sets without a note stay out
        // Above the plot area, one under the other (placed by fitTexts).
        auto* row = new QCPItemText(this);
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
