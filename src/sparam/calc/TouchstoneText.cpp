#include "sparam/calc/TouchstoneText.h"

#include "core/RuntimeError.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quobix::sparam {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// "E" or the Fortran "D" ("2.5D-01") that older tools write; the program's
// leading-number parse reads both.
bool isExponent(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

// End of the exponent that starts at p (an exponent letter, optional sign,
// digits), or p when there is none.
const char* exponentEnd(const char* p, const char* e) {
    if (p >= e || !isExponent(*p)) return p;
    const char* q = p + 1;
    if (q < e && (*q == '+' || *q == '-')) ++q;
    if (q >= e || !isDigit(*q)) return p;
    while (q < e && isDigit(*q)) ++q;
    return q;
}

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
    return static_cast<std::size_t>(exponentEnd(s.data() + i, s.data() + n) - s.data());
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
    if (b < e && isExponent(*b)) {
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

// Whether a field names a value that is no number or an infinity, as other
// programs write them: "nan", "inf", "infinity" or "nan(...)", in any case,
// with or without a sign.
bool namesNonFinite(std::string_view field) {
    if (!field.empty() && (field[0] == '+' || field[0] == '-')) field.remove_prefix(1);
    if (field.size() < 3) return false;
    std::string word(field);
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (word == "nan" || word == "inf" || word == "infinity") return true;
    return word.size() >= 5 && word.compare(0, 4, "nan(") == 0 && word.back() == ')';
}

// The number of a data field: its leading number, but a field that names no
// number or an infinity is refused, not read as 0: that would pass a broken
// measurement off as a good value.
double dataNumber(std::string_view field) {
    if (namesNonFinite(field))
        throw RuntimeError(rterr::TypeMismatch, "Type mismatch: \"" + std::string(field) + "\" is not a number");
    return LeadingNumber(field);
}

}  // namespace

namespace {

enum CharClass : unsigned char { FieldChar, Separator, LineEnd, Comment, Apostrophe };

struct CharClasses {
    CharClass of[256];
    constexpr CharClasses() : of() {
        for (int i = 0; i < 256; ++i) of[i] = FieldChar;
        of[static_cast<unsigned char>(' ')] = Separator;
        of[static_cast<unsigned char>('\t')] = Separator;
        of[static_cast<unsigned char>(',')] = Separator;
        of[static_cast<unsigned char>('\n')] = LineEnd;
        of[static_cast<unsigned char>('\r')] = LineEnd;
        of[static_cast<unsigned char>('!')] = Comment;
        of[static_cast<unsigned char>('\'')] = Apostrophe;
    }
};
constexpr CharClasses Classes;

inline CharClass classOf(char c) { return Classes.of[static_cast<unsigned char>(c)]; }

}  // namespace

const char* ScanLine(const char* p, const char* end, std::string_view* fields, int max, int& count) {
    count = 0;
    while (p < end) {
        const CharClass k = classOf(*p);
        if (k == FieldChar) {
            const char* start = p;
            do ++p;
            while (p < end && classOf(*p) == FieldChar);
            if (count < max) fields[count] = std::string_view(start, static_cast<std::size_t>(p - start));
            ++count;
        } else if (k == Separator) {
            ++p;
        } else if (k == Apostrophe) {
            if (count < max) fields[count] = std::string_view(p, 1);
            ++count;
            ++p;
        } else if (k == Comment) {
            while (p < end && *p != '\n' && *p != '\r') ++p;
        } else {
            break;  // line end
        }
    }
    if (p < end) {
        if (*p == '\r' && p + 1 < end && p[1] == '\n') ++p;
        ++p;
    }
    return p;
}

namespace {

// Powers of ten that are exact in double precision (10^22 < 2^53 * 2^22).
constexpr double ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The number reading sits in the innermost loop of the reader.
#if defined(__GNUC__)
#define QUOBIX_HOT inline __attribute__((always_inline))
#else
#define QUOBIX_HOT inline
#endif

// Eight ASCII digits at p as a number, or -1 when they are not all digits.
// Reads the eight bytes as one little-endian word and combines digit pairs,
// then pairs of pairs, then the two halves (three multiplications instead of
// a chain of eight; D. Lemire, "Number parsing at a gigabyte per second",
// Software: Practice and Experience 51(8), 2021, section 5.2).
QUOBIX_HOT long long eightDigits(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    if ((((v & 0xF0F0F0F0F0F0F0F0ull) | (((v + 0x0606060606060606ull) & 0xF0F0F0F0F0F0F0F0ull) >> 4)) !=
         0x3333333333333333ull))
        return -1;
    v = ((v & 0x0F0F0F0F0F0F0F0Full) * 2561) >> 8;
    v = ((v & 0x00FF00FF00FF00FFull) * 6553601) >> 16;
    return static_cast<long long>(static_cast<std::uint32_t>(((v & 0x0000FFFF0000FFFFull) * 42949672960001ull) >> 32));
}

// Digits from p on, added to the mantissa; returns the end of the digits.
QUOBIX_HOT const char* digitsInto(const char* p, const char* end, std::uint64_t& mantissa, int& digits) {
    if constexpr (std::endian::native == std::endian::little) {
        // Only where the second and eighth bytes are digits: a shorter run
        // (the "0" before a decimal point, the last digits of a number)
        // goes straight to the byte loop.
        while (end - p >= 8 && digits <= 11 && isDigit(p[1]) && isDigit(p[7])) {
            const long long eight = eightDigits(p);
            if (eight < 0) break;
            mantissa = mantissa * 100000000u + static_cast<std::uint64_t>(eight);
            digits += 8;
            p += 8;
        }
    }
    for (; p < end && isDigit(*p); ++p, ++digits) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    return p;
}

// The number at the start of [p, end) if it is one that an exact product or
// quotient of a 53-bit integer and a power of ten up to 10^22 gives
// (Clinger's fast path: W. D. Clinger, "How to read floating point numbers
// accurately", PLDI 1990, section 3); false for any other number. `stop`
// receives where the number ends.
QUOBIX_HOT bool exactNumber(const char* p, const char* end, double& value, const char*& stop) {
    static constexpr double Sign[2] = {1.0, -1.0};
    int negative = 0;
    if (p < end) {
        negative = *p == '-';
        p += negative | (*p == '+');
    }
    std::uint64_t mantissa = 0;
    int digits = 0, scale = 0;
    p = digitsInto(p, end, mantissa, digits);
    if (p < end && *p == '.') {
        const int before = digits;
        p = digitsInto(p + 1, end, mantissa, digits);
        scale = before - digits;
    }
    if (digits == 0 || digits > 19) return false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool down = false;
        if (p < end && (*p == '-' || *p == '+')) down = *p++ == '-';
        int exponent = 0, expDigits = 0;
        for (; p < end && isDigit(*p) && expDigits < 4; ++p, ++expDigits) exponent = exponent * 10 + (*p - '0');
        if (expDigits == 0 || expDigits == 4) return false;
        scale += down ? -exponent : exponent;
    }
    if (mantissa > (std::uint64_t{1} << 53) || scale < -22 || scale > 22) return false;
    const double m = static_cast<double>(mantissa);
    value = (scale < 0 ? m / ExactPowers[-scale] : m * ExactPowers[scale]) * Sign[negative];
    stop = p;
    return true;
}

}  // namespace

