#pragma once
// Access keys (Alt and the underlined letter) claimed twice in one window: Qt
// then only moves the focus between the claimants, so a menu title sharing
// its letter with a button opens nothing and presses nothing. The menu title
// keeps the letter and the button gives it up (its caption is unchanged, and
// its function key still presses it). A command standing in the bar itself,
// with no menu behind it, is no title: it gives its letter to the button.
// Options sharing a letter keep it: the key moves the focus between them, as
// Qt does for buttons.
#include <QString>

class QMenuBar;
class QWidget;

namespace quobix {

void yieldAccessKeysToMenus(QWidget* root, const QMenuBar* bar);

// Alt and a letter, in every window of the program, is an access key or
// nothing: a letter no control and no menu title shows is never typed into
// the focused box. A menu title the window hides claims no letter (Qt would
// move the focus to the bar and open nothing). Installed once for the whole
// program; calling it again does nothing.
void installAccessKeyRules();

// The text as shown, without its access-key marker ("&&" stays a written "&").
QString withoutAccessKey(const QString& text);

}  // namespace quobix
