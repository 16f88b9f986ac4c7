#pragma once
// What Calculate makes of the window's choices, without widgets: whether the
// request is refused (one box, the lamps unchanged) or which display runs,
// with which keys and how many traces.
//
// Calculate checks in a fixed order: files loaded (FilesLoadedRefusal), then
// the frequency boxes (the window's input checks), then the rest (PlanDisplay):
// comparable impedances, data sets ticked, the Text display, a display type,
// parameters ticked, the trace limit. The rectangular plot's one-category rule
// refuses only after the data are interpolated (DisplayRun::lateRefusal).
#include "core/Verdict.h"
#include "core/platform/MessageBox.h"
#include "sparam/calc/CalculateRules.h"
#include "sparam/calc/SnpDataSet.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quobix::sparam {

// One data set as Calculate sees it.
struct DataSetChoice {
    bool loaded = false;
    bool ticked = false;  // its box is ticked
    double refImpedance = 50.0;
    int ports = 2;
};

// The window's choices when Calculate is pressed.
struct DisplayChoices {
    std::array<DataSetChoice, MaxDataSets + 1> sets{};  // 1..MaxDataSets
    int visibleTree = -1;                               // TreeIndex of the visible tree, -1 for none
    bool noDisplayType = false;                         // the hidden "no display type" option is on
    std::vector<std::string> tickedKeys;                // ticked, enabled leaves of the visible tree, tree order
};

// The data sets taking part (ticked and loaded), as counted by Calculate.
struct SetCount {
    std::array<bool, MaxDataSets + 1> ticked{};
    int numSelected = 0;
    bool onePortSelected = false;
};

// A display to run.
struct DisplayRun {
    int tree = -1;                         // TreeTabular .. TreeSmithCircles
    std::vector<std::string> keys;         // the ticked keys, then one empty element
    int traceCount = 0;                    // data sets x keys
    std::optional<Refusal> lateRefusal;    // refused after interpolation (mixed rectangular categories)
    bool needsInterpolationAfter = false;  // the circles display leaves the data on its one frequency
};

// Either a refusal or a run. The counts are present when Calculate reached
// the step that makes them, so a refusal leaves later counts as they were.
struct DisplayRequest {
    std::optional<Refusal> refusal;
    bool clearsDisplayTypeChoice = false;  // the refusal switches the hidden option off
    bool hidesPlaceholder = false;         // the data-set checks passed: the placeholder picture goes
    std::optional<SetCount> sets;
    std::optional<int> numSelectedParams;
    std::optional<DisplayRun> run;
};

// The first check: at least one file loaded.
std::optional<Refusal> FilesLoadedRefusal(const DisplayChoices& choices);

// The checks after the frequency boxes, and the run they lead to.
DisplayRequest PlanDisplay(const DisplayChoices& choices);

// The status a display run reports. A failure turns panel 3 red with the
// laser sound; its text is followed by three blanks, where a math-error
// detail would go (display runs carry none). A caution turns panel 1 yellow
// with the ding.
Verdict DisplayFailure(const std::string& text);
Verdict DisplayCaution(const std::string& text);

// The status bar after a display run or a change of display type, from what
// the run reported: "Normal" in green when it reported nothing; otherwise its
// verdicts, panels 1 to 3 in order, each panel it did not write emptied.
Verdicts StatusVerdicts(const Verdicts& reported);

}  // namespace quobix::sparam
