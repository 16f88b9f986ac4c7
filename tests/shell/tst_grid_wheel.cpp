// The mouse wheel over every grid of every window, turned as the window
// system turns it: the event goes to the deepest child under the pointer and
// climbs its parents until one uses it. A grid that can still scroll that
// way scrolls, and the window stays; a grid at its end (or one that never
// scrolls) leaves the turn to the window, which scrolls when it can. The
// grid's top, middle and end are tried, over its fixed columns and over its
// cells, each turned both ways until the grid has reached its end and the
// window has had the next turn.
#include "QtTestSupport.h"

#include "EveryWindow.h"
#include "WheelTurn.h"
#include "core/Globals.h"
#include "core/ui/CellGrid.h"
#include "shell/CalculatorWindow.h"
#include "shell/WindowTable.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterTrees.h"
#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>

using namespace quobix;
using namespace quobix::shell;

namespace {

// How the window is brought to show its grids before the wheel is turned.
enum class GridSetUp { AsOpened, Calculated, ListingOfMagAndMsg };

// The deepest visible widget of the window under a point of the grid.
QWidget* underPointer(QWidget* grid, QPoint at) {
    QWidget* top = grid->window();
    QWidget* w = top->childAt(grid->mapTo(top, at));
    return w ? w : top;
}

// The cell each fixed part shows at its top left: the caption rows and the
// corner never move, the leading columns follow the grid's rows. A fixed
// part that scrolled by itself shows other cells there than the grid's.
void checkFixedParts(const CellGrid* grid, const QString& turned, QStringList& failures) {
    const int firstRow = grid->rowAt(0);
    const struct {
        const char* suffix;
        int row;
    } parts[] = {{"Fixed", firstRow}, {"FixedRows", 0}, {"FixedCorner", 0}};
    for (const auto& part : parts) {
        const auto* view = test::child<QTableView>(grid, grid->objectName() + part.suffix);
        if (!view || !view->isVisible()) continue;
        const QModelIndex shown = view->indexAt(QPoint(1, 1));
        const int column = part.suffix == std::string("FixedRows") ? grid->columnAt(0) : 0;
        if (shown.row() != part.row || shown.column() != column)
            failures << turned + ": " + view->objectName() +
                            QStringLiteral(" shows row %1, column %2 at its top left, not row %3, column %4")
                                .arg(shown.row())
                                .arg(shown.column())
                                .arg(part.row)
                                .arg(column);
    }
}

bool canMove(const QScrollBar* bar, bool down) {
    return bar && (down ? bar->value() < bar->maximum() : bar->value() > bar->minimum());
}

// The grid turned at one point, both ways, until it is at its end and the
// turn after that has gone to the window; every turn checked against the
// rule. Failures are added.
void wheelOverPoint(CalculatorWindow* window, CellGrid* grid, QPoint at, const QString& where, QStringList& failures) {
    QScrollArea* area = window->clientScrollArea();
    QScrollBar* windowBar = area ? area->verticalScrollBar() : nullptr;
    QScrollBar* gridBar = grid->verticalScrollBar();
    for (const bool down : {true, false}) {
        for (int turn = 0; turn < 400; ++turn) {
            // The point brought into the window's view, as the pointer stands over it.
            if (area)
                area->ensureVisible(grid->mapTo(area->widget(), at).x(), grid->mapTo(area->widget(), at).y(), 4, 4);
            QCoreApplication::processEvents();
            QWidget* target = underPointer(grid, at);
            if (target != grid && !grid->isAncestorOf(target)) {
                failures << where + ": the pointer is over " + target->objectName() + ", not the grid";
                return;
            }
            const bool gridMoves = canMove(gridBar, down), windowMoves = canMove(windowBar, down);
            const int gridBefore = gridBar->value(), windowBefore = windowBar ? windowBar->value() : 0;
            test::turnWheelAt(grid, at, down);
            if (!grid->isVisible()) {
                failures << where + ": the grid went away";
                return;
            }
            const bool gridMoved = gridBar->value() != gridBefore;
            const bool windowMoved = windowBar && windowBar->value() != windowBefore;
            const QString turned = QStringLiteral("%1, turn %2 %3").arg(where).arg(turn + 1).arg(down ? "down" : "up");
            if (gridMoves && (!gridMoved || windowMoved))
                failures << turned + ": the grid could scroll, the grid did not or the window did";
            if (!gridMoves && gridMoved) failures << turned + ": the grid scrolled past its end";
            if (!gridMoves && windowMoves && !windowMoved)
                failures << turned + ": the grid at its end kept the turn from the window";
            checkFixedParts(grid, turned, failures);
            if (!gridMoves) break;  // the grid's end reached, and the turn was the window's
        }
    }
}

}  // namespace

