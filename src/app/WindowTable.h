#pragma once
// Fills the shell's window table with every subsystem's windows. Each
// subsystem with windows adds its one registration call in WindowTable.cpp.
namespace quobix::app {

void registerAllWindows();

}  // namespace quobix::app