namespace {

// Set bits of a 16-bit mask (without relying on a population-count instruction).
int bitCount16(unsigned x) {
    x = x - ((x >> 1) & 0x5555u);
    x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
    x = (x + (x >> 4)) & 0x0F0Fu;
    return static_cast<int>((x + (x >> 8)) & 0x1Fu);
}

// The word steps of CountLineFields. Each counts the fields that start in
// the bytes it passes: a field starts at a field character after a blank
// (previousField holds the flag of the byte before, in bit 7). Bytes below
// "-" (0x2D) other than blank and "+" (tabs, commas, line ends, "!",
// apostrophes and rarer characters) are left to the byte step.
constexpr std::uint64_t Ones = 0x0101010101010101ull, Highs = 0x8080808080808080ull;

std::uint64_t byteIs(std::uint64_t w, unsigned char b) {
    const std::uint64_t x = w ^ (Ones * b);
    return ~(((x & ~Highs) + ~Highs) | x) & Highs;
}

#if defined(__SSE2__)
// Sixteen bytes at a time where the processor has the instructions (every
// x86-64 one does): the bytes before the first one that needs the byte step
// are counted and passed. True when all sixteen were passed.
bool countSixteen(const char*& p, int& fields, std::uint64_t& previousField) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const unsigned blank = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' '))));
    const unsigned plus = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('+'))));
    // Signed bytes: below "-" and not negative is ASCII below "-".
    const unsigned below = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(0x2D)))) &
                           ~static_cast<unsigned>(_mm_movemask_epi8(v));
    const unsigned special = below & ~blank & ~plus;
    // The step is decided by a branch, not computed from the bytes: the next
    // load need not wait for this block's arithmetic.
    const int n = special == 0 ? 16 : std::countr_zero(special);
    const unsigned field = ~blank & ((1u << n) - 1u);
    const unsigned starts = field & ~((field << 1) | (previousField ? 1u : 0u));
    fields += bitCount16(starts);
    if (special == 0) {
        previousField = field & 0x8000u ? 0x80 : 0;
        p += 16;
        return true;
    }
    if (n > 0) previousField = (field >> (n - 1)) & 1u ? 0x80 : 0;
    p += n;
    return false;
}
#endif

