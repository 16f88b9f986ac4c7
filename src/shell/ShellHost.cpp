#include "shell/ShellHost.h"

#include <QCoreApplication>

#include <cstdlib>

namespace quobix::shell {

namespace {
ShellHost* g_host = nullptr;
std::function<void()>& exitHandler() {
    static std::function<void()> h;
    return h;
}
}  // namespace

ShellHost* ShellHost::current() { return g_host; }
void ShellHost::setCurrent(ShellHost* host) { g_host = host; }

void ExitProgram() {
    if (exitHandler()) {
        exitHandler()();
        return;
    }
    // Leave at once, skipping every closing step; nothing is saved anyway.
    std::_Exit(0);
}

void setExitHandler(std::function<void()> handler) { exitHandler() = std::move(handler); }

}  // namespace quobix::shell
