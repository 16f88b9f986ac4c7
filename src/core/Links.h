#pragma once
// The web-link banner's look and the hand-over of web addresses, mail links
// and shipped documents to the desktop.
#include <string>

namespace quobix {

// A colour as one number, red + 256 green + 65536 blue, as the banner state
// keeps it.
constexpr float ColourNumber(int red, int green, int blue) {
    return static_cast<float>(red + 256 * green + 65536 * blue);
}

inline constexpr const char* kWebLinkCaption =
    "Click for Web: APPLICATION NOTES - MODELS - DESIGN TIPS - DATA SHEETS - S-PARAMETERS ... ";

// Sets WebTimerInterval (1000 ms), WebLinkCaption and a colour pair picked at
// random: white text on a coloured band in half of all runs, coloured text on
// white or on yellow in a quarter each.
void InitWebLink();

// Hands target (a web address, "mailto:" link or shipped document) to the
// desktop. Keeps the opener's result in ShellResult; on failure shows a
// "Browser Unavailable" box and returns false.
bool OpenDocument(const std::string& target);

}  // namespace quobix
