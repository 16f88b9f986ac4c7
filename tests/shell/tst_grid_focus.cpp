// Every grid that takes a Tab stop shows that it holds the focus: its
// current cell carries a frame while the grid has the keyboard, reached by
// Tab from the window's other controls, and none without it; the analyser's
// listing shows it after Tab (on its first value) and after Ctrl+End as well.
// A grid the user types into is walked the same way by every Tab walk.
#include "QtTestSupport.h"

#include "EveryWindow.h"
#include "core/Globals.h"
#include "core/ui/CellGrid.h"
#include "shell/CalculatorWindow.h"
#include "shell/WindowTable.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterTrees.h"
#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

using namespace quobix;
using namespace quobix::shell;

namespace {

QWidget* focusNow() { return QApplication::focusWidget(); }

// Tab (Shift+Tab) pressed on the focus until the grid has it; false when
// the window's Tab cycle never reaches it.
bool tabInto(CellGrid* grid, Qt::Key key = Qt::Key_Tab) {
    for (int i = 0; i < 200 && focusNow() != grid; ++i) {
        if (!focusNow()) return false;
        QTest::keyClick(focusNow(), key);
    }
    return focusNow() == grid;
}

// The cells a Tab (Shift+Tab) walk through the focused grid makes current,
// the one it enters at first, until the focus leaves the grid.
QStringList walkCells(CellGrid* grid, Qt::Key key) {
    QStringList cells;
    for (int i = 0; i < 500 && focusNow() == grid; ++i) {
        const QModelIndex at = grid->currentIndex();
        cells << QStringLiteral("%1,%2").arg(at.row()).arg(at.column());
        QTest::keyClick(grid, key);
    }
    return cells;
}

// The dark pixels of the grid's current cell as painted (fixed parts over it included).
int darkPixelsOfCurrentCell(CellGrid* grid) {
    QCoreApplication::processEvents();
    const QImage shot = grid->grab().toImage();
    const QRect cell = grid->visualRect(grid->currentIndex()).translated(grid->viewport()->pos());
    const qreal dpr = shot.devicePixelRatio();
    int dark = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QPoint at(int(x * dpr), int(y * dpr));
            if (shot.rect().contains(at) && qGray(shot.pixel(at)) < 96) ++dark;
        }
    return dark;
}

}  // namespace

