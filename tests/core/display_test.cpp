// Results as text: fixed decimals, mantissa/exponent splitting, engineering
// notation with SI-prefixed units and spelled-out unit names.
#include "core/Display.h"

#include "core/Globals.h"
#include "ProgramStateTest.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quobix;
using platform::MsgIcon;

namespace {

// The fixture adds nothing of its own; all shared program state, message expectations and sound
// records come from test::ProgramStateTest.
class Display : public test::ProgramStateTest {};

}  // namespace

// The pattern sets the output: its leading spaces are copied and its decimal count is used, and
// "0." keeps a trailing separator. Ties are rounded on the decimal value, so 0.125 becomes 0.13.
// Once DecimalSeparator is ",", the same patterns write a comma instead of a point.
TEST_F(Display, FormatValueWritesFixedDecimalsWithTheLocaleSeparator) {
    EXPECT_EQ(FormatValue(3.14159, "  0.00"), "  3.14");
    EXPECT_EQ(FormatValue(12.3, "0."), "12.");
    EXPECT_EQ(FormatValue(0.125, "0.00"), "0.13");
    // The sign follows the pattern's leading space, so -4.7 under " 0.0" reads " -4.7" rather than
    // "- 4.7".
    EXPECT_EQ(FormatValue(-4.7, " 0.0"), " -4.7");
    DecimalSeparator = ",";
    EXPECT_EQ(FormatValue(12.3, "0."), "12,");
    EXPECT_EQ(FormatValue(2.675, "  0.000"), "  2,675");
}

// An infinite value produces an empty string and one untitled-icon box headed "Quobix". The box is
// registered through expect() before the call, so the recorder accepts exactly that text.
TEST_F(Display, FormatValueOfANonFiniteValueReportsAndGivesEmptyText) {
    p.messages.expect(platform::MsgResult::OK, "Error SV0-6  Overflow");
    EXPECT_EQ(FormatValue(std::numeric_limits<double>::infinity(), "0.00"), "");
    EXPECT_EQ(p.messages.last().title, "Quobix");
    EXPECT_EQ(p.messages.last().icon, MsgIcon::None);
}

// SplitMantissa gives the mantissa and its decimal exponent. EngNotation lowers the exponent to a
// multiple of three and multiplies the mantissa by 10 per step, so 0.047 becomes 4.7E-2 and then
// 4.7*10 at E-3. The engineering mantissas are written as those products because EXPECT_EQ
// compares exact doubles.
TEST_F(Display, SplitMantissaAndEngNotation) {
    struct Case { double x; double splitM; int splitE; double engM; int engE; };
    const Case cases[] = {
        {0, 0, 0, 0, 0},
        {7, 7, 0, 7, 0},
        {1234.5, 1.2345, 3, 1.2345, 3},
        {12345, 1.2345, 4, 1.2345 * 10.0, 3},  // the double product 12.344999999999999
        {0.047, 4.7, -2, 4.7 * 10.0, -3},
        {12000, 1.2, 4, 1.2 * 10.0, 3},
        {0.00999999999999999, 1, -2, 10, -3},  // 15 nines round up to the next decade
        {0.0999999999999999, 1, -1, 100, -3},
        {999.999999999999, 1, 3, 1, 3},
        {-4700, -4.7, 3, -4.7, 3},
        {-0.999999999999999, -1, 0, -1, 0},
        {1e-300, 1, -300, 1, -300},
        {2.2e-11, 2.2, -11, 2.2 * 10.0, -12},
    };
    for (const auto& c : cases) {
        const MantExp s = SplitMantissa(c.x);
        EXPECT_EQ(s.Mantissa, c.splitM) << c.x;
        EXPECT_EQ(s.Exponent, c.splitE) << c.x;
        const MantExp e = EngNotation(c.x);
        EXPECT_EQ(e.Mantissa, c.engM) << c.x;
        EXPECT_EQ(e.Exponent, c.engE) << c.x;
    }
    // Written out, the product 1.2345 * 10.0 is 12.344999999999999 and not 12.345, which is why
    // the table above spells the products out.
    EXPECT_EQ(EngNotation(12345).Mantissa, 12.344999999999999);
    // No case in the table counts as a failure, so no sound is played.
    EXPECT_TRUE(p.sounds.played.empty());
}

// Changing the separator does not change the numbers, including the carry of 0.0999999999999999 up
// to the next decade.
TEST_F(Display, SplitMantissaWorksWithACommaSeparator) {
    DecimalSeparator = ",";
    EXPECT_EQ(SplitMantissa(1234.5).Mantissa, 1.2345);
    EXPECT_EQ(SplitMantissa(0.0999999999999999).Mantissa, 1.0);
}

