/*
 * Turns numbers into display text: fixed patterns, a decimal mantissa and exponent, an engineering
 * mantissa with an SI prefix, and spelled-out unit names. SplitMantissa reads the mantissa and
 * exponent back out of the scientific text Format gives, and EngNotation lowers that exponent to a
 * multiple of three. EngValue and EngUnits each run EngNotation on the same value, so the number
 * and its label agree.
 */
#include "core/Display.h"

#include "core/FirstFailureEnds.h"
#include "core/Globals.h"
#include "core/MathError.h"
#include "core/StepRunner.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/platform/MessageBox.h"

#include <array>
#include <cmath>

namespace quobix {
namespace {

struct Prefix {
    int exponent;
    const char* letter;
    const char* word;
};

// Exponent 0 has no row, because PrefixLetter answers it before searching; micro is written as the
// letter u.
constexpr std::array<Prefix, 20> kPrefixes{{
    {-24, "y", "yocto"}, {-21, "z", "zepto"}, {-18, "a", "atto"}, {-15, "f", "femto"},
    {-12, "p", "pico"},  {-9, "n", "nano"},   {-6, "u", "micro"}, {-3, "m", "milli"},
    {-2, "c", "centi"},  {-1, "d", "deci"},   {1, "D", "deka"},   {2, "h", "hecto"},
    {3, "k", "kilo"},    {6, "M", "mega"},    {9, "G", "giga"},   {12, "T", "tera"},
    {15, "P", "peta"},   {18, "E", "exa"},    {21, "Z", "zetta"}, {24, "Y", "yotta"},
}};

struct BaseName {
    const char* symbol;
    const char* name;
};

// Both "nodim" and "" map to an empty name, so a dimensionless quantity is spelled as nothing.
constexpr std::array<BaseName, 17> kBaseNames{{
    {"nodim", ""}, {"", ""}, {"rad/s", "radian per second"}, {"Hz", "hertz"}, {"Ohm", "ohm"},
    {"S", "siemens"}, {"A", "ampere"}, {"V", "volt"}, {"H", "henry"}, {"F", "farad"},
    {"m", "meter"}, {"degK", "degree kelvin"}, {"rad", "radian"}, {"s", "second"},
    {"W", "watt"}, {"J", "joule"}, {"kg", "kilogram"},
}};

// The scientific form of x: one digit, the point, up to 14 more significant
// digits, "E", sign, exponent digits (none for 0).
const char* const kScientificPattern = "#.#########################################E+";

// When ParseNumber cannot read the mantissa text, Val's reading of it is used instead.
double mantissaValue(const std::string& text) {
    if (auto v = ParseNumber(text)) return *v;
    return Val(text);
}

}  // namespace

// An empty string means no prefix is needed; nullopt means the power has no prefix, for example 4
// or 27.
std::optional<std::string> PrefixLetter(int exponent) {
    if (exponent == 0) return std::string();
    for (const auto& p : kPrefixes)
        if (p.exponent == exponent) return std::string(p.letter);
    return std::nullopt;
}

std::optional<std::string> PrefixWord(const std::string& letter) {
    for (const auto& p : kPrefixes)
        if (letter == p.letter) return std::string(p.word);
    return std::nullopt;
}

std::string FormatValue(double value, const std::string& pattern) {
    try {
        return Format(rt::checked(value), pattern);
    } catch (const RuntimeError& e) {
        ReportCaughtFault("SV0", e);
        return {};
    }
}

MantExp SplitMantissa(double x) {
    StepRunner math(StepPolicy::ReportMathError);
    MantExp r;
    // Zero is answered before the step, since its scientific text carries no exponent digits.
    if (x == 0) return r;
    math("M03", [&] {
        const std::string text = Format(rt::checked(x), kScientificPattern);
        const auto e = text.find_first_of("Ee");
        const std::string mantissa = text.substr(0, e);
        const std::string exponentText = text.substr(e + 1);
        // With no digits after the sign, the exponent counts as 0.
        const int exponent = (exponentText == "+" || exponentText == "-") ? 0 : std::stoi(exponentText);
        const std::string& sep = DecimalSeparator;
        // Mantissas printed at the edge of a decade are snapped, using the locale separator that
        // Format writes. For example, 9.99999999999999… with exponent 2 becomes {1.0, 3}, and
        // 1.00000000000000… becomes exactly 1.0.
        if (mantissa.rfind("1" + sep + "00000000000000", 0) == 0) {
            r = {1.0, exponent};
        } else if (mantissa.rfind("-1" + sep + "00000000000000", 0) == 0) {
            r = {-1.0, exponent};
        } else if (mantissa.rfind("9" + sep + "99999999999999", 0) == 0) {
            r = {1.0, exponent + 1};
        } else if (mantissa.rfind("-9" + sep + "99999999999999", 0) == 0) {
            r = {-1.0, exponent + 1};
        } else {
            r = {mantissaValue(mantissa), exponent};
        }
    });
    return r;
}

MantExp EngNotation(double x) {
    StepRunner math(StepPolicy::ReportMathError);
    MantExp r;
    const MantExp split = SplitMantissa(x);
    math("M04", [&] {
        const int e = split.Exponent;
        // floor keeps the offset e - Exponent in 0..2 for negative exponents too: e = -4 gives
        // Exponent -6 and a scale of 100, and e = 5 gives Exponent 3 and a scale of 100.
        r.Exponent = 3 * static_cast<int>(std::floor(e / 3.0));
        static constexpr double kScale[] = {1.0, 10.0, 100.0};
        r.Mantissa = rt::checked(split.Mantissa * kScale[e - r.Exponent]);
    });
    return r;
}

double EngValue(double value, const std::string& unit, bool /*dBm*/) {
    const MantExp eng = EngNotation(value);
    try {
        // Millifarads are shown as microfarads, to match the "uF" from EngUnits: 0.0047 F gives
        // {4.7, -3} and so 4700.
        if (unit == "F" && eng.Exponent == -3) return rt::Mul(eng.Mantissa, 1000.0);
        return eng.Mantissa;
    } catch (const RuntimeError& e) {
        ReportCaughtFault("SV2", e);
        return 0.0;
    }
}

std::string EngUnits(double value, const std::string& unit, bool dBm) {
    const MantExp eng = EngNotation(value);
    std::string prefix;
    // An exponent beyond the table (above 24 or below -24) is reported as an overflow; where that
    // call returns, the label goes on without a prefix.
    if (auto letter = PrefixLetter(eng.Exponent)) {
        prefix = *letter;
    } else {
        const platform::MessageRequest box{"Error 201: Internal math over/underflow on Units", platform::MsgButtons::OK,
                                           platform::MsgIcon::Exclamation, "Math error", std::nullopt};
        ReportOrEndAction(RuntimeError(rterr::Overflow, rterr::describe(rterr::Overflow)), {"", box});
    }
    // This check comes after the prefix lookup, so an exponent outside the table is still reported
    // for dBm.
    if (dBm && unit == "W") return "dBm";
    if (prefix == "m" && unit == "F") return "uF";
    return prefix + unit;
}

std::string BaseUnitName(const std::string& symbol) {
    for (const auto& b : kBaseNames)
        if (symbol == b.symbol) return b.name;
    platform::MsgBox("Error 201b: No match for SI Units", platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                     "Conversion error");
    return {};
}

std::string UnitFullName(const std::string& unit, const std::string& baseUnit) {
    if (unit == baseUnit) return BaseUnitName(baseUnit);
    std::string word;
    // Only the first character is read as the prefix; an unknown one gives a box and the base name
    // alone.
    if (auto w = PrefixWord(unit.substr(0, 1))) {
        word = *w;
    } else {
        platform::MsgBox("Error 201a: No match for Units", platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                         "Conversion error");
    }
    std::string name = word + BaseUnitName(baseUnit);
    // Joins the vowels: kilo with Ohm gives "kilohm", mega (which ends in a) is spelled "megohm",
    // and mega with A gives "megampere".
    if (!word.empty() && word.back() == 'o' && baseUnit == "Ohm") name = word + "hm";
    if (word == "mega" && baseUnit == "Ohm") name = "megohm";
    if (!word.empty() && word.back() == 'a' && baseUnit == "A") name = word + "mpere";
    return name;
}

}  // namespace quobix
