// Opening a 100 MB two-port Touchstone file (about 900,000 frequency points)
// in the S-parameter window's file viewer. Reports:
//   open_ms        filling the viewer from the file (its head read, the rest
//                  counted) and one round of the event loop that shows and
//                  paints it, wall-clock; the best of the iterations;
//   added_MB       resident memory the open adds while the viewer shows the file;
//   peak_added_MB  the highest resident memory during the open, over the start;
//   file_MB        the file's size.
// Targets: open under 0.3 s; added and peak memory under the file's size.
// WholeText fills a viewer with the whole text, as the viewer did before, once
// for comparison.
#include "BenchApplication.h"
#include "GeneratedTouchstone.h"
#include "ProcessMemory.h"
#include "sparam/FileViewer.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QPlainTextEdit>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int Points = 910000;  // just over 100 MB of text

// The generated file on disk for the whole run, removed at exit.
struct GeneratedFile {
    fs::path path = fs::temp_directory_path() / ("quobix_viewer_bench_" + std::to_string(getpid()) + ".s2p");
    double megabytes = 0;
    GeneratedFile() {
        const std::string text = GeneratedTouchstone("RI", Points);
        std::ofstream(path, std::ios::binary) << text;
        megabytes = static_cast<double>(text.size()) / 1e6;
    }
    ~GeneratedFile() { fs::remove(path); }
};

const GeneratedFile& file() {
    static const GeneratedFile f;
    return f;
}

void app() { startApplication("file_viewer_bench"); }

// A viewer set up as the window's: read-only, no wrapping, 10 pt monospace.
std::unique_ptr<QPlainTextEdit> makeViewer() {
    auto v = std::make_unique<QPlainTextEdit>();
    v->setReadOnly(true);
    v->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono = v->font();
    mono.setFamily(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSize(10);
    v->setFont(mono);
    v->resize(900, 600);
    v->show();
    QApplication::processEvents();
    return v;
}

template <class Fill>
void measureOpen(benchmark::State& state, Fill&& fill) {
    app();
    const GeneratedFile& f = file();
    double best = 1e300, added = 0, peak = 0;
    for (auto _ : state) {
        auto viewer = makeViewer();
        const double before = statusMb("VmRSS");
        resetPeak();
        const auto t0 = std::chrono::steady_clock::now();
        fill(viewer.get(), f.path.string());
        QApplication::processEvents();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(seconds);
        best = std::min(best, seconds * 1000);
        added = std::max(added, statusMb("VmRSS") - before);
        peak = std::max(peak, statusMb("VmHWM") - before);
    }
    state.counters["open_ms"] = best;
    state.counters["added_MB"] = added;
    state.counters["peak_added_MB"] = peak;
    state.counters["file_MB"] = f.megabytes;
}

void ViewerOpen(benchmark::State& state) {
    measureOpen(state, [](QPlainTextEdit* v, const std::string& path) { quobix::sparam::ShowFileInViewer(v, path); });
}

void WholeText(benchmark::State& state) {
    measureOpen(state, [](QPlainTextEdit* v, const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        v->setPlainText(QString::fromLatin1(text.str().c_str()));
    });
}

}  // namespace

BENCHMARK(ViewerOpen)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WholeText)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
