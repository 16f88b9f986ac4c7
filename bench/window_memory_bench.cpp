// Heap that stays behind when a window is used over and over, as through a
// long session. Each round ends by clearing Qt's pixmap cache, so what a round
// leaves is memory nothing gives back. Reports:
//   bytes_per_round  heap in use after the last round minus before the first,
//                    over the rounds (glibc's mallinfo2, bytes in use);
//   rounds           rounds counted (after WarmUp rounds not counted).
// OpenClose opens the complex-number calculator from the list bar, lets it
// paint and returns to the main menu with F8; OpenCloseStandardValues does the
// same with the standard-value window, whose component buttons show pictures
// (it kept about 600 bytes per open and close while each opening made its
// button icons afresh: every new icon left its picture-cache keys behind; see
// svgIcon in core/ui/SvgPicture.h). It runs more rounds, so that the
// allocator's own state at the two readings (some 70 to 100 kB either way)
// weighs little per round.
// RecalculateF4 presses F4 in the mixer-spur window, which lists the default
// search again and repaints it.
// Each runs under the program's style (/1) and, for comparison, under the
// platform's style alone (/0), which kept about 17 kB per open and close and
// 3 kB per F4 (Qt 6.4).
// Target under the program's style: no growth, a few bytes per round at most
// (the allocator's own noise).
#include "BenchApplication.h"

#include "app/RegisterAllWindows.h"
#include "core/ui/ProgramStyle.h"
#include "shell/ListBar.h"
#include "shell/ListBarContent.h"
#include "shell/frmQuobixmain.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QProxyStyle>

namespace {

using namespace quobix;

constexpr int WarmUp = 20;

void startApplication() {
    ::startApplication("window_memory_bench");
    // The platform's seams keep their silent defaults: no sound plays (its
    // device would outlive the application here) and no box is expected.
    static const bool ready = [] {
        app::registerAllWindows();
        return true;
    }();
    (void)ready;
}

// The program's style, or a bare proxy over the platform's style: it draws as
// the platform's style does.
void useStyle(bool programStyle) {
    startApplication();
    if (programStyle) {
        installProgramStyle();
    } else {
        QApplication::setStyle(new QProxyStyle);
    }
}

// Paints what is due and deletes what was let go.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

std::size_t heapInUse() {
    QPixmapCache::clear();
    settle();
    malloc_trim(0);
    return mallinfo2().uordblks;
}

void press(QWidget* target, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

// The main window, its list bar showing the group of one item.
struct Session {
    shell::frmQuobixmain main{shell::StartOptions{.showSplash = false}};
    QString key;
    explicit Session(const QString& itemKey) : key(itemKey) {
        main.show();
        main.SSListBar1()->setCurrentGroup(shell::findListBarItem(key)->group);
        settle();
    }
    // The item's window, opened as a click on the item opens it.
    QWidget* open() {
        main.ListBarItemClick(key);
        settle();
        return main.loadedWindow(key);
    }
};

// Runs round() WarmUp times, then once per iteration, and reports the growth.
template <class Round>
void measureGrowth(benchmark::State& state, Round&& round) {
    for (int i = 0; i < WarmUp; ++i) round();
    const std::size_t before = heapInUse();
    std::int64_t rounds = 0;
    for (auto _ : state) {
        round();
        QPixmapCache::clear();
        ++rounds;
    }
    const double grown = static_cast<double>(heapInUse()) - static_cast<double>(before);
    state.counters["bytes_per_round"] = grown / static_cast<double>(rounds);
    state.counters["rounds"] = static_cast<double>(rounds);
}

// Opens the item's window and returns to the main menu with F8, round after round.
void openAndClose(benchmark::State& state, const QString& itemKey) {
    useStyle(state.range(0) != 0);
    Session s(itemKey);
    measureGrowth(state, [&s] {
        if (QWidget* w = s.open()) press(w, Qt::Key_F8);
        settle();
    });
}

void OpenClose(benchmark::State& state) { openAndClose(state, QStringLiteral("Circuit-Complex Math Calculator")); }

void OpenCloseStandardValues(benchmark::State& state) {
    openAndClose(state, QStringLiteral("Circuit-Standard Component Values"));
}

void RecalculateF4(benchmark::State& state) {
    useStyle(state.range(0) != 0);
    Session s(QStringLiteral("Signal-SpurCalc"));
    QWidget* w = s.open();
    measureGrowth(state, [w] {
        press(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_F4);
        settle();
    });
}

}  // namespace

BENCHMARK(OpenClose)->Arg(0)->Arg(1)->Iterations(400)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenCloseStandardValues)->Arg(0)->Arg(1)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(RecalculateF4)->Arg(0)->Arg(1)->Iterations(900)->Unit(benchmark::kMillisecond);
