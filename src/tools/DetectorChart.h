#pragma once
// chartVout: the detector windows' plot, a QCustomPlot (filling this widget,
// reached by plot()) that draws one DetectorPlotModel (title, two axes, one
// series) and keeps it for tests.
#include "tools/calc/DetectorPlot.h"

#include <QWidget>

#include <optional>

class QCPAxis;
class QCPTextElement;
class QCustomPlot;

namespace quobix::tools {

class DetectorChart : public QWidget {
    Q_OBJECT
public:
    explicit DetectorChart(QWidget* parent = nullptr);

    // The plot itself: axes, graph, replot and rendering.
    QCustomPlot* plot() const { return plot_; }

    // Draws the model. An axis limit or division count the model leaves
    // empty keeps what the chart showed before.
    void showModel(const DetectorPlotModel& model);
    const DetectorPlotModel& model() const { return model_; }

private:
    void styleAxis(QCPAxis* axis, const PlotAxis& axisModel, const QColor& majorGrid, const QColor& minorGrid);

    QCustomPlot* plot_;
    DetectorPlotModel model_;
    QCPTextElement* title_ = nullptr;
    std::optional<int> xMajor_;
};

}  // namespace quobix::tools
