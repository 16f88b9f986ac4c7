#pragma once
// How a designed part (resistor, capacitor, choke) is shown, and which value
// the rest of a calculation goes on with. One rule for every bias window:
//
// - Standard display: the nearest member of the tolerance's E-series
//   (IEC 60063) as an engineering mantissa ("2.2") and prefixed unit
//   ("kOhm"); the calculation then uses that standard value in base units.
// - Exact display, in one of two styles:
//   - whole units: the value through a Format pattern and the unit's plural
//     name ("30770." "Ohms"; the bipolar and FET resistors);
//   - engineering: the mantissa through a pattern and the prefixed unit
//     ("  23.17" "pF"; the RFIC parts).
// - Sign: a bipolar resistor of zero or below is never rounded to a standard
//   value (no series holds it, and its rounded form would hide that the design
//   failed), it is shown exactly; a negative FET resistor is no resistor and
//   leaves its row empty; an RFIC part is shown whatever its sign.
//
// The engineering and standard-value procedures report their own faults in a
// message box (core/Display.h), so every call here is one the user may see:
// a window calls these in the order its labels are written.
#include <string>

namespace quobix::bias {

enum class PartSign {
    NonPositiveExact,  // zero or below: exact display even with standard values
    NegativeHidden,    // below zero: empty texts
    Any,               // no rule of its own
};

struct PartStyle {
    const char* unit;          // base unit: "Ohm", "F", "H"
    const char* exactPattern;  // Format pattern of the exact value
    bool engineering;          // exact value with an SI prefix, else in whole units
    PartSign sign;
};

inline constexpr PartStyle kBjtResistor{"Ohm", "0.", false, PartSign::NonPositiveExact};
inline constexpr PartStyle kFetResistor{"Ohm", "0.0", false, PartSign::NegativeHidden};
constexpr PartStyle RficPart(const char* unit, const char* pattern) { return {unit, pattern, true, PartSign::Any}; }

struct ShownPart {
    std::string value;  // the value label's text
    std::string units;  // the unit label's text
    // When set, value is Format(number, pattern): a window fits that number to
    // its label (a huge resistor in whole ohms is hundreds of digits long).
    const char* pattern = nullptr;
    double number = 0;
};

// The two texts of a part as its window shows them.
ShownPart PartText(double value, bool showStandardValues, int toleranceOption, const PartStyle& style);

struct ShownResistor : ShownPart {
    float ohms = 0;  // the value the calculation goes on with
};

// A bipolar resistor: its texts, and the standard value read back from them
// (single precision) when standard values are shown.
ShownResistor ShowResistor(float ohms, bool showStandardValues, int toleranceOption);

// The standard value of value as the display shows it, read back in base units.
double StandardReadBack(double value, const char* unit, int toleranceOption);

}  // namespace quobix::bias
