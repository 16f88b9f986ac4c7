// Where the worked examples' note window opens: beside the main window when
// the screen has room on its right or left, else above or below it, covering
// none of the analyser; otherwise over it, leaving the menus, the frames and
// the display it explains in view. Runs on a 1600 x 1000 offscreen screen so
// that every case fits.
#include "AnalyserFixture.h"
#include "QtTestSupport.h"

#include "core/Globals.h"
#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

#include <cstdio>
#include <memory>

using namespace quobix;
using namespace quobix::sparam;
using quobix::test::child;
using quobix::test::screenRectOf;

class TstExampleNotePlace : public QObject, public test::AnalyserFixture {
    Q_OBJECT


private slots:
    void initTestCase() {
        test::useQtTestFailures();
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1600, 1000));
    }

    void init() { QVERIFY(openAnalyser(QSize(-1, -1), false)); }

    void cleanup() { QVERIFY(closeAnalyser()); }

    void noteCoversNoControl_data() {
        QTest::addColumn<QRect>("place");  // the analyser's geometry on the screen
        QTest::addColumn<int>("example");
        QTest::addColumn<QString>("side");
        QTest::newRow("room on the right") << QRect(10, 40, 1000, 700) << 1 << "right";
        QTest::newRow("room on the left") << QRect(590, 40, 1000, 700) << 3 << "left";
        QTest::newRow("room above only") << QRect(300, 300, 1000, 650) << 5 << "above";
        QTest::newRow("room below only") << QRect(300, 40, 1000, 650) << 5 << "below";
        QTest::newRow("no room: over the display") << QRect(0, 0, 1600, 980) << 5 << "over";
        QTest::newRow("no room, file viewer") << QRect(0, 0, 1600, 980) << 6 << "over";
    }

    void noteCoversNoControl() {
        QFETCH(QRect, place);
        QFETCH(int, example);
        QFETCH(QString, side);
        window->setGeometry(place);
        window->show();
        QVERIFY(test::waitForWindowExposed(window));
        window->RunExample(example);
        frmInfo* note = frmInfo::instance();
        QVERIFY(note && note->isVisible());
        QVERIFY(test::waitForWindowExposed(note));
        const QRect n = note->frameGeometry();
        const QRect main = window->frameGeometry();
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(n));
        if (side == "right") QVERIFY(n.left() > main.right());
        if (side == "left") QVERIFY(n.right() < main.left());
        if (side == "above") QVERIFY(n.bottom() < main.top());
        if (side == "below") QVERIFY(n.top() > main.bottom());
        // Over the window too, the menus, the frames and the display the
        // example shows stay in view.
        QVERIFY2(coveredByNote().isEmpty(), qPrintable(coveredByNote().join(", ")));
        if (side != "over") QVERIFY(!n.intersects(main));
        for (const char* name : {"fraDataSets", "fraFreq", "fraDisplay", "cmdCalc", "Command3", "picTree",
                                 "SSActiveToolBars1", "txtSmithGamma", "txtZNorm", "txtYNorm"}) {
            QWidget* control = child<QWidget>(window, name);
            QVERIFY2(control, name);
            if (side != "over") QVERIFY2(!n.intersects(screenRectOf(control)), name);
        }
        if (side != "over") QVERIFY(!n.intersects(screenRectOf(window->menuBar())));
    }
};

// The offscreen screen is made larger than its default 800 x 600 before the
// application starts.
QUOBIX_QTEST_ON_SCREEN(TstExampleNotePlace, 1600, 1000)

#include "tst_example_note_place.moc"
