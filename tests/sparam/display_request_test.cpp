// Calculate's request rules: which request is refused with which box, what is
// counted before the refusal, and the run a valid request leads to; and the
// status bar a display run's report turns into.
#include "sparam/calc/DisplayRequest.h"
#include "sparam/calc/ParameterTrees.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace quobix;
using namespace quobix::sparam;

namespace {

// n keys of one category (gain), distinct by name.
std::vector<std::string> gainKeys(int n) {
    // Names differ only by their index, so n keys give n distinct ticked parameters of one
    // category; with three sets, gainKeys(20) makes exactly 60 traces and gainKeys(21) makes 63.
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("2key G" + std::to_string(i));
    return keys;
}

// Data sets 1..3 loaded with the given impedances (0: not loaded), all ticked.
DisplayChoices choices(std::vector<double> ohms, int tree, std::vector<std::string> keys) {
    DisplayChoices c;
    // Entries start at index i + 1, so the entry at index 0 keeps its default, and a set counts as
    // loaded only when its impedance is above zero.
    for (std::size_t i = 0; i < ohms.size(); ++i) c.sets[i + 1] = {ohms[i] > 0, true, ohms[i], 2};
    c.visibleTree = tree;
    c.tickedKeys = std::move(keys);
    return c;
}

// One row pairs a set of choices with either the expected refusal or the expected run. A count of
// -1 stands for a count PlanDisplay left empty because it refused before reaching it.
struct RequestCase {
    const char* name;
    DisplayChoices in;
    std::string refusalTitle;      // "-" for no refusal
    std::string refusalTextStart;  // the box text begins so
    int numSelectedSets;           // -1: not counted
    int numSelectedParams;         // -1: not counted
    int traceCount;                // of the run, when there is one
    bool lateRefusal;              // the rectangular category rule
};

// The choices are taken by value, so the row's base choices stay unchanged and only the returned
// copy loses the tick.
DisplayChoices untick(DisplayChoices c, int k) {
    c.sets[static_cast<std::size_t>(k)].ticked = false;
    return c;
}

// Like untick, this changes and returns a copy.
DisplayChoices noDisplayType(DisplayChoices c) {
    c.noDisplayType = true;
    return c;
}

// The table is built once, on the first call, and is returned by reference. In NothingTicked the
// sets are counted (0) but the parameters are not, and in NoDisplayType the sets are counted (1)
// but the parameters are not. So each refusal fixes how far the counting got.
// MixedImpedancesButOneUnticked passes because the 75 ohm set is unticked and only one set is
// compared.
const std::vector<RequestCase>& requestCases() {
    static const std::vector<RequestCase> cases = {
        {"MixedImpedances", choices({50, 75}, TreeSmith, {pkey::S11}), "Incompatible Snp files",
         "Cannot compare SnP files with mixed characteristic impedances ", -1, -1, 0, false},
        {"MixedImpedancesButOneUnticked", untick(choices({50, 75}, TreeSmith, {pkey::S11}), 2), "-", "", 1, 1, 1,
         false},
        {"NothingTicked", untick(choices({50}, TreeSmith, {pkey::S11}), 1), "No data sets selected",
         "You must select at least one set of data to analyze ", 0, -1, 0, false},
        {"TextDisplayEvenWithNothingTicked", untick(choices({50}, TreeText, {}), 1), "",
         "Click a data set in the \"Select Parameters to Display\" tree", 0, -1, 0, false},
        {"NoDisplayType", noDisplayType(choices({50}, TreeSmith, {pkey::S11})), "No Display Type selected",
         "Please select a Display Type ", 1, -1, 0, false},
        {"NoParameters", choices({50}, TreeSmith, {}), "No parameters selected",
         "You must select at least one parameter analyze ", 1, 0, 0, false},
        {"NoTreeVisible", choices({50}, -1, {}), "No parameters selected", "You must select", 1, 0, 0, false},
        {"SixtyTracesPass", choices({50, 50, 50}, TreeTabular, gainKeys(20)), "-", "", 3, 20, 60, false},
        {"SixtyThreeTracesRefused", choices({50, 50, 50}, TreeTabular, gainKeys(21)), "Plot error",
         "Maximum number of (Data Sets) x (Parameters) is 60. \r\n  Please deselect", 3, 21, 0, false},
        {"RectangularGainAndStability", choices({50}, TreeRectangular, {pkey::GMAG, pkey::K}), "-", "", 1, 2, 2,
         true},
        {"RectangularGainAndIsolation", choices({50}, TreeRectangular, {pkey::GMAG, pkey::Isol}), "-", "", 1, 2, 2,
         false},
        {"TabularTakesAnyCategories", choices({50}, TreeTabular, {pkey::GMAG, pkey::K}), "-", "", 1, 2, 2, false},
    };
    // With three 50 ohm sets, 20 keys give 3 x 20 = 60 traces and pass, while 21 keys give 63 and
    // are refused.
    return cases;
}

}  // namespace

// An empty impedance list leaves every set unloaded. FilesLoadedRefusal is called on its own,
// apart from PlanDisplay.
TEST(DisplayRequest, NothingLoadedIsRefusedFirst) {
    const DisplayChoices none = choices({}, TreeSmith, {pkey::S11});
    const std::optional<Refusal> r = FilesLoadedRefusal(none);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, "No files loaded");
    EXPECT_EQ(r->text, "You must load at least one SnP data file ");
    EXPECT_EQ(r->icon, platform::MsgIcon::Exclamation);
    // A loaded set that is not ticked still counts as loaded.
    EXPECT_FALSE(FilesLoadedRefusal(untick(choices({50}, TreeSmith, {}), 1)));
}

