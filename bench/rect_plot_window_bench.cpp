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
#include "AnalyserSession.h"
#include "GeneratedTouchstone.h"
#include "ProcessMemory.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

using namespace quobix;
using namespace quobix::sparam;

namespace {

constexpr int kFilePoints = 32765;

// The files' 10 to 3286.4 MHz, analysed in steps of 0.1 MHz: 32,765 analysis
// points, first shown as the listing of S11.
struct Analyser {
    QTemporaryDir folder;
    std::unique_ptr<AnalyserSession> session;

    Analyser() {
        for (int k = 1; k <= 3; ++k) {
            std::ofstream(folder.filePath(QString("set%1.s2p").arg(k)).toStdString())
                << GeneratedTouchstone(k == 2 ? "RI" : "MA", kFilePoints);
        }
        session = std::make_unique<AnalyserSession>(folder.path(), QSize(1024, 740), "10", "3286.4", "0.1");
        show(TreeTabular, {pkey::A11});
        QApplication::processEvents();
    }
    double show(int tree, const std::vector<const char*>& keys) { return session->show(tree, keys); }
};

const std::vector<const char*>& kGainKeys = kRectangularGainKeys;
const std::vector<const char*> kSmithKeys = {pkey::S11, pkey::S22};

// Each iteration is a session of its own: a new window, its files and
// listing, the first rectangular Calculate, then each display three times.
// The first Calculate and its peak are those of the first session, when the
// process has not yet held that memory; the other figures are medians over
// all sessions (the machine's other work comes and goes).
void RectangularAgainstSmith(benchmark::State& state) {
    startApplication("rect_plot_window_bench");
    std::vector<double> first, peak, rect27, rect3, smith6;
    int points = 0;
    bool peakKnown = true;
    for (auto _ : state) {
        state.PauseTiming();
        Analyser a;
        points = a.session->window->model().data().LastFreqIndex;
        state.ResumeTiming();
        const double before = statusMb("VmRSS");
        peakKnown = resetPeak() && peakKnown;
        first.push_back(a.show(TreeRectangular, kGainKeys));
        peak.push_back(statusMb("VmHWM") - before);
        for (int i = 0; i < 3; ++i) {
            smith6.push_back(a.show(TreeSmith, kSmithKeys));
            rect3.push_back(a.show(TreeRectangular, {pkey::Gt}));
            rect27.push_back(a.show(TreeRectangular, kGainKeys));
        }
    }
    const double smith = median(smith6);
    state.counters["points"] = points;
    state.counters["rect27_first_ms"] = first.front();
    // Every run has the same counters (the CSV output needs them): NaN where
    // the peak could not be reset and so is not known.
    state.counters["rect27_peak_mb"] = peakKnown ? peak.front() : std::numeric_limits<double>::quiet_NaN();
    state.counters["rect27_ms"] = median(rect27);
    state.counters["rect3_ms"] = median(rect3);
    state.counters["smith6_ms"] = smith;
    state.counters["rect27_first_over_smith6"] = first.front() / smith;
    state.counters["rect27_over_smith6"] = median(rect27) / smith;
    state.counters["rect3_over_smith6"] = median(rect3) / smith;
}
BENCHMARK(RectangularAgainstSmith)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
