// Reading a large two-port Touchstone file (100,000 frequency points) in each
// number format. Reports MB/s of file text and the reader's peak working
// memory relative to the data it stores (peak_per_stored; 1.0 means the reader
// holds nothing but the stored arrays). Target: 150 MB/s on one core, at most
// 2.0 times the stored data.
#include "sparam/calc/TouchstoneReader.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// Allocation accounting for the memory figure.
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void* allocate(std::size_t n) {
    void* p = std::malloc(n + 16);
    if (!p) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = n;
    const long long now = liveBytes += static_cast<long long>(n);
    long long peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
    return static_cast<char*>(p) + 16;
}

void release(void* p) noexcept {
    if (!p) return;
    char* base = static_cast<char*>(p) - 16;
    liveBytes -= static_cast<long long>(*reinterpret_cast<std::size_t*>(base));
    std::free(base);
}

}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

namespace {

constexpr int Points = 100000;

// A smooth, plausible two-port response written as a measurement file would be.
std::string makeFile(const char* format) {
    std::string text = "! generated two-port data\n# GHZ S " + std::string(format) + " R 50\n";
    text.reserve(static_cast<std::size_t>(Points) * 96);
    char line[256];
    const bool ri = format[0] == 'R', db = format[0] == 'D';
    for (int i = 0; i < Points; ++i) {
        const double f = 0.01 + i * 0.0001;
        const double mags[4] = {0.9 - 0.5 * f / 10, 8.0 / (1 + f), 0.02 + 0.004 * f, 0.6 - 0.2 * f / 10};
        const double angles[4] = {-20 * f, 170 - 25 * f, 80 - 10 * f, -15 * f};
        int n = std::snprintf(line, sizeof line, "%.4f", f);
        for (int k = 0; k < 4; ++k) {
            const double a = std::remainder(angles[k], 360.0);
            if (ri)
                n += std::snprintf(line + n, sizeof line - n, " %.6f %.6f", mags[k] * std::cos(a * M_PI / 180),
                                   mags[k] * std::sin(a * M_PI / 180));
            else
                n += std::snprintf(line + n, sizeof line - n, " %.5f %.2f", db ? 20 * std::log10(mags[k]) : mags[k], a);
        }
        text.append(line, static_cast<std::size_t>(n)).push_back('\n');
    }
    return text;
}

void readTouchstone(benchmark::State& state, const char* format) {
    const std::string text = makeFile(format);
    double peakPerStored = 0;
    for (auto _ : state) {
        const long long before = liveBytes.load();
        peakBytes = before;
        quobix::sparam::TouchstoneResult r = quobix::sparam::ParseTouchstone(text, 2);
        if (!r.Ok() || r.Data->LastSIndex != Points - 1) {
            state.SkipWithError("the file did not load");
            break;
        }
        peakPerStored = static_cast<double>(peakBytes.load() - before) / static_cast<double>(r.Data->Bytes());
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["peak_per_stored"] = peakPerStored;
}

}  // namespace

BENCHMARK_CAPTURE(readTouchstone, RI, "RI")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readTouchstone, MA, "MA")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readTouchstone, DB, "DB")->Unit(benchmark::kMillisecond);
