// The Smith and polar charts of the analyser on smooth, measured-like and
// random files, each beside the listing of the same data in the same run,
// without the rectangular plot (which on random files takes far longer than
// the charts measured here). Same files, sizes and times as
// analyser_display_bench: the first argument is the window's size (0: start
// size, 1: 1280 x 1000, 2: 1920 x 1040), the second the files (0 smooth,
// 1 measured-like, 2 random; see NoisyTouchstone.h). Every time runs from
// Calculate until the window has painted.
//
// Reports, medians over the sessions:
//   listing_ms       the first listing Calculate of its eight gain keys
//   smith6_ms        the Smith chart of S11 and S22 (6 traces)
//   smith6_labels_ms the same with Plot Options > Show Data Point Labels
//   polar6_ms        the polar chart of S11 and S22 (6 traces)
//   *_over_listing   each chart's time over the listing's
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

void ChartsAgainstListing(benchmark::State& state) {
    startApplication("smith_polar_noisy_bench");
    const QSize size = windowSize(static_cast<int>(state.range(0)));
    const int kind = static_cast<int>(state.range(1));
    std::vector<double> listing, smith6, labels, polar6;
    for (auto _ : state) {
        for (int session = 0; session < kSessions; ++session) {
            AnalyserSession a(dataFolder(kind), size, "100", "20000", "0.6074");
            listing.push_back(a.show(TreeTabular, kListingGainKeys));
            for (int i = 0; i < 2; ++i) {
                smith6.push_back(a.show(TreeSmith, kReflectionKeys));
                showDataPointLabels(a, true);
                labels.push_back(a.show(TreeSmith, kReflectionKeys));
                showDataPointLabels(a, false);
                polar6.push_back(a.show(TreePolar, kReflectionKeys));
            }
        }
    }
    const double base = median(listing);
    state.counters["listing_ms"] = base;
    const std::pair<const char*, const std::vector<double>*> charts[] = {
        {"smith6", &smith6}, {"smith6_labels", &labels}, {"polar6", &polar6}};
    for (const auto& [name, times] : charts) {
        state.counters[std::string(name) + "_ms"] = median(*times);
        state.counters[std::string(name) + "_over_listing"] = median(*times) / base;
    }
}
BENCHMARK(ChartsAgainstListing)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->ArgNames({"size", "files"})
    ->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
