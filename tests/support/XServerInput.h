#pragma once
// Input sent through the X server, as a user's keyboard and mouse send it
// (xdotool): for the tests that run on a display of their own with a window
// manager (tst_*_under_x).
#include "WindowWaits.h"

#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QWidget>

namespace quobix::test {

// Runs xdotool with these arguments and waits until it has sent them all;
// false when it could not run.
inline bool xdotool(const QStringList& arguments) { return QProcess::execute("xdotool", arguments) == 0; }

// Starts xdotool and returns at once, so that the program answers each event
// as it comes (a modal dialog's own event loop, say). xServerEventsTaken()
// waits for it to end.
bool xdotoolInBackground(const QStringList& arguments);

// The pointer moved to a point of the screen, or over a point of the widget
// (its centre by default). It
// comes from the pixel beside the point, so that the move is seen even when
// the pointer was already there: xdotool's --sync waits for a move.
inline QStringList pointerToScreen(QPoint global) {
    const QString x = QString::number(global.x()), y = QString::number(global.y());
    const QString beside = QString::number(global.x() > 0 ? global.x() - 1 : global.x() + 1);
    return {"mousemove", beside, y, "mousemove", "--sync", x, y};
}
inline QStringList pointerTo(const QWidget* w, QPoint at = QPoint(-1, -1)) {
    return pointerToScreen(w->mapToGlobal(at.x() < 0 ? w->rect().center() : at));
}

// Waits until the program has taken every event that the X server sent it up
// to now, and what they started has run: the xdotool runs started in the
// background have ended, then a mark set on a window of the program's own,
// through the program's own connection, comes back after everything sent
// before it. False where that takes longer than timeout ms, or the program
// does not run on X. A test that checks that an input changed nothing calls
// this first, instead of waiting some time.
bool xServerEventsTaken(int timeout = kWindowWaitMs);

}  // namespace quobix::test
