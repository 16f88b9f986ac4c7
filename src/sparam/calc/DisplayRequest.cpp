// The request rules of Calculate, in the order the window applies them.
#include "sparam/calc/DisplayRequest.h"

#include "sparam/calc/ParameterTrees.h"

#include <algorithm>

namespace quobix::sparam {

namespace {

// Data set k sits at sets[k]: the helpers here take k from 1 on and never read slot 0.
const DataSetChoice& set(const DisplayChoices& c, int k) { return c.sets[static_cast<std::size_t>(k)]; }

bool takesPart(const DisplayChoices& c, int k) { return set(c, k).ticked && set(c, k).loaded; }

// Reference impedances are compared exactly: two sets of a display must share one.
bool mixedImpedances(const DisplayChoices& c) {
    // Pairs are compared only when both sets take part: sets 1 and 3 ticked at 50 and 75 ohms
    // refuse, while an unticked set at 75 ohms refuses nothing.
    const int pairs[3][2] = {{1, 2}, {1, 3}, {2, 3}};
    for (const auto& p : pairs)
        if (takesPart(c, p[0]) && takesPart(c, p[1]) && set(c, p[0]).refImpedance != set(c, p[1]).refImpedance)
            return true;
    return false;
}

SetCount countSets(const DisplayChoices& c) {
    SetCount n;
    for (int k = 1; k <= MaxDataSets; ++k) {
        if (!takesPart(c, k)) continue;
        n.ticked[static_cast<std::size_t>(k)] = true;
        ++n.numSelected;
        if (set(c, k).ports == 1) n.onePortSelected = true;
    }
    return n;
}

DisplayRun runOf(const DisplayChoices& c, int traceCount) {
    DisplayRun run;
    run.tree = c.visibleTree;
    run.keys = c.tickedKeys;
    run.keys.emplace_back();  // the empty element after the last key
    run.traceCount = traceCount;
    // The mixed-category check sees the keys with their trailing empty element; the refusal is
    // only recorded, and the run is still returned.
    if (run.tree == TreeRectangular && MixedPlotCategories(run.keys)) run.lateRefusal = OneCategoryPerPlot();
    run.needsInterpolationAfter = run.tree == TreeSmithCircles;
    return run;
}

}  // namespace

std::optional<Refusal> FilesLoadedRefusal(const DisplayChoices& choices) {
    for (int k = 1; k <= MaxDataSets; ++k)
        if (set(choices, k).loaded) return std::nullopt;
    return NoFilesLoaded();
}

DisplayRequest PlanDisplay(const DisplayChoices& choices) {
    DisplayRequest r;
    // This check comes before the count, so its refusal leaves sets and numSelectedParams unset.
    if (mixedImpedances(choices)) {
        r.refusal = IncompatibleFiles();
        return r;
    }
    r.sets = countSets(choices);
    const bool text = choices.visibleTree == TreeText;
    if (!text && r.sets->numSelected == 0) {
        r.refusal = NoDataSetsSelected();
        return r;
    }
    // In the Text display a file is shown by clicking its node, not by Calculate.
    if (text) {
        r.refusal = TextDisplayHint();
        return r;
    }
    // Set before the remaining checks, so it stays set on their refusals too.
    r.hidesPlaceholder = true;
    if (choices.noDisplayType) {
        r.refusal = NoDisplayType();
        r.clearsDisplayTypeChoice = true;
        return r;
    }
    // Only the keyed trees count their ticked keys; any other tree, or none (-1), gives 0 and so
    // the no-parameters refusal.
    const bool keyed = choices.visibleTree >= TreeTabular && choices.visibleTree < TreeText;
    r.numSelectedParams = keyed ? static_cast<int>(choices.tickedKeys.size()) : 0;
    if (*r.numSelectedParams == 0) {
        r.refusal = NoParametersSelected();
        return r;
    }
    const int traceCount = r.sets->numSelected * *r.numSelectedParams;
    // Three sets with five keys each give 15 traces; a count equal to MaxTraces still runs.
    if (traceCount > MaxTraces) {
        r.refusal = PlotError();
        return r;
    }
    r.run = runOf(choices, traceCount);
    return r;
}

Verdict DisplayFailure(const std::string& text) { return {3, Lamp::Red, text + "   ", kLaser}; }
Verdict DisplayCaution(const std::string& text) { return {1, Lamp::Yel, text, kDing}; }

Verdicts StatusVerdicts(const Verdicts& reported) {
    Verdicts shown;
    if (reported.empty()) shown.push_back(Verdict::normal());
    // For each panel the verdict reported last for it wins, since the search runs from the back.
    // With nothing reported, the normal verdict leads and only panels 2 and 3 are emptied.
    // Reported {caution on 1, failure on 3} shows {caution, empty 2, failure}.
    for (int panel = 1; panel <= 3; ++panel) {
        const auto on =
            std::find_if(reported.rbegin(), reported.rend(), [&](const Verdict& v) { return v.panel == panel; });
        if (on != reported.rend())
            shown.push_back(*on);
        else if (panel > 1 || !reported.empty())
            shown.push_back(Verdict::empty(panel));
    }
    return shown;
}

}  // namespace quobix::sparam
