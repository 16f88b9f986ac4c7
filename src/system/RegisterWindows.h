#pragma once
// Adds the windows of the system calculators to the shell's window table.
namespace quobix::shell {
class WindowTable;
}

namespace quobix::system {

void registerWindows(quobix::shell::WindowTable& table);

}  // namespace quobix::system
