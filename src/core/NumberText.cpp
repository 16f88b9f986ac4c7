/*
 * Converts between doubles and text for display, messages and typed input, making every rounding
 * decision on a string of decimal digits rather than on the binary value. fromDouble turns a
 * finite value into a Decimal of at most 15 significant digits. roundAt, integerDigits and
 * fractionDigits work on that form, and generalDigits (for Str and CStr) or formatSection (for
 * Format) builds the text from it. Format splits a pattern into sections, parses each one into a
 * Pattern, and picks a section by the value's sign and by whether it rounds to zero. ParseNumber
 * goes the other way: it builds a Decimal from the typed digits and passes a normalised string to
 * std::from_chars, and Val rewrites its leading number into that grammar; the only global read is
 * DecimalSeparator.
 */
#include "core/NumberText.h"

#include "core/Globals.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

namespace quobix {
namespace {

// A non-negative decimal number 0.digits x 10^point: `point` digits stand
// before the decimal point. digits carries no leading or trailing zeros; the
// empty string is zero. All rounding works on this form, so halves are decided
// on the decimal value rather than on the binary one.
struct Decimal {
    // With point, 1.25 is "125" and 1 (0.125 x 10^1), and 0.001 is "1" and -2, so point may be
    // zero or negative below 1.
    std::string digits;
    int point = 0;
    bool zero() const { return digits.empty(); }
};

// Strips leading zeros, lowering point by their count so the value is unchanged, and then trailing
// zeros; all zeros become the canonical zero (empty, point 0). For example, "00125" with point 3
// becomes "125" with point 1, both 1.25.
void normalise(Decimal& d) {
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, first);
    d.point -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// |v| to 15 significant digits, the precision of every number shown or written (Str, CStr, Format).
Decimal fromDouble(double v) {
    Decimal d;
    if (v == 0 || !std::isfinite(v)) return d;
    char buf[40];
    // %.14e prints one digit, the point and 14 more, so buf already holds 15 significant digits;
    // 2.675 prints as 2.67500000000000e+00.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    const std::string_view s(buf);
    const auto e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') d.digits.push_back(c);
    // The printed exponent belongs to the first digit, and adding 1 moves to the 0.digits form, so
    // 2.675 gets point 1 and, after normalise, digits "2675".
    d.point = std::atoi(buf + e + 1) + 1;
    normalise(d);
    return d;
}

// Rounds to `decimals` places after the point (negative: before it).
void roundAt(Decimal& d, int decimals, bool halfEven) {
    // For 2675 with point 1 and 2 decimals, k = 3, so digits[3] = '5' decides and the result is
    // "268" (2.68).
    const long k = static_cast<long>(d.point) + decimals;  // digits kept
    const long len = static_cast<long>(d.digits.size());
    if (d.zero() || k >= len) return;
    // k < 0 puts the first digit at least two places below the last kept place, so the value is
    // under half a unit and becomes zero. With k == 0 the first digit itself decides, so 0.6 to 0
    // places becomes 1.
    if (k < 0) {
        d = Decimal{};
        return;
    }
    const char first = d.digits[k];
    bool up = first >= '5';
    // Only a '5' that is the last stored digit is an exact half of the 15-digit form. The kept
    // digit's parity then decides, and with k == 0 it counts as '0', so 2.5 gives 2, 3.5 gives 4
    // and 0.5 to 0 places gives 0.
    if (halfEven && first == '5' && k + 1 == len) {  // an exact half
        const char kept = k > 0 ? d.digits[k - 1] : '0';
        up = (kept - '0') % 2 == 1;
    }
    d.digits.resize(k);
    // Trailing 9s become 0s. If every kept digit was 9, a leading 1 is added and point grows, so
    // 9.96 to one decimal becomes "1" with point 2, that is 10.
    if (up) {
        long i = k - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        }
    }
    normalise(d);
}

// Positions outside the stored digits read as '0'. This supplies the zeros between the point and a
// small value's first digit, and the zeros after its last digit.
char digitAt(const Decimal& d, long index) {
    return index >= 0 && index < static_cast<long>(d.digits.size()) ? d.digits[index] : '0';
}

// The digits before the point (empty below 1).
std::string integerDigits(const Decimal& d) {
    std::string s;
    for (long i = 0; i < d.point; ++i) s.push_back(digitAt(d, i));
    return s;
}

// The first n digits after the point.
std::string fractionDigits(const Decimal& d, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(digitAt(d, static_cast<long>(d.point) + i));
    return s;
}

// The value is rebuilt by letting std::from_chars parse "0.<digits>e<point>", so the decimal
// string picks the nearest double. A zero comes back as +0 even when negative is set.
double toDouble(const Decimal& d, bool negative) {
    if (d.zero()) return 0.0;
    const std::string s = "0." + d.digits + "e" + std::to_string(d.point);
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return negative ? -v : v;
}

// The general conversion without sign: 15 significant digits, trailing zeros
// dropped, exponent form when the exponent is below -4 or at least 15.
std::string generalDigits(const Decimal& d, const std::string& separator, bool leadingZero) {
    if (d.zero()) return "0";
    // Point 1 means 1 <= |v| < 10, so 1E+15 has point 16 (exponent 15, exponent form) and 0.0001
    // has point -3 (exponent -4, still plain).
    const int exponent = d.point - 1;
    if (exponent < -4 || exponent >= 15) {
        std::string s(1, d.digits[0]);
        if (d.digits.size() > 1) s += separator + d.digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return s + exp;
    }
    std::string s = integerDigits(d);
    if (s.empty() && leadingZero) s = "0";
    // 0.001 ("1", point -2) has 3 digits after the point, and fractionDigits fills the first two
    // with '0' to give "001".
    const long fraction = static_cast<long>(d.digits.size()) - d.point;
    if (fraction > 0) s += separator + fractionDigits(d, static_cast<int>(fraction));
    return s;
}

// Digit groups use whichever of '.' and ',' is not the decimal separator.
std::string groupSeparator() { return DecimalSeparator == "," ? "." : ","; }

// One section of a custom pattern, taken apart.
struct Pattern {
    std::string before;               // literal text before the number
    std::string after;                // literal text after it (exponent included below)
    int intZeros = 0;                 // "0" placeholders before the point
    bool grouping = false;
    bool point = false;
    int fracZeros = 0;                // "0" placeholders after the point (required)
    int fracTotal = 0;                // all placeholders after the point
    bool percent = false;
    bool exponent = false;
    char expLetter = 'E';
    bool expPlus = false;             // "E+": sign always; "E-": minus only
    int expZeros = 0;
    std::string afterExponent;        // literal text after the exponent digits
};

// Placeholders before the point count into intZeros and placeholders after it into fracTotal.
// fracZeros records the position of the last '0', so "0.0#0" requires three places. For example,
// "#,##0.00" gives grouping, intZeros 1, fracTotal 2 and fracZeros 2.
Pattern parsePattern(const std::string& p) {
    Pattern r;
    bool started = false;  // a placeholder or the point has been met
    // Literal text goes to before until the first placeholder, point or exponent; after that it
    // goes to afterExponent once an exponent has started, and to after otherwise, which
    // formatSection appends last.
    auto addLiteral = [&](const std::string& text) {
        if (!started) r.before += text;
        else if (r.exponent) r.afterExponent += text;
        else r.after += text;
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '"') {
            const auto end = p.find('"', i + 1);
            addLiteral(p.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1));
            if (end == std::string::npos) break;
            i = end;
        } else if (c == '\\' && i + 1 < p.size()) {
            addLiteral(std::string(1, p[++i]));
        } else if ((c == '0' || c == '#') && r.exponent) {
            if (c == '0') ++r.expZeros;
        } else if (c == '0' || c == '#') {
            started = true;
            if (r.point) {
                ++r.fracTotal;
                if (c == '0') r.fracZeros = r.fracTotal;
            } else if (c == '0') {
                ++r.intZeros;
            }
        } else if (c == '.' && !r.point && !r.exponent) {
            started = true;
            r.point = true;
        } else if (c == ',' && started && !r.point && !r.exponent) {
            r.grouping = true;
        } else if ((c == 'E' || c == 'e') && i + 1 < p.size() && (p[i + 1] == '+' || p[i + 1] == '-') &&
                   !r.exponent) {
            // The letter counts as an exponent only when a sign follows it, so a bare E or e stays
            // literal.
            started = true;
            r.exponent = true;
            r.expLetter = c;
            r.expPlus = p[++i] == '+';
        } else {
            if (c == '%') r.percent = true;
            addLiteral(std::string(1, c));
        }
    }
    return r;
}

