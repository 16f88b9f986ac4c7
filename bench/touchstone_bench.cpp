// Reading a large two-port Touchstone file (100,000 frequency points, 10 to
// 11 MB) in each number format, on one, two and four threads and on all of
// the machine's cores. Reports:
//   bytes_per_second  file text per second, wall-clock (in binary units:
//                     1G/s is 2^30 bytes per second);
//   text_rate         the same in decimal units (1G/s is 10^9 bytes per second);
//   peak_per_stored   the reader's peak heap memory over the data it stores
//                     (1.0: it holds nothing but the stored arrays);
//   cold_ms, warm_ms  a whole load from disk (open, read, parse, store) in a
//                     fresh process, and the same load repeated in this one,
//                     of an RI file of 100,000 and of 1,000,000 points;
//   load_MBps         the cold load's rate, file text per second (10^6 bytes);
//   cold_faults       the page faults of the cold load (minor and major);
//   parse_ms          the parse alone of the same text, held in memory, on
//                     the same threads; load_over_parse = cold_ms / parse_ms;
//   hostile           a 200 MB file of an option line and lines holding "1":
//                     time to fail and peak memory over the file's size.
// Targets: 0.8 GB/s on one core, 2.5 GB/s on four; peak at most 1.5 times the
// stored data; a cold load at most twice a warm one, and at 1,000,000 points
// at most twice the parse alone; the hostile file fails in under 2 s with
// less than 400 MB of peak memory.
//
// The stored arrays of a large file have memory of their own (LargeBlocks.h),
// outside the heap this program counts: peak_per_stored adds them.
#include "GeneratedTouchstone.h"
#include "SameCounters.h"
#include "sparam/calc/LargeBlocks.h"
#include "sparam/calc/SnpFile.h"
#include "sparam/calc/TouchstoneReader.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

// Allocation accounting for the memory figures.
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

using namespace quobix::sparam;
namespace fs = std::filesystem;

constexpr int Points = 100000;

// Every counter of this program, set (or NaN) in every run.
const std::vector<std::string> kCounters = {
    "file_MB",        "text_rate", "threads",     "peak_per_stored", "cold_ms",  "warm_ms",
    "cold_over_warm", "load_MBps", "cold_faults", "warm_faults",     "parse_ms", "load_over_parse",
    "fail_s",         "peak_MB_beyond_file"};

std::string makeFile(const char* format) { return GeneratedTouchstone(format, Points); }

const std::string& fileText(const char* format) {
    static std::string ri = makeFile("RI"), ma = makeFile("MA"), db = makeFile("DB");
    return format[0] == 'R' ? ri : format[0] == 'M' ? ma : db;
}

// Bytes of the stored arrays that live in blocks of their own.
long long ownBlockBytes(const TouchstoneData& d) {
    long long sum = 0;
    for (std::size_t b : {d.SFreqs.Bytes(), d.NoiseFreqs.Bytes(), d.RawS.Bytes(), d.RawNoise.NFmin.Bytes(),
                          d.RawNoise.GammaOpt.Bytes(), d.RawNoise.Rn.Bytes()})
        if (b >= LargeBlockBytes) sum += static_cast<long long>(b);
    return sum;
}

int allCores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

void parse(benchmark::State& state, const char* format) {
    const SameCounters counters(state, kCounters);
    const std::string& text = fileText(format);
    ParseOptions options;
    options.Threads = static_cast<int>(state.range(0));
    double peakPerStored = 0;
    for (auto _ : state) {
        const long long before = liveBytes.load();
        peakBytes = before;
        TouchstoneResult r = ParseTouchstone(text, 2, options);
        if (!r.Ok() || r.Data->LastSIndex != Points - 1) {
            state.SkipWithError("the file did not load");
            break;
        }
        peakPerStored = static_cast<double>(peakBytes.load() - before + ownBlockBytes(*r.Data)) /
                        static_cast<double>(r.Data->Bytes());
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["text_rate"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(text.size()), benchmark::Counter::kIsRate);
    state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["threads"] = options.Threads;
    state.counters["peak_per_stored"] = peakPerStored;
}

long long pageFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<long long>(u.ru_minflt) + static_cast<long long>(u.ru_majflt);
}

// One whole load from disk into a data set: milliseconds and page faults.
struct Load {
    double ms = -1.0;
    double faults = 0.0;
};

