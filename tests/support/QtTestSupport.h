#pragma once
// Helpers for Qt Test cases on the offscreen platform: find controls by their
// objectName, type and click as a user does, and route unexpected message boxes
// to a Qt Test failure.
#include "TestPlatform.h"
#include "WindowWaits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

namespace quobix::test {

// Makes failureHook() report through QTest::qFail. Every gathered Qt Test
// program calls it before its class runs (QtTestMain.cpp); calling it again
// in initTestCase() does no harm.
void useQtTestFailures();

// The child of root with this objectName and type, or nullptr.
template <class T>
T* child(const QObject* root, const QString& name) {
    return root ? root->findChild<T*>(name) : nullptr;
}

// Where the control stands on the screen.
inline QRect screenRectOf(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

// Replaces the box's text as a user would: select all, then type.
inline void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

inline void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// The control with the keyboard focus, and its objectName ("(none)" without one).
inline QWidget* focusWidget() { return QApplication::focusWidget(); }
inline QString focusName() { return focusWidget() ? focusWidget()->objectName() : QStringLiteral("(none)"); }

// Presses a key on the control with the focus, as a user does, and lets the
// program answer it.
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(focusWidget(), key, modifiers);
    QCoreApplication::processEvents();
}

}  // namespace quobix::test
