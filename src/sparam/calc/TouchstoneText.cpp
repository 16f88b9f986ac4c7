#include "sparam/calc/TouchstoneText.h"

#include "core/RuntimeError.h"

#include <charconv>
#include <climits>
#include <system_error>

namespace quobix::sparam {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

// Length of the longest prefix of s that is a number (0: none).
std::size_t numberPrefix(std::string_view s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < n && isDigit(s[i])) ++i, ++digits;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < n && isDigit(s[j])) {
            while (j < n && isDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// A number whose value lies beyond double precision: too large is an
// overflow, too small is 0. Decided on the decimal exponent of its first
// significant digit.
double beyondRange(const char* b, const char* e) {
    if (b < e && (*b == '-' || *b == '+')) ++b;
    long long position = 0;  // decimal exponent of the first significant digit + 1
    bool significant = false;
    while (b < e && isDigit(*b)) {
        if (*b != '0' || significant) {
            significant = true;
            ++position;
        }
        ++b;
    }
    if (b < e && *b == '.') {
        ++b;
        while (b < e && isDigit(*b)) {
            if (!significant && *b != '0') significant = true;
            if (!significant) --position;
            ++b;
        }
    }
    if (!significant) return 0.0;
    long long exponent = 0;
    if (b < e && (*b == 'e' || *b == 'E')) {
        ++b;
        const bool negative = b < e && *b == '-';
        if (b < e && (*b == '-' || *b == '+')) ++b;
        while (b < e && isDigit(*b)) {
            if (exponent < 1000000000LL) exponent = exponent * 10 + (*b - '0');
            ++b;
        }
        if (negative) exponent = -exponent;
    }
    if (position + exponent > 0) rterr::raise(rterr::Overflow);
    return 0.0;
}

}  // namespace

LineCursor::LineCursor(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") text_.remove_prefix(3);
}

bool LineCursor::Next(std::string_view& line) {
    if (done_) return false;
    if (number_ == INT_MAX) rterr::raise(rterr::Overflow);
    const std::size_t n = text_.size();
    const char* s = text_.data();
    std::size_t i = pos_;
    while (i < n && s[i] != '\n' && s[i] != '\r') ++i;
    line = text_.substr(pos_, i - pos_);
    ++number_;
    if (i >= n) {
        done_ = true;
        return true;
    }
    if (s[i] == '\r' && i + 1 < n && s[i + 1] == '\n') ++i;
    pos_ = i + 1;
    return true;
}

int SplitFields(std::string_view line, std::string_view* fields, int max) {
    int count = 0;
    const char* s = line.data();
    const std::size_t n = line.size();
    std::size_t i = 0;
    while (i < n && count < max) {
        const char c = s[i];
        if (isSeparator(c)) {
            ++i;
            continue;
        }
        if (c == '!') break;
        if (c == '\'') {
            fields[count++] = std::string_view(s + i, 1);
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < n && !isSeparator(s[i]) && s[i] != '!' && s[i] != '\'') ++i;
        fields[count++] = std::string_view(s + start, i - start);
    }
    return count;
}

LineKind ClassifyLine(const std::string_view* fields, int count) {
    if (count == 0 || fields[0] == "'") return LineKind::Skip;
    if (fields[0].front() == '#') return LineKind::Option;
    if (fields[0].front() == '[') return LineKind::Keyword;
    return LineKind::Data;
}

double LeadingNumber(std::string_view field) {
    const char* b = field.data();
    const char* e = b + field.size();
    if (b < e && *b == '+') {
        ++b;
        if (b == e || !(isDigit(*b) || *b == '.')) return 0.0;
    } else {
        const char* q = (b < e && *b == '-') ? b + 1 : b;
        if (q == e || !(isDigit(*q) || *q == '.')) return 0.0;
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(b, e, value, std::chars_format::general);
    (void)end;
    if (ec == std::errc()) return value;
    if (ec == std::errc::result_out_of_range) return beyondRange(b, e);
    return 0.0;
}

std::optional<double> WholeNumber(std::string_view field) {
    if (field.empty() || numberPrefix(field) != field.size()) return std::nullopt;
    return LeadingNumber(field);
}

}  // namespace quobix::sparam
