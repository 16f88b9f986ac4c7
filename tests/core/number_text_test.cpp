// Numbers as text: patterns, the message and general conversions, the leading
// number of a text and the one grammar for typed numbers.
#include "core/NumberText.h"

#include "SeparatorScope.h"
#include "core/Globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using namespace quobix;

namespace {

using test::SeparatorScope;

// One row of a pattern table: the input number, the pattern string and the exact text expected.
struct FormatCase { double value; const char* pattern; const char* expected; };

}  // namespace

// Rounding works on the decimal value, not the binary one, so 2.675 gives 2.68 and 1.005 gives
// 1.01. Halves go away from zero, so -2.5 gives "-3.". A value that rounds to zero loses its sign
// (-0.0004 gives "0.000"). A carry can add a digit, as 9.9996 becomes 10.000. 1E20 is written out
// in full.
TEST(NumberText, FixedPatternsRoundHalvesAwayFromZeroOnTheDecimalValue) {
    SeparatorScope dot(".");
    const FormatCase cases[] = {
        // Ties that binary rounding would get wrong (2.675 is 2.67499999... in binary).
        {0.125, "0.00", "0.13"}, {2.675, "0.00", "2.68"}, {1.005, "0.00", "1.01"},
        {-0.125, "0.00", "-0.13"}, {0.5, "0.", "1."}, {-2.5, "0.", "-3."}, {1.45, "0.0", "1.5"},
        {12.3, "0.", "12."}, {3.14159, "  0.00", "  3.14"}, {-3.14159, "  0.00", "  -3.14"},
        {4.7, "  0.00", "  4.70"}, {0, "0.000", "0.000"}, {1234567.891, "0.0", "1234567.9"},
        {9.9996, "0.000", "10.000"}, {0.00049, "0.000", "0.000"}, {-0.0004, "0.000", "0.000"},
        {1e20, "0.0", "100000000000000000000.0"}, {42, "0.000000", "42.000000"},
        {2.5, " 0.0", " 2.5"}, {0.04, "  0.0", "  0.0"}, {7, "0.0000", "7.0000"}, {1.23456789, "0.00000", "1.23457"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

// "#" digits vanish when empty, so 0.25 under "###.00" reads ".25" and 0 under "#" is "". ","
// groups thousands and "%" multiplies by 100. The sections split by ";" choose positive, negative
// and zero forms, and 0.001 picks the zero section. Quoted text and a backslash-escaped character
// are copied literally.
TEST(NumberText, OptionalDigitsGroupsPercentAndSections) {
    SeparatorScope dot(".");
    const FormatCase cases[] = {
        {0.25, "###.00", ".25"}, {-0.25, "###.00", "-.25"}, {12.345, "###0.00", "12.35"},
        {0.3, "##0.0", "0.3"}, {-9999, "##0.0", "-9999.0"}, {359.4, "###0", "359"},
        {0.5, "#0.###", "0.5"}, {1, "#0.###", "1."}, {0.12345, "#0.#####", "0.12345"}, {12.34, "#0.#", "12.3"},
        {0.1, ".", "."}, {0, "#", ""}, {1234567.5, "#,##0.00", "1,234,567.50"},
        {0.4567, "0.0%", "45.7%"}, {-0.0131, "Percent", "-1.31%"}, {1234.5, "Standard", "1,234.50"},
        {3.14159, "Fixed", "3.14"}, {-5, "0.0;(0.0)", "(5.0)"}, {0.001, "0.0;-0.0;\"zero\"", "zero"},
        {5, "0 \"dB\"", "5 dB"}, {7, "0\\%", "7%"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

// "E+" always writes the exponent sign, while "E-" writes only a minus, as in 1.5E20. Rounding can
// raise the exponent: 9.996 gives 1.00E+01. With "#" digits the exponent is unpadded, and a zero
// exponent writes nothing after "E+", as in 7 giving "7.E+".
TEST(NumberText, ExponentPatterns) {
    SeparatorScope dot(".");
    const FormatCase cases[] = {
        {81, "Scientific", "8.10E+01"}, {-8e-5, "scientific", "-8.00E-05"}, {0, "0.00E+00", "0.00E+00"},
        {9.996, "0.00E+00", "1.00E+01"}, {1.5e-20, "0.0E-00", "1.5E-20"}, {1.5e20, "0.0E-00", "1.5E20"},
        {1234.5, "#.#########################################E+", "1.2345E+3"},
        {7, "#.#########################################E+", "7.E+"},
        {0.0999999999999999, "#.#########################################E+", "9.99999999999999E-2"},
        {-0.001, "#.##E+", "-1.E-3"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

// With a comma separator, grouping switches to ".", so Standard gives "1.234,50". Infinity and NaN
// both give empty text.
TEST(NumberText, PatternsUseTheLocaleSeparatorAndNeverShowNonFiniteValues) {
    SeparatorScope comma(",");
    EXPECT_EQ(Format(3.14159, "  0.00"), "  3,14");
    EXPECT_EQ(Format(12.3, "0."), "12,");
    EXPECT_EQ(Format(0.1, "."), ",");
    EXPECT_EQ(Format(1234.5, "Standard"), "1.234,50");
    EXPECT_EQ(Format(81, "Scientific"), "8,10E+01");
    EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "0.00"), "");
    EXPECT_EQ(Format(std::nan(""), "0.00"), "");
}

// Str writes a leading space for non-negative values, drops the zero before the point and ignores
// the locale. CStr keeps the zero and uses the locale. Both keep 15 significant digits, so 1/3
// ends after 15 threes and 0.1 + 0.2 reads as .3. They switch to exponent form below 1E-4 and from
// 1E15 up, with at least two exponent digits.
TEST(NumberText, StrAndCStr) {
    SeparatorScope comma(",");  // Str always writes "."; CStr follows the locale
    struct Case { double value; const char* str; const char* cstr; };
    const Case cases[] = {
        {0, " 0", "0"}, {10, " 10", "10"}, {201, " 201", "201"}, {-4.5, "-4.5", "-4,5"},
        {0.001, " .001", "0,001"}, {-0.5, "-.5", "-0,5"}, {0.0001, " .0001", "0,0001"},
        {0.00001, " 1E-05", "1E-05"}, {1e-6, " 1E-06", "1E-06"}, {1.5e-20, " 1.5E-20", "1,5E-20"},
        {1e300, " 1E+300", "1E+300"}, {-1e-300, "-1E-300", "-1E-300"}, {1e15, " 1E+15", "1E+15"},
        {999999999999999, " 999999999999999", "999999999999999"}, {1.380658e-23, " 1.380658E-23", "1,380658E-23"},
        {1.0 / 3.0, " .333333333333333", "0,333333333333333"}, {0.1 + 0.2, " .3", "0,3"},
        {123456.789, " 123456.789", "123456,789"}, {9.9999999999999999e14, " 1E+15", "1E+15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Str(c.value), c.str) << c.value;
        EXPECT_EQ(CStr(c.value), c.cstr) << c.value;
    }
}

// Val skips blanks anywhere, so "1 2 3" reads 123. It stops at the first other character, so "1,5"
// reads 1. It accepts d as an exponent letter and &H or &O prefixes. It returns 0 for "--1" and
// for the overflowing "1e400".
TEST(NumberText, ValReadsTheLeadingNumber) {
    SeparatorScope comma(",");  // Val always reads "."
    struct Case { const char* text; double expected; };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"  12.5 kHz", 12.5}, {"1 2 3", 123}, {"-.5", -0.5}, {"+4", 4},
        {"1,5", 1}, {"1e3", 1000}, {"2.5E-3x", 0.0025}, {"1e", 1}, {"1d2", 100}, {"&HFF", 255},
        {"&O17", 15}, {"1.2.3", 1.2}, {"--1", 0}, {"1e400", 0}, {"200", 200},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
    // The explicit length of 3 keeps the embedded NUL inside the string; without it the text would
    // end after "2".
    EXPECT_EQ(Val(std::string("2\0" "5", 3)), 2);  // a NUL ends the number; it is no exponent letter
}

// Unlike Val, the whole text apart from surrounding blanks must be one decimal number. An
// underflow such as 1e-400 is accepted as 0, but an overflow, nan, inf, hex, d exponents, grouping
// and inner spaces are all rejected. IsNumberText must agree with ParseNumber on every case.
TEST(NumberText, ParseNumberIsTheOneGrammarForTypedNumbers) {
    SeparatorScope dot(".");
    struct Case { const char* text; std::optional<double> expected; };
    const Case cases[] = {
        {" 12.5 ", 12.5}, {"-1e-3", -0.001}, {"+4", 4}, {".5", 0.5}, {"5.", 5}, {"1E+300", 1e300},
        {"\t7\t", 7}, {"0", 0}, {"1e-400", 0}, {"2.5e3", 2500},
        {"", std::nullopt}, {"   ", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
        {"-inf", std::nullopt}, {"1e400", std::nullopt}, {"1,000", std::nullopt}, {"1.2.3", std::nullopt},
        {"--1", std::nullopt}, {"1e", std::nullopt}, {"e5", std::nullopt}, {".", std::nullopt},
        {"-", std::nullopt}, {"1 2", std::nullopt}, {"0x10", std::nullopt}, {"12a", std::nullopt},
        {"1e+", std::nullopt}, {"&H10", std::nullopt}, {"1d3", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.expected) << '"' << c.text << '"';
        EXPECT_EQ(IsNumberText(c.text), c.expected.has_value()) << '"' << c.text << '"';
    }
}

// Under a comma locale only "," is accepted as the separator, so "1.000" is rejected rather than
// read as a thousand.
TEST(NumberText, ParseNumberFollowsTheLocaleSeparator) {
    SeparatorScope comma(",");
    EXPECT_EQ(ParseNumber("1,5"), 1.5);
    EXPECT_EQ(ParseNumber(" -2,5e1 "), -25.0);
    EXPECT_EQ(ParseNumber("1.5"), std::nullopt);
    EXPECT_EQ(ParseNumber("1.000"), std::nullopt);
}

// Ties go to the even digit on the decimal value: 0.125 becomes 0.12, while 0.135 and 2.675 round
// up. 1.2251 is not a tie and becomes 1.23. Negative decimals round to tens, so 1234.5 becomes
// 1230. 9.995 carries to 10.
TEST(NumberText, RoundBankersRoundsHalvesToEvenOnTheDecimalValue) {
    struct Case { double value; int decimals; double expected; };
    const Case cases[] = {
        {2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {0.125, 2, 0.12}, {0.135, 2, 0.14},
        {2.675, 2, 2.68}, {1.2251, 2, 1.23}, {1234.5, -1, 1230}, {0.4, 0, 0}, {9.995, 2, 10},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundBankers(c.value, c.decimals), c.expected) << c.value;
}
