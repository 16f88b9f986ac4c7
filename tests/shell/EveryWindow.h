#pragma once
// Window tests that open windows by their list-bar keys: the start of the
// test class, a window opened and shown (the analyser set to a listing:
// SparamListing.h).
#include "QtTestSupport.h"
#include "app/RegisterAllWindows.h"
#include "core/Globals.h"
#include "shell/CalculatorWindow.h"
#include "shell/WindowTable.h"
#include "SparamListing.h"

#include <QPointer>

#include <memory>

namespace quobix::test {

inline void useEveryWindow() {
    useQtTestFailures();
    shell::WindowTable::instance().clear();
    app::registerAllWindows();
}

// The window of the list-bar key, built, sized, shown and active, as a W
// (any window: QWidget); null where it fails.
template <class W = shell::CalculatorWindow>
QPointer<W> showWindowOf(const QString& key, QSize size = QSize(768, 537)) {
    QPointer<W> window = qobject_cast<W*>(shell::WindowTable::instance().create(key));
    if (!window) return nullptr;
    window->resize(size);
    window->show();
    if (!quobix::test::waitForWindowExposed(window)) return nullptr;
    window->activateWindow();
    if (!quobix::test::waitForWindowActive(window)) return nullptr;
    return window;
}

// What a test of windows holds: a fresh test platform that lets any message
// box through, the program's start-up settings, and the window it opened,
// closed again after each test.
struct WindowTestState {
    std::unique_ptr<TestPlatform> platform;
    QPointer<QWidget> window;

    void start() {
        platform = std::make_unique<TestPlatform>();
        platform->messages.allowAny();
        ResetProgramState(".");
    }
    void end() {
        delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform.reset();
        ResetProgramState(".");
    }
};

}  // namespace quobix::test
