// The analyser's displays at their largest, each beside the listing of the
// same data in the same run: three files of 32,765 points (100 to 20,000 MHz)
// in data sets 1 to 3, analysed from 100 to 20,000 MHz in steps of 0.6074 MHz.
// The first argument is the window's size: its start size (0), maximised on
// a 1280 x 1024 screen (1) or on a 1920 x 1080 one (2). The second is the
// files: smooth (0), measured-like with S12 at the noise floor (1), or every
// value random (2); see NoisyTouchstone.h. Every time runs from Calculate
// until the window has painted.
//
// Reports, medians over the sessions (each a new window with its files):
//   listing_ms       the first listing Calculate of its eight gain keys (nine
//                    columns with the frequency)
//   rect27_ms        the rectangular plot of the nine gain keys (27 traces)
//   smith6_ms        the Smith chart of S11 and S22 (6 traces)
//   smith6_labels_ms the same with Plot Options > Show Data Point Labels
//   polar6_ms        the polar chart of S11 and S22 (6 traces)
//   *_over_listing   each display's time over the listing's (target: at most 3)
#include "AnalyserSession.h"
#include "GeneratedTouchstone.h"
#include "NoisyTouchstone.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <fstream>
#include <string>
#include <vector>

using namespace quobix;
using namespace quobix::sparam;

namespace {

constexpr int kFilePoints = 32765;
constexpr int kSessions = 3;

// The three files of a kind, written once: 100 to 20,000.8 MHz in steps of 0.6074.
QString dataFolder(int kind) {
    static QTemporaryDir folders[3];
    static bool written[3] = {};
    QTemporaryDir& folder = folders[kind];
    if (!written[kind]) {
        for (int k = 1; k <= 3; ++k)
            std::ofstream(folder.filePath(QString("set%1.s2p").arg(k)).toStdString())
                << (kind == 0 ? GeneratedTouchstone(k == 2 ? "RI" : "MA", kFilePoints, 0.1, 0.0006074)
                              : NoisyTouchstone(kind == 1 ? Noisiness::MeasuredLike : Noisiness::Random,
                                                kFilePoints, 0.1, 0.0006074, 20261215u + k));
        written[kind] = true;
    }
    return folder.path();
}

QSize windowSize(int size) {
    return size == 0 ? QSize(768, 537) : size == 1 ? QSize(1280, 1000) : QSize(1920, 1040);
}

const std::vector<const char*> kListingGainKeys = {pkey::GMAG, pkey::GMSG, pkey::Gt,        pkey::Gtu,
                                                   pkey::GU,   pkey::Isol, pkey::GMMGainIn, pkey::GMMGainOut};
const std::vector<const char*> kReflectionKeys = {pkey::S11, pkey::S22};

void showDataPointLabels(AnalyserSession& a, bool on) {
    a.window->ToolActivated(on ? "ID_LabelFrequency(Smith)" : "ID_NoLabels");
    QApplication::processEvents();
}

void DisplaysAgainstListing(benchmark::State& state) {
    startApplication("analyser_display_bench");
    const QSize size = windowSize(static_cast<int>(state.range(0)));
    const int kind = static_cast<int>(state.range(1));
    std::vector<double> listing, rect27, smith6, labels, polar6;
    int points = 0;
    for (auto _ : state) {
        for (int session = 0; session < kSessions; ++session) {
            AnalyserSession a(dataFolder(kind), size, "100", "20000", "0.6074");
            listing.push_back(a.show(TreeTabular, kListingGainKeys));
            points = a.window->model().data().LastFreqIndex;
            for (int i = 0; i < 2; ++i) {
                rect27.push_back(a.show(TreeRectangular, kRectangularGainKeys));
                smith6.push_back(a.show(TreeSmith, kReflectionKeys));
                showDataPointLabels(a, true);  // on the Smith chart shown
                labels.push_back(a.show(TreeSmith, kReflectionKeys));
                showDataPointLabels(a, false);
                polar6.push_back(a.show(TreePolar, kReflectionKeys));
            }
        }
    }
    const double base = median(listing);
    state.counters["points"] = points;
    state.counters["listing_ms"] = base;
    const std::pair<const char*, const std::vector<double>*> displays[] = {
        {"rect27", &rect27}, {"smith6", &smith6}, {"smith6_labels", &labels}, {"polar6", &polar6}};
    for (const auto& [name, times] : displays) {
        state.counters[std::string(name) + "_ms"] = median(*times);
        state.counters[std::string(name) + "_over_listing"] = median(*times) / base;
    }
}
BENCHMARK(DisplaysAgainstListing)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->ArgNames({"size", "files"})
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
