#pragma once
// Unit conversion between the units a user types or reads (mil, GHz, dBm, pF)
// and the base unit of each family (m, Hz, W, F, rad ...). Codes are compared
// exactly and case-sensitively: "mS" is the millisiemens, "ms" the millisecond.
//
//   double f = ConvertUnits(2.5, "GHz", true);    // 2.5E9 Hz
//   double g = ConvertUnits(f, "MHz", false);     // 2500
#include <span>
#include <string>
#include <string_view>

namespace quobix {

// The two directions of the toBase argument.
inline constexpr int kToBase = -1;
inline constexpr int kFromBase = 0;

// toBase -1: value in `unit` -> base unit; 0: base unit -> `unit`; any other
// flag gives 0. Never returns a non-finite value: an arithmetic fault shows
// "Error SV9-<n>  <description>" and gives 0; a failing logarithm or power of
// the level codes (dBm, dBW, dBmV, B, dB) is reported by Log10/Pow10 and
// counts as 0. An unknown code shows "System Error 101 (Unit misspelled or out
// of range)" once and gives 0. Each of these reports goes through
// ReportOrEndAction (core/FirstFailureEnds.h): inside a calculation that ends
// on its first failure, the call shows no box and gives no 0, but throws the
// fault and so ends the action.
double ConvertUnits(double value, const std::string& unit, int toBase);
// The same with a Boolean flag: true to base, false from base.
double ConvertUnits(double value, const std::string& unit, bool toBase);

// The 189 unit codes in table order ("nodim" and the empty text first).
std::span<const std::string_view> UnitCodes();

}  // namespace quobix
