// The rectangular chart's frame, the captions of its reference lines and
// its data point labels.
#include "sparam/RectangularChartWidget.h"
#include "sparam/calc/LabelPlacement.h"
#include "sparam/calc/LabelSpace.h"
#include "sparam/calc/PointLabels.h"

#include <qcustomplot.h>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quobix::sparam {

namespace {

// A graph as drawn, in pixels: its runs of points between gaps.
void addRuns(const QCPGraph& g, std::vector<TraceLine>& runs) {
    const QCPAxis& keys = *g.keyAxis();
    const QCPAxis& values = *g.valueAxis();
    TraceLine line;
    for (auto it = g.data()->constBegin(); it != g.data()->constEnd(); ++it) {
        if (std::isnan(it->value)) {
            if (!line.empty()) runs.push_back(line);
            line.clear();
            continue;
        }
        line.push_back({keys.coordToPixel(it->key), values.coordToPixel(it->value)});
    }
    if (!line.empty()) runs.push_back(line);
}

}  // namespace

// Each reference line's caption beside its line where no trace crosses it.
void RectangularChartWidget::placeLineCaptions() {
    if (!model_.ShowAnnotations || model_.HorzLines().empty()) return;
    const QCustomPlot& chart = *plot();
    std::vector<TraceLine> traces;
    for (QCPGraph* g : graphs_)
        if (g) addRuns(*g, traces);
    const QRect r = chart.axisRect()->rect();
    const LabelBox plot{double(r.x()), double(r.y()), double(r.width()), double(r.height())};
    std::size_t i = 0;  // drawLines made the captions first, one per line
    for (const HorzLineAnnotation& h : model_.HorzLines()) {
        if (i >= wrappedTexts_.size()) break;
        QCPItemText* caption = wrappedTexts_[i++].first;
        const QMargins pad = caption->padding();
        const QRect size = QFontMetrics(caption->font()).boundingRect(QRect(), Qt::TextDontClip, caption->text());
        const LabelBox at =
            besideLine(chart.yAxis->coordToPixel(h.value), plot, size.width() + pad.left() + pad.right(),
                       size.height() + pad.top() + pad.bottom(), traces);
        caption->position->setType(QCPItemPosition::ptAbsolute);
        caption->position->setCoords(at.x, at.y);
    }
}

// The lines drawn in the plot area: every graph drawn with a line, best-fit
// lines included.
std::vector<TraceLine> RectangularChartWidget::drawnLines() const {
    std::vector<TraceLine> lines;
    for (int i = 0; i < plot()->graphCount(); ++i) {
        const QCPGraph& g = *plot()->graph(i);
        if (g.lineStyle() != QCPGraph::lsNone) addRuns(g, lines);
    }
    return lines;
}

