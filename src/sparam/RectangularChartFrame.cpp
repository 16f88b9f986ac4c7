// The rectangular chart's frame and the captions of its reference lines.
#include "sparam/RectangularChartWidget.h"
#include "sparam/calc/LabelPlacement.h"

#include <qcustomplot.h>
#include <QPainter>

#include <cmath>

namespace quobix::sparam {

// Each reference line's caption beside its line where no trace crosses it.
void RectangularChartWidget::placeLineCaptions() {
    if (!model_.ShowAnnotations) return;
    const QCustomPlot& chart = *plot();
    std::vector<TraceLine> traces;
    for (QCPGraph* g : graphs_) {
        if (!g) continue;
        TraceLine line;
        for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it) {
            if (std::isnan(it->value)) {
                if (!line.empty()) traces.push_back(line);
                line.clear();
                continue;
            }
            line.push_back({chart.xAxis->coordToPixel(it->key), g->valueAxis()->coordToPixel(it->value)});
        }
        if (!line.empty()) traces.push_back(line);
    }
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

// The plot area framed on all four sides, also where no axis is drawn.
void RectangularChartWidget::paintFrame(QCustomPlot& on) {
    QPainter p(&on);
    p.setPen(
        QPen(QColor(RedOf(model_.GraphForeColor), GreenOf(model_.GraphForeColor), BlueOf(model_.GraphForeColor)), 1));
    p.drawRect(on.axisRect()->rect().adjusted(0, 0, -1, -1));
}

}  // namespace quobix::sparam
