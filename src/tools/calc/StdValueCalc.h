#pragma once
// The nearest standard (preferred-number) component value of a raw value, as
// an engineer orders the part: the member of the IEC 60063 series that the
// tolerance selects (E192 for 0.1 %, E96 for 1 %, E24 for 5 %, E12 for 10 %,
// E6 for 20 %), in engineering notation with its prefixed unit, and the error
// of the standard value against the raw one.
//
// The absolute error is taken against the value rebuilt from the shown
// mantissa and prefixed unit, so it is exactly what the user reads:
//   E = raw − mantissa · 10^prefix,   P = E / raw   (sign kept).
// Example: 0.00612 ohm at 5 % gives 6.2 milliohm, E = −8.00E-05, P = −1.31 %.
#include "core/Verdict.h"

#include <array>
#include <string>

namespace quobix::tools {

// The tolerance choices, in the order of the window's option buttons.
struct StdTolerance {
    const char* caption;
    int code;  // the code of StdValue: 0 (0.1 %), 1, 5, 10, 20
};
inline constexpr std::array<StdTolerance, 5> kStdTolerances{{
    {"0.1%", 0}, {"&1%", 1}, {"&5 %", 5}, {"1&0 %", 10}, {"&20 %", 20}}};

inline constexpr const char* kStdValueError = "Unexpected error. Check input data.  ";

struct StdValueResult {
    double standard = 0;      // the standard value, in the base unit
    double mantissa = 0;      // its engineering mantissa (shown in the general form)
    std::string unit;         // the prefixed unit ("mOhm", "uF")
    std::string unitText;     // "milliohm   (mOhm)"
    double absError = 0;      // raw − standard, in the base unit
    double percentError = 0;  // absError / raw (a fraction; shown as a percentage)
    bool failed = false;      // a step failed; the results after it are not valid
    Verdicts verdicts;
};

// raw in the component's base unit ("Ohm", "F" or "H"), checked by the caller
// to lie within 1E-24 to 1E+24.
StdValueResult CalcStandardValue(double raw, int toleranceCode, const std::string& componentUnit);

}  // namespace quobix::tools