// Eight bytes at a time; true when they held only field characters and blanks.
bool countEight(const char*& p, int& fields, std::uint64_t& previousField) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    const std::uint64_t below = ~(((w & ~Highs) + Ones * (0x80 - 0x2D)) | w) & Highs;
    const std::uint64_t blank = byteIs(w, ' ');
    if ((below & ~blank & ~byteIs(w, '+')) != 0) return false;
    const std::uint64_t field = ~blank & Highs;
    const std::uint64_t starts = field & ~((field << 8) | previousField);
    fields += static_cast<int>(((starts >> 7) * Ones) >> 56);  // one bit per byte: a sum of bytes
    previousField = field >> 56;
    p += 8;
    return true;
}

// Byte by byte up to stopAt; true at a line end or comment.
bool countBytes(const char*& p, const char* stopAt, int& fields, std::uint64_t& previousField) {
    for (; p < stopAt; ++p) {
        const CharClass k = classOf(*p);
        if (k == FieldChar) {
            if (!previousField) ++fields;
            previousField = 0x80;
        } else if (k == Separator) {
            previousField = 0;
        } else if (k == Apostrophe) {
            ++fields;  // an apostrophe stands alone
            previousField = 0;
        } else {
            return true;
        }
    }
    return false;
}

}  // namespace

const char* CountLineFields(const char* p, const char* end, std::string_view& first, int& count) {
    count = 0;
    first = {};
    while (p < end && classOf(*p) == Separator) ++p;
    if (p == end || classOf(*p) != FieldChar) return ScanLine(p, end, &first, 1, count);
    const char* start = p;
    while (p < end && classOf(*p) == FieldChar) ++p;
    first = std::string_view(start, static_cast<std::size_t>(p - start));
    // The rest a word at a time while it holds only field characters and blanks.
    int fields = 1;
    std::uint64_t previousField = 0x80;  // the byte before was a field character
    for (;;) {
#if defined(__SSE2__)
        if (end - p >= 16) {
            if (countSixteen(p, fields, previousField)) continue;
        } else
#endif
            if (end - p >= 8 && countEight(p, fields, previousField))
            continue;
        if (countBytes(p, std::min(end, p + 8), fields, previousField) || p >= end) break;
    }
    int rest = 0;
    std::string_view none;
    p = ScanLine(p, end, &none, 0, rest);  // a comment to the line end, then the break
    count = fields + rest;
    return p;
}

