#include "tools/ComplexMathLayout.h"

#include <iterator>
#include <string>

namespace quobix::tools::complexmath {

namespace {

// Register rows: register 6 at the top, x at the bottom.
constexpr int kRowTop = 780;
constexpr int kRowStep = 330;

// The keypad, row by row (six keys a row).
const KeyButton kKeys[] = {
    {"cmdAdd", "+", ComplexKey::Add},           {"cmdSub", "-", ComplexKey::Sub},
    {"cmdMult", "x", ComplexKey::Mult},         {"cmdDiv", "\u00F7", ComplexKey::Div},
    {"cmdYtoX", "y ^ x", ComplexKey::YtoX},     {"cmdSquare", "x ^ 2", ComplexKey::Square},
    {"cmdInverse", "1 / x", ComplexKey::Inverse}, {"cmdSqrt", "SQR", ComplexKey::Sqrt},
    {"cmdLn", "LN [e]", ComplexKey::Ln},        {"cmdLog", "LOG [10]", ComplexKey::Log},
    {"cmdInverseLn", "e ^ x", ComplexKey::InverseLn}, {"cmdConjg", "Conjugate", ComplexKey::Conjg},
    {"cmdSin", "SIN", ComplexKey::Sin},         {"cmdCos", "COS", ComplexKey::Cos},
    {"cmdTan", "TAN", ComplexKey::Tan},         {"cmdCot", "COT", ComplexKey::Cot},
    {"cmdMag", "| x |", ComplexKey::Mag},       {"cmdAtanh", "ATANH", ComplexKey::Atanh},
    {"cmdAsin", "ASIN", ComplexKey::Asin},      {"cmdAcos", "ACOS", ComplexKey::Acos},
    {"cmdAtan", "ATAN", ComplexKey::Atan},      {"cmdAcot", "ACOT", ComplexKey::Acot},
    {"cmdRectToPolarDeg", "R to P (deg)", ComplexKey::RectToPolarDeg},
    {"cmdPolarToRectDeg", "P (deg) to R", ComplexKey::PolarToRectDeg},
    {"cmdSinh", "SINH", ComplexKey::Sinh},      {"cmdCosh", "COSH", ComplexKey::Cosh},
    {"cmdTanh", "TANH", ComplexKey::Tanh},      {"cmdCoth", "COTH", ComplexKey::Coth},
    {"cmdPi", "\u03C0", ComplexKey::Pi},        {"cmdConstE", "e", ComplexKey::ConstE},
};

// Placed among the fixed rows, below the memories and in the frames.
const ModelKey kReferenceKeys[] = {
    {"cmdRclZo", ComplexKey::RclZo},           {"cmdRclYo", ComplexKey::RclYo},
    {"cmdZtoGamma", ComplexKey::ZtoGamma},     {"cmdGammaToZ", ComplexKey::GammaToZ},
    {"cmdNormalizeZ", ComplexKey::NormalizeZ}, {"cmdUnNormalizeZn", ComplexKey::UnNormalizeZn},
    {"cmdNormalizeY", ComplexKey::NormalizeY}, {"cmdUnNormalizeYn", ComplexKey::UnNormalizeYn},
};

const ReadOutKey kReadOutKeys[] = {
    {"cmdEquivSeriesZ", ReadOutButton::SeriesZ},
    {"cmdEquivParallelZ", ReadOutButton::ParallelZ},
    {"cmdEquivParallelY", ReadOutButton::ParallelY},
    {"cmdEquivSeriesY", ReadOutButton::SeriesY},
};

constexpr int kKeyLeft = 5000;
constexpr int kKeyTop = 600;
constexpr int kKeyWidth = 970;
constexpr int kKeyHeight = 360;
constexpr int kKeyStepX = 1000;
constexpr int kKeyStepY = 400;

// The title and the column heads.
std::vector<Placement> headRows() {
    return {
        {"lblTitle", Ctl::Label, 120, 60, 6000, 360, "Complex Math Calculator for RF Circuits", "", {}, Bold},
        {"lblMode", Ctl::Label, 120, 480, 1200, 270, "Rectangular:"},
        {"lblReal", Ctl::Label, 720, 480, 1800, 270, "Real", "", {}, AlignCenter},
        {"lblImag", Ctl::Label, 2980, 480, 1800, 270, "Imag", "", {}, AlignCenter},
    };
}

// One row of boxes per register, register 6 at the top.
void addRegisterRows(std::vector<Placement>& t) {
    for (int i = kRegisterCount - 1; i >= 0; --i) {
        const int top = kRowTop + (kRegisterCount - 1 - i) * kRowStep;
        const std::string n = std::to_string(i);
        t.push_back({"lblRegister(" + n + ")", Ctl::Label, 120, top + 15, 360, 270, std::to_string(i + 1) + ":"});
        if (i <= 1)
            t.push_back({"lblMarker(" + n + ")", Ctl::Label, 480, top + 15, 220, 270, i == 0 ? "x" : "y", "", {}, Bold});
        t.push_back({"txtRegisterRe(" + n + ")", Ctl::Edit, 720, top, 1800, 300, "", "", {}, AlignRight});
        t.push_back({"lblPlusJ(" + n + ")", Ctl::Label, 2540, top + 15, 420, 270, "+ J", "", {}, AlignCenter});
        t.push_back({"txtRegisterIm(" + n + ")", Ctl::Edit, 2980, top, 1800, 300, "", "", {}, AlignRight});
    }
}

// Stack keys, settings, frames and the circuit panel.
std::vector<Placement> fixedRows() {
    return {
        // Stack keys.
        {"cmdEnter", Ctl::Button, 720, 3180, 1320, 400, "Enter"},
        {"cmdDrop", Ctl::Button, 2100, 3180, 1300, 400, "&Drop "},
        {"cmdSwap", Ctl::Button, 3460, 3180, 1320, 400, "Swap x<>y"},
        {"cmdClear1", Ctl::Button, 720, 3640, 1320, 400, "Clear x"},
        {"cmdClearAll", Ctl::Button, 2100, 3640, 1300, 400, "Clear All"},
        {"cmdUndo", Ctl::Button, 3460, 3640, 1320, 400, "&Undo"},
        // Settings.
        {"", Ctl::Caption, 0, 4200, 680, 300, "Zo ="},
        {"txtZo", Ctl::Edit, 720, 4185, 1000, 300, "", "Reference impedance, ohms"},
        {"", Ctl::Label, 1760, 4200, 300, 300, "\u03A9"},
        {"", Ctl::Caption, 2100, 4200, 560, 300, "Yo ="},
        {"txtYo", Ctl::Edit, 2720, 4185, 1100, 300},
        {"", Ctl::Label, 3860, 4200, 300, 300, "S"},
        {"", Ctl::Caption, 0, 4600, 680, 300, "Freq ="},
        {"txtFreq", Ctl::Edit, 720, 4585, 1000, 300, "", "Frequency of the equivalent circuits"},
        {"cbofpFreqUnits", Ctl::Combo, 1760, 4585, 900, 300},
        {"", Ctl::Caption, 2760, 4600, 400, 300, "Fix"},
        {"txtDecimalPlaces", Ctl::Edit, 3200, 4585, 420, 300, "", "Decimals shown", {}, AlignRight},
        // Memory and reference keys.
        {"cmdRclZo", Ctl::Button, kKeyLeft, kKeyTop + 7 * kKeyStepY, 1470, kKeyHeight, "RCL Zo to x"},
        {"cmdRclYo", Ctl::Button, kKeyLeft + 1500, kKeyTop + 7 * kKeyStepY, 1470, kKeyHeight, "RCL Yo to x"},
        {"cmdZtoGamma", Ctl::Button, kKeyLeft + 3000, kKeyTop + 7 * kKeyStepY, 1470, kKeyHeight, "Z  --> \u0393"},
        {"cmdGammaToZ", Ctl::Button, kKeyLeft + 4500, kKeyTop + 7 * kKeyStepY, 1470, kKeyHeight, "\u0393  --> Z"},
        // Normalisation and read-out frames.
        {"fraZ", Ctl::Group, kKeyLeft, 3840, 2900, 1640, " For x as Z "},
        {"cmdNormalizeZ", Ctl::Button, 100, 270, 2700, 320, "Normalize Z", "[Register x] / Zo", {}, 0, "fraZ"},
        {"cmdUnNormalizeZn", Ctl::Button, 100, 610, 2700, 320, "Unnormalize Zn", "[Register x] * Zo", {}, 0, "fraZ"},
        {"cmdEquivSeriesZ", Ctl::Button, 100, 950, 2700, 320, "Equivalent Series Circuit",
         "Series equivalent circuit from Z in [Register x]", {}, 0, "fraZ"},
        {"cmdEquivParallelZ", Ctl::Button, 100, 1290, 2700, 320, "Equivalent Parallel Circuit",
         "Parallel equivalent circuit from Z in [Register x]", {}, 0, "fraZ"},
        {"fraY", Ctl::Group, kKeyLeft + 3000, 3840, 2900, 1640, " For x as Y "},
        {"cmdNormalizeY", Ctl::Button, 100, 270, 2700, 320, "Normalize Y", "[Register x] / Yo", {}, 0, "fraY"},
        {"cmdUnNormalizeYn", Ctl::Button, 100, 610, 2700, 320, "Unnormalize Yn", "[Register x] * Yo", {}, 0, "fraY"},
        {"cmdEquivParallelY", Ctl::Button, 100, 950, 2700, 320, "Equivalent Parallel Circuit",
         "Parallel equivalent circuit from Y in [Register x]", {}, 0, "fraY"},
        {"cmdEquivSeriesY", Ctl::Button, 100, 1290, 2700, 320, "Equivalent Series Circuit",
         "Series equivalent circuit from Y in [Register x]", {}, 0, "fraY"},
        // Circuit panel.
        {"cmdEquivCkd", Ctl::Button, kKeyLeft, 5600, 2900, 380, "Select Equivalent Circuit",
         "Click to cycle through circuit choices"},
        {"cmdZfromSeries", Ctl::Button, kKeyLeft + 3000, 5600, 2900, 380, "Enter Z from Circuit Values",
         "[Register x] = impedance of circuit"},
        {"cmdYfromParallel", Ctl::Button, kKeyLeft + 3000, 6020, 2900, 380, "Enter Y from Circuit Values",
         "[Register x] = admittance  of circuit"},
        {"lblResistor", Ctl::Label, 2100, 5220, 2900, 300, "R =", "", {}, Hidden},
        {"txtResistor", Ctl::Edit, 2600, 5205, 1300, 300, "", "", {}, Hidden},
        {"lblRunits", Ctl::Label, 3960, 5220, 800, 300, "Ohm", "", {}, Hidden},
        {"lblReactive", Ctl::Label, 2100, 5640, 500, 300, "L =", "", {}, Hidden},
        {"txtReactive", Ctl::Edit, 2600, 5625, 1300, 300, "", "", {}, Hidden},
        {"lblXunits", Ctl::Label, 3960, 5640, 800, 300, "nH", "", {}, Hidden},
        {"lblConductive", Ctl::Label, 2100, 6060, 500, 300, "G =", "", {}, Hidden},
        {"txtConductance", Ctl::Edit, 2600, 6045, 1300, 300, "", "", {}, Hidden},
        {"lblGunits", Ctl::Label, 3960, 6060, 800, 300, "S", "", {}, Hidden},
        {"lblSusceptive", Ctl::Label, 2100, 6420, 500, 300, "B =", "", {}, Hidden},
        {"txtSusceptance", Ctl::Edit, 2600, 6405, 1300, 300, "", "", {}, Hidden},
        {"lblBunits", Ctl::Label, 3960, 6420, 800, 300, "S", "", {}, Hidden},
    };
}

// The row of the angle keys: its four short keys give up width to the two
// conversion keys, whose captions need it to be set in the keypad's own type.
constexpr int kConversionRow = 3;
constexpr int kConversionLeft[6] = {0, 830, 1660, 2490, 3320, 4660};
constexpr int kConversionWidth[6] = {800, 800, 800, 800, 1310, 1310};

// The keypad and the memory keys on the grid of key places.
void addKeypadRows(std::vector<Placement>& t) {
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        const int col = static_cast<int>(i % 6);
        const int row = static_cast<int>(i / 6);
        const bool conversion = row == kConversionRow;
        const int left = kKeyLeft + (conversion ? kConversionLeft[col] : col * kKeyStepX);
        t.push_back({kKeys[i].name, Ctl::Button, left, kKeyTop + row * kKeyStepY,
                     conversion ? kConversionWidth[col] : kKeyWidth, kKeyHeight, kKeys[i].caption});
    }
    for (int m = 0; m < kMemoryCount; ++m) {
        const std::string l(1, kMemoryLetters[m]);
        t.push_back({"cmdSto" + l, Ctl::Button, kKeyLeft + m * kKeyStepX, kKeyTop + 5 * kKeyStepY, kKeyWidth,
                     kKeyHeight, "STO " + l});
        t.push_back({"cmdRcl" + l, Ctl::Button, kKeyLeft + m * kKeyStepX, kKeyTop + 6 * kKeyStepY, kKeyWidth,
                     kKeyHeight, "RCL " + l});
    }
}

}  // namespace

std::span<const KeyButton> keypadKeys() { return kKeys; }
std::span<const ModelKey> referenceKeys() { return kReferenceKeys; }
std::span<const ReadOutKey> readOutKeys() { return kReadOutKeys; }

std::vector<Placement> complexMathControls() {
    std::vector<Placement> t = headRows();
    addRegisterRows(t);
    const std::vector<Placement> rest = fixedRows();
    t.insert(t.end(), rest.begin(), rest.end());
    addKeypadRows(t);
    return t;
}

}  // namespace quobix::tools::complexmath
