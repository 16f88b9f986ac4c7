#pragma once
// The S-parameter window as the analyser benchmarks drive it: the files
// set1.s2p to set3.s2p of a folder in data sets 1 to 3, an analysis range in
// MHz, and the time of a display from Calculate until the window has painted.
#include "BenchApplication.h"

#include "core/Globals.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterTrees.h"
#include "sparam/frmSparam.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

struct AnalyserSession {
    std::unique_ptr<quobix::sparam::frmSparam> window;

    AnalyserSession(const QString& folder, const QSize& size, const char* start, const char* stop, const char* step) {
        using quobix::sparam::frmSparam;
        quobix::ResetProgramState(".");
        frmSparam::setLibraryFolder(folder.toStdString());
        window = std::make_unique<frmSparam>();
        window->resize(size);
        window->show();
        QApplication::processEvents();
        for (int k = 1; k <= 3; ++k) window->loadLibraryFile("set" + std::to_string(k) + ".s2p", k);
        child<QRadioButton>("optFreq(1)")->setChecked(true);
        child<QLineEdit>("txtStart")->setText(QString::fromLatin1(start));
        child<QLineEdit>("txtStop")->setText(QString::fromLatin1(stop));
        child<QLineEdit>("txtStep")->setText(QString::fromLatin1(step));
        QApplication::processEvents();
    }

    template <class W>
    W* child(const char* name) const {
        return window->findChild<W*>(QString::fromLatin1(name));
    }

    // Chooses a display type, ticks its keys and calculates; the time until
    // the window has painted, in milliseconds.
    double show(int tree, const std::vector<const char*>& keys) {
        child<QRadioButton>(qPrintable(QString("optDisplay(%1)").arg(tree + 1)))->setChecked(true);
        window->Command3_Click();  // Clear: the visible tree's ticks
        for (const char* key : keys) {
            QTreeWidgetItem* node = window->node(tree, key);
            if (!node) std::abort();  // the benchmark's keys are the trees' own
            quobix::sparam::frmSparam::setTicked(node, true);
        }
        QApplication::processEvents();
        const auto t0 = std::chrono::steady_clock::now();
        window->CalculateDisplay();
        window->repaint();
        QApplication::processEvents();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
};

// The nine gain keys of the rectangular plot.
inline const std::vector<const char*> kRectangularGainKeys = {
    quobix::sparam::pkey::GMAG,       quobix::sparam::pkey::GMSG,
    quobix::sparam::pkey::Gt,         quobix::sparam::pkey::Gtu,
    quobix::sparam::pkey::GU,         quobix::sparam::pkey::GMMGainIn,
    quobix::sparam::pkey::GMMGainOut, quobix::sparam::pkey::FGainFlatness,
    quobix::sparam::pkey::Isol};
