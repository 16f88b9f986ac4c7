#pragma once
// Numbers as text, one module for the whole program.
//
// - Format(value, pattern): the format patterns the windows use ("0.00",
//   "  0.000", "0.", "0.0E+00", ...): halves away from zero decided on the
//   decimal value (never printf's rounding), the locale's decimal separator
//   (DecimalSeparator) in place of the pattern's point.
// - Str(value): leading blank for non-negative values, no leading zero below 1
//   (" .001"), exponent form "1E-06", "1E+300"; 15 significant digits.
// - CStr(value): as Str without the leading blank (15 significant digits).
// - Val(text): the leading number of a text, "." as separator, 0 when none.
// - ParseNumber(text): the one grammar for typed numbers, used both to check a
//   box and to convert it: optional blanks, optional sign, digits with the
//   locale's decimal separator, optional exponent, optional blanks; no group
//   separators; finite values only. nullopt when the text is not such a number.
// - RoundBankers(value, decimals): halves to even, where a calculation names it.
#include <optional>
#include <string>

namespace quobix {

std::string Format(double value, const std::string& pattern);
std::string Str(double value);
std::string CStr(double value);
double Val(const std::string& text);
std::optional<double> ParseNumber(const std::string& text);
bool IsNumberText(const std::string& text);
double RoundBankers(double value, int decimals);

}  // namespace quobix