// NaN gives a zero mantissa and exponent, sets MathErrorFlag, and shows a box titled "Unexpected
// math error.".
TEST_F(Display, SplitMantissaOfANonFiniteValueIsAMathError) {
    p.messages.expect(platform::MsgResult::OK, "Sys Error M03-6");
    const MantExp s = SplitMantissa(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(s.Mantissa, 0.0);
    EXPECT_EQ(s.Exponent, 0);
    EXPECT_TRUE(MathErrorFlag);
    EXPECT_EQ(p.messages.last().title, "Unexpected math error.");
}

// EngValue scales the value to the prefix that EngUnits names; 4700 Ohm gives 4.7 and kOhm. For F
// the cases never use milli: 0.0047 and 0.47 both come out in uF. Zero keeps the bare unit. The
// prefixes run from y (1E-24) to Y (1E24). EXPECT_DOUBLE_EQ absorbs the rounding of the scaling.
TEST_F(Display, EngValueAndEngUnitsGoTogether) {
    struct Case { double v; const char* unit; double value; const char* label; };
    const Case cases[] = {
        {4700, "Ohm", 4.7, "kOhm"},   {0.0047, "F", 4700, "uF"}, {0.47, "F", 470000, "uF"},
        {2.2e-11, "F", 22, "pF"},     {1e-12, "F", 1, "pF"},     {0.5, "V", 500, "mV"},
        {-4700, "Ohm", -4.7, "kOhm"}, {0, "Hz", 0, "Hz"},        {2.5e9, "Hz", 2.5, "GHz"},
        {1e24, "Hz", 1, "YHz"},       {3.3e-24, "A", 3.3, "yA"}, {0.001, "H", 1, "mH"},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(EngValue(c.v, c.unit, false), c.value) << c.v << c.unit;
        EXPECT_EQ(EngUnits(c.v, c.unit, false), c.label) << c.v << c.unit;
    }
    // With the third argument true, W is labelled dBm whatever the value, while the same 5 W with
    // false would take an SI prefix.
    EXPECT_EQ(EngUnits(5, "W", true), "dBm");
    EXPECT_EQ(EngUnits(5000, "W", false), "kW");
    // The two functions together build a displayed quantity: 4.7 formatted as "  4.70", then
    // "kOhm" appended.
    EXPECT_EQ(FormatValue(EngValue(4700, "Ohm", false), "  0.00") + EngUnits(4700, "Ohm", false), "  4.70kOhm");
}

// 1E27 is past the largest prefix, Y at 1E24, so EngUnits returns the bare unit and shows an
// exclamation box titled "Math error".
TEST_F(Display, AnExponentOutsideThePrefixTableShowsTheBareUnit) {
    p.messages.expect(platform::MsgResult::OK, "Error 201: Internal math over/underflow on Units");
    EXPECT_EQ(EngUnits(1e27, "Hz", false), "Hz");
    EXPECT_EQ(p.messages.last().title, "Math error");
    EXPECT_EQ(p.messages.last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(EngValue(1e27, "Hz", false), 1.0);
}

// The spelled prefix joins the spelled base, and some pairs drop a vowel: kilo+ohm gives kilohm,
// mega+ampere gives megampere, but giga+ohm stays gigaohm. A unit equal to its base, such as kg or
// Ohm, gets no prefix. Compound bases such as rad/s are spelled as "radian per second".
TEST_F(Display, UnitFullName) {
    struct Case { const char* unit; const char* base; const char* name; };
    const Case cases[] = {
        {"kOhm", "Ohm", "kilohm"},     {"MOhm", "Ohm", "megohm"},    {"mOhm", "Ohm", "milliohm"},
        {"uOhm", "Ohm", "microhm"},    {"hOhm", "Ohm", "hectohm"},   {"GOhm", "Ohm", "gigaohm"},
        {"uF", "F", "microfarad"},     {"MA", "A", "megampere"},     {"kA", "A", "kiloampere"},
        {"DA", "A", "dekampere"},      {"mA", "A", "milliampere"},   {"Ohm", "Ohm", "ohm"},
        {"GHz", "Hz", "gigahertz"},    {"krad/s", "rad/s", "kiloradian per second"},
        {"ns", "s", "nanosecond"},     {"kg", "kg", "kilogram"},     {"mdegK", "degK", "millidegree kelvin"},
    };
    for (const auto& c : cases) EXPECT_EQ(UnitFullName(c.unit, c.base), c.name) << c.unit;
}

// An unknown prefix still returns the base name after a 201a box. An unknown base returns "" after
// a 201b box.
TEST_F(Display, LookupFailuresShowTheirBoxAndGoOn) {
    p.messages.expect(platform::MsgResult::OK, "Error 201a: No match for Units");
    EXPECT_EQ(UnitFullName("xF", "F"), "farad");
    EXPECT_EQ(p.messages.last().title, "Conversion error");
    EXPECT_EQ(p.messages.last().icon, MsgIcon::Exclamation);

    p.messages.expect(platform::MsgResult::OK, "Error 201b: No match for SI Units");
    EXPECT_EQ(BaseUnitName("N"), "");
    EXPECT_EQ(p.messages.last().title, "Conversion error");

    // "nodim" and the empty string give "" without a box, as the final count of two proves.
    EXPECT_EQ(BaseUnitName("nodim"), "");
    EXPECT_EQ(BaseUnitName(""), "");
    EXPECT_EQ(BaseUnitName("degK"), "degree kelvin");
    EXPECT_EQ(p.messages.count(), 2);
}
