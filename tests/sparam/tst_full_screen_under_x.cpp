// A chart's full-screen view where a user meets it, on an X display with a
// window manager, its keys typed through the X server: F9 shows the chart
// over the whole screen, holding the keyboard, so that F4 and F8 change
// nothing behind it, even with the analyser brought forward; Esc closes it,
// and F8 then closes the analyser.
#include "AnalyserClicks.h"
#include "AnalyserFixture.h"
#include "QtTestSupport.h"
#include "XServerInput.h"

#include "sparam/SmithPolarChart.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterTrees.h"

#include <QScreen>
#include <QtTest>

using namespace quobix;
using namespace quobix::sparam;
using test::child;

class TstFullScreenUnderX : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    static bool typeKey(const char* key) { return test::xdotool({"key", "--clearmodifiers", key}); }

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { QVERIFY(openAnalyser(QSize(768, 537))); }
    void cleanup() { QVERIFY(closeAnalyser()); }

    void fullScreenHoldsTheKeyboardUntilEsc() {
        window->loadLibraryFile("bqx214.s2p", 1);
        test::chooseDisplay(window, TreeSmith + 1);
        test::clickNode(window, TreeSmith, pkey::S11);
        test::clickCalculate(window);
        const auto* chart = child<SmithPolarChart>(window, "peSmith");
        QCOMPARE(chart->model().subsets.size(), std::size_t(1));
        box("txtStart")->setFocus();
        window->activateWindow();
        QVERIFY(test::waitForWindowActive(window));

        QVERIFY(typeKey("F9"));
        QTRY_VERIFY_WITH_TIMEOUT(test::fullScreenWindow() && test::fullScreenWindow()->isActiveWindow(),
                                 test::kWindowWaitMs);
        QPointer<QWidget> view = test::fullScreenWindow();
        QTRY_COMPARE_WITH_TIMEOUT(view->frameGeometry(), view->screen()->geometry(), test::kWindowWaitMs);

        // The analyser brought forward again, as Alt+Tab or a click does, takes
        // no key while the view is open: its chart stays, and so does it.
        test::clickNode(window, TreeSmith, pkey::S22);
        QVERIFY(test::xdotool({"windowactivate", QString::number(window->winId())}));
        QVERIFY(typeKey("F4"));
        QVERIFY(typeKey("F8"));
        QVERIFY(test::xServerEventsTaken());
        QVERIFY(window);
        QVERIFY(view && view->isVisible());
        QCOMPARE(chart->model().subsets.size(), std::size_t(1));

        QVERIFY(typeKey("Escape"));
        QTRY_VERIFY_WITH_TIMEOUT(view.isNull(), test::kWindowWaitMs);
        QVERIFY(test::waitForWindowActive(window));
        QVERIFY(typeKey("F8"));
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), test::kWindowWaitMs);
    }
};

QUOBIX_QTEST(TstFullScreenUnderX)
#include "tst_full_screen_under_x.moc"
