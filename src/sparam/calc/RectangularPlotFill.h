#pragma once
// PlotRectangular: the S-parameter tool's rectangular plot against frequency.
// It resets the chart model, sets it up, marks the plotted data sets
// (SkipMark), and walks the selected keys; every known key fills one subset
// per plotted data set (RectangularPlotQuantities.cpp holds them). The chart widget
// draws the model afterwards.
//
// Use (the rectangular display routine, for Calculate):
//   ChartModel chart;
//   const auto failure = PlotRectangular(traceCount, model, RectPlotFrame{picW, picH, backColour}, chart);
//   peRectPlot->showModel(chart);
// The routine marks the data sets (SkipMark), reads the numbers through
// model.view(), the keys and ticks through model.selection() and the options
// through model.chart().
//
// A failure (a run-time error of the checked arithmetic, a read of an
// S-parameter a one-port data set does not have, of noise arrays that do not
// exist, a subset index past SubsetCount) ends the plot and returns its box,
// "Error SP03 - <number>  <description>"; the window shows it and then the
// red lamp with the same text. The model keeps what was written up to the
// failing point.
#include "core/platform/MessageBox.h"
#include "sparam/calc/AnalysisModel.h"
#include "sparam/calc/ChartModel.h"

#include <optional>
#include <string>

namespace quobix::sparam {

// What the routine needs of the window beyond the analysis model.
struct RectPlotFrame {
    int PicGraphWidth = 0;   // twips
    int PicGraphHeight = 0;  // twips
    BgrColor WindowBackColor = Rgb(213, 239, 226);
};

// SkipMark of a data set left out of a display.
inline constexpr int SkipNotPlotted = 999;

// The message of a failed plot.
std::string PlotFailureText(int number, const std::string& description);

// The failure's box when the plot ended through its failure path.
std::optional<platform::MessageRequest> PlotRectangular(int SubsetCount, AnalysisModel& model,
                                                        const RectPlotFrame& frame, ChartModel& chart);

}  // namespace quobix::sparam
