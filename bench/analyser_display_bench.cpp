// The analyser's displays at their largest, each beside the listing of the
// same data in the same run: three files of 32,765 points (100 to 20,000 MHz)
// in data sets 1 to 3, analysed from 100 to 20,000 MHz in steps of 0.6074 MHz,
// the window at its start size (/0) and maximised on a 1280 x 1024 screen
// (/1). Every time runs from Calculate until the window has painted.
//
// Reports, medians over the sessions (each a new window with its files):
//   listing_ms       the first listing Calculate of its eight gain keys (nine
//                    columns with the frequency)
//   rect27_ms        the rectangular plot of the nine gain keys (27 traces)
//   smith6_ms        the Smith chart of S11 and S22 (6 traces)
//   smith6_labels_ms the same with Plot Options > Show Data Point Labels
//   polar6_ms        the polar chart of S11 and S22 (6 traces)
//   *_over_listing   each display's time over the listing's (target: at most 3)
#include "GeneratedTouchstone.h"

#include "core/Globals.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterTrees.h"
#include "sparam/frmSparam.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace quobix;
using namespace quobix::sparam;

namespace {

constexpr int kFilePoints = 32765;
constexpr int kSessions = 3;

void startApplication() {
    static int argc = 1;
    static char name[] = "analyser_display_bench";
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

const std::vector<const char*> kGainKeys = {pkey::GMAG,      pkey::GMSG,       pkey::Gt,
                                            pkey::Gtu,       pkey::GU,         pkey::GMMGainIn,
                                            pkey::GMMGainOut, pkey::FGainFlatness, pkey::Isol};
const std::vector<const char*> kListingGainKeys = {pkey::GMAG,      pkey::GMSG,      pkey::Gt,
                                                   pkey::Gtu,       pkey::GU,        pkey::Isol,
                                                   pkey::GMMGainIn, pkey::GMMGainOut};
const std::vector<const char*> kReflectionKeys = {pkey::S11, pkey::S22};

// The three files, written once: 100 to 20,000.8 MHz in steps of 0.6074.
const QTemporaryDir& dataFolder() {
    static QTemporaryDir folder;
    static const bool written = [] {
        for (int k = 1; k <= 3; ++k)
            std::ofstream(folder.filePath(QString("set%1.s2p").arg(k)).toStdString())
                << GeneratedTouchstone(k == 2 ? "RI" : "MA", kFilePoints, 0.1, 0.0006074);
        return true;
    }();
    (void)written;
    return folder;
}

struct Analyser {
    std::unique_ptr<frmSparam> window;

    explicit Analyser(bool maximised) {
        ResetProgramState(".");
        frmSparam::setLibraryFolder(dataFolder().path().toStdString());
        window = std::make_unique<frmSparam>();
        window->resize(maximised ? QSize(1280, 1000) : QSize(768, 537));
        window->show();
        QApplication::processEvents();
        for (int k = 1; k <= 3; ++k) window->loadLibraryFile("set" + std::to_string(k) + ".s2p", k);
        child<QRadioButton>(window.get(), "optFreq(1)")->setChecked(true);
        child<QLineEdit>(window.get(), "txtStart")->setText("100");
        child<QLineEdit>(window.get(), "txtStop")->setText("20000");
        child<QLineEdit>(window.get(), "txtStep")->setText("0.6074");
        QApplication::processEvents();
    }

    // Chooses a display type, ticks its keys and calculates; the time until
    // the window has painted, in milliseconds.
    double show(int tree, const std::vector<const char*>& keys) {
        child<QRadioButton>(window.get(), qPrintable(QString("optDisplay(%1)").arg(tree + 1)))->setChecked(true);
        window->Command3_Click();  // Clear: the visible tree's ticks
        for (const char* key : keys) {
            QTreeWidgetItem* node = window->node(tree, key);
            if (!node) std::abort();  // the benchmark's keys are the trees' own
            frmSparam::setTicked(node, true);
        }
        QApplication::processEvents();
        const auto t0 = std::chrono::steady_clock::now();
        window->CalculateDisplay();
        window->repaint();
        QApplication::processEvents();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }

    void showDataPointLabels(bool on) {
        window->ToolActivated(on ? "ID_LabelFrequency(Smith)" : "ID_NoLabels");
        QApplication::processEvents();
    }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0.0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void DisplaysAgainstListing(benchmark::State& state) {
    startApplication();
    const bool maximised = state.range(0) != 0;
    std::vector<double> listing, rect27, smith6, labels, polar6;
    int points = 0;
    for (auto _ : state) {
        for (int session = 0; session < kSessions; ++session) {
            Analyser a(maximised);
            listing.push_back(a.show(TreeTabular, kListingGainKeys));
            points = a.window->model().data().LastFreqIndex;
            for (int i = 0; i < 2; ++i) {
                rect27.push_back(a.show(TreeRectangular, kGainKeys));
                smith6.push_back(a.show(TreeSmith, kReflectionKeys));
                a.showDataPointLabels(true);  // on the Smith chart shown
                labels.push_back(a.show(TreeSmith, kReflectionKeys));
                a.showDataPointLabels(false);
                polar6.push_back(a.show(TreePolar, kReflectionKeys));
            }
        }
    }
    const double base = median(listing);
    state.counters["points"] = points;
    state.counters["listing_ms"] = base;
    const std::pair<const char*, const std::vector<double>*> displays[] = {
        {"rect27", &rect27}, {"smith6", &smith6}, {"smith6_labels", &labels}, {"polar6", &polar6}};
    for (const auto& [name, times] : displays) {
        state.counters[std::string(name) + "_ms"] = median(*times);
        state.counters[std::string(name) + "_over_listing"] = median(*times) / base;
    }
}
BENCHMARK(DisplaysAgainstListing)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
