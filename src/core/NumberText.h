#pragma once
// Numbers as text, one module for the whole program.
//
// - Format(value, pattern): the format patterns the windows use. Digit
//   placeholders "0" (always shown) and "#" (shown when significant), one
//   point, "," between integer placeholders for digit groups, "%" (times 100),
//   an exponent part "E+", "E-", "E+00" ..., literal text (blanks, quoted text,
//   "\x"), sections "positive;negative;zero", and the named formats "Fixed",
//   "Standard", "Percent", "Scientific" and "General Number". Examples:
//   "0.00", "  0.000", "0.", "###0.0", "#0.###" (1 -> "1."), "0.0%",
//   "0.00E+00". Halves round away from zero, decided on the value's
//   15-significant-digit decimal form (0.125 -> "0.13", 2.675 -> "2.68"),
//   never on printf's binary rounding. The locale's decimal separator
//   (DecimalSeparator) stands in for the pattern's point. A minus sign goes
//   right before the digits (after a pattern's leading blanks) and is dropped
//   when the shown number is zero. A non-finite value gives the empty text.
// - Str(value): the message conversion: leading blank for non-negative values,
//   "." whatever the locale, no leading zero below 1 (" .001", "-.5"), 15
//   significant digits, trailing zeros dropped, exponent form when the decimal
//   exponent is below -4 or at least 15 (" 1E-05", " 1.5E-20", " 1E+300",
//   " 1E+15"; " .0001" and " 999999999999999" stay plain).
// - CStr(value): the general conversion for showing a number: as Str but
//   without the leading blank, with the leading zero ("0.5") and with the
//   locale's decimal separator.
// - Val(text): the leading number of a text, "." as separator; blanks, tabs
//   and line feeds are skipped anywhere; "&H"/"&O" prefixes; 0 when there is
//   no number or it does not fit a double.
// - ParseNumber(text): the one grammar for typed numbers, used both to check a
//   box and to convert it: optional blanks, optional sign, digits with the
//   locale's decimal separator (digits on at least one side), optional
//   exponent (e/E, optional sign, digits), optional blanks; no group
//   separators; finite values only (an underflow reads as zero). nullopt when
//   the text is not such a number.
// - RoundBankers(value, decimals): halves to even on the decimal value.
// - FitNumber(value, pattern, maxChars): Format(value, pattern) while that
//   text has at most maxChars characters; beyond that the same number in
//   scientific form with the pattern's decimals, at least two ("2.76E+275",
//   "1.20E+300%" for "0.0%", "1.28E+300" for "0"), fewer where even that is
//   too wide, but never fewer than two: a result beyond the ordinary always
//   keeps three significant digits ("-2.76E+275" however narrow the field),
//   and the fields that can receive such values are wide enough for them, so
//   a result is never cut off in its label or cell. A value that fits its
//   field in the pattern shows in the pattern. The one place that rule
//   lives: labels go through it with their width in characters
//   (core/ui/FittedText.h), grid cells through their column's width.
#include <cstddef>
#include <functional>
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
std::string FitNumber(double value, const std::string& pattern, std::size_t maxChars);
// The same rule for a field measured otherwise (in pixels): fits says whether a text fits.
std::string FitNumber(double value, const std::string& pattern, const std::function<bool(const std::string&)>& fits);

}  // namespace quobix
