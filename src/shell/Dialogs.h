#pragma once
// The shell's dialogs as the rest of the program reaches them. Each is used
// through one instance, created on first use and released when it closes.
#include <QString>

namespace quobix::shell {

class frmAbout;
class frmPreferences;

// The about box with the caption "About Quobix" and the title "Quobix for
// Windows", shown modeless.
void ShowAboutBox();

// The preferences dialog shown modeless, loading it first where needed.
void ShowPreferences();

// The loaded instances, or nullptr.
frmAbout* aboutBox();
frmPreferences* preferencesDialog();

// The dialog's limit text txtTjMaxTrip as calculators quote it; loads the
// dialog hidden when it is not loaded yet, and it stays loaded.
QString TjMaxTripText();

}  // namespace quobix::shell
