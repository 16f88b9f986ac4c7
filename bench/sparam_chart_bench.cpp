// The rectangular S-parameter plot at full scale: 3 data sets x 20 keys x
// 8,191 analysis points. PlotRectangularFill measures the chart-model fill
// (every value, label and note); RectPlotReplot one drawing of that chart by
// peRectPlot (offscreen).
//
// SmithAndPolarPaint draws the same 2 x 32,765 points (S21 and S12 of an
// amplifier, 100 to 20000 MHz) once on the Smith chart and once on the polar
// chart, side by side in each iteration: smith_ms, polar_ms and
// polar_over_smith (target: at most 5).
#include "BenchApplication.h"
#include "SameCounters.h"

#include "sparam/RectangularChartWidget.h"
#include "sparam/SmithPolarChart.h"
#include "sparam/calc/AnalysisModel.h"
#include "sparam/calc/RectangularPlotFill.h"

#include <benchmark/benchmark.h>

#include <qcustomplot.h>
#include <QApplication>

#include <chrono>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace quobix::sparam;

namespace {

constexpr int kPoints = 8191;

// Every counter of this program, set (or NaN) in every run.
const std::vector<std::string> kCounters = {"points", "smith_ms", "polar_ms", "polar_over_smith"};

const char* const kKeys[] = {
    "2key GMAG",        "2key GMSG",         "2key Gt",         "2key Gtu",          "2key GU",
    "2key FGain Flatness", "2key Isol",      "1key GMM Gain In", "2key GMM Gain Out", "1key RL In",
    "2key RL Out",      "1key VSWR In",      "2key VSWR Out",   "2key K",            "2key KB1",
    "2key KMu1",        "2key KMu2",         "2key DGroup Delay 21", "2key PS21 Phase", "2key LS21 Phase Linearity",
};

// Three two-port data sets of a smooth amplifier-like response, at kPoints
// analysis points for every key of kKeys, or at more points for the first keys.
std::unique_ptr<AnalysisModel> makeModel(int points = kPoints, int keys = static_cast<int>(std::size(kKeys))) {
    auto m = std::make_unique<AnalysisModel>();
    SparamData& d = m->data();
    d.LastFreqIndex = points;
    d.AnalysisFreqs.Resize(points);
    for (int j = 0; j < points; ++j) d.AnalysisFreqs(j) = 100.0f + j * 1.0f;
    for (int k = 1; k <= MaxDataSets; ++k) {
        d.DataSets(k).Loaded = true;
        d.DataSets(k).NumPorts = 2;
        d.DataSets(k).RefImpedance = 50.0f;
        d.SData(k).Resize(points, 2);
        for (int j = 0; j < points; ++j) {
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
    sel.SelectedParamKeys.assign(std::begin(kKeys), std::begin(kKeys) + keys);
    sel.NumSelectedParams = static_cast<int>(sel.SelectedParamKeys.size());
    sel.SelectedParamKeys.emplace_back();
    return m;
}

const RectPlotFrame kFrame{12000, 8000};

void PlotRectangularFill(benchmark::State& state) {
    const SameCounters counters(state, kCounters);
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

// The maximum available gain of three data sets at 32,765 points, Data Labels off: the fill that a
// Calculate of a long sweep runs.
void PlotRectangularFillLong(benchmark::State& state) {
    const SameCounters counters(state, kCounters);
    constexpr int points = 32765;
    auto model = makeModel(points, 1);
    for (auto _ : state) {
        ChartModel chart;
        const bool ok = !PlotRectangular(MaxDataSets, *model, kFrame, chart).has_value();
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError("the plot failed");
    }
    state.counters["points"] = benchmark::Counter(1.0 * MaxDataSets * points, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(PlotRectangularFillLong)->Unit(benchmark::kMillisecond);

void RectPlotReplot(benchmark::State& state) {
    const SameCounters counters(state, kCounters);
    startApplication("sparam_chart_bench");
    auto model = makeModel();
    ChartModel chart;
    PlotRectangular(MaxDataSets * model->selection().NumSelectedParams, *model, kFrame, chart);
    RectangularChartWidget view;
    view.resize(1000, 700);
    view.showModel(chart);
    for (auto _ : state) view.plot()->replot(QCustomPlot::rpImmediateRefresh);
}
BENCHMARK(RectPlotReplot)->Unit(benchmark::kMillisecond);

// S21 and S12 of an amplifier at 32,765 frequencies, as the Smith chart
// (normalised impedance) or the polar chart (angle, magnitude) shows them.
SmithChartModel amplifierChart(ChartMode mode) {
    constexpr int kChartPoints = 32765;
    constexpr double kPi = 3.14159265358979;
    SmithChartModel m;
    m.mode = mode;
    m.magnitudeFromData = mode == ChartMode::Polar;
    for (int k = 0; k < 2; ++k) {
        ChartSubset s;
        s.color = k == 0 ? 0xFF0000 : 0x0000FF;
        for (int j = 0; j < kChartPoints; ++j) {
            const double mhz = 100.0 + 0.6074 * j;
            const double mag = k == 0 ? 4.0 / (1.0 + mhz / 20000.0) : 0.05 + 0.1 * mhz / 20000.0;
            const double deg = std::remainder(-0.05 * mhz + 90.0 * k, 360.0);
            ChartPoint p;
            p.kind = PointKind::Value;
            if (mode == ChartMode::Polar) {
                p.x = static_cast<float>(deg);
                p.y = static_cast<float>(mag);
            } else {  // z = (1 + G) / (1 - G)
                const double u = mag * std::cos(deg * kPi / 180.0), v = mag * std::sin(deg * kPi / 180.0);
                const double den = (1 - u) * (1 - u) + v * v;
                p.x = static_cast<float>(((1 + u) * (1 - u) - v * v) / den);
                p.y = static_cast<float>((v * (1 - u) + (1 + u) * v) / den);
            }
            s.points.push_back(p);
        }
        m.subsets.push_back(std::move(s));
        m.legend.push_back({k == 0 ? "S21" : "S12", k});
    }
    return m;
}

void SmithAndPolarPaint(benchmark::State& state) {
    const SameCounters counters(state, kCounters);
    startApplication("sparam_chart_bench");
    SmithPolarChart smith, polar;
    smith.setModel(amplifierChart(ChartMode::Smith));
    polar.setModel(amplifierChart(ChartMode::Polar));
    const QSize size(900, 700);
    auto paintMs = [&](const SmithPolarChart& chart) {
        const auto t0 = std::chrono::steady_clock::now();
        const QImage image = chart.renderImage(size);
        benchmark::DoNotOptimize(image.constBits());
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
    double smithMs = 0, polarMs = 0;
    for (auto _ : state) {
        smithMs += paintMs(smith);
        polarMs += paintMs(polar);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["smith_ms"] = smithMs / n;
    state.counters["polar_ms"] = polarMs / n;
    state.counters["polar_over_smith"] = polarMs / smithMs;
}
BENCHMARK(SmithAndPolarPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