std::string groupDigits(const std::string& digits) {
    std::string out;
    const std::string sep = groupSeparator();
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each position whose remaining digit count is a multiple of
        // three, so "1234567" becomes "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
        out.push_back(digits[i]);
    }
    return out;
}

// Formats |value| through one section; `showMinus` puts "-" before the digits
// unless the shown number is zero.
std::string formatSection(double value, const Pattern& p, bool showMinus) {
    Decimal d = fromDouble(p.percent ? value * 100.0 : value);
    int exponent = 0;
    // Scientific form puts the point after the first digit and rounds that mantissa. If rounding
    // up reaches 10 the exponent rises, so 9.996 with "0.00E+00" gives "1.00E+01".
    if (p.exponent && !d.zero()) {
        exponent = d.point - 1;
        d.point = 1;
        roundAt(d, p.fracTotal, false);
        if (d.point > 1) {  // 9.99.. rounded up to 10
            d.point = 1;
            ++exponent;
        }
    } else {
        roundAt(d, p.fracTotal, false);
    }
    // Below 1, integerDigits is empty, so only '0' placeholders produce integer digits; intZeros
    // pads on the left before grouping.
    std::string intText = integerDigits(d);
    if (static_cast<int>(intText.size()) < p.intZeros)
        intText.insert(0, p.intZeros - intText.size(), '0');
    if (p.grouping) intText = groupDigits(intText);
    // fracTotal places are taken, then trailing zeros are dropped down to fracZeros, so 1 with
    // "#0.###" keeps no fraction digits.
    std::string frac = fractionDigits(d, p.fracTotal);
    while (static_cast<int>(frac.size()) > p.fracZeros && frac.back() == '0') frac.pop_back();

    std::string out = p.before;
    // The test uses the rounded value, so -0.001 with "0.00" shows "0.00" with no minus.
    if (showMinus && !d.zero()) out += "-";
    out += intText;
    if (p.point) out += DecimalSeparator + frac;
    if (p.exponent) {
        out += p.expLetter;
        if (exponent < 0) out += "-";
        else if (p.expPlus) out += "+";
        // An exponent of zero has no digits of its own; expZeros supplies them ("00" for "E+00").
        std::string expDigits = exponent == 0 ? std::string() : std::to_string(std::abs(exponent));
        if (static_cast<int>(expDigits.size()) < p.expZeros)
            expDigits.insert(0, p.expZeros - expDigits.size(), '0');
        out += expDigits + p.afterExponent;
    }
    return out + p.after;
}

