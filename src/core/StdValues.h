#pragma once
// Standard component values: a value rounded to the nearest member of an
// IEC 60063 preferred-number series in its own decade, chosen by a tolerance
// code (0 = 0.1 % -> E192, 1 -> E96, 5 -> E24, 10 -> E12, 20 -> E6).
//
//   FormatValue(StdEngValue(4523, "Ohm", 5, false), "0.0") + StdEngUnits(4523, "Ohm", 5, false)
//   // "4.7" "kOhm"
#include <optional>
#include <span>
#include <string>

namespace quobix {

// The members of the series of a tolerance code in ascending order, 1 to below
// 10, followed by the closing entry 10; empty for any other code.
std::span<const double> StdSeries(double tolerance);

// value rounded to the series of `tolerance`; a mantissa exactly between two
// members goes to the upper one. Negative values round their magnitude and keep
// the sign; 0 gives 0; an unknown code gives nullopt (no message).
std::optional<double> StdValue(double value, double tolerance);

// EngValue / EngUnits of StdValue(value, tolerance) (an unknown code counts as 0).
double StdEngValue(double value, const std::string& unit, double tolerance, bool dBm);
std::string StdEngUnits(double value, const std::string& unit, double tolerance, bool dBm);

}  // namespace quobix
