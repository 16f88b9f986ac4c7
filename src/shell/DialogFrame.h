#pragma once
// What every dialog of the program shares with desktop dialogs: a close
// button only in its title bar (no minimise or maximise), Enter presses the
// focused button or else the default one, Esc closes the dialog as its close
// button does.
class QPushButton;
class QWidget;

namespace quobix::shell {

// Call in the dialog's constructor, before it is first shown; extraFlags keeps
// flags of the dialog's own (a fixed size).
void makeDialogFrame(QWidget* dialog, QPushButton* defaultButton, int extraFlags = 0);

// A window of its own that is no dialog (the help window, a note) closes on
// Esc as the dialogs do.
void closeOnEscape(QWidget* window);

}  // namespace quobix::shell
