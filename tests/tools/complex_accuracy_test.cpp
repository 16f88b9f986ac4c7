// The complex calculator's function keys at arguments where plain formulas
// lose digits or overflow inside although the result is a double: each key
// gives each part of its value to about 1E-15 relative, with no box, against
// references from real functions and exact identities.
#include "tools/calc/ComplexStack.h"

#include "ProgramStateTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quobix::tools {
namespace {

class ComplexKeyAccuracy : public test::ProgramStateTest {};

struct Case {
    const char* what;  // the key, the argument and, in brackets, what it gave before
    ComplexKey key;
    Complex x;
    Complex expected;
};

// √(1 − j) = √((√2 + 1)/2) − j·√((√2 − 1)/2).
const double kRootReal = std::sqrt((std::sqrt(2.0) + 1) / 2);
const double kRootImag = std::sqrt((std::sqrt(2.0) - 1) / 2);
const double kPi = 3.14159265358979323846;

TEST_F(ComplexKeyAccuracy, KeysGiveTheirValueToFullPrecision) {
    const Case cases[] = {
        // Cancellation in (e^x − e^-x)/2 and in logarithms near 1.
        {"COTH 1E-8 (100000000.608)", ComplexKey::Coth, {1e-8, 0}, {1e8 + 1e-8 / 3, 0}},
        {"COT 1E-200(1 + j) (1E200 + j0)", ComplexKey::Cot, {1e-200, 1e-200}, {5e199, -5e199}},
        {"SIN 1 + j1E-12 (33 ppm off)", ComplexKey::Sin, {1, 1e-12}, {std::sin(1.0), std::cos(1.0) * 1e-12}},
        {"COS 1E-8(1 + j)", ComplexKey::Cos, {1e-8, 1e-8},
         {std::cos(1e-8) * std::cosh(1e-8), -std::sin(1e-8) * std::sinh(1e-8)}},
        {"TAN j1E-10", ComplexKey::Tan, {0, 1e-10}, {0, std::tanh(1e-10)}},
        {"TANH 1E-9", ComplexKey::Tanh, {1e-9, 0}, {std::tanh(1e-9), 0}},
        {"ATANH 1E-10", ComplexKey::Atanh, {1e-10, 0}, {std::atanh(1e-10), 0}},
        {"ASIN j1E-10", ComplexKey::Asin, {0, 1e-10}, {0, std::asinh(1e-10)}},
        // Finite results whose intermediates overflowed (refused before).
        {"TANH 400 (refused)", ComplexKey::Tanh, {400, 0}, {1, 0}},
        {"LN 1E-300 (refused)", ComplexKey::Ln, {1e-300, 0}, {-300 * std::log(10.0), 0}},
        {"SQRT 1E200 - j1E200 (refused)", ComplexKey::Sqrt, {1e200, -1e200}, {1e100 * kRootReal, -1e100 * kRootImag}},
        {"COTH 1E-300 (refused)", ComplexKey::Coth, {1e-300, 0}, {1e300, 0}},
        // Principal values: the real part of acos in [0, pi].
        {"ACOS -1 (-3.142)", ComplexKey::Acos, {-1, 0}, {kPi, 0}},
        {"ACOS -2 (-3.142 - j1.317)", ComplexKey::Acos, {-2, 0}, {kPi, -std::acosh(2.0)}},
    };
    for (const Case& c : cases) {
        ComplexStackModel m;
        m.setX(c.x);
        const KeyOutcome out = m.press(c.key);
        EXPECT_TRUE(out.done) << c.what;
        EXPECT_FALSE(out.message) << c.what;
        // Each part to its own digits: a small part is not lost beside a large one.
        EXPECT_NEAR(m.x().Re, c.expected.Re, 1e-15 * std::fabs(c.expected.Re)) << c.what;
        EXPECT_NEAR(m.x().Im, c.expected.Im, 1e-15 * std::fabs(c.expected.Im)) << c.what;
    }
    EXPECT_EQ(p.messages.count(), 0);
}

// As the register boxes show them at 3 decimals.
TEST_F(ComplexKeyAccuracy, ShownValues) {
    struct Shown { ComplexKey key; Complex x; const char* re; const char* im; };
    const Shown cases[] = {
        {ComplexKey::Coth, {1e-8, 0}, "100000000.000", "0.000"},  // was 100000000.608
        {ComplexKey::Tanh, {400, 0}, "1.000", "0.000"},
        {ComplexKey::Ln, {1e-300, 0}, "-690.776", "0.000"},
        {ComplexKey::Acos, {-1, 0}, "3.142", "0.000"},  // was -3.142
    };
    for (const Shown& c : cases) {
        ComplexStackModel m;
        m.setX(c.x);
        m.press(c.key);
        EXPECT_EQ(RegisterText(m.x().Re, m.NumDecimals()), c.re);
        EXPECT_EQ(RegisterText(m.x().Im, m.NumDecimals()), c.im);
    }
    EXPECT_EQ(p.messages.count(), 0);
}

// A result beyond the double range is still refused, with the report of its
// first failure, once: one key, one box, one sound.
TEST_F(ComplexKeyAccuracy, UnrepresentableResultsKeepTheirReports) {
    struct Refused {
        ComplexKey key;
        Complex x;
        const char* text;
    };
    const Refused cases[] = {
        {ComplexKey::Sinh, {800, 0}, "Sys Error M14-6  Overflow"},
        {ComplexKey::Cosh, {1000, 0}, "Sys Error M16-6  Overflow"},
        {ComplexKey::Coth, {0, 0}, "Sys Error M35-6  Overflow"},
        {ComplexKey::Cot, {0, 0}, "Sys Error M35-6  Overflow"},
        {ComplexKey::Square, {1e300, 1e300}, "Sys Error M34-6  Overflow"},
        {ComplexKey::InverseLn, {710, 0}, "Sys Error M38-6  Overflow"},
    };
    for (const Refused& c : cases) {
        p.messages.clear();
        p.sounds.played.clear();
        p.messages.expect();
        ComplexStackModel m;
        m.setX(c.x);
        const KeyOutcome out = m.press(c.key);
        EXPECT_FALSE(out.done);
        EXPECT_FALSE(out.message);
        EXPECT_EQ(m.x(), c.x);
        ASSERT_EQ(p.messages.count(), 1) << c.text;
        EXPECT_EQ(p.messages.last().text, c.text);
        EXPECT_EQ(p.messages.last().title, "Unexpected math error.");
        EXPECT_EQ(p.sounds.played, (std::vector<std::string>{"ding.wav"})) << c.text;
    }
}

}  // namespace
}  // namespace quobix::tools
