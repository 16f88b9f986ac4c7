// One Calculate of the noise-figure cascade on long chains: the chain itself
// and the per-stage sensitivities that follow every calculation, at 50, 1,000
// and 8,000 stages. The stage limit goes up to 32,767, so the time has to grow
// with the stage count, not with its square.
#include "system/calc/CascadeRun.h"
#include "system/calc/CascadeSensitivity.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace quobix::system;

// A receiver-like chain: amplifiers, filters and mixers in turn, with values
// drawn from a fixed seed so that every run measures the same chain.
CascadeInputs longChain(int stages) {
    CascadeInputs in;
    in.system = {-60, 45, 1, 25, 10, 290};
    std::mt19937 random(20261215);
    std::uniform_real_distribution<double> nf(0.5, 12), gain(-8, 15), ip3(-5, 40), tempco(-0.02, 0.02);
    for (int i = 0; i < stages; ++i)
        in.stages.push_back({nf(random), gain(random), ip3(random), tempco(random), tempco(random)});
    return in;
}

void CascadeCalculate(benchmark::State& state) {
    const CascadeInputs in = longChain(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(RunCascade(in, {}));
}
BENCHMARK(CascadeCalculate)->Arg(50)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

void CascadeSensitivityOnly(benchmark::State& state) {
    CascadeState chain = CalcChain(longChain(static_cast<int>(state.range(0))), {});
    for (auto _ : state) benchmark::DoNotOptimize(AnalyzeSensitivity(chain, 0.4f));
}
BENCHMARK(CascadeSensitivityOnly)->Arg(50)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
