#pragma once
// The display routines that Calculate hands over to, one per display type
// with a display area of its own:
//
//   Tabular       ShowTabular        the listing grid
//   Rectangular   PlotRectangular    quantities against frequency
//   Smith         PlotSmith          reflection traces on a Smith chart
//   Polar         PlotPolar          traces on a polar chart
//   SmithCircles  PlotSmithCircles   gain, stability and noise circles
//
// The window creates each routine's area once (createArea), shows exactly the
// area of the chosen display type, and calls run() when Calculate has checked
// the request, collected model.selection() and interpolated the data. A
// routine:
//   - reads model.view(), model.selection(), model.chart(), model.circles();
//   - returns what it has to say for the status bar as verdicts
//     (DisplayFailure, DisplayCaution of calc/DisplayRequest.h; none when all
//     went well), and may show a box of its own through platform::MsgBox;
//   - writes only its own area and the data sets' SkipMark
//     (model.markSkippedDataSets());
//   - never shows the status itself: Calculate shows it once, after run().
// traceCount is ticked data sets x selected keys (at most 60); the circles
// display may write back the number of curves it drew.
//
// The five routines are made by the factories below; each lives in its own
// source file (DisplayTabular.cpp, DisplayRectangular.cpp,
// DisplaySmithPolar.cpp) so the listing and the charts can replace theirs
// without touching the window. Tests pass a recording double to frmSparam.
#include "core/Verdict.h"

#include <array>
#include <memory>

class QLineEdit;
class QWidget;

namespace quobix::sparam {

class AnalysisModel;

enum class DisplayKind { Tabular = 0, Rectangular = 1, Smith = 2, Polar = 3, SmithCircles = 4 };
inline constexpr int DisplayKindCount = 5;

// The Smith-chart cursor read-out boxes of the window (txtSmithGamma,
// txtZNorm, txtYNorm), shown for the Smith and circles displays.
struct ReadOutBoxes {
    QLineEdit* gamma = nullptr;
    QLineEdit* zNorm = nullptr;
    QLineEdit* yNorm = nullptr;
};

class DisplayRoutine {
public:
    virtual ~DisplayRoutine() = default;

    // Creates the routine's display area as a child of parent (called once,
    // at window load). The parent owns the widget.
    virtual QWidget* createArea(QWidget* parent) = 0;

    // Draws or lists model.selection().SelectedParamKeys for the data sets
    // taking part; returns the status verdicts of the run.
    virtual Verdicts run(AnalysisModel& model, int& traceCount) = 0;

    // Chart actions; a listing ignores them.
    virtual void undoZoom() {}                          // Esc, "Undo Zoom"
    virtual void launchMaximized() {}                   // F9, "Zoom Full Screen"
    virtual void setPlottingMethod(int /*method*/) {}  // "Line + Points" on the visible chart
    virtual void applyColors(const AnalysisModel& /*model*/) {}  // after a background change
    virtual void attachReadOuts(const ReadOutBoxes& /*boxes*/) {}  // Smith cursor read-out
    // A run for another display is about to rebuild the window's interpolated
    // data: a routine whose area reads them as it shows them (the listing)
    // keeps the ones it shows, so it goes on showing what its own run gave.
    // Returns true when the area keeps showing it even if the rebuild fails;
    // a chart is emptied then (emptyArea), so that no chart shows values of
    // an earlier run under a failed one.
    virtual bool keepShownData(AnalysisModel& /*model*/) { return false; }
    // A data set was loaded or cleared under the display: a routine whose
    // area reads the data live (the listing) lets go of it until the next
    // run. Charts keep the copy they drew.
    virtual void dataChanged() {}
    // A Calculate failed before any display ran, or a failed load emptied a
    // data set the area shows: the area shows no values, neither of the
    // failed run nor of an earlier one (a chart keeps the window's colours).
    virtual void emptyArea(const AnalysisModel& /*model*/) {}
};

// One routine per DisplayKind, indexed by static_cast<int>(kind).
struct DisplayRoutines {
    std::array<std::unique_ptr<DisplayRoutine>, DisplayKindCount> routines;

    DisplayRoutine& operator[](DisplayKind kind) { return *routines[static_cast<std::size_t>(kind)]; }
};

// The factories of the program's own routines.
std::unique_ptr<DisplayRoutine> makeTabularDisplay();       // DisplayTabular.cpp
std::unique_ptr<DisplayRoutine> makeRectangularDisplay();   // DisplayRectangular.cpp
std::unique_ptr<DisplayRoutine> makeSmithDisplay();         // DisplaySmithPolar.cpp
std::unique_ptr<DisplayRoutine> makePolarDisplay();         // DisplaySmithPolar.cpp
std::unique_ptr<DisplayRoutine> makeSmithCirclesDisplay();  // DisplaySmithPolar.cpp

// All five, as the window uses them.
inline DisplayRoutines makeDisplayRoutines() {
    DisplayRoutines d;
    d.routines[0] = makeTabularDisplay();
    d.routines[1] = makeRectangularDisplay();
    d.routines[2] = makeSmithDisplay();
    d.routines[3] = makePolarDisplay();
    d.routines[4] = makeSmithCirclesDisplay();
    return d;
}

}  // namespace quobix::sparam
