// The worked examples' note on an 800 x 600 screen, where the analyser at its
// start size leaves no free room beside, above or below it: the note goes
// over the window, narrower where need be, and covers none of the menu bar,
// the tool bar, the three frames and the display the example shows.
#include "AnalyserFixture.h"
#include "QtTestSupport.h"

#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using namespace quobix;
using namespace quobix::sparam;

class TstExampleNoteSmallScreen : public QObject, public test::AnalyserFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::useQtTestFailures();
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 600));
    }
    void init() { QVERIFY(openAnalyser(QSize(-1, -1), false)); }
    void cleanup() { QVERIFY(closeAnalyser()); }

    void noteLeavesTheControlsInView_data() {
        QTest::addColumn<QPoint>("at");  // the window's top left on the screen
        QTest::addColumn<int>("example");
        // The window's frame at the screen's left edge, in its middle, and in
        // its bottom right corner.
        const std::pair<const char*, QPoint> places[] = {
            {"at the left edge", QPoint(2, 31)}, {"centred", QPoint(16, 31)}, {"bottom right", QPoint(30, 61)}};
        for (int n = 1; n <= 6; ++n)
            for (const auto& [where, at] : places)
                QTest::newRow(qPrintable(QString("example %1, window %2").arg(n).arg(where))) << at << n;
    }
    void noteLeavesTheControlsInView() {
        QFETCH(QPoint, at);
        QFETCH(int, example);
        window->setGeometry(QRect(at, QSize(768, 537)));
        window->show();
        QVERIFY(test::waitForWindowExposed(window));
        window->RunExample(example);
        frmInfo* note = frmInfo::instance();
        QVERIFY(note && note->isVisible());
        QVERIFY(test::waitForWindowExposed(note));
        const QRect n = note->frameGeometry();
        const QString where = QString("note %1 x %2 at (%3, %4)").arg(n.width()).arg(n.height()).arg(n.x()).arg(n.y());
        QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().contains(n), qPrintable(where));
        QVERIFY2(coveredByNote().isEmpty(), qPrintable(where + " over " + coveredByNote().join(", ")));
        // Over the window, the note keeps a gap of 8 pixels from the menus,
        // the frames and the display, so that their edges show.
        QVERIFY(n.intersects(window->frameGeometry()));
        const QRect withGap = n.adjusted(-7, -7, 7, 7);
        for (QWidget* w : test::notedControls(window))
            QVERIFY2(!withGap.intersects(test::screenRectOf(w)), qPrintable(where + " beside " + w->objectName()));
    }
};

QUOBIX_QTEST_ON_SCREEN(TstExampleNoteSmallScreen, 800, 600)

#include "tst_example_note_small_screen.moc"