class TstGridFocus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::useEveryWindow();
        sparam::frmSparam::setLibraryFolder(QUOBIX_SOURCE_DIR "/library");
    }

    void aFocusedGridShowsItsCurrentCell_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("grid");
        for (int n = 1; n <= 5; ++n)
            for (const char* grid : {"grdIc", "grdStability"}) {
                const QString key = QStringLiteral("Active-Bias%1").arg(n);
                QTest::newRow(qPrintable(key + " " + grid)) << key << grid;
            }
        QTest::newRow("FET bias grdId") << "Active-FETbias"
                                        << "grdId";
        QTest::newRow("current biased grdAnalysis") << "Active-Current Biased"
                                                    << "grdAnalysis";
        for (const char* grid : {"grdAnalysis", "grdVizezOzuz", "grdInput"})
            QTest::newRow(qPrintable(QStringLiteral("cascade ") + grid)) << "Signal-VizezOzuz" << grid;
        QTest::newRow("analyser listing") << "Circuit-Zizudazidi Z-Udodidivud"
                                          << "grdTabular";
    }
    void aFocusedGridShowsItsCurrentCell() {
        QFETCH(QString, key);
        QFETCH(QString, grid);
        test::TestPlatform platform;
        platform.messages.allowAny();
        ResetProgramState(".");
        QPointer<CalculatorWindow> window = test::showWindowOf(key, QSize(768, 537));
        QVERIFY(window);
        if (auto* analyser = qobject_cast<sparam::frmSparam*>(window.data())) {
            test::showListingOfMagAndMsg(analyser);
        }
        window->activateWindow();
        QVERIFY(test::waitForWindowActive(window));
        QTest::keyClick(focusNow(), Qt::Key_F4);
        QCoreApplication::processEvents();
        auto* g = test::child<CellGrid>(window, grid);
        QVERIFY(g && g->isVisible());

        QVERIFY2(tabInto(g), "Tab never reaches the grid");
        QVERIFY(g->currentIndex().isValid());
        if (grid == "grdTabular")  // the first value, not a caption
            QCOMPARE(g->currentIndex(), g->model()->index(2, 1));
        const int focused = darkPixelsOfCurrentCell(g);
        // A picture of the focused grid for a look by eye: GRID_FOCUS_SHOT=folder.
        if (qEnvironmentVariableIsSet("GRID_FOCUS_SHOT"))
            g->grab().save(qEnvironmentVariable("GRID_FOCUS_SHOT") + "/" + QTest::currentDataTag() + ".png");
        QTest::keyClick(g, Qt::Key_Tab, Qt::ControlModifier);  // out of the grid, from any cell
        QVERIFY(focusNow() != g);
        const int unfocused = darkPixelsOfCurrentCell(g);
        const QRect cell = g->visualRect(g->currentIndex());
        // A frame around the cell, dotted at least: some half of its outline.
        const int frame = (cell.width() + cell.height()) / 2;
        QVERIFY2(focused - unfocused >= frame,
                 qPrintable(QStringLiteral("%1 dark pixels with the focus, %2 without, cell %3 x %4")
                                .arg(focused)
                                .arg(unfocused)
                                .arg(cell.width())
                                .arg(cell.height())));

        if (grid == "grdTabular") {
            QVERIFY(tabInto(g));
            QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(g->currentIndex().row(), g->model()->rowCount() - 1);
            const int atEnd = darkPixelsOfCurrentCell(g);
            g->clearFocus();
            QVERIFY2(atEnd - darkPixelsOfCurrentCell(g) >= frame, "Ctrl+End");
        }
        delete window.data();
        if (auto* note = sparam::frmInfo::instance()) delete note;
        QCoreApplication::processEvents();
        ResetProgramState(".");
    }

    // Tab enters a grid the user types into at its first typed cell and
    // Shift+Tab at its last, however the last walk ended: each walk visits
    // every typed cell once, Shift+Tab in the reverse order.
    void aGridsTabWalkIsTheSameEveryTime_data() {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QString>("first");
        QTest::newRow("stages") << "grdVizezOzuz" << 7 * 6 << "2,2";  // seven stages, name to dG/dTemp
        QTest::newRow("system input") << "grdInput" << 6 * 2 << "0,1";  // value and unit of six rows
    }
    void aGridsTabWalkIsTheSameEveryTime() {
        QFETCH(QString, grid);
        QFETCH(int, cells);
        QFETCH(QString, first);
        test::TestPlatform platform;
        platform.messages.allowAny();
        ResetProgramState(".");
        QPointer<CalculatorWindow> window = test::showWindowOf("Signal-VizezOzuz");
        QVERIFY(window);
        auto* g = test::child<CellGrid>(window, grid);
        QStringList forward, backward;
        for (int round = 0; round < 2; ++round) {
            QVERIFY(tabInto(g));
            const QStringList walked = walkCells(g, Qt::Key_Tab);
            QCOMPARE(walked.size(), cells);
            QCOMPARE(walked.front(), first);
            if (round > 0) QCOMPARE(walked, forward);
            forward = walked;
        }
        for (int round = 0; round < 2; ++round) {
            QVERIFY(tabInto(g, Qt::Key_Backtab));
            QStringList walked = walkCells(g, Qt::Key_Backtab);
            std::reverse(walked.begin(), walked.end());
            QCOMPARE(walked, forward);
        }
        delete window.data();
        ResetProgramState(".");
    }
};

QUOBIX_QTEST(TstGridFocus)
#include "tst_grid_focus.moc"
