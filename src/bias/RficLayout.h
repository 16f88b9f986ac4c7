#pragma once
// Placement of the title, the circuit drawing and the result labels and
// capacitor pictures that sit on it, shared by the two RFIC windows (drawing
// 440 x 240 px at kSchematicLeft/Top). Positions on the drawing are given in
// drawing pixels and turned into twips of the client area.
#include "core/ui/Placement.h"

#include <vector>

namespace quobix::bias::rficlayout {

inline constexpr int kSchematicLeft = 240;  // twips
inline constexpr int kSchematicTop = 540;
inline constexpr int kSchematicWidth = 6600;
inline constexpr int kSchematicHeight = 3600;

constexpr int x(int px) { return kSchematicLeft + 15 * px; }

// A part value and its unit: the value is wide enough for every mantissa its
// pattern writes ("  999.99"), and the unit follows it by as much.
inline constexpr int kPartWidth = 1000;
inline constexpr int kPartWiden = 250;
constexpr int y(int px) { return kSchematicTop + 15 * px; }

// What differs between the two drawings.
struct Drawing {
    const char* title;      // lblTitle
    const char* schematic;  // the circuit picture
    int rfcRow;             // drawing row (px) of the choke's line
    Ctl rfcKind;            // the choke is designed (a result) or typed (a box)
    const char* rfcName;    // "lblRFC" or "txtRFC"
    const char* rfcToolTip;
    const char* rfcUnits;  // design caption of lblRfcUnits
    int cbRow;             // drawing row (px) of the bypass capacitor's line
    const char* note;      // the toggle hint under the drawing
};

// The window's first rows: title, drawing, the part values on it, the note.
inline std::vector<Placement> drawingRows(const Drawing& d) {
    return {
        {"lblTitle", Ctl::Label, 240, 90, 6000, 420, d.title, "", {}, Bold},
        {"imgSchematic", Ctl::Picture, kSchematicLeft, kSchematicTop, kSchematicWidth, kSchematicHeight, d.schematic},
        {"lblCinEqual", Ctl::Caption, x(62), y(108), 720, 300, "Cin ="},
        {"lblCin", Ctl::Result, x(112), y(108), kPartWidth, 300},
        {"lblCinUnits", Ctl::Label, x(164) + kPartWiden, y(108), 390, 300, "[pF]"},
        {"lblCoutEqual", Ctl::Caption, x(288), y(182), 720, 300, "Cout ="},
        {"lblCout", Ctl::Result, x(338), y(182), kPartWidth, 300},
        {"lblCoutUnits", Ctl::Label, x(388) + kPartWiden, y(182), 360, 300, "[pF]"},
        {"lblRfcEqual", Ctl::Caption, x(271), y(d.rfcRow), 660, 300, "RFC = "},
        {d.rfcName, d.rfcKind, x(317), y(d.rfcRow), kPartWidth, 300, "", d.rfcToolTip},
        {"lblRfcUnits", Ctl::Label, x(369) + kPartWiden, y(d.rfcRow), 390, 300, d.rfcUnits},
        {"lblCbEqual", Ctl::Caption, x(87), y(d.cbRow), 645, 300, "Cb ="},
        {"lblCbypass", Ctl::Result, x(132), y(d.cbRow), kPartWidth, 300},
        {"lblCbUnits", Ctl::Label, x(184) + kPartWiden, y(d.cbRow), 390, 300, "[pF]"},
        {"lblNote", Ctl::Label, 240, 4200, 6600, 255, d.note},
    };
}

}  // namespace quobix::bias::rficlayout
