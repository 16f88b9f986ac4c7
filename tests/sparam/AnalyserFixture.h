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
#include <vector>

namespace quobix::test {

// What a worked example's note leaves in view of the analyser: the menu
// bar, the tool bar, the data-set, frequency and display-type frames and the
// display shown.
inline std::vector<QWidget*> notedControls(sparam::frmSparam* window) {
    std::vector<QWidget*> controls = {window->menuBar()};
    for (const char* name : {"SSActiveToolBars1", "fraDataSets", "fraFreq", "fraDisplay", "peRectPlot", "peSmith",
                             "pePolar", "peSmithCircles", "grdTabular", "rtbFileViewer"})
        if (auto* w = window->findChild<QWidget*>(name); w && w->isVisible()) controls.push_back(w);
    return controls;
}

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
        for (QWidget* w : notedControls(window))
            if (note.intersects(screenRectOf(w)))
                covered << (w == window->menuBar() ? QStringLiteral("menu bar") : w->objectName());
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
