#include "core/Links.h"

#include "core/Globals.h"
#include "core/MathFunctions.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Services.h"

#include <string>

namespace quobix {
namespace {

struct Rgb {
    int r, g, b;
    float number() const { return ColourNumber(r, g, b); }
};

// Row q - 1: text colour on white, text colour on yellow, band colour behind white text.
constexpr Rgb kBannerColours[6][3] = {
    {{0, 128, 255}, {255, 128, 192}, {0, 128, 192}},
    {{255, 128, 192}, {128, 64, 64}, {128, 64, 64}},
    {{128, 64, 64}, {0, 128, 128}, {0, 128, 128}},
    {{128, 128, 255}, {128, 128, 255}, {0, 0, 160}},
    {{255, 0, 128}, {0, 0, 0}, {64, 128, 128}},
    {{0, 128, 0}, {64, 128, 128}, {128, 128, 192}},
};

const Rgb& colourRow(int column) {
    const int q = static_cast<int>(RandomInt(1, 6));
    return kBannerColours[(q >= 1 && q <= 6 ? q : 1) - 1][column];
}

}  // namespace

void InitWebLink() {
    WebTimerInterval = 1000.0f;
    WebLinkCaption = kWebLinkCaption;
    const int p = static_cast<int>(RandomInt(1, 4));
    if (p == 1) {
        WebLinkBackColor = ColourNumber(255, 255, 255);
        WebLinkForeColor = colourRow(0).number();
    } else if (p == 2) {
        WebLinkBackColor = ColourNumber(255, 255, 0);
        WebLinkForeColor = colourRow(1).number();
    } else if (p == 3 || p == 4) {
        WebLinkForeColor = ColourNumber(255, 255, 255);
        WebLinkBackColor = colourRow(2).number();
    }
}

bool OpenDocument(const std::string& target) {
    // The opener's results keep the shell's meaning: above 32 is success, 31 is
    // "nothing associated"; the full value is kept rather than cut to 16 bits.
    ShellResult = platform::documentOpener().open(target);
    if (ShellResult > 32) return true;
    const std::string title = platform::kProgramTitle;
    const std::string text =
        ShellResult == 31
            ? "No application to open " + target +
                  " was found. Install a web browser (or a PDF viewer) or open the address yourself."
            : title + " encountered problem with your browser.(Error" + std::to_string(ShellResult) + ")";
    platform::MsgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Exclamation, "Browser Unavailable");
    return false;
}

}  // namespace quobix
