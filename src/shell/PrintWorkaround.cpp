#include "shell/PrintWorkaround.h"

#include "core/platform/MessageBox.h"

namespace quobix::shell {

void ShowPrintWorkaround() {
    platform::MsgBox(
        "Sorry, a 'real' print option is not available at this time.  For a work-around, use "
        "Alternate-Print Screen to copy the Quobix window to the Windows clipboard.  Then, Paste the contents "
        "of the clipboard into Windows Paint, where the screen dump can be printed.  A little funky, but "
        "better than copying by hand. Printing is on the list for a future upgrade - thanks for your patience.",
        platform::MsgButtons::OK, platform::MsgIcon::None, kPrintWorkaroundTitle);
}

}  // namespace quobix::shell
