#pragma once
// What an analyser window test holds: a fresh test platform with the
// program's start-up settings, the example library, and the analyser itself,
// closed again (with any worked example's note) after each test.
#include "QtTestSupport.h"

#include "core/Globals.h"
#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <QMenuBar>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QtTest>

#include <memory>

namespace quobix::test {

struct AnalyserFixture {
    std::unique_ptr<TestPlatform> platform;
    QPointer<sparam::frmSparam> window;

    // A new analyser over the example library, shown at size unless size is
    // empty (then left unshown for the test to place).
    bool openAnalyser(QSize size = QSize(-1, -1), bool show = true) {
        platform = std::make_unique<TestPlatform>();
        ResetProgramState(".");
        sparam::frmSparam::setLibraryFolder(QUOBIX_SOURCE_DIR "/library");
        window = new sparam::frmSparam;
        if (size.isValid()) window->resize(size);
        if (!show) return true;
        window->show();
        return QTest::qWaitForWindowExposed(window);
    }

    // What the worked example's note covers of the menus, the data-set,
    // frequency and display-type frames and the display shown.
    QStringList coveredByNote() const {
        QStringList covered;
        const QRect note = sparam::frmInfo::instance()->frameGeometry();
        if (note.intersects(screenRectOf(window->menuBar()))) covered << "menu bar";
        for (const char* name : {"SSActiveToolBars1", "fraDataSets", "fraFreq", "fraDisplay", "peRectPlot", "peSmith",
                                 "pePolar", "peSmithCircles", "grdTabular", "rtbFileViewer"})
            if (auto* w = window->findChild<QWidget*>(name); w && w->isVisible() && note.intersects(screenRectOf(w)))
                covered << name;
        return covered;
    }

    bool closeAnalyser() {
        delete window;
        if (auto* note = sparam::frmInfo::instance()) delete note;
        const bool allShown = platform->messages.allExpectedShown();
        platform.reset();
        return allShown;
    }
};

}  // namespace quobix::test