Load loadOnce(const std::string& path) {
    SparamData data;  // no box can show: the default message service is silent
    const long long faults = pageFaults();
    const auto t0 = std::chrono::steady_clock::now();
    const SnpLoadOutcome outcome = ReadSnpFile(data, "bench.s2p", 1, path).outcome;
    const auto t1 = std::chrono::steady_clock::now();
    if (outcome != SnpLoadOutcome::Loaded) return {};
    return {std::chrono::duration<double, std::milli>(t1 - t0).count(), static_cast<double>(pageFaults() - faults)};
}

// The same load in a fresh process (this program started again, not a fork
// that would share this process's memory): its memory has never been touched.
constexpr const char* ColdLoadPath = "QUOBIX_BENCH_COLD_LOAD";
constexpr const char* ColdLoadPipe = "QUOBIX_BENCH_COLD_FD";

Load coldLoad(const std::string& path) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        setenv(ColdLoadPath, path.c_str(), 1);
        setenv(ColdLoadPipe, std::to_string(fds[1]).c_str(), 1);
        execl("/proc/self/exe", "touchstone_bench", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    Load load;
    if (read(fds[0], &load, sizeof load) != sizeof load) load = Load{};
    close(fds[0]);
    waitpid(child, nullptr, 0);
    return load;
}

void loadFromDisk(benchmark::State& state) {
    const SameCounters counters(state, kCounters);
    const int points = static_cast<int>(state.range(0));
    const std::string text = points == Points ? fileText("RI") : GeneratedTouchstone("RI", points);
    const fs::path path = fs::temp_directory_path() / ("quobix_bench_" + std::to_string(getpid()) + ".s2p");
    std::ofstream(path, std::ios::binary) << text;
    Load cold{1e300, 0}, warm{1e300, 0};
    double parseMs = 1e300;
    for (auto _ : state) {
        const Load c = coldLoad(path.string());
        if (c.ms < 0) {
            state.SkipWithError("the file did not load");
            break;
        }
        if (c.ms < cold.ms) cold = c;
        const Load w = loadOnce(path.string());
        if (w.ms < warm.ms) warm = w;
        const auto t0 = std::chrono::steady_clock::now();
        const TouchstoneResult r = ParseTouchstone(text, 2);
        parseMs = std::min(parseMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        benchmark::DoNotOptimize(r);
    }
    fs::remove(path);
    state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["cold_ms"] = cold.ms;
    state.counters["warm_ms"] = warm.ms;
    state.counters["cold_over_warm"] = cold.ms / warm.ms;
    state.counters["load_MBps"] = static_cast<double>(text.size()) / 1e3 / cold.ms;
    state.counters["cold_faults"] = cold.faults;
    state.counters["warm_faults"] = warm.faults;
    state.counters["parse_ms"] = parseMs;
    state.counters["load_over_parse"] = cold.ms / parseMs;
}

void hostileFile(benchmark::State& state) {
    const SameCounters counters(state, kCounters);
    std::string text = "# GHZ S MA R 50\n";
    text.reserve(200u << 20);
    while (text.size() + 2 <= (200u << 20)) text += "1\n";
    double seconds = 0, peakOverFile = 0;
    for (auto _ : state) {
        const long long before = liveBytes.load();
        peakBytes = before;
        const auto t0 = std::chrono::steady_clock::now();
        const TouchstoneResult r = ParseTouchstone(text, 2);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (r.Ok()) state.SkipWithError("the hostile file loaded");
        peakOverFile = static_cast<double>(peakBytes.load() - before) / 1e6;
    }
    state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["fail_s"] = seconds;
    state.counters["peak_MB_beyond_file"] = peakOverFile;
}

}  // namespace

BENCHMARK_CAPTURE(parse, RI, "RI")->Arg(1)->Arg(2)->Arg(4)->Arg(allCores())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(parse, MA, "MA")->Arg(1)->Arg(2)->Arg(4)->Arg(allCores())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(parse, DB, "DB")->Arg(1)->Arg(2)->Arg(4)->Arg(allCores())->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(loadFromDisk)->Arg(Points)->Arg(1000000)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(hostileFile)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A cold-load child does its one load and reports it; otherwise the
// benchmarks run.
int main(int argc, char** argv) {
    if (const char* path = std::getenv(ColdLoadPath)) {
        const Load load = loadOnce(path);
        const char* fd = std::getenv(ColdLoadPipe);
        if (fd) (void)!write(std::atoi(fd), &load, sizeof load);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
