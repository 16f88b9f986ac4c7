// The S-parameter listing at its largest: 32,767 analysis frequencies, three
// data sets with noise data and 20 keys (61 columns). Set-up must cost
// nothing per row or cell (target: under 20 ms), a screen of cells is
// formatted when it is painted (target: under 5 ms), and the memory beyond
// the interpolated arrays does not grow with the row count. Shown in the grid,
// every row reaches the view at once: a new listing and the jump to its last
// row (Ctrl+End) stay quick (target: under 50 ms together).
#include "BenchApplication.h"
#include "SameCounters.h"

#include "sparam/TabularGrid.h"
#include "sparam/TabularModel.h"
#include "sparam/calc/AnalysisModel.h"
#include "sparam/calc/ListingLayout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace quobix;
using namespace quobix::sparam;

namespace {

const std::vector<std::string> kKeys = {
    "1key A11", "1key R11", "1key P11", "2key A21", "2key R21", "2key S2P-to-Differential Port", "2key GMAG",
    "2key GMSG", "2key Gt", "2key Gtu", "2key GU", "2key Isol", "1key GMM Gain In", "1key RL In",
    "1key VSWR In", "2key KMu1", "2key K", "2key KB1", "2key NnF Zo", "2key OnRn"};

// Every counter of this program, set (or NaN) in every run.
const std::vector<std::string> kCounters = {"columns", "cells"};

// Three two-port sets with noise data over points analysis frequencies.
std::unique_ptr<AnalysisModel> largeModel(int points) {
    auto m = std::make_unique<AnalysisModel>();
    SparamData& d = m->data();
    d.AnalysisFreqs.Resize(points);
    for (int f = 0; f <= points; ++f) d.AnalysisFreqs(f) = 100.0f + 0.5f * static_cast<float>(f);
    d.LastFreqIndex = points;
    for (int k = 1; k <= MaxDataSets; ++k) {
        SnpDataSet& set = d.DataSets(k);
        set.Loaded = true;
        set.NumPorts = 2;
        set.HasNoise = true;
        set.RefImpedance = 50.0f;
        set.FileName = "device" + std::to_string(k) + ".s2p";
        d.SData(k).Resize(points, 2);
        d.NoiseData(k).NFmin.Resize(points);
        d.NoiseData(k).Rn.Resize(points);
        d.GammaOptData(k).Resize(points);
        for (int f = 0; f <= points; ++f) {
            const double a = 0.001 * f + k;
            d.SData(k)(f, 1, 1) = {0.6 * std::cos(a), -0.6 * std::sin(a)};
            d.SData(k)(f, 2, 1) = {-4.0 * std::sin(a), 4.0 * std::cos(a)};
            d.SData(k)(f, 1, 2) = {0.05 * std::cos(a), 0.05 * std::sin(a)};
            d.SData(k)(f, 2, 2) = {0.5 * std::cos(a), -0.3 * std::sin(a)};
            d.NoiseData(k).NFmin(f) = 0.5f;
            d.NoiseData(k).Rn(f) = 0.2f;
            d.GammaOptData(k)(f) = {0.4 * std::cos(a), 0.4 * std::sin(a)};
        }
        m->selection().Ticked[static_cast<std::size_t>(k)] = true;
    }
    return m;
}

// What ShowTabular does per run: the layout and the model reset.
void BM_ListingSetUp(benchmark::State& state) {
    const SameCounters counters(state, kCounters);
    const auto model = largeModel(static_cast<int>(state.range(0)));
    TabularModel grid;
    for (auto _ : state) {
        const SparamView view = model->view();
        ListingLayout layout = LayOutListing(kKeys, ListingSetsOf(view, model->selection().Ticked),
                                             view.pointCount(), view.singleFrequency());
        grid.show(model.get(), std::move(layout), model->chart().DataSetColors);
        benchmark::DoNotOptimize(grid.totalRows());
    }
    state.counters["columns"] = grid.columnCount();
}
BENCHMARK(BM_ListingSetUp)->Arg(100)->Arg(32767)->Unit(benchmark::kMillisecond);

// One screen of a maximised window at the bottom of the listing: 45 rows by
// 25 columns, every role the delegate reads.
void BM_ListingOneScreen(benchmark::State& state) {
    const SameCounters counters(state, kCounters);
    const int points = 32767;
    const auto model = largeModel(points);
    TabularModel grid;
    const SparamView view = model->view();
    grid.show(model.get(), LayOutListing(kKeys, ListingSetsOf(view, model->selection().Ticked), points, false),
              model->chart().DataSetColors);
    const int roles[] = {Qt::BackgroundRole, Qt::FontRole, Qt::ForegroundRole, Qt::DisplayRole, RightEdgeRole};
    const int firstRow = grid.totalRows() - 45;
    const int columns = 25;
    for (auto _ : state) {
        for (int r = firstRow; r < firstRow + 45; ++r)
            for (int c = 0; c < columns; ++c) {
                const QModelIndex i = grid.index(r, c);
                for (int role : roles) benchmark::DoNotOptimize(grid.data(i, role));
            }
    }
    state.counters["cells"] = 45.0 * columns;
}
BENCHMARK(BM_ListingOneScreen)->Unit(benchmark::kMillisecond);

// A new listing in a shown grid and Ctrl+End to its last row, as the window
// does after Calculate and the user does next.
void BM_ListingInGridToLastRow(benchmark::State& state) {
    const SameCounters counters(state, kCounters);
    startApplication("tabular_bench");
    const int points = 32767;
    const auto model = largeModel(points);
    const SparamView view = model->view();
    TabularGrid grid;
    grid.resize(1000, 700);
    grid.show();
    for (auto _ : state) {
        grid.listing()->show(model.get(),
                             LayOutListing(kKeys, ListingSetsOf(view, model->selection().Ticked), points, false),
                             model->chart().DataSetColors);
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(&grid, &end);
        QApplication::processEvents();
        benchmark::DoNotOptimize(grid.verticalScrollBar()->value());
    }
}
BENCHMARK(BM_ListingInGridToLastRow)->Unit(benchmark::kMillisecond);

}  // namespace
