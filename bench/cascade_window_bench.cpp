// "Set Number of Stages" in the cascade window, as a user applies it: the
// limit raised through the limit window, then a stage count typed into its box
// and applied with the button, timed until the window has repainted. Each
// iteration starts from the seven stages of the start-up example and lays out
// 1,000, 8,000 or 16,000 stages. The change at 16,000 stages should take at
// most 20 times the change at 1,000.
#include "system/frmVizezOzuz.h"
#include "system/frmVizezOzuzPreferences.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <memory>

using namespace quobix::system;

namespace {

void startApplication() {
    static int argc = 1;
    static char name[] = "cascade_window_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the process: its devices outlive the static objects
    // of the platform, which would go first.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

template <class W>
W* child(QWidget* parent, const char* name) {
    return parent->findChild<W*>(QString::fromLatin1(name));
}

void click(QWidget* parent, const char* button) {
    child<QPushButton>(parent, button)->click();
    QApplication::processEvents();
}

// The stage count typed and applied; the time until painted, in milliseconds.
double applyStageCount(frmVizezOzuz& w, int stages) {
    child<QLineEdit>(&w, "txtNumberStages")->setText(QString::number(stages));
    const auto t0 = std::chrono::steady_clock::now();
    click(&w, "cmdSetStages");
    w.repaint();
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void CascadeSetStageCount(benchmark::State& state) {
    startApplication();
    auto w = std::make_unique<frmVizezOzuz>();
    w->resize(768, 537);
    w->show();
    QApplication::processEvents();
    child<QAction>(w.get(), "mnuOptMaxStages")->trigger();
    QApplication::processEvents();
    frmVizezOzuzPreferences* limit = frmVizezOzuzPreferences::openWindow();
    child<QLineEdit>(limit, "txtNewMaxStages")->setText(QStringLiteral("32767"));
    click(limit, "Command2");
    const int stages = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        applyStageCount(*w, 7);
        state.ResumeTiming();
        state.SetIterationTime(applyStageCount(*w, stages) / 1000);
    }
}
BENCHMARK(CascadeSetStageCount)->Arg(1000)->Arg(8000)->Arg(16000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
