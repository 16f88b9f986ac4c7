// The frame with a real calculator inside the main window: the microstrip
// window opens from the list bar, computes on F4 with its verdict and banner,
// returns on F8 and opens again from its defaults.
#include "QtTestSupport.h"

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

#include <QLineEdit>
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

    // At the main window's start size the cascade's layout is taller than the
    // window: every grid lies on the scrolling client, none under the status
    // bar or the banner, and scrolling to the end shows the system analysis
    // (with its Noise Floor and SFDR rows) whole.
    void cascadeResultsReachableAtTheStartSize() {
        test::TestPlatform platform;
        frmQuobixmain main(StartOptions{.showSplash = false});
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTRY_COMPARE(main.frameGeometry().size(), QSize(768, 537));
        main.ListBarItemClick("Signal-VizezOzuz");
        auto* calc = qobject_cast<CalculatorWindow*>(main.loadedWindow("Signal-VizezOzuz"));
        QVERIFY(calc);
        calc->setBannerVisible(true);
        auto* scroll = calc->clientScrollArea();
        QCOMPARE(scroll->widget(), calc->client());
        QWidget* viewport = scroll->viewport();
        const QRect view(viewport->mapTo(calc, QPoint(0, 0)), viewport->size());
        for (const char* name : {"sbrInfo", "picWeb"}) {
            auto* frameControl = test::child<QWidget>(calc, name);
            QVERIFY2(!QRect(frameControl->mapTo(calc, QPoint(0, 0)), frameControl->size()).intersects(view), name);
        }
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
        for (const char* name : {"grdVizezOzuz", "grdInput", "grdAnalysis"}) {
            auto* grid = test::child<QWidget>(calc, name);
            QVERIFY2(grid && grid->isVisible(), name);
            QVERIFY2(grid->parentWidget() == calc->client(), name);
            const QRect shown(grid->mapTo(viewport, QPoint(0, 0)), grid->size());
            if (QByteArray(name) != "grdVizezOzuz") QVERIFY2(viewport->rect().contains(shown), name);
            // Whatever the scroll position, no grid reaches past the client.
            QVERIFY2(calc->client()->rect().contains(grid->geometry()), name);
        }
    }
};

QUOBIX_QTEST(TestRealCalculator)
#include "tst_real_calculator.moc"
