#pragma once
// The rectangular chart's plot, shared by the files that draw and lay it out.
#include "sparam/RectangularChartWidget.h"

#include <qcustomplot.h>

namespace quobix::sparam {

// The plot, with the frame drawn over it on screen. The chart lays its texts
// out between two layout passes before each replot, so it may run them.
class RectangularChartWidget::Canvas : public QCustomPlot {
public:
    explicit Canvas(RectangularChartWidget* chart) : QCustomPlot(chart), chart_(chart) {}
    using QCustomPlot::updateLayout;

protected:
    void paintEvent(QPaintEvent* event) override {
        // Pixels given back while hidden are drawn anew from the graphs.
        if (mPaintBuffers.isEmpty()) replot(rpQueuedRefresh);
        QCustomPlot::paintEvent(event);
        chart_->paintFrame(*this);
    }

    // Hidden while another display shows (not a window minimised), the plot
    // gives its pixels back: a window's worth for each buffered layer, held
    // while the other display builds its own.
    void hideEvent(QHideEvent* event) override {
        QCustomPlot::hideEvent(event);
        if (!event->spontaneous()) mPaintBuffers.clear();
    }

private:
    RectangularChartWidget* chart_;
};

}  // namespace quobix::sparam