// Splits on ';' outside quotes. A backslash is copied together with the next character, so "\;"
// stays in its section and parsePattern reads it as literal.
std::vector<std::string> splitSections(const std::string& pattern) {
    std::vector<std::string> sections(1);
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '"') quoted = !quoted;
        if (c == ';' && !quoted) {
            sections.emplace_back();
            continue;
        }
        sections.back().push_back(c);
        if (c == '\\' && i + 1 < pattern.size()) sections.back().push_back(pattern[++i]);
    }
    return sections;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string Format(double value, const std::string& pattern) {
    if (!std::isfinite(value)) return {};
    // Named formats match case-insensitively; an empty pattern means the general conversion.
    const std::string named = lower(pattern);
    if (named.empty() || named == "general number") return CStr(value);
    if (named == "fixed") return Format(value, "0.00");
    if (named == "standard") return Format(value, "#,##0.00");
    if (named == "percent") return Format(value, "0.00%");
    if (named == "scientific") return Format(value, "0.00E+00");

    const auto sections = splitSections(pattern);
    // A non-empty negative section gets the magnitude with no minus, so any sign in it must be
    // literal text.
    if (value < 0 && sections.size() > 1 && !sections[1].empty())
        return formatSection(-value, parsePattern(sections[1]), false);
    if (sections.size() > 2 && !sections[2].empty()) {
        // The zero section applies when the value shows as zero in the first.
        const Pattern first = parsePattern(sections[0]);
        // Rounds the way the first section would show the value, except for exponent patterns. So
        // 0.004 with "0.00;;nil" takes the zero section and gives "nil".
        Decimal d = fromDouble(first.percent ? value * 100.0 : value);
        if (!first.exponent) roundAt(d, first.fracTotal, false);
        if (d.zero()) return formatSection(0.0, parsePattern(sections[2]), false);
    }
    return formatSection(std::fabs(value), parsePattern(sections[0]), value < 0);
}

