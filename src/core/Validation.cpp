#include "core/Validation.h"

#include "core/NumberText.h"

#include <cmath>

namespace quobix {
namespace {

// Limits are written by the plain conversion for messages: a blank before a
// non-negative number, "." as the separator; the message texts end in a blank.
std::string withLimit(const std::string& text, double limit) { return text + Str(limit); }

}  // namespace

bool IsBlankText(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

std::optional<std::string> InputFailure(const std::string& text, bool isOptional) {
    if (IsBlankText(text)) {
        if (!isOptional) return kNotOptional;
        return std::nullopt;
    }
    return NumericFailure(text);
}

std::optional<std::string> NumericFailure(const std::string& text) {
    if (IsNumberText(text)) return std::nullopt;
    return kNotNumeric;
}

std::optional<std::string> RangeFailure(double v, double min, double max, bool zeroOK) {
    if (!std::isfinite(v)) return kNotNumeric;
    if (v == 0.0 && !zeroOK) return "Input cannot be zero";
    if (v < min && min == 0.0 && zeroOK) return withLimit("Input value too low. Must be > or = ", min);
    if (v < min) return withLimit("Input value too low. Must be > ", min);
    if (v > max) return withLimit("Input value too high.  Must be < ", max);
    return std::nullopt;
}

std::optional<std::string> RangeFailure(const std::string& text, double min, double max, bool zeroOK) {
    const auto v = ParseNumber(text);
    if (!v) return kNotNumeric;
    return RangeFailure(*v, min, max, zeroOK);
}

std::optional<std::string> RatioFailure(double numerator, double denominator, double min, double max,
                                        bool unityOK, const std::optional<std::string>& name1,
                                        const std::optional<std::string>& name2) {
    if (!std::isfinite(numerator) || !std::isfinite(denominator)) return kNotNumeric;
    const std::string label = name1 && name2 ? *name1 + " / " + *name2 : std::string();
    const std::string subject = label.empty() ? "Ratio of highlighted fields" : "Ratio " + label;
    // A zero denominator or a quotient beyond the double range gives an
    // infinite ratio, out of range on the side of its sign; 0 / 0 counts as
    // too high.
    const double r = numerator / denominator;
    if (r < min) return withLimit(subject + " must be > ", min);
    if (std::isnan(r) || r > max) return withLimit(subject + " must be < ", max);
    if (r == 1.0 && !unityOK) return subject + " cannot be unity";
    return std::nullopt;
}

std::optional<std::string> RatioFailure(const std::string& numerator, const std::string& denominator,
                                        double min, double max, bool unityOK,
                                        const std::optional<std::string>& name1,
                                        const std::optional<std::string>& name2) {
    const auto n = ParseNumber(numerator);
    const auto d = ParseNumber(denominator);
    if (!n || !d) return kNotNumeric;
    return RatioFailure(*n, *d, min, max, unityOK, name1, name2);
}

}  // namespace quobix
