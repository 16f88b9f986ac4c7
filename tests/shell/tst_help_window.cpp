// Where the help window opens: beside the main window when the screen has
// room, otherwise over the main window's right part (never over its inputs at
// the left); and where the user puts it, it stays for the rest of the run.
#include "QtTestSupport.h"

#include "shell/HelpWindow.h"
#include "shell/frmQuobixmain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QScreen>

#include <memory>

using namespace quobix;
using namespace quobix::shell;

class TestHelpWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestPlatform> platform;
    frmQuobixmain* main = nullptr;
    QtHelpService help;

    static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Gives the main window this outer frame.
    void frameMain(const QRect& outer) {
        const QSize frame = main->frameGeometry().size() - main->geometry().size();
        main->resize(outer.size() - frame);
        main->move(outer.topLeft());
        QTRY_COMPARE(main->frameGeometry(), outer);
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }

    void init() {
        platform = std::make_unique<test::TestPlatform>();
        QtHelpService::forgetPlace();
        main = new frmQuobixmain(StartOptions{.showSplash = false});
        QVERIFY(test::waitForWindowExposed(main));
    }

    void cleanup() {
        if (help.window()) delete help.window();
        delete main;
        main = nullptr;
        platform.reset();
    }

    // Outer frames in pixels; the help window's frame is 604 x 484 here.
    void placeBesideOrOverTheRightPart_data() {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("room on the right") << QRect(0, 0, 768, 537) << QRect(0, 0, 1920, 1080) << QPoint(768, 0);
        QTest::newRow("room on the left only") << QRect(1000, 100, 768, 537) << QRect(0, 0, 1920, 1080)
                                               << QPoint(396, 100);
        QTest::newRow("no room: over the right part") << QRect(0, 0, 768, 537) << QRect(0, 0, 800, 600)
                                                      << QPoint(164, 0);
        QTest::newRow("no room, kept on the screen vertically") << QRect(10, 300, 768, 537) << QRect(0, 0, 800, 600)
                                                                << QPoint(174, 116);
        QTest::newRow("maximised main window") << QRect(0, 0, 1920, 1050) << QRect(0, 0, 1920, 1050)
                                               << QPoint(1316, 0);
        QTest::newRow("screen not at the origin") << QRect(1920, 0, 768, 537) << QRect(1920, 0, 1920, 1080)
                                                  << QPoint(2688, 0);
    }
    void placeBesideOrOverTheRightPart() {
        QFETCH(QRect, main);
        QFETCH(QRect, screen);
        QFETCH(QPoint, place);
        QCOMPARE(helpWindowPlace(main, QSize(604, 484), screen), place);
    }

    void opensBesideTheMainWindowWhenThereIsRoom() {
        // The main window at its start size at the screen's left leaves room on its right.
        frameMain(QRect(screen().topLeft(), QSize(768, 537)));
        help.openTopic(1);
        auto* w = help.window();
        QVERIFY(test::waitForWindowExposed(w));
        QCOMPARE(w->frameGeometry().left(), main->frameGeometry().right() + 1);
        QCOMPARE(w->frameGeometry().top(), main->frameGeometry().top());
        QVERIFY(!w->frameGeometry().intersects(main->frameGeometry()));
        QVERIFY(screen().contains(w->frameGeometry()));
    }

    void opensOverTheRightPartWhenThereIsNoRoom() {
        // A main window nearly as wide as the screen.
        frameMain(QRect(screen().topLeft(), QSize(screen().width() - 100, 537)));
        help.openTopic(1);
        auto* w = help.window();
        QVERIFY(test::waitForWindowExposed(w));
        const QRect mainFrame = main->frameGeometry();
        QVERIFY(screen().contains(w->frameGeometry()));
        // Not at the screen's top left, over the inputs: its right edge is the main window's.
        QVERIFY(w->frameGeometry().left() > mainFrame.left());
        QCOMPARE(w->frameGeometry().right(), std::min(mainFrame.right(), screen().right()));
    }

    void escCloses() {
        help.openTopic(1);
        QPointer<HelpWindow> w = help.window();
        QVERIFY(test::waitForWindowExposed(w));
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_VERIFY(!w);
    }

    void keepsThePlaceTheUserGivesIt() {
        help.openTopic(1);
        auto* w = help.window();
        QVERIFY(test::waitForWindowExposed(w));
        const QPoint userPlace = screen().topLeft() + QPoint(37, 41);
        w->move(userPlace);
        w->resize(420, 300);
        QTRY_COMPARE(w->pos(), userPlace);
        // Another topic while it is open: it stays.
        help.openTopic(4);
        QCOMPARE(help.window()->pos(), userPlace);
        // Closed and opened again: the same place and size.
        w->close();
        QTRY_VERIFY(!help.window());
        help.openTopic(1);
        QVERIFY(test::waitForWindowExposed(help.window()));
        QCOMPARE(help.window()->pos(), userPlace);
        QCOMPARE(help.window()->size(), QSize(420, 300));
    }
};

// The offscreen screen is made 1920 x 1080, so that a main window at its
// start size leaves room beside it.
QUOBIX_QTEST_ON_SCREEN(TestHelpWindow, 1920, 1080)
#include "tst_help_window.moc"
