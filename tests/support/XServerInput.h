#pragma once
// Input sent through the X server, as a user's keyboard and mouse send it
// (xdotool): for the tests that run on a display of their own with a window
// manager (tst_*_under_x).
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QWidget>

namespace quobix::test {

// Runs xdotool with these arguments and waits until it has sent them all;
// false when it could not run.
inline bool xdotool(const QStringList& arguments) { return QProcess::execute("xdotool", arguments) == 0; }

// Starts xdotool and returns at once, so that the program answers each event
// as it comes (a modal dialog's own event loop, say).
inline bool xdotoolInBackground(const QStringList& arguments) {
    return QProcess::startDetached("xdotool", arguments);
}

// The pointer moved over a point of the widget (its centre by default).
inline QStringList pointerTo(const QWidget* w, QPoint at = QPoint(-1, -1)) {
    const QPoint global = w->mapToGlobal(at.x() < 0 ? w->rect().center() : at);
    return {"mousemove", "--sync", QString::number(global.x()), QString::number(global.y())};
}

}  // namespace quobix::test
