// The tests named *_under_x run where a user's windows live: an X display with
// a window manager. This one checks that ground, so that a test written for it
// never passes on a stand-in without saying so.
#include "QtTestRegistry.h"
#include "WindowWaits.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

class TstWindowSystemUnderX : public QObject {
    Q_OBJECT
private slots:
    void aWindowManagerFramesTheWindow() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QWidget w;
        w.resize(300, 200);
        w.show();
        QVERIFY(quobix::test::waitForWindowExposed(&w));
        // The manager's frame (title bar, borders) lies around the client area.
        QTRY_VERIFY_WITH_TIMEOUT(w.frameGeometry().height() > w.geometry().height(), quobix::test::kWindowWaitMs);
    }
};

QUOBIX_QTEST(TstWindowSystemUnderX)
#include "tst_window_system_under_x.moc"
