#pragma once
// Waits for a window to be shown on the screen or to take the keyboard. A
// machine busy with other builds and tests (two cores, a window manager slow
// to answer) can take many seconds to expose or activate a window, so the
// limit is generous; each wait still ends as soon as its condition holds.
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace quobix::test {

// The longest a test waits for a window to appear, to take the keyboard or to
// be placed by the window manager, in milliseconds.
inline constexpr int kWindowWaitMs = 60000;

[[nodiscard]] inline bool waitForWindowExposed(QWidget* window) {
    return QTest::qWaitForWindowExposed(window, kWindowWaitMs);
}
[[nodiscard]] inline bool waitForWindowExposed(QWindow* window) {
    return QTest::qWaitForWindowExposed(window, kWindowWaitMs);
}
[[nodiscard]] inline bool waitForWindowActive(QWidget* window) {
    return QTest::qWaitForWindowActive(window, kWindowWaitMs);
}
[[nodiscard]] inline bool waitForWindowActive(QWindow* window) {
    return QTest::qWaitForWindowActive(window, kWindowWaitMs);
}

}  // namespace quobix::test