TEST(DisplayRequest, RefusalsCountsAndRunsByTable) {
    for (const RequestCase& c : requestCases()) {
        SCOPED_TRACE(c.name);
        const DisplayRequest r = PlanDisplay(c.in);
        // The title "-" in a row means a run is expected instead of a refusal box.
        if (c.refusalTitle == "-") {
            EXPECT_FALSE(r.refusal);
            ASSERT_TRUE(r.run);
            EXPECT_EQ(r.run->traceCount, c.traceCount);
            EXPECT_EQ(r.run->tree, c.in.visibleTree);
            // lateRefusal is set only in the rectangular row that mixes gain with stability. Gain
            // with isolation, and the tabular tree, carry none.
            EXPECT_EQ(r.run->lateRefusal.has_value(), c.lateRefusal);
            EXPECT_TRUE(r.hidesPlaceholder);
        } else {
            ASSERT_TRUE(r.refusal);
            EXPECT_FALSE(r.run);
            EXPECT_EQ(r.refusal->title, c.refusalTitle);
            // rfind with position 0 matches only at the start, so this checks that the box text
            // begins with the expected words.
            EXPECT_EQ(r.refusal->text.rfind(c.refusalTextStart, 0), 0u) << r.refusal->text;
        }
        // r.sets is optional, and an absent one reads as -1 to match the table.
        EXPECT_EQ(r.sets ? r.sets->numSelected : -1, c.numSelectedSets);
        EXPECT_EQ(r.numSelectedParams.value_or(-1), c.numSelectedParams);
    }
}

// Both the text-tree refusal and the rectangular category refusal use an empty title with the
// information icon. The text-tree refusal also leaves the placeholder in place.
TEST(DisplayRequest, TheInformationBoxesHaveNoTitle) {
    const DisplayRequest text = PlanDisplay(choices({50}, TreeText, {}));
    ASSERT_TRUE(text.refusal);
    EXPECT_EQ(text.refusal->icon, platform::MsgIcon::Information);
    EXPECT_FALSE(text.hidesPlaceholder);
    const DisplayRequest mixed = PlanDisplay(choices({50}, TreeRectangular, {pkey::GMAG, pkey::K}));
    ASSERT_TRUE(mixed.run && mixed.run->lateRefusal);
    EXPECT_EQ(mixed.run->lateRefusal->title, "");
    EXPECT_EQ(mixed.run->lateRefusal->icon, platform::MsgIcon::Information);
    EXPECT_EQ(mixed.run->lateRefusal->text,
              "Only one category of parameters per rectangular plot, please. \r\n(Multiple parameters within each "
              "category OK)");
}

// Set 2 has impedance 0, so it is not loaded and drops out of the run even though it is ticked.
// Two loaded sets times two keys give 4 traces. The run's key list ends with an empty string after
// the ticked keys.
TEST(DisplayRequest, TheRunTakesTheTickedSetsAndKeysInOrder) {
    DisplayChoices c = choices({50, 0, 50}, TreeSmithCircles, {pkey::CGainCirclesIn, pkey::CnNoiseCircles});
    c.sets[3].ports = 1;
    const DisplayRequest r = PlanDisplay(c);
    ASSERT_TRUE(r.run);
    EXPECT_EQ(r.run->keys, (std::vector<std::string>{pkey::CGainCirclesIn, pkey::CnNoiseCircles, ""}));
    EXPECT_TRUE(r.run->needsInterpolationAfter);  // the circles leave the data on one frequency
    ASSERT_TRUE(r.sets);
    EXPECT_TRUE(r.sets->ticked[1]);
    EXPECT_FALSE(r.sets->ticked[2]);  // ticked, but nothing loaded
    EXPECT_TRUE(r.sets->ticked[3]);
    EXPECT_TRUE(r.sets->onePortSelected);
    EXPECT_EQ(r.run->traceCount, 4);
}

// The request without a display type is refused, yet it still hides the placeholder and clears the
// display-type choice. A request with a display type clears nothing.
TEST(DisplayRequest, NoDisplayTypeSwitchesTheHiddenOptionOffAfterThePlaceholderGoes) {
    const DisplayRequest r = PlanDisplay(noDisplayType(choices({50}, TreeSmith, {pkey::S11})));
    EXPECT_TRUE(r.hidesPlaceholder);
    EXPECT_TRUE(r.clearsDisplayTypeChoice);
    EXPECT_FALSE(PlanDisplay(choices({50}, TreeSmith, {pkey::S11})).clearsDisplayTypeChoice);
}

// A failure shows in panel 3 with its text padded by three spaces, and a caution shows in panel 1.
// Panel 1 shows the normal verdict only when nothing is reported. With both reported, the panels
// follow panel order, not the order of reporting.
TEST(StatusVerdicts, FromWhatTheRunReported) {
    const Verdict normal = Verdict::normal();
    const Verdict failure{3, Lamp::Red, "Broken   ", kLaser};
    const Verdict caution{1, Lamp::Yel, "Unstable", kDing};
    struct Case {
        const char* name;
        Verdicts reported;
        Verdicts shown;
    };
    const Case cases[] = {
        {"Nothing", {}, {normal, Verdict::empty(2), Verdict::empty(3)}},
        {"Failure", {DisplayFailure("Broken")}, {Verdict::empty(1), Verdict::empty(2), failure}},
        {"Caution", {DisplayCaution("Unstable")}, {caution, Verdict::empty(2), Verdict::empty(3)}},
        {"BothInPanelOrder",
         {DisplayFailure("Broken"), DisplayCaution("Unstable")},
         {caution, Verdict::empty(2), failure}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StatusVerdicts(c.reported), c.shown);
    }
}