// Each labelled point's text by the rule of every chart's point labels
// (PointLabels): inside the plot area, clear of every drawn line, of the
// axes and the tick marks they draw into the plot area, apart from the other
// labels and the lines' captions, or left out. A text is formed only for a
// point that still has room for a short one.
void RectangularChartWidget::placePointLabels() {
    constexpr Qt::Alignment kLabelAlignment = Qt::AlignTop | Qt::AlignHCenter;
    for (QCPItemText* label : pointLabels_) plot()->removeItem(label);
    pointLabels_.clear();
    if (!model_.GraphDataLabels) return;
    const QRect r = plot()->axisRect()->rect();
    LabelSpace space({r.x() + 1.0, r.y() + 1.0, r.width() - 2.0, r.height() - 2.0}, 2.0);
    const std::size_t captions = model_.ShowAnnotations ? model_.HorzLines().size() : 0;
    for (std::size_t i = 0; i < captions && i < wrappedTexts_.size(); ++i) {
        const QRectF c = QRectF(wrappedTexts_[i].first->topLeft->pixelPosition(),
                                wrappedTexts_[i].first->bottomRight->pixelPosition()).normalized();
        space.addObstacle({c.x(), c.y(), c.width(), c.height()});
    }
    for (const LabelBox& mark : axisMarks()) space.addObstacle(mark);
    for (const TraceLine& line : drawnLines()) space.addLine(line);
    PointLabels labels(space);
    QFont font;
    font.setPointSize(7);
    const QFontMetrics fm(font);
    const double shortest = fm.horizontalAdvance(QStringLiteral("0.0"));
    for (int s = 0; s < model_.Subsets(); ++s) {
        QCPGraph* g = graphOf(s);
        if (!g) continue;
        const QColor color = g->pen().color();
        for (int j = 0; j < model_.Points(); ++j) {
            if (model_.Kind(s, j) != PointKind::Value || !model_.HasDataPointLabel(s, j)) continue;
            const double px = plot()->xAxis->coordToPixel(model_.XData(s, j));
            const double py = g->valueAxis()->coordToPixel(model_.YData(s, j));
            // A point on the plot area's edge (the axis ends at the first and
            // last frequency) is in view.
            if (!QRectF(r).adjusted(-1, -1, 1, 1).contains(px, py)) continue;
            if (!labels.mayFit(px, py, shortest, fm.height())) continue;
            const QString text = QString::fromStdString(model_.DataPointLabel(s, j));
            // Measured as the label measures itself, whole pixels about its centre.
            const QRect size = fm.boundingRect(0, 0, 0, 0, Qt::TextDontClip | kLabelAlignment, text);
            const LabelPlace placed = labels.place(px, py, size.width(), size.height());
            if (!placed.shown) continue;
            auto* label = new QCPItemText(plot());
            label->position->setType(QCPItemPosition::ptAbsolute);
            label->position->setCoords(placed.box.x, placed.box.y);
            label->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setTextAlignment(kLabelAlignment);
            label->setPadding(QMargins());
            label->setText(text);
            label->setColor(color);
            label->setFont(font);
            pointLabels_.push_back(label);
        }
    }
}

// The frame's four sides, drawn also where no axis is, and the tick marks
// each shown axis draws into the plot area for the current layout, each one
// pixel wide across its value's pixel (the tick labels stand outside).
std::vector<LabelBox> RectangularChartWidget::axisMarks() const {
    const QRect r = plot()->axisRect()->rect();
    const double left = r.left(), top = r.top(), right = r.left() + r.width() - 1.0,
                 bottom = r.top() + r.height() - 1.0;
    std::vector<LabelBox> marks = {{left, top, 1, double(r.height())},
                                   {right, top, 1, double(r.height())},
                                   {left, top, double(r.width()), 1},
                                   {left, bottom, double(r.width()), 1}};
    for (QCPAxis* axis : plot()->axisRect()->axes()) {
        if (!axis->visible() || !axis->ticks()) continue;
        auto mark = [&](double at, double length) {
            if (length <= 0) return;
            const double p = axis->coordToPixel(at);
            switch (axis->axisType()) {
            case QCPAxis::atLeft: marks.push_back({left, p - 0.5, length + 1, 1}); break;
            case QCPAxis::atRight: marks.push_back({right - length, p - 0.5, length + 1, 1}); break;
            case QCPAxis::atTop: marks.push_back({p - 0.5, top, 1, length + 1}); break;
            case QCPAxis::atBottom: marks.push_back({p - 0.5, bottom - length, 1, length + 1}); break;
            }
        };
        // The ticks as the axis forms them from its ticker.
        QVector<double> ticks, subTicks;
        const QString format = axis->numberFormat();
        axis->ticker()->generate(axis->range(), axis->parentPlot()->locale(),
                                 format.isEmpty() ? QLatin1Char('g') : format.at(0), axis->numberPrecision(), ticks,
                                 axis->subTicks() ? &subTicks : nullptr, nullptr);
        for (double t : ticks)
            if (axis->range().contains(t)) mark(t, axis->tickLengthIn());
        for (double t : subTicks)
            if (axis->range().contains(t)) mark(t, axis->subTickLengthIn());
    }
    return marks;
}

// The plot area framed on all four sides, also where no axis is drawn.
void RectangularChartWidget::paintFrame(QCustomPlot& on) {
    QPainter p(&on);
    p.setPen(
        QPen(QColor(RedOf(model_.GraphForeColor), GreenOf(model_.GraphForeColor), BlueOf(model_.GraphForeColor)), 1));
    p.drawRect(on.axisRect()->rect().adjusted(0, 0, -1, -1));
}

}  // namespace quobix::sparam
