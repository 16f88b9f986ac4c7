// The cascade's stage grid from the keyboard: Tab walks the stage data a
// user types in (names, noise figures, gains, intercept points and the two
// temperature coefficients of every stage) and then leaves the grid;
// Shift+Tab walks them back. The result rows below are read by selecting
// them with the arrow keys, and Tab from there leaves the grid as well.
#include "CascadeTestSupport.h"

#include "system/frmVizezOzuz.h"

#include <QApplication>

#include <set>
#include <utility>

using namespace quobix;
using namespace quobix::system;

namespace {

// A key on the widget with the focus, as the keyboard sends it.
void pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    if (focus) QTest::keyClick(focus, key, modifiers);
}

}  // namespace

class TstCascadeGridKeys : public QObject, test::CascadeWindowFixture {
    Q_OBJECT

    // The cells Tab (Shift+Tab) stops on from the current cell until the
    // focus leaves the grid, at most `limit` presses.
    std::vector<std::pair<int, int>> walk(bool forward, int limit = 300) {
        std::vector<std::pair<int, int>> cells;
        CellGrid* g = w->stageGrid();
        for (int i = 0; i < limit; ++i) {
            pressOnFocus(forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget* focus = QApplication::focusWidget();
            if (!focus || (focus != g && !g->isAncestorOf(focus))) break;
            cells.emplace_back(g->currentRow(), g->currentColumn());
        }
        return cells;
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() {
        openWindow();
        w->activateWindow();
        QVERIFY(test::waitForWindowActive(w));
    }
    void cleanup() { closeWindow(); }

    void tabWalksTheStageDataOnly() {
        CellGrid* g = w->stageGrid();
        const int stages = g->cells()->columnCount() - 2;
        QCOMPARE(stages, 7);
        g->setFocus(Qt::TabFocusReason);
        g->setCurrentCell(2, 2);
        const auto forward = walk(true);
        // Every typed-in cell after the first once, row by row, then out.
        QCOMPARE(int(forward.size()), 6 * stages - 1);
        std::set<std::pair<int, int>> seen(forward.begin(), forward.end());
        QCOMPARE(int(seen.size()), int(forward.size()));
        for (const auto& [row, column] : forward) {
            QVERIFY2(row >= 2 && row <= 7, qPrintable(QString("row %1").arg(row)));
            QVERIFY(column >= 2);
        }
        QCOMPARE(forward.back(), std::make_pair(7, stages + 1));

        g->setFocus(Qt::BacktabFocusReason);
        g->setCurrentCell(7, stages + 1);
        const auto back = walk(false);
        QCOMPARE(int(back.size()), 6 * stages - 1);
        QCOMPARE(back.back(), std::make_pair(2, 2));

        // Tab from a value being typed into the last stage datum writes it and leaves.
        g->setFocus(Qt::TabFocusReason);
        g->setCurrentCell(7, stages + 1);
        QTest::keyClicks(QApplication::focusWidget(), "0.5");
        QVERIFY(walk(true, 1).empty());
        QCOMPARE(g->cells()->text(7, stages + 1), QString("0.5"));

        // A result row is reached by the arrow keys; Tab leaves from there,
        // Shift+Tab goes back to the last stage datum.
        g->setFocus(Qt::TabFocusReason);
        g->setCurrentCell(7, 3);
        pressOnFocus(Qt::Key_Down);
        pressOnFocus(Qt::Key_Down);
        pressOnFocus(Qt::Key_Down);
        QCOMPARE(g->currentRow(), 10);
        QVERIFY(walk(true, 1).empty());
        g->setFocus(Qt::TabFocusReason);
        g->setCurrentCell(10, 3);
        QCOMPARE(walk(false, 1), (std::vector<std::pair<int, int>>{{7, stages + 1}}));
    }
};

QUOBIX_QTEST(TstCascadeGridKeys)
#include "tst_cascade_grid_keys.moc"