double FieldNumber(std::string_view field) {
    double value = 0.0;
    const char* stop = nullptr;
    const char* end = field.data() + field.size();
    if (exactNumber(field.data(), end, value, stop) && stop == end) return value;
    return dataNumber(field);
}

const char* ReadLineNumbers(const char* p, const char* end, double* values, int max, int& count) {
    count = 0;
    while (p < end) {
        const CharClass k = classOf(*p);
        if (k == FieldChar) {
            const char* start = p;
            const char* stop = nullptr;
            if (count < max && exactNumber(start, end, values[count], stop) &&
                (stop == end || classOf(*stop) != FieldChar)) {
                p = stop;  // the whole field was the number
            } else {
                do ++p;
                while (p < end && classOf(*p) == FieldChar);
                if (count < max) values[count] = dataNumber(std::string_view(start, static_cast<std::size_t>(p - start)));
            }
            ++count;
        } else if (k == Separator) {
            ++p;
        } else if (k == Apostrophe) {
            if (count < max) values[count] = 0.0;
            ++count;
            ++p;
        } else if (k == Comment) {
            while (p < end && *p != '\n' && *p != '\r') ++p;
        } else {
            break;
        }
    }
    if (p < end) {
        if (*p == '\r' && p + 1 < end && p[1] == '\n') ++p;
        ++p;
    }
    return p;
}

bool HasOptionLine(std::string_view text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    for (const char* p = begin; p < end;) {
        const void* hit = std::memchr(p, '#', static_cast<std::size_t>(end - p));
        if (!hit) return false;
        const char* h = static_cast<const char*>(hit);
        const char* q = h;
        while (q > begin && classOf(q[-1]) == Separator) --q;
        if (q == begin || classOf(q[-1]) == LineEnd) return true;
        p = h + 1;
    }
    return false;
}

bool IsUtf16(std::string_view text) {
    return text.size() >= 2 && ((text[0] == '\xFF' && text[1] == '\xFE') || (text[0] == '\xFE' && text[1] == '\xFF'));
}

bool IsTouchstone2Keyword(std::string_view line) {
    static constexpr std::string_view Keywords[] = {
        "[version]",           "[number of ports]",  "[two-port data order]", "[number of frequencies]",
        "[number of noise frequencies]", "[reference]", "[matrix format]",   "[mixed-mode order]",
        "[begin information]", "[end information]",  "[network data]",       "[noise data]",
        "[end]",
    };
    std::size_t i = 0;
    while (i < line.size() && classOf(line[i]) == Separator) ++i;
    line.remove_prefix(i);
    const std::size_t close = line.find(']');
    if (line.empty() || line[0] != '[' || close == std::string_view::npos) return false;
    std::string word(line.substr(0, close + 1));
    for (char& ch : word)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    for (std::string_view k : Keywords)
        if (word == k) return true;
    return false;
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
    auto [end, ec] = std::from_chars(b, e, value, std::chars_format::general);
    if (ec == std::errc() && end < e && (*end == 'd' || *end == 'D')) {
        // A "D" exponent: read the number again with "E" in its place.
        const char* last = exponentEnd(end, e);
        if (last != end) {
            std::string copy(b, last);
            copy[static_cast<std::size_t>(end - b)] = 'e';
            const auto r = std::from_chars(copy.data(), copy.data() + copy.size(), value, std::chars_format::general);
            if (r.ec == std::errc::result_out_of_range) return beyondRange(copy.data(), copy.data() + copy.size());
            return value;
        }
    }
    if (ec == std::errc()) return value;
    if (ec == std::errc::result_out_of_range) return beyondRange(b, e);
    return 0.0;
}

std::optional<double> WholeNumber(std::string_view field) {
    if (field.empty() || numberPrefix(field) != field.size()) return std::nullopt;
    return LeadingNumber(field);
}

}  // namespace quobix::sparam
