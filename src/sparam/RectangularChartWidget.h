#pragma once
// peRectPlot: the rectangular S-parameter chart, a QCustomPlot (filling this
// widget, reached by plot()) that draws one ChartModel and nothing else: one
// graph per written subset in its colour and line type (a gap at every null
// y, no point at a null x), the legend by slots, point labels while
// GraphDataLabels (placed apart inside the plot area off the drawn lines,
// the axes and their ticks, or left out), a linear or logarithmic frequency
// axis, self-scaling left and right y axes (the right one for the model's
// right-axis subsets, never narrower than the quantity's readable span), the
// note table and the legend above the top-left and top-right of the graph
// where they cover no trace (the legend within the plot area's width, its
// entries whole), labelled horizontal lines, tick labels thinned until they
// keep apart, rubber-band zoom with undo, a full-screen view and PNG
// rendering.
#include "sparam/calc/ChartModel.h"
#include "sparam/calc/LabelPlacement.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QCustomPlot;
class QCPAxis;
class QCPGraph;
class QCPItemText;
class QCPLayoutGrid;

namespace quobix::sparam {

class RectangularChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit RectangularChartWidget(QWidget* parent = nullptr);
    ~RectangularChartWidget() override;

    // The plot itself: axes, legend, graphs and items, replot and rendering.
    QCustomPlot* plot() const;

    // Draws the model, which the chart keeps (a display routine hands its
    // model over; a copy is made only of a model the caller keeps).
    void showModel(ChartModel model);
    const ChartModel& model() const { return model_; }
    // Frees the shown model's points ahead of the next showModel, so that the
    // old and the new chart never take memory at once. The picture stays as
    // drawn until then; the point labels go at the next layout.
    void releasePoints();

    // Plot options applied to the shown model.
    void setPlottingMethod(int method);
    void setChartColors(ChartColor back, ChartColor fore);

    // Undoes the last rubber-band zoom (back to the full view after the first).
    void undoZoom();
    // Opens the chart in a full-screen window of its own (Esc closes it),
    // which closes when the chart is given another model and goes with it.
    void launchMaximize();
    void closeFullScreen();
    RectangularChartWidget* fullScreenView() const { return fullScreen_; }

    // The graph of a subset (nullptr for a subset that draws nothing) and the
    // widget pixel of one of its points, for checks of the drawing.
    QCPGraph* graphOf(int subset) const;
    QPointF pixelOf(int subset, int point) const;
    // The note-table rows shown, top to bottom.
    const std::vector<QCPItemText*>& noteRows() const { return noteRows_; }
    // The data point labels shown: inside the plot area, off every drawn
    // line, clear of the axes and their ticks, apart from each other and from
    // the lines' captions (those without room are left out).
    const std::vector<QCPItemText*>& pointLabels() const { return pointLabels_; }
    int zoomDepth() const { return static_cast<int>(zoomStack_.size()); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Canvas;  // the plot, which also draws the frame
    struct GraphData;
    struct Span {
        double lower = 0, upper = 0;
    };
    struct Ranges {
        Span x, y, y2;
    };
    void redraw();
    QCPGraph* addTrace(QCPAxis* valueAxis);
    void drawSubset(int s);
    void drawNotes();
    void drawLines();
    void fitTexts();
    void placeLineCaptions();
    void placePointLabels();
    std::vector<TraceLine> drawnLines() const;
    std::vector<LabelBox> axisMarks() const;
    void layOutLegendAndAxes();
    void layOutAxes();
    void scaleAxes();
    void paintFrame(QCustomPlot& on);
    Ranges ranges() const;
    void setRanges(const Ranges& r);

    Canvas* canvas_;
    ChartModel model_;
    std::vector<QCPGraph*> graphs_;  // by subset
    // The graphs' data, shared with them: a redraw writes its traces into the
    // storage of the last one's instead of into fresh memory.
    std::unique_ptr<GraphData> graphData_;
    std::vector<std::optional<Span>> valueSpans_;  // by subset: its values' span, found as its graph was built
    std::vector<QCPItemText*> noteRows_;
    std::vector<QCPItemText*> pointLabels_;
    QCPLayoutGrid* legendRow_ = nullptr;  // above the plot area: free room, then the legend
    // Reference-line captions and notes with their whole texts, wrapped at
    // blanks to the plot width.
    std::vector<std::pair<QCPItemText*, QString>> wrappedTexts_;
    std::vector<Ranges> zoomStack_;
    Ranges home_;
    Ranges pending_;
    bool closeOnEscape_ = false;
    QPointer<RectangularChartWidget> fullScreen_;
};

}  // namespace quobix::sparam