std::string Str(double value) {
    if (!std::isfinite(value)) return {};
    // The sign slot holds '-' for negatives and a blank otherwise, including -0.0, which fails
    // value < 0.
    return (value < 0 ? "-" : " ") + generalDigits(fromDouble(value), ".", false);
}

std::string CStr(double value) {
    if (!std::isfinite(value)) return {};
    const Decimal d = fromDouble(value);
    return (value < 0 && !d.zero() ? "-" : "") + generalDigits(d, DecimalSeparator, true);
}

double Val(const std::string& text) {
    std::string s;  // the text without blanks, tabs and line feeds
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s.push_back(c);
    // "&H" reads hexadecimal and "&O" reads octal, so "&HFF" gives 255. from_chars stops at the
    // first non-digit, and with no digit right after the prefix the result is 0.
    if (s.size() > 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        long long n = 0;
        const auto r = std::from_chars(s.data() + 2, s.data() + s.size(), n, base);
        return r.ec == std::errc() ? static_cast<double>(n) : 0.0;
    }
    // With blanks already removed, "1 000" reads as 1000. Without a digit on either side of the
    // point, the result is 0.
    std::size_t i = 0;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number.push_back(s[i++]);
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) number.push_back(s[i++]), digits = true;
    if (i < s.size() && s[i] == '.') {
        number.push_back(s[i++]);
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) number.push_back(s[i++]), digits = true;
    }
    if (!digits) return 0.0;
    // An exponent letter (e, E, d or D) counts only when digits follow it, so "2D3" reads 2000 and
    // "5e" or "5e+" read 5.
    if (i + 1 < s.size() && std::string_view("eEdD").find(s[i]) != std::string_view::npos) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (s[j] == '+' || s[j] == '-') exp.push_back(s[j++]);
        bool expDigits = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) exp.push_back(s[j++]), expDigits = true;
        if (expDigits) number += exp;
    }
    // Val always reads "."; the typed-number grammar reads the locale's separator.
    if (const auto point = number.find('.'); point != std::string::npos) number.replace(point, 1, DecimalSeparator);
    return ParseNumber(number).value_or(0.0);
}

