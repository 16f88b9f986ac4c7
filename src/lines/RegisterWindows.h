#pragma once
// Adds the line windows to the shell's window table under their list-bar keys.
namespace quobix::shell {
class WindowTable;
}

namespace quobix::lines {

void registerWindows(quobix::shell::WindowTable& table);

}  // namespace quobix::lines
