// The rectangular plot as a user meets it at its largest: three files of
// 32,765 points in data sets 1 to 3, a listing Calculate that interpolates
// them, then Calculate of the rectangular plot and of the Smith chart in the
// S-parameter window, each timed until the chart has painted.
//
// Reports, in one run:
//   rect27_first_ms   the first rectangular Calculate of all nine gain keys
//                     (27 traces)
//   rect27_peak_mb    how far that Calculate raises the process's peak
//                     resident memory (target: at most 50 MB)
//   rect27_ms         a rectangular Calculate of the 27 traces, later on
//   rect3_ms          a rectangular Calculate of one key (3 traces)
//   smith6_ms         a Smith chart Calculate of S11 and S22 (6 traces)
//   rect27_over_smith6, rect3_over_smith6
//                     the rectangular times over the Smith chart's; 4.5 for
//                     27 traces and 0.5 for 3 mean as long per trace as the
//                     Smith chart (target: 27 traces at most 4.5)
//   listing_gain_first_ms
//                     the first Calculate of the session: the listing of
//                     every gain column it has (eight keys, 24 columns),
//                     the files interpolated on the way
//   rect27_over_listing_gain
//                     the 27 traces over that first listing (target: at
//                     most 3)
#include "GeneratedTouchstone.h"

#include "core/Globals.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterTrees.h"
#include "sparam/frmSparam.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace quobix;
using namespace quobix::sparam;

namespace {

constexpr int kFilePoints = 32765;

void startApplication() {
    static int argc = 1;
    static char name[] = "rect_plot_window_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the process: its devices outlive the static objects
    // of the platform, which would go first.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

// A field of /proc/self/status in kB (VmRSS, VmHWM), 0 where it cannot be read.
long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string want = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.compare(0, want.size(), want) == 0) return std::stol(line.substr(want.size()));
    return 0;
}

// Starts the peak resident memory afresh at the current one (Linux).
bool resetPeak() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return static_cast<bool>(out);
}

template <class W>
W* child(QWidget* parent, const char* name) {
    return parent->findChild<W*>(QString::fromLatin1(name));
}

// The gain keys of the listing (it has no gain-flatness column).
const std::vector<const char*> kListingGainKeys = {pkey::GMAG, pkey::GMSG,      pkey::Gt,         pkey::Gtu,
                                                   pkey::GU,   pkey::GMMGainIn, pkey::GMMGainOut, pkey::Isol};

struct Analyser {
    QTemporaryDir folder;
    std::unique_ptr<frmSparam> window;
    double firstListingMs = 0.0;  // the first Calculate: the files interpolated, then listed

    Analyser() {
        ResetProgramState(".");
        for (int k = 1; k <= 3; ++k) {
            std::ofstream(folder.filePath(QString("set%1.s2p").arg(k)).toStdString())
                << GeneratedTouchstone(k == 2 ? "RI" : "MA", kFilePoints);
        }
        frmSparam::setLibraryFolder(folder.path().toStdString());
        window = std::make_unique<frmSparam>();
        window->resize(1024, 740);
        window->show();
        QApplication::processEvents();
        for (int k = 1; k <= 3; ++k) window->loadLibraryFile("set" + std::to_string(k) + ".s2p", k);
        // Start, stop and step over the files' 10 to 3286.4 MHz: 32,765 analysis points.
        child<QRadioButton>(window.get(), "optFreq(1)")->setChecked(true);
        child<QLineEdit>(window.get(), "txtStart")->setText("10");
        child<QLineEdit>(window.get(), "txtStop")->setText("3286.4");
        child<QLineEdit>(window.get(), "txtStep")->setText("0.1");
        QApplication::processEvents();
        firstListingMs = show(TreeTabular, kListingGainKeys);
    }

    // Chooses a display type, ticks its keys and calculates; the time until
    // the chart has painted, in milliseconds.
    double show(int tree, const std::vector<const char*>& keys) {
        child<QRadioButton>(window.get(), qPrintable(QString("optDisplay(%1)").arg(tree + 1)))->setChecked(true);
        window->Command3_Click();  // Clear: the visible tree's ticks
        for (const char* key : keys) frmSparam::setTicked(window->node(tree, key), true);
        QApplication::processEvents();
        const auto t0 = std::chrono::steady_clock::now();
        window->CalculateDisplay();
        window->repaint();
        QApplication::processEvents();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
};

const std::vector<const char*> kGainKeys = {pkey::GMAG,      pkey::GMSG,       pkey::Gt,
                                            pkey::Gtu,       pkey::GU,         pkey::GMMGainIn,
                                            pkey::GMMGainOut, pkey::FGainFlatness, pkey::Isol};
const std::vector<const char*> kSmithKeys = {pkey::S11, pkey::S22};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Each iteration is a session of its own: a new window, its files and
// listing, the first rectangular Calculate, then each display three times.
// The first Calculate and its peak are those of the first session, when the
// process has not yet held that memory; the other figures are medians over
// all sessions (the machine's other work comes and goes).
void RectangularAgainstSmith(benchmark::State& state) {
    startApplication();
    std::vector<double> first, peak, rect27, rect3, smith6, listing;
    int points = 0;
    bool peakKnown = true;
    for (auto _ : state) {
        state.PauseTiming();
        Analyser a;
        points = a.window->model().data().LastFreqIndex;
        listing.push_back(a.firstListingMs);
        state.ResumeTiming();
        const long before = statusKb("VmRSS");
        peakKnown = resetPeak() && peakKnown;
        first.push_back(a.show(TreeRectangular, kGainKeys));
        peak.push_back((statusKb("VmHWM") - before) / 1024.0);
        for (int i = 0; i < 3; ++i) {
            smith6.push_back(a.show(TreeSmith, kSmithKeys));
            rect3.push_back(a.show(TreeRectangular, {pkey::Gt}));
            rect27.push_back(a.show(TreeRectangular, kGainKeys));
        }
    }
    const double smith = median(smith6);
    state.counters["points"] = points;
    state.counters["rect27_first_ms"] = first.front();
    if (peakKnown) state.counters["rect27_peak_mb"] = peak.front();
    state.counters["rect27_ms"] = median(rect27);
    state.counters["rect3_ms"] = median(rect3);
    state.counters["smith6_ms"] = smith;
    state.counters["rect27_first_over_smith6"] = first.front() / smith;
    state.counters["rect27_over_smith6"] = median(rect27) / smith;
    state.counters["rect3_over_smith6"] = median(rect3) / smith;
    state.counters["listing_gain_first_ms"] = median(listing);
    state.counters["rect27_over_listing_gain"] = median(rect27) / median(listing);
}
BENCHMARK(RectangularAgainstSmith)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