std::optional<double> ParseNumber(const std::string& text) {
    std::size_t i = 0;
    // Only blanks and tabs are trimmed; any other whitespace makes the text invalid.
    std::size_t end = text.size();
    while (i < end && isBlank(text[i])) ++i;
    while (end > i && isBlank(text[end - 1])) --end;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    auto isDigit = [&](std::size_t k) { return k < end && std::isdigit(static_cast<unsigned char>(text[k])); };

    std::string mantissa;  // digits only
    int pointAt = -1;      // digits before the separator
    while (isDigit(i)) mantissa.push_back(text[i++]);
    const std::string& sep = DecimalSeparator.empty() ? std::string(".") : DecimalSeparator;
    // The separator must lie inside the trimmed range. Digits on one side are enough, so "5." and
    // ".5" read, while "." alone fails at the mantissa check.
    if (text.compare(i, sep.size(), sep) == 0 && i + sep.size() <= end) {
        pointAt = static_cast<int>(mantissa.size());
        i += sep.size();
        while (isDigit(i)) mantissa.push_back(text[i++]);
    }
    if (mantissa.empty()) return std::nullopt;
    if (pointAt < 0) pointAt = static_cast<int>(mantissa.size());
    long exponent = 0;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
        if (!isDigit(i)) return std::nullopt;
        while (isDigit(i)) {
            // Digits stop accumulating once the exponent reaches 100000, so long cannot overflow;
            // the magnitude bounds below handle anything that large.
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (expNegative) exponent = -exponent;
    }
    if (i != end) return std::nullopt;

    Decimal d{mantissa, pointAt};
    normalise(d);
    if (d.zero()) return negative ? -0.0 : 0.0;
    // For example, "12.5e3" gives digits "125", point 2 and magnitude 5, and from_chars reads
    // "0.125e5", which is 12500.
    const long magnitude = d.point + exponent;  // decimal exponent of the first digit, plus 1
    // No double lies 400 decimal places away in either direction, so these bounds decide the case
    // before from_chars: a huge value is rejected, and a tiny one reads as zero with the text's
    // sign.
    if (magnitude > 400) return std::nullopt;
    if (magnitude < -400) return negative ? -0.0 : 0.0;
    const std::string s = "0." + d.digits + "e" + std::to_string(magnitude);
    double v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // When from_chars reports out of range, a positive magnitude is an overflow (nullopt) and
    // anything else is an underflow, read as zero with the text's sign.
    if (r.ec == std::errc::result_out_of_range) {
        if (magnitude > 0) return std::nullopt;
        v = 0.0;
    } else if (!std::isfinite(v)) {
        return std::nullopt;
    }
    return negative ? -v : v;
}

bool IsNumberText(const std::string& text) { return ParseNumber(text).has_value(); }

double RoundBankers(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    Decimal d = fromDouble(value);
    roundAt(d, decimals, true);
    return toDouble(d, value < 0);
}

std::string FitNumber(double value, const std::string& pattern, std::size_t maxChars) {
    return FitNumber(value, pattern, [maxChars](const std::string& text) { return text.size() <= maxChars; });
}

std::string FitNumber(double value, const std::string& pattern, const std::function<bool(const std::string&)>& fits) {
    std::string text = Format(value, pattern);
    if (fits(text)) return text;
    // A '%' anywhere in the pattern makes the scientific fallback multiply by 100 and append "%",
    // because the scientific pattern has none.
    const bool percent = pattern.find('%') != std::string::npos;
    std::size_t decimals = 0;
    // Counts the '0's directly after the pattern's first '.', so "0.000" gives 3 and "0" or "#.##"
    // give 0.
    if (const auto point = pattern.find('.'); point != std::string::npos)
        while (point + 1 + decimals < pattern.size() && pattern[point + 1 + decimals] == '0') ++decimals;
    // The pattern's decimals (at least two), fewer only where even the
    // scientific form would not fit, but never fewer than two: three
    // significant digits. A result cut to one digit tells the user nothing,
    // so a field that can receive such a value is made wide enough.
    const std::size_t fewest = 2;
    std::string sci;
    // d counts down from max(decimals, 2) to 2 inclusive, so "0.0000" tries four, three and then
    // two decimals. If none fits, the two-decimal text from the last pass is returned anyway.
    for (std::size_t d = std::max(decimals, fewest) + 1; d-- > fewest;) {
        const std::string scientific = (d ? "0." + std::string(d, '0') : std::string("0")) + "E+00";
        sci = Format(percent ? value * 100 : value, scientific) + (percent ? "%" : "");
        if (fits(sci)) break;
    }
    return sci;
}

}  // namespace quobix
