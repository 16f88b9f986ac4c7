#pragma once
// Fills the shell's window table (shell/WindowTable.h) with every subsystem's
// windows. Each subsystem with windows adds its one registration call in
// RegisterAllWindows.cpp.
namespace quobix::app {

void registerAllWindows();

}  // namespace quobix::app
