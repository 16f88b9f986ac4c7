#pragma once
// The shared notice of the print commands: nothing is printed; the box
// explains how to copy the window instead.
namespace quobix::shell {

inline constexpr const char* kPrintWorkaroundTitle = "Funky Little Print Work-around";

// Shows the notice in a box with an OK button and no icon.
void ShowPrintWorkaround();

}  // namespace quobix::shell
