// The frame with a real calculator inside the main window: the microstrip
// window opens from the list bar, computes on F4 with its verdict and banner,
// returns on F8 and opens again from its defaults.
#include "QtTestSupport.h"

#include "core/ui/CellGrid.h"

#include "core/Globals.h"
#include "lines/RegisterWindows.h"
#include "system/RegisterWindows.h"
#include "shell/CalculatorWindow.h"
#include "shell/HelpTopics.h"
#include "shell/ListBarContent.h"
#include "shell/ListBar.h"
#include "shell/StatusInfoBar.h"
#include "shell/WindowTable.h"
#include "shell/frmQuobixmain.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QMenuBar>
#include <QPointer>

using namespace quobix;
using namespace quobix::shell;

class TestRealCalculator : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::useQtTestFailures();
        WindowTable::instance().clear();
        lines::registerWindows(WindowTable::instance());
        system::registerWindows(WindowTable::instance());
    }

    void microstripThroughTheFrame() {
        test::TestPlatform platform;
        frmQuobixmain main(StartOptions{.showSplash = false});
        QVERIFY(!main.SSListBar1()->item("Passive-Microstrip")->isHidden());
        QVERIFY(main.SSListBar1()->item("Passive-Balun")->isHidden());  // not in this build

        main.ListBarItemClick("Passive-Microstrip");
        QPointer<CalculatorWindow> calc = qobject_cast<CalculatorWindow*>(main.loadedWindow("Passive-Microstrip"));
        QVERIFY(calc);
        QCOMPARE(calc->objectName(), QString("frmMicrostrip"));
        QVERIFY(main.SSListBar1()->isHidden());
        QCOMPARE(main.menuBar()->actions().first()->text(), QString("&File"));
        QCOMPARE(main.menuBar()->actions().last()->text(), QString("&Help"));
        QVERIFY(main.menuBar()->actions().size() > 3);  // the window's own menus between

        auto* width = test::child<QLineEdit>(calc, "txtWidth");
        const QString defaultWidth = width->text();
        QTest::keyClick(width, Qt::Key_F4, Qt::ControlModifier);
        QVERIFY(calc->statusBar()->isPanelShown(1));
        if (calc->statusBar()->panelLamp(1) == Lamp::Grn) QVERIFY(calc->isBannerShown());

        QTest::keyClick(width, Qt::Key_F1);
        QCOMPARE(platform.help.topics, std::vector<int>{2});

        test::typeInto(width, "31");
        QTest::keyClick(width, Qt::Key_F8, Qt::ShiftModifier);
        QVERIFY(!main.SSListBar1()->isHidden());
        QTRY_VERIFY(calc.isNull());

        main.ListBarItemClick("Passive-Microstrip");
        auto* again = qobject_cast<CalculatorWindow*>(main.loadedWindow("Passive-Microstrip"));
        QCOMPARE(test::child<QLineEdit>(again, "txtWidth")->text(), defaultWidth);
        QVERIFY(!again->statusBar()->isPanelShown(1));
        QVERIFY(!again->isBannerShown());
        QTRY_VERIFY(again->isBannerShown());  // revealed once by the main window's timer
    }

    // Every calculator of this build opens at the topic the help table gives its
    // class, and F1 anywhere in it opens that topic.
    void everyCalculatorOpensItsTopic() {
        test::TestPlatform platform;
        frmQuobixmain main(StartOptions{.showSplash = false});
        int calculators = 0;
        for (const auto& entry : listBarItems()) {
            if (!WindowTable::instance().contains(entry.key) || entry.kind != ItemClass::Calculator) continue;
            platform.help.topics.clear();
            main.ListBarItemClick(entry.key);
            QPointer<CalculatorWindow> calc = qobject_cast<CalculatorWindow*>(main.loadedWindow(entry.key));
            QVERIFY2(calc, qPrintable(entry.key));
            QCOMPARE(calc->objectName(), entry.window);
            const int topic = loadStepTopic(entry.window);
            QVERIFY2(topic > 0, qPrintable(entry.window));
            QCOMPARE(calc->helpTopic(), topic);
            QTest::keyClick(calc, Qt::Key_F1);
            QCOMPARE(platform.help.topics, std::vector<int>{topic});
            calc->ReturnToMainMenu();
            QTRY_VERIFY(calc.isNull());
            ++calculators;
        }
        QVERIFY(calculators >= 4);
    }

    // At the main window's start size (768 x 537 with its frame: a child area
    // about 490 pixels high under an X display) the cascade shows whole with
    // the start-up chain and every example: nothing to scroll, no grid under
    // the status bar or the banner, the captions of the system grids clear of
    // the stage grid, and every stage name inside its cell.
    void cascadeWholeAtTheStartSize() {
        test::TestPlatform platform;
        frmQuobixmain main(StartOptions{.showSplash = false});
        QVERIFY(test::waitForWindowExposed(&main));
        QTRY_COMPARE(main.frameGeometry().size(), QSize(768, 537));
        auto* area = test::child<QMdiArea>(&main, "mdiArea");
        QVERIFY(area);
        if (const int taller = area->viewport()->height() - 490; taller > 0)
            main.resize(main.width(), main.height() - taller);
        QCoreApplication::processEvents();
        QVERIFY(area->viewport()->height() <= 490);
        main.ListBarItemClick("Signal-VizezOzuz");
        auto* calc = qobject_cast<CalculatorWindow*>(main.loadedWindow("Signal-VizezOzuz"));
        QVERIFY(calc);
        calc->setBannerVisible(true);
        auto* scroll = calc->clientScrollArea();
        QCOMPARE(scroll->widget(), calc->client());
        QWidget* viewport = scroll->viewport();
        for (const char* example : {"", "mnuAppExample1", "mnuAppExample2", "mnuAppExample3"}) {
            if (*example) test::child<QAction>(calc, example)->trigger();
            QCoreApplication::processEvents();
            const QString at = calc->windowTitle();
            QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
            QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
            const QRect view(viewport->mapTo(calc, QPoint(0, 0)), viewport->size());
            for (const char* name : {"sbrInfo", "picWeb"}) {
                auto* frameControl = test::child<QWidget>(calc, name);
                QVERIFY2(!QRect(frameControl->mapTo(calc, QPoint(0, 0)), frameControl->size()).intersects(view), name);
            }
            auto* stages = test::child<CellGrid>(calc, "grdVizezOzuz");
            for (const char* name : {"grdVizezOzuz", "grdInput", "grdAnalysis", "lblSysParam", "lblSummary"}) {
                auto* w = test::child<QWidget>(calc, name);
                QVERIFY2(w && w->parentWidget() == calc->client(), name);
                if (!w->isVisible()) continue;
                const QRect shown(w->mapTo(viewport, QPoint(0, 0)), w->size());
                QVERIFY2(viewport->rect().contains(shown), qPrintable(at + ": " + name));
                if (w != stages) QVERIFY2(!w->geometry().intersects(stages->geometry()), qPrintable(at + ": " + name));
            }
            // Each name wraps at blanks inside its cell's text margins.
            const QFontMetrics metrics(stages->font());
            for (int c = 2; c < stages->cells()->columnCount(); ++c) {
                const QString name = stages->cells()->text(2, c);
                const QRect room(0, 0, stages->columnWidth(c) - 6, stages->rowHeight(2));
                QVERIFY2(metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, name).height() <= room.height(),
                         qPrintable(at + ": " + name));
            }
        }
    }

    // Inside the main window Ctrl+Tab (Ctrl+Shift+Tab) leaves the cascade's
    // stage grid for the control Tab reaches past its last cell (Shift+Tab
    // before its first), also from a cell being typed into, and the cascade
    // stays the active child: the child area does not take the key.
    void ctrlTabLeavesTheStageGridInsideTheMainWindow() {
        test::TestPlatform platform;
        frmQuobixmain main(StartOptions{.showSplash = false});
        QVERIFY(test::waitForWindowExposed(&main));
        main.ListBarItemClick("Signal-VizezOzuz");
        QWidget* calc = main.loadedWindow("Signal-VizezOzuz");
        QVERIFY(calc);
        auto* area = test::child<QMdiArea>(&main, "mdiArea");
        auto* grid = test::child<CellGrid>(calc, "grdVizezOzuz");
        QVERIFY(area && grid);
        const auto focused = [] { return QApplication::focusWidget(); };
        // Where plain Tab (Shift+Tab) from a cell leaves the grid after walking its cells.
        const auto plainTabOut = [&](bool next) {
            grid->setFocus(Qt::TabFocusReason);
            grid->setCurrentCell(3, 2);
            for (int i = 0; i < 500 && focused() == grid; ++i)
                QTest::keyClick(grid, next ? Qt::Key_Tab : Qt::Key_Backtab, next ? Qt::NoModifier : Qt::ShiftModifier);
            return focused();
        };
        QWidget* const after = plainTabOut(true);
        QWidget* const before = plainTabOut(false);
        QVERIFY(after && before && after != grid && before != grid && after != before);
        QVERIFY(calc->isAncestorOf(after) && calc->isAncestorOf(before));

        for (const bool next : {true, false})
            for (const bool typing : {false, true}) {
                const QString what = QString(next ? "Ctrl+Tab" : "Ctrl+Shift+Tab") + (typing ? " (typing)" : "");
                grid->setFocus(Qt::TabFocusReason);
                grid->setCurrentCell(3, 2);
                if (typing) QTest::keyClicks(grid, "7");
                QVERIFY2(focused() == grid || grid->isAncestorOf(focused()), qPrintable(what));
                QTest::keyClick(focused(), next ? Qt::Key_Tab : Qt::Key_Backtab,
                                next ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
                QCoreApplication::processEvents();
                QVERIFY2(focused() == (next ? after : before),
                         qPrintable(what + " went to " + (focused() ? focused()->objectName() : "(none)")));
                QCOMPARE(static_cast<QWidget*>(area->activeSubWindow()), calc->parentWidget());
            }
    }
};

QUOBIX_QTEST(TestRealCalculator)
#include "tst_real_calculator.moc"
