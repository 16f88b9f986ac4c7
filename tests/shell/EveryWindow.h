#pragma once
// Start of a test class that opens windows by their list-bar keys: Qt Test
// failures, and the window table filled anew with every window of the program.
#include "QtTestSupport.h"
#include "app/RegisterAllWindows.h"
#include "shell/WindowTable.h"

namespace quobix::test {

inline void useEveryWindow() {
    useQtTestFailures();
    shell::WindowTable::instance().clear();
    app::registerAllWindows();
}

}  // namespace quobix::test
