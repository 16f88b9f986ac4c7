#pragma once
// What the input checks decide, without any widget: each function returns the
// message of the failed check, or nothing when the input passes. The widget
// side (core/ui/InputCheck.h) marks the boxes and shows the message.
//
// A number is what ParseNumber (core/NumberText.h) converts, so the numeric
// check and the conversion the calculators use accept exactly the same texts,
// and no infinity or NaN passes any check.
#include <optional>
#include <string>

namespace quobix {

inline constexpr const char* kInvalidInputTitle = "Oops... Invalid input.";
inline constexpr const char* kNotOptional = "Input not optional";
inline constexpr const char* kNotNumeric = "Input must be numeric value";

// True when text holds no character but blanks (the empty text included).
bool IsBlankText(const std::string& text);

// Present (unless optional) and numeric; a blank optional input passes.
std::optional<std::string> InputFailure(const std::string& text, bool isOptional);
// Numeric: exactly the texts ParseNumber converts to a finite number.
std::optional<std::string> NumericFailure(const std::string& text);
// Zero (unless zeroOK), then the lower and the upper limit; the limits pass.
// A non-finite value is not a number.
std::optional<std::string> RangeFailure(double value, double min, double max, bool zeroOK);
std::optional<std::string> RangeFailure(const std::string& text, double min, double max, bool zeroOK);
// numerator / denominator within the limits and, unless unityOK, not exactly 1.
// The ratio is named "name1 / name2" only when both names are given. A zero
// denominator or a quotient beyond the double range fails as out of range.
std::optional<std::string> RatioFailure(double numerator, double denominator, double min, double max,
                                        bool unityOK, const std::optional<std::string>& name1 = std::nullopt,
                                        const std::optional<std::string>& name2 = std::nullopt);
std::optional<std::string> RatioFailure(const std::string& numerator, const std::string& denominator,
                                        double min, double max, bool unityOK,
                                        const std::optional<std::string>& name1 = std::nullopt,
                                        const std::optional<std::string>& name2 = std::nullopt);

}  // namespace quobix
