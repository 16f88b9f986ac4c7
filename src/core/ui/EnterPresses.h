#pragma once
// Enter on a focused button presses it, as Space does, in every window of the
// program. Qt presses a button on Enter only in a dialog; elsewhere Enter on
// "Calculate" or "Main Menu [F8]" did nothing while the button showed the
// focus. A window whose own key handling takes Enter first (a calculator
// whose Enter key is Enter wherever the focus is, a dialog whose Enter takes
// its value) keeps it: the rule sees only the Enter no one else used before
// it reached the button. An input box keeps its own Enter.
namespace quobix {

// Installs the rule for the whole program; calling it again does nothing.
// Installed before the windows' own key previews, it sees a key after them.
void installEnterPresses();

}  // namespace quobix
