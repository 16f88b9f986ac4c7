// The worked examples' note on a 1280 x 1024 screen with the analyser at the
// start size: the screen always has room for it (narrowed where need be)
// beside, above or below the window, and it stands there, covering none of
// the analyser.
#include "AnalyserFixture.h"
#include "QtTestSupport.h"

#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using namespace quobix;
using namespace quobix::sparam;
using quobix::test::child;
using quobix::test::screenRectOf;

class TstExampleNoteScreen : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    // The display the example left in view.
    QWidget* shownDisplay() const {
        for (const char* name : {"peRectPlot", "peSmith", "pePolar", "peSmithCircles", "grdTabular", "rtbFileViewer"})
            if (auto* w = child<QWidget>(window, name); w && w->isVisible()) return w;
        return nullptr;
    }

private slots:
    void initTestCase() {
        test::useQtTestFailures();
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1280, 1024));
    }
    void init() { QVERIFY(openAnalyser(QSize(-1, -1), false)); }
    void cleanup() { QVERIFY(closeAnalyser()); }

    void noteLeavesTheChartInView_data() {
        QTest::addColumn<QPoint>("at");  // the window's top left on the screen
        QTest::addColumn<int>("example");
        for (int n = 1; n <= 6; ++n) {
            QTest::newRow(qPrintable(QString("example %1, window in the middle").arg(n))) << QPoint(256, 243) << n;
            QTest::newRow(qPrintable(QString("example %1, window at the top left").arg(n))) << QPoint(0, 0) << n;
        }
        // Centred: room above and below, none beside.
        QTest::newRow("example 5, window centred") << QPoint(255, 231) << 5;
    }
    void noteLeavesTheChartInView() {
        QFETCH(QPoint, at);
        QFETCH(int, example);
        window->setGeometry(QRect(at, QSize(768, 537)));
        window->show();
        QVERIFY(test::waitForWindowExposed(window));
        window->RunExample(example);
        frmInfo* note = frmInfo::instance();
        QVERIFY(note && note->isVisible());
        QVERIFY(test::waitForWindowExposed(note));
        QWidget* display = shownDisplay();
        QVERIFY(display);
        const QRect n = note->frameGeometry();
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(n));
        QVERIFY2(!n.intersects(screenRectOf(display)),
                 qPrintable(QString("note %1,%2 %3x%4 over %5").arg(n.x()).arg(n.y()).arg(n.width()).arg(n.height())
                                .arg(display->objectName())));
        QVERIFY2(coveredByNote().isEmpty(), qPrintable(coveredByNote().join(", ")));
        QVERIFY2(!n.intersects(window->frameGeometry()),
                 qPrintable(QString("note %1,%2 %3x%4").arg(n.x()).arg(n.y()).arg(n.width()).arg(n.height())));
        // With room on the right the note stands there.
        if (1280 - window->frameGeometry().right() > n.width() + 8) QVERIFY(n.left() > window->frameGeometry().right());
    }
};

QUOBIX_QTEST_ON_SCREEN(TstExampleNoteScreen, 1280, 1024)

#include "tst_example_note_screen.moc"
