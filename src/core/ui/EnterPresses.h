#pragma once
// Enter (the main or the keypad key, no Ctrl, Shift or Alt held) on a focused
// push or tool button presses it, as Space does, in every window of the
// program, and the key goes no further: the window never sees it. A button
// that presses itself on Enter (a dialog's default button) is left to do so.
// Key previews that take Enter before it reaches the button (the complex
// calculator's Enter key) keep it.
namespace quobix {

// Installs the rule for the whole program; calling it again does nothing.
// Installed before the windows' own key previews, it sees a key after them.
void installEnterPresses();

}  // namespace quobix
