// Converting and formatting results, as every calculator does after Calculate:
// unit code -> base unit, base unit -> display unit, then fixed-decimal text.
#include "core/Display.h"
#include "core/NumberText.h"
#include "core/Units.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Values start at 1.234567e-12 and grow by a factor of 1.37 each step, wrapping back to the start
// once past 1e12, so a thousand of them sweep the whole range several times.
std::vector<double> sampleValues(std::size_t n) {
    std::vector<double> v(n);
    double x = 1.234567e-12;
    for (auto& e : v) {
        e = x;
        x *= 1.37;
        if (x > 1e12) x = 1.234567e-12;
    }
    return v;
}

void BM_ConvertUnitsThenFormatValue(benchmark::State& state) {
    const auto values = sampleValues(static_cast<std::size_t>(state.range(0)));
    const std::string units[] = {"GHz", "pF", "nH", "kOhm", "mil", "mW", "deg", "uA"};
    const std::string patterns[] = {"0.000", "  0.00", "0.", " 0.0"};
    for (auto _ : state) {
        // The index cycles the units eight at a time and the patterns four at a time, so
        // successive values take different unit and pattern pairs.
        std::size_t i = 0;
        for (double v : values) {
            const std::string& u = units[i % 8];
            const double base = quobix::ConvertUnits(v, u, true);
            const double shown = quobix::ConvertUnits(base, u, false);
            benchmark::DoNotOptimize(quobix::FormatValue(shown, patterns[i % 4]));
            ++i;
        }
    }
    // Counts every value as one item, so the reported rate is per conversion-and-format.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ConvertUnitsThenFormatValue)->Arg(1000);

void BM_EngineeringLabel(benchmark::State& state) {
    const auto values = sampleValues(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (double v : values)
            benchmark::DoNotOptimize(quobix::FormatValue(quobix::EngValue(v, "F", false), "  0.00") +
                                     quobix::EngUnits(v, "F", false));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineeringLabel)->Arg(1000);

void BM_ParseNumber(benchmark::State& state) {
    // The unparsable "abc" keeps a failing parse among the timed cases.
    const std::string texts[] = {" 12.5 ", "-1e-3", "4700", "0.000254", "2.45E9", "abc"};
    for (auto _ : state)
        for (const auto& t : texts) benchmark::DoNotOptimize(quobix::ParseNumber(t));
    // Six texts per iteration, matching the array above.
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_ParseNumber);

}  // namespace
