#pragma once
// What an analyser window test holds: a fresh test platform with the
// program's start-up settings, the example library, and the analyser itself,
// closed again (with any worked example's note) after each test.
#include "QtTestSupport.h"

#include "core/Globals.h"
#include "shell/StatusInfoBar.h"
#include "sparam/TabularGrid.h"
#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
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

// A small two-port amplifier file, |S21| = 4 at every point: Gt 12.04 dB.
inline const QByteArray kSmallAmplifier =
    "# MHz S MA R 50\n"
    "500 0.5 -25.0 4 155.0 0.05 12.5 0.4 -20.0\n"
    "1000 0.5 -50.0 4 130.0 0.05 25.0 0.4 -40.0\n"
    "2000 0.5 -100.0 4 80.0 0.05 50.0 0.4 -80.0\n"
    "4000 0.5 -200.0 4 -20.0 0.05 100.0 0.4 -160.0\n";

struct AnalyserFixture {
    std::unique_ptr<TestPlatform> platform;
    QPointer<sparam::frmSparam> window;
    QTemporaryDir chosenFiles;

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
        return quobix::test::waitForWindowExposed(window);
    }

    // The file dialog's next answer: a file of this text and name, written
    // for the test. False where it could not be written.
    bool answerFileDialogWith(const QByteArray& text, const QString& name) {
        const QString path = chosenFiles.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size()) return false;
        f.close();
        platform->files.answers.push_back(path.toStdString());
        return true;
    }

    QLineEdit* box(const char* name) const { return child<QLineEdit>(window, name); }
    void typeFrequencies(const QString& start, const QString& stop, const QString& step) {
        typeInto(box("txtStart"), start);
        typeInto(box("txtStop"), stop);
        typeInto(box("txtStep"), step);
    }

    // The tabular listing as shown: its cells, and the column whose two
    // caption rows hold caption (-1 where none does).
    sparam::TabularModel* listing() const { return child<sparam::TabularGrid>(window, "grdTabular")->listing(); }
    QString cellText(int row, int column) const { return listing()->index(row, column).data().toString(); }
    int columnOf(const QString& caption) const {
        for (int c = 0; c < listing()->columnCount(); ++c)
            if ((cellText(0, c) + " " + cellText(1, c)).contains(caption)) return c;
        return -1;
    }

    // The lamp reads green "Normal" with no message beside it.
    bool green() const {
        auto* bar = window->statusBar();
        return bar->isPanelShown(1) && bar->panelText(1) == QLatin1String("Normal") && !bar->isPanelShown(3);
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
