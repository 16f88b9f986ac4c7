// The worked examples' note where a user's windows live, an X display with a
// window manager: when the user maximises, restores or drags the analyser,
// the note is placed again by its rule, so it never stays over the menus,
// the frames or the display the window now shows there.
#include "AnalyserFixture.h"
#include "XServerInput.h"

#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

using namespace quobix;
using namespace quobix::sparam;

namespace {

// Where the X server has the window's client area now (a round trip to it):
// Qt's own idea of a window's place runs ahead of the server's.
QPoint serverPlaceOfNote(const QWidget* w) {
    QProcess xwininfo;
    xwininfo.start("xwininfo", {"-id", QString::number(w->winId())});
    if (!xwininfo.waitForFinished(test::kWindowWaitMs)) return QPoint(-100000, -100000);
    const QString out = QString::fromLatin1(xwininfo.readAll());
    const auto x = QRegularExpression("Absolute upper-left X:\\s+(-?\\d+)").match(out);
    const auto y = QRegularExpression("Absolute upper-left Y:\\s+(-?\\d+)").match(out);
    return x.hasMatch() && y.hasMatch() ? QPoint(x.captured(1).toInt(), y.captured(1).toInt())
                                        : QPoint(-100000, -100000);
}

// The middle of the window's title bar, where the manager takes a user's
// double click and drag.
QPoint titleBarOf(const QWidget* w) {
    return {w->frameGeometry().center().x(), (w->frameGeometry().top() + w->geometry().top()) / 2};
}

bool doubleClickAt(QPoint p) {
    return test::xdotool(test::pointerToScreen(p) + QStringList{"click", "--repeat", "2", "--delay", "100", "1"});
}

}  // namespace

class TstExampleNoteFollowsUnderX : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    frmInfo* note() const { return frmInfo::instance(); }
    // The note stands where the server has it, on the screen.
    bool noteSettled() const {
        return note() && note()->isVisible() && serverPlaceOfNote(note()) == note()->geometry().topLeft() &&
               window->screen()->availableGeometry().contains(note()->frameGeometry());
    }
    QString describe() const {
        const QRect n = note()->frameGeometry();
        const QRect w = window->frameGeometry();
        return QString("note %1 x %2 at (%3, %4), window %5 x %6 at (%7, %8), over [%9]")
            .arg(n.width()).arg(n.height()).arg(n.x()).arg(n.y())
            .arg(w.width()).arg(w.height()).arg(w.x()).arg(w.y())
            .arg(coveredByNote().join(", "));
    }
    // The note stands clear of the window, beside, above or below it.
    bool noteBeside() const { return noteSettled() && !note()->frameGeometry().intersects(window->frameGeometry()); }
    // The note stands over the window, leaving its menus, frames and display in view.
    bool noteOverLeavingInView() const { return noteSettled() && coveredByNote().isEmpty(); }

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { QVERIFY(openAnalyser(QSize(-1, -1), false)); }
    void cleanup() { QVERIFY(closeAnalyser()); }

    void noteFollowsTheWindow() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(screen.size(), QSize(1280, 1024));
        window->setGeometry(QRect(QPoint(256, 243), QSize(768, 537)));
        window->show();
        QVERIFY(test::waitForWindowExposed(window));
        // The manager has framed the window: its title bar lies above it.
        QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry().top() < window->geometry().top(), test::kWindowWaitMs);

        // Centred, example 5's note goes below the window, beside it all.
        window->RunExample(5);
        QVERIFY(note());
        QVERIFY(test::waitForWindowExposed(note()));
        QTRY_VERIFY2_WITH_TIMEOUT(noteBeside(), qPrintable(describe()), test::kWindowWaitMs);

        // Maximised by a double click on the title bar: no free room is left,
        // and the note goes where it covers none of what the analyser shows.
        QVERIFY(doubleClickAt(titleBarOf(window)));
        QTRY_VERIFY_WITH_TIMEOUT(window->isMaximized(), test::kWindowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry().width() > 1200, test::kWindowWaitMs);
        QTRY_VERIFY2_WITH_TIMEOUT(noteOverLeavingInView(), qPrintable(describe()), test::kWindowWaitMs);
        QVERIFY(note()->frameGeometry().intersects(window->frameGeometry()));

        // Restored the same way: beside the window again.
        QVERIFY(doubleClickAt(titleBarOf(window)));
        QTRY_VERIFY_WITH_TIMEOUT(!window->isMaximized(), test::kWindowWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry().width() < 1000, test::kWindowWaitMs);
        QTRY_VERIFY2_WITH_TIMEOUT(noteBeside(), qPrintable(describe()), test::kWindowWaitMs);

        // Dragged by its title bar to the screen's top left: the note goes
        // beside it again.
        const QPoint grab = titleBarOf(window);
        const QPoint by(-window->frameGeometry().left(), -window->frameGeometry().top());
        QVERIFY(test::xdotool(test::pointerToScreen(grab) + QStringList{"mousedown", "1"}));
        for (int step = 1; step <= 4; ++step) QVERIFY(test::xdotool(test::pointerToScreen(grab + by * step / 4)));
        QVERIFY(test::xdotool({"mouseup", "1"}));
        QTRY_VERIFY_WITH_TIMEOUT(window->frameGeometry().topLeft().manhattanLength() < 20, test::kWindowWaitMs);
        QTRY_VERIFY2_WITH_TIMEOUT(noteBeside(), qPrintable(describe()), test::kWindowWaitMs);
    }
};

QUOBIX_QTEST(TstExampleNoteFollowsUnderX)
#include "tst_example_note_follows_under_x.moc"
