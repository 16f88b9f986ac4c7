// The six worked examples of the S-parameter window: each sets the window up
// as a user would (frequencies, files, display type, ticked leaves), then
// calculates or shows the file, and opens a note that explains the example.
#include "core/RuntimeError.h"
#include "sparam/calc/ParameterTrees.h"
#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QTreeWidget>

#include <string>
#include <utility>
#include <vector>

namespace quobix::sparam {

namespace {

// One worked example: the start, stop and step put in the frequency boxes, the files loaded into
// data sets 1 upward in order, the optDisplay index to choose, the tree leaves to tick, and the
// note's heading and UTF-8 text.
struct WorkedExample {
    const char* start;
    const char* stop;
    const char* step;
    std::vector<const char*> files;
    // Index into optDisplay_ (0 to 5); RunExample maps 0 to the TreeText tree and any other value
    // n to tree n - 1.
    int display;
    // Pairs of tree index and node key. Every pair must name a node that exists, or RunExample
    // throws error 35601 after the files are already loaded.
    std::vector<std::pair<int, const char*>> leaves;
    const char* heading;
    std::string text;
};

// clang-format off
const std::vector<WorkedExample>& examples() {
    // Built once on first call as a function-local static, so the reference returned stays valid
    // for the rest of the program.
    static const std::vector<WorkedExample> kExamples = {
        {"1800", "2000", "20", {"vkl208q.s2p"}, 3, {{2, pkey::SnGammaOpt}},
         "Example: Smith chart, Gamma Opt plot",
         "This example demonstrates plotting Gamma Opt for the Tolvane VKL-208Q low noise E-pHEMT over the "
         "1800-1900 MHz GSM bands.\r\n\r\nNote that placing the mouse cursor within the Smith chart displays the "
         "reflection coefficient, and normalized impedance and admittance."},
        {"2400", "10000", "500", {"krn40917.s2p"}, 5, {{4, pkey::CGainCirclesIn}, {4, pkey::CnNoiseCircles}},
         "Example: Noise and Gain circles",
         "This example demonstrates plotting Gain and NF circles using the Tolvane KRN-40917 E-pHEMT RFIC at 2.4 "
         "GHz. \r\n\r\n This display is useful for determining device matching and examining possible Gain - NF "
         "tradeoffs. The device in this example is seen to be very easy-to-use as indicated by the close proximity "
         "of both centers of the circles to Zo.  Click and drag the Zoom rectangle in the Smith chart for a closer "
         "look."},
        {"800", "1200", "20", {"Bal Load 1.s2p", "Bal Load 2.s2p"}, 1,
         {{0, pkey::S2PToDifferentialPort}, {2, pkey::S2PToDifferentialPort}},
         "Example: Differential 1-port impedance",
         "This example illustrates converting 2-port, single-ended S-parameters into a 1-port differential "
         "impedance.\r\n\r\nIn this example, the file \"Bal Load 1.s2p\" is for a balanced termination of 200 ohms "
         "with 3 pF in series with each leg; \"Bal Load 2.s2p\" a series R-C of 50 ohms and 5 pF. Select Smith "
         "chart and Calculate to plot reflection coefficient. (F1 for more info)"},
        {"1000", "10000", "500", {"bqx214.s2p"}, 2, {{1, pkey::KMu1}, {1, pkey::K}, {1, pkey::KB1}},
         "Example: Stability analysis",
         "This example plots two stability factors for a discrete device, Rollett's K-factor and the newer Edwards "
         "and Sinksky \xC2\xB5" "1 factor.\r\n\r\nNote that while both \xC2\xB5" "1 and K track fairly closely, K "
         "must be used with B1 while \xC2\xB5" "1 is a standalone factor."},
        {"1000", "6000", "100", {"krn618q2_10ma.s2p", "krn618q2_20ma.s2p", "krn618q2_40ma.s2p"}, 2,
         {{1, pkey::Gt}},
         "Example: Comparing the same device under different conditions.",
         "This example compares Gain of the Tolvane KRN-618Q2 RFIC at three different bias currents. \r\n\r\n"
         "Select \"Gt Gain Variation\" and Calculate to compare min/max/avg/midband gain and calculate gain "
         "flatness. Click \"Clear\" and select NF Zo to compare NF; or, select Smith chart and Gamma Opt to compare "
         "noise match."},
        {"1000", "6000", "100", {"tzr904.s2p"}, 0, {{5, pkey::TDataSet1}},
         "Example:  Viewing an S-parameter file.",
         "This example shows how quick and easy it is to see the contents of your S-parameter data files.\r\n\r\n "
         "It's a great way to read the file header remarks to check for bias conditions, frequency range, test "
         "conditions, and other comments."},
    };
    return kExamples;
}
// clang-format on

}  // namespace

void frmSparam::RunExample(int number) {
    // Examples are numbered from 1. at() throws std::out_of_range for 0 or anything above 6 before
    // any control is touched.
    const WorkedExample& ex = examples().at(static_cast<std::size_t>(number - 1));
    // Start-Stop mode makes the three boxes mean start, stop and step. If it was off, setChecked
    // emits toggled, which runs optFreq_Click(1).
    optFreq_[1]->setChecked(true);
    setFrequencyBoxes(ex.start, ex.stop, ex.step);
    // setChecked does not emit clicked, so every box is cleared without its handler. Only data set
    // 1's handler then runs, once.
    for (int k = 1; k <= MaxDataSets; ++k) chkDataSets_[static_cast<std::size_t>(k)]->setChecked(false);
    chkDataSets_Click(1);
    // File i goes into data set i + 1. For example, the third krn618q2 file lands in set 3.
    for (std::size_t i = 0; i < ex.files.size(); ++i) loadLibraryFile(ex.files[i], static_cast<int>(i) + 1);
    // Example: display 5 (gain/noise circles) gives tree 4, the tree its leaves {4,
    // CGainCirclesIn} and {4, CnNoiseCircles} are looked up in.
    const int treeIndex = ex.display == 0 ? TreeText : ex.display - 1;
    ShowParameterTree(DisplayTypeName(treeIndex));
    // Choosing the display type the window already shows still runs its handler.
    if (optDisplay_[static_cast<std::size_t>(ex.display)]->isChecked())
        optDisplay_Click(ex.display);
    else
        optDisplay_[static_cast<std::size_t>(ex.display)]->setChecked(true);
    // Clearing comes after the tree is shown and the display handler has run, so only the listed
    // leaves end up ticked.
    clearAllTicks();
    for (const auto& [t, key] : ex.leaves) {
        QTreeWidgetItem* n = node(t, key);
        if (!n) throw RuntimeError(35601, "Element not found");
        setTicked(n, true);
    }
    // Examples 1 to 5 calculate. Example 6 shows data set 1's file only if that file loaded;
    // otherwise nothing is drawn.
    if (number <= 5)
        CalculateDisplay();
    else if (model_.data().DataSets(1).Loaded)
        ViewDataFile(1);
    // The note goes beside the window; over it, it leaves in view the menus,
    // the frames it points to and the display just shown.
    QWidget* shown = picGraph_;
    // The last visible display area wins. The file viewer is checked afterwards, so it takes
    // precedence. With nothing visible, the whole graph frame is used.
    for (QWidget* area : areas_)
        if (!area->isHidden()) shown = area;
    if (!rtbFileViewer_->isHidden()) shown = rtbFileViewer_;
    // The heading and the text are both converted from UTF-8, which keeps the non-ASCII characters
    // in the stability note intact.
    frmInfo::ShowNote(QString::fromUtf8(ex.heading), QString::fromUtf8(ex.text.c_str()), this,
                      shown, {menuBar(), toolBar_, fraDataSets_, fraFreq_, fraDisplay_});
}

}  // namespace quobix::sparam
