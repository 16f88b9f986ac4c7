#pragma once
// One notch of the mouse wheel as the window system delivers it: a
// spontaneous event to the window's own surface, which Qt hands to the
// deepest widget under the pointer (giving the focus to a control that takes
// it by wheel) and then up its parents until one uses the turn.
#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace quobix::test {

// Down pulls the view on, towards the end. `at` is a point of `over`.
inline void turnWheelAt(QWidget* over, QPoint at, bool down) {
    QWidget* window = over->window();
    const QPointF local = over->mapTo(window, at);
    QWheelEvent turn(local, over->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn);
    QApplication::instance()->notify(window->windowHandle(), &turn);
    QCoreApplication::processEvents();
}

// Tab until the focus is off the control, as a user moves it elsewhere before
// turning the wheel over a control without the focus.
inline void moveFocusOff(const QWidget* control) {
    auto holdsFocus = [control] {
        const QWidget* f = QApplication::focusWidget();
        return f && (f == control || control->isAncestorOf(f));
    };
    for (int i = 0; i < 60 && holdsFocus(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
}

}  // namespace quobix::test
