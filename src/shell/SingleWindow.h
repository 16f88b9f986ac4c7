#pragma once
// The cascade's small option windows exist at most once: showing one that is
// already there only brings it forward.
#include <QPointer>

namespace quobix::shell {

// Shows the window, made by the caller where there was none, and brings it forward.
template <class Window>
Window* ShowSingleWindow(const QPointer<Window>& window) {
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace quobix::shell