class TstGridWheel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::useEveryWindow();
        sparam::frmSparam::setLibraryFolder(QUOBIX_SOURCE_DIR "/library");
    }

    void wheelScrollsTheGridOrPassesToTheWindow_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("setUp");
        QTest::addColumn<QStringList>("grids");
        const QStringList bipolar = {"grdIc", "grdStability"};
        const auto calculated = static_cast<int>(GridSetUp::Calculated);
        QTest::newRow("cascade") << "Signal-VizezOzuz" << static_cast<int>(GridSetUp::AsOpened)
                                 << QStringList{"grdVizezOzuz", "grdInput", "grdAnalysis"};
        for (int n = 1; n <= 5; ++n) {
            const QString key = QStringLiteral("Active-Bias%1").arg(n);
            QTest::newRow(qPrintable(key)) << key << calculated << bipolar;
        }
        QTest::newRow("FET bias") << "Active-FETbias" << calculated << QStringList{"grdId"};
        QTest::newRow("current biased") << "Active-Current Biased" << calculated << QStringList{"grdAnalysis"};
        QTest::newRow("analyser listing")
            << "Circuit-Zizudazidi Z-Udodidivud" << static_cast<int>(GridSetUp::ListingOfMagAndMsg)
            << QStringList{"grdTabular"};
    }
    void wheelScrollsTheGridOrPassesToTheWindow() {
        QFETCH(QString, key);
        QFETCH(int, setUp);
        QFETCH(QStringList, grids);
        test::TestPlatform platform;
        platform.messages.allowAny();
        ResetProgramState(".");
        // Smaller than the start size, so the window has somewhere to scroll as well.
        QPointer<CalculatorWindow> window = test::showWindowOf(key, QSize(600, 380));
        QVERIFY(window);
        QTRY_COMPARE(window->size(), QSize(600, 380));
        if (setUp == static_cast<int>(GridSetUp::Calculated)) {
            QTest::keyClick(window, Qt::Key_F4);
        } else if (setUp == static_cast<int>(GridSetUp::ListingOfMagAndMsg)) {
            auto* analyser = qobject_cast<sparam::frmSparam*>(window.data());
            QVERIFY(analyser);
            test::showListingOfMagAndMsg(analyser);
        }
        QCoreApplication::processEvents();

        QStringList failures;
        for (const QString& name : grids) {
            auto* grid = test::child<CellGrid>(window, name);
            QVERIFY2(grid && grid->isVisible(), qPrintable(name));
            const QRect cells = grid->viewport()->geometry();
            const int left = cells.left() + 4, middle = cells.center().x();
            for (const int y : {cells.top() + 4, cells.center().y(), cells.bottom() - 4})
                for (const int x : {left, middle}) {
                    const QString where = QStringLiteral("%1 at (%2, %3)").arg(name).arg(x).arg(y);
                    wheelOverPoint(window, grid, QPoint(x, y), where, failures);
                    QVERIFY2(window, qPrintable(where + ": the window closed"));
                }
        }
        delete window.data();
        if (auto* note = sparam::frmInfo::instance()) delete note;
        QCoreApplication::processEvents();
        ResetProgramState(".");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
    }
};

QUOBIX_QTEST(TstGridWheel)
#include "tst_grid_wheel.moc"
