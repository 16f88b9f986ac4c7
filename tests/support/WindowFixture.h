#pragma once
// What a window's Qt test holds: a fresh test platform with the program's
// start-up settings, and the window opened from the window table as the list
// bar opens it. A kit derives its fixture from WindowFixture and names the
// subsystem's registration; a test class derives from QObject and that.
#include "TestPlatform.h"
#include "WindowWaits.h"

#include "core/Globals.h"
#include "shell/WindowTable.h"

#include <QPointer>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

namespace quobix::test {

using RegisterWindows = void (*)(shell::WindowTable&);

// The window of a list-bar key from the window table (the subsystem's windows
// registered first where the table lacks the key), shown; nullptr when it is
// not a Window or never shows.
template <class Window>
Window* openFromTable(const QString& key, RegisterWindows registerWindows) {
    auto& table = shell::WindowTable::instance();
    if (!table.contains(key)) registerWindows(table);
    auto* w = qobject_cast<Window*>(table.create(key));
    if (!w) return nullptr;
    w->show();
    if (!quobix::test::waitForWindowExposed(w)) return nullptr;
    return w;
}

template <class Window>
struct WindowFixture {
    std::unique_ptr<TestPlatform> platform;
    QPointer<Window> window;

    WindowFixture() { ResetProgramState("."); }

    // A test may change a setting before it opens the window: the settings
    // are put back when the window closes, not here.
    bool openWindow(const QString& key, RegisterWindows registerWindows) {
        platform = std::make_unique<TestPlatform>();
        window = openFromTable<Window>(key, registerWindows);
        return window;
    }
    // Closes the window; false when a scripted message box was not shown.
    // The next test starts from the start-up settings again.
    bool closeWindow() {
        delete window.data();
        const bool allShown = platform->messages.allExpectedShown();
        platform.reset();
        ResetProgramState(".");
        return allShown;
    }
    std::vector<std::string>& sounds() { return platform->sounds.played; }
};

}  // namespace quobix::test
