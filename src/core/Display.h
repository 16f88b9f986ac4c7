#pragma once
// Results as text: fixed decimals, decimal and engineering mantissa/exponent,
// SI-prefixed unit labels and spelled-out unit names.
//
//   label = FormatValue(EngValue(v, "Ohm", false), "  0.00") + EngUnits(v, "Ohm", false);
//   // 4700 -> "  4.70" "kOhm"
//
// FormatValue, EngValue, EngUnits, UnitFullName and BaseUnitName report their
// own faults in an OK box titled with the program's title ("Error SV0-6
// Overflow") and return what they have so far; SplitMantissa and EngNotation
// report under the math-error convention (codes M03, M04) and give {0, 0} then.
// Every such report goes through ReportOrEndAction (core/FirstFailureEnds.h):
// inside a calculation that ends on its first failure, the call shows no box
// and returns nothing, but throws the fault and so ends the action.
#include <optional>
#include <string>

namespace quobix {

// Mantissa x 10^Exponent.
struct MantExp {
    double Mantissa = 0.0;
    int Exponent = 0;
};

// value through a Format pattern ("0.00", "  0.000", "0." ...), locale separator.
std::string FormatValue(double value, const std::string& pattern);

// 1 <= |Mantissa| < 10 (15 significant digits); zero gives {0, 0}.
MantExp SplitMantissa(double x);
// 1 <= |Mantissa| < 1000, Exponent a multiple of 3; zero gives {0, 0}.
MantExp EngNotation(double x);

// Engineering mantissa of value; capacitances from 1 mF to below 1 F in uF.
double EngValue(double value, const std::string& unit, bool dBm);
// Prefixed unit label that goes with EngValue ("kOhm", "uF", "dBm" for W with dBm).
std::string EngUnits(double value, const std::string& unit, bool dBm);

// "kOhm" with base "Ohm" -> "kilohm"; "uF" with "F" -> "microfarad".
std::string UnitFullName(const std::string& unit, const std::string& baseUnit);
// "Hz" -> "hertz"; "nodim" and "" -> ""; unknown -> box and "".
std::string BaseUnitName(const std::string& symbol);

// The SI prefix table: the letter of a power of ten, and the word of a letter.
std::optional<std::string> PrefixLetter(int exponent);
std::optional<std::string> PrefixWord(const std::string& letter);

}  // namespace quobix
