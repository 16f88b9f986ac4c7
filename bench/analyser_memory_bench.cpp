// The process's resident memory through a long session with the analyser:
// the main window as the program builds it (the heap set up as main() sets
// it, the window table filled), at its full size (maximised; on the offscreen
// platform 1920 x 1080), the analyser opened from the list bar, three random
// files of 32,765 points (NoisyTouchstone.h) loaded into data sets 1 to 3,
// every display shown in turn after Calculate and painted (the listing, the
// rectangular plot of the nine gain keys, the Smith chart of S11 and S22
// without and with data point labels, the polar chart with labels, the gain
// and stability circles), then F8, which closes and destroys the analyser;
// six times over. Run it at 1920 x 1080 as a user meets it:
//   UNDER_X_SCREEN=1920x1080x24 scripts/under-x build/bench/analyser_memory_bench
//
// Reports, in MB (Linux; 0 where /proc/self/status cannot be read):
//   open_mb          resident memory once the analyser is first open and painted
//   peak_over_open   the peak over the six sessions (VmHWM, started afresh at
//                    the first opening) minus open_mb (target: at most 90)
//   close1_over_open resident memory after the first close minus open_mb
//   kept_over_open   the most of the six closes minus open_mb (target: at most 64)
//   close6_over_close1  after the sixth close minus after the first
//                    (target: at most 24)
//   close1_mb .. close6_mb  resident memory after each close
//   peak_reset       1 where the peak could be started afresh, 0 where it is
//                    the process's peak since its start
#include "AnalyserSession.h"
#include "NoisyTouchstone.h"
#include "ProcessMemory.h"

#include "app/RegisterAllWindows.h"
#include "core/ui/ProgramRules.h"
#include "shell/ListBar.h"
#include "shell/ListBarContent.h"
#include "shell/frmQuobixmain.h"

#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

using namespace quobix;
using namespace quobix::sparam;

namespace {

constexpr int kFilePoints = 32765;
constexpr int kSessions = 6;
const QString kAnalyserKey = QStringLiteral("Circuit-Zizudazidi Z-Udodidivud");

// Paints what is due and deletes what was let go.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The three random files, 100 to 20,000.8 MHz in steps of 0.6074.
QString randomFiles() {
    static QTemporaryDir folder;
    for (int k = 1; k <= 3; ++k)
        std::ofstream(folder.filePath(QString("set%1.s2p").arg(k)).toStdString())
            << NoisyTouchstone(Noisiness::Random, kFilePoints, 0.1, 0.0006074, 20261215u + k);
    return folder.path();
}

const std::vector<const char*> kListingGainKeys = {pkey::GMAG, pkey::GMSG, pkey::Gt,        pkey::Gtu,
                                                   pkey::GU,   pkey::Isol, pkey::GMMGainIn, pkey::GMMGainOut};
const std::vector<const char*> kReflectionKeys = {pkey::S11, pkey::S22};
const std::vector<const char*> kCircleKeys = {pkey::CGainCirclesIn, pkey::CGainCirclesOut,
                                              pkey::CStabilityCircleIn, pkey::CStabilityCircleOut};

// The analyser as the list bar opened it, driven as AnalyserSession drives its own.
struct OpenAnalyser {
    frmSparam* window;

    template <class W>
    W* child(const char* name) const {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    void load(const QString& folder) {
        frmSparam::setLibraryFolder(folder.toStdString());
        for (int k = 1; k <= 3; ++k) window->loadLibraryFile("set" + std::to_string(k) + ".s2p", k);
        child<QRadioButton>("optFreq(1)")->setChecked(true);
        child<QLineEdit>("txtStart")->setText(QStringLiteral("100"));
        child<QLineEdit>("txtStop")->setText(QStringLiteral("20000"));
        child<QLineEdit>("txtStep")->setText(QStringLiteral("0.6074"));
        settle();
    }
    void show(int tree, const std::vector<const char*>& keys) {
        child<QRadioButton>(qPrintable(QString("optDisplay(%1)").arg(tree + 1)))->setChecked(true);
        window->Command3_Click();
        for (const char* key : keys) {
            QTreeWidgetItem* node = window->node(tree, key);
            if (!node) std::abort();  // the benchmark's keys are the trees' own
            frmSparam::setTicked(node, true);
        }
        settle();
        window->CalculateDisplay();
        window->repaint();
        settle();
    }
    void labels(bool on) {
        window->ToolActivated(on ? "ID_LabelFrequency(Smith)" : "ID_NoLabels");
        settle();
    }
    void showEveryDisplay() {
        show(TreeTabular, kListingGainKeys);
        show(TreeRectangular, kRectangularGainKeys);
        show(TreeSmith, kReflectionKeys);
        labels(true);  // Calculates the Smith chart shown again, with its labels
        show(TreePolar, kReflectionKeys);
        labels(false);
        show(TreeSmithCircles, kCircleKeys);
    }
};

void press(QWidget* target, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

void SessionsOfEveryDisplay(benchmark::State& state) {
    // The files are written first: their text, made and let go before the
    // heap is set up, leaves nothing in the process.
    const QString folder = randomFiles();
    startApplication("analyser_memory_bench");
    installProgramRules();
    app::registerAllWindows();
    shell::frmQuobixmain main{shell::StartOptions{.showSplash = false}};
    const QRect screen = main.screen()->availableGeometry();
    if (screen.width() >= 1900 && screen.height() >= 1000) {
        main.showMaximized();
        // The window manager maximises it in its own time.
        for (QDeadlineTimer due(10000); !due.hasExpired() && main.frameGeometry().width() < screen.width();)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    } else {
        main.resize(1920, 1080);
        main.show();
    }
    main.SSListBar1()->setCurrentGroup(shell::findListBarItem(kAnalyserKey)->group);
    settle();

    double open = 0;
    bool peakReset = false;
    std::vector<double> closes;
    for (auto _ : state) {
        for (int session = 0; session < kSessions; ++session) {
            main.ListBarItemClick(kAnalyserKey);
            settle();
            QPointer<frmSparam> window = qobject_cast<frmSparam*>(main.loadedWindow(kAnalyserKey));
            if (!window) {
                state.SkipWithError("the analyser did not open");
                return;
            }
            if (session == 0) {
                open = statusMb("VmRSS");
                peakReset = resetPeak();
            }
            OpenAnalyser a{window};
            a.load(folder);
            a.showEveryDisplay();
            press(QApplication::focusWidget() ? QApplication::focusWidget() : window.data(), Qt::Key_F8);
            settle();
            if (window) {
                state.SkipWithError("F8 left the analyser in place");
                return;
            }
            closes.push_back(statusMb("VmRSS"));
        }
    }
    state.counters["open_mb"] = open;
    state.counters["peak_over_open"] = statusMb("VmHWM") - open;
    state.counters["close1_over_open"] = closes.front() - open;
    state.counters["kept_over_open"] = *std::max_element(closes.begin(), closes.end()) - open;
    state.counters["close6_over_close1"] = closes.back() - closes.front();
    for (std::size_t i = 0; i < closes.size(); ++i)
        state.counters["close" + std::to_string(i + 1) + "_mb"] = closes[i];
    state.counters["peak_reset"] = peakReset ? 1 : 0;
}
BENCHMARK(SessionsOfEveryDisplay)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
