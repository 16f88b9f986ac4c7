// The rectangular S-parameter plot at full scale: 3 data sets x 20 keys x
// 8,191 analysis points. PlotRectangularFill measures the chart-model fill
// (every value, label and note); RectPlotReplot one drawing of that chart by
// peRectPlot (offscreen).
#include "sparam/RectangularChartWidget.h"
#include "sparam/calc/AnalysisModel.h"
#include "sparam/calc/RectangularPlotFill.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <memory>

using namespace quobix::sparam;

namespace {

constexpr int kPoints = 8191;

const char* const kKeys[] = {
    "2key GMAG",        "2key GMSG",         "2key Gt",         "2key Gtu",          "2key GU",
    "2key FGain Flatness", "2key Isol",      "1key GMM Gain In", "2key GMM Gain Out", "1key RL In",
    "2key RL Out",      "1key VSWR In",      "2key VSWR Out",   "2key K",            "2key KB1",
    "2key KMu1",        "2key KMu2",         "2key DGroup Delay 21", "2key PS21 Phase", "2key LS21 Phase Linearity",
};

// Three two-port data sets of a smooth amplifier-like response.
std::unique_ptr<AnalysisModel> makeModel() {
    auto m = std::make_unique<AnalysisModel>();
    SparamData& d = m->data();
    d.LastFreqIndex = kPoints;
    d.AnalysisFreqs.Resize(kPoints);
    for (int j = 0; j < kPoints; ++j) d.AnalysisFreqs(j) = 100.0f + j * 1.0f;
    for (int k = 1; k <= MaxDataSets; ++k) {
        d.DataSets(k).Loaded = true;
        d.DataSets(k).NumPorts = 2;
        d.DataSets(k).RefImpedance = 50.0f;
        d.SData(k).Resize(kPoints, 2);
        for (int j = 0; j < kPoints; ++j) {
            const double ph = -0.05 * j - 10.0 * k;
            auto polar = [&](double mag, double deg) {
                const double r = deg * 3.14159265358979 / 180.0;
                return quobix::Complex{mag * std::cos(r), mag * std::sin(r)};
            };
            d.SData(k)(j, 1, 1) = polar(0.3 + 0.1 * k, ph);
            d.SData(k)(j, 2, 1) = polar(4.0 - 0.0002 * j, ph * 2);
            d.SData(k)(j, 1, 2) = polar(0.05, ph * 0.5);
            d.SData(k)(j, 2, 2) = polar(0.4, -ph);
        }
        m->selection().Ticked[static_cast<std::size_t>(k)] = true;
    }
    Selection& sel = m->selection();
    sel.NumSelectedDataSets = MaxDataSets;
    sel.SelectedParamKeys.assign(std::begin(kKeys), std::end(kKeys));
    sel.NumSelectedParams = static_cast<int>(sel.SelectedParamKeys.size());
    sel.SelectedParamKeys.emplace_back();
    return m;
}

const RectPlotFrame kFrame{12000, 8000};

void PlotRectangularFill(benchmark::State& state) {
    auto model = makeModel();
    const int traces = MaxDataSets * model->selection().NumSelectedParams;
    for (auto _ : state) {
        ChartModel chart;
        const bool ok = !PlotRectangular(traces, *model, kFrame, chart).has_value();
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError("the plot failed");
    }
    state.counters["points"] = benchmark::Counter(static_cast<double>(traces) * kPoints, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(PlotRectangularFill)->Unit(benchmark::kMillisecond);

void RectPlotReplot(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "sparam_chart_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    auto model = makeModel();
    ChartModel chart;
    PlotRectangular(MaxDataSets * model->selection().NumSelectedParams, *model, kFrame, chart);
    RectangularChartWidget view;
    view.resize(1000, 700);
    view.showModel(chart);
    for (auto _ : state) view.replot(QCustomPlot::rpImmediateRefresh);
}
BENCHMARK(RectPlotReplot)->Unit(benchmark::kMillisecond);

}  // namespace
