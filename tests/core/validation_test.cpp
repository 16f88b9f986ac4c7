// What the input checks decide and the messages they give.
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/Validation.h"

#include "ProgramStateTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

using namespace quobix;

namespace {

using Msg = std::optional<std::string>;

class ValidationTest : public test::ProgramStateTest {};

TEST_F(ValidationTest, PresenceAndNumericChecks) {
    struct Case { const char* text; bool optional; Msg expected; };
    const Case cases[] = {
        {"", false, "Input not optional"},
        {"   ", false, "Input not optional"},
        {"", true, std::nullopt},
        {"   ", true, std::nullopt},  // accepted without the numeric test
        {"abc", false, "Input must be numeric value"},
        {"abc", true, "Input must be numeric value"},
        {"12.5", false, std::nullopt},
        {" -1e-3 ", true, std::nullopt},
        {"\t", true, "Input must be numeric value"},  // only the space character is blank
    };
    for (const auto& c : cases) EXPECT_EQ(InputFailure(c.text, c.optional), c.expected) << '"' << c.text << '"';
}

TEST_F(ValidationTest, TheCheckAcceptsExactlyWhatTheConversionConverts) {
    const char* texts[] = {"1", "-.5", "1e5", "1E+300", "nan", "inf", "-Infinity", "1e400", "1,000",
                           "0x10", "1.2.3", "+", "1e", " 7 ", "1,5"};
    for (const char* sep : {".", ","}) {
        DecimalSeparator = sep;
        for (const char* t : texts) {
            const auto value = ParseNumber(t);
            EXPECT_EQ(NumericFailure(t).has_value(), !value.has_value()) << t << " sep " << sep;
            EXPECT_EQ(RangeFailure(t, -1e300, 1e300, true).has_value(), !value.has_value()) << t;
        }
    }
    DecimalSeparator = ".";
    EXPECT_EQ(NumericFailure("nan"), Msg("Input must be numeric value"));
    EXPECT_EQ(NumericFailure("1e400"), Msg("Input must be numeric value"));
}

TEST_F(ValidationTest, RangeChecksInOrderWithLimitsInMessageForm) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double v, min, max; bool zeroOK; Msg expected; };
    const Case cases[] = {
        {0, -5, 5, false, "Input cannot be zero"},
        {0, 1, 5, true, "Input value too low. Must be >  1"},
        {0, 0, 5, true, std::nullopt},
        {-1, 0, 5, true, "Input value too low. Must be > or =  0"},
        {-1, 0, 5, false, "Input value too low. Must be >  0"},
        {-3, -2, 5, false, "Input value too low. Must be > -2"},
        {1000, 1, 1000, false, std::nullopt},
        {1000.0000001, 1, 1000, false, "Input value too high.  Must be <  1000"},
        {1, 1, 1000, false, std::nullopt},
        {1e-4, 0.001, 1, false, "Input value too low. Must be >  .001"},
        {2e300, 1e-300, 1e300, false, "Input value too high.  Must be <  1E+300"},
        {inf, 0, 1e300, true, "Input must be numeric value"},
        {std::nan(""), -1, 1, true, "Input must be numeric value"},
    };
    for (const auto& c : cases) EXPECT_EQ(RangeFailure(c.v, c.min, c.max, c.zeroOK), c.expected) << c.v;
}

TEST_F(ValidationTest, RatioChecks) {
    const std::optional<std::string> W = "W", H = "H", none;
    struct Case { double num, den, min, max; bool unityOK; std::optional<std::string> n1, n2; Msg expected; };
    const Case cases[] = {
        {1, 2000, 0.001, 1000, true, none, none, "Ratio of highlighted fields must be >  .001"},
        {1, 2000, 10, 1000, true, W, H, "Ratio W / H must be >  10"},
        {1, 2000, 10, 1000, true, W, none, "Ratio of highlighted fields must be >  10"},  // one name is not used
        {5, 1, 0, 0.99, false, none, none, "Ratio of highlighted fields must be <  .99"},
        {5, 1, 0, 0.99, false, W, H, "Ratio W / H must be <  .99"},
        {3, 3, 0, 10, false, none, none, "Ratio of highlighted fields cannot be unity"},
        {3, 3, 0, 10, false, W, H, "Ratio W / H cannot be unity"},
        {3, 3, 0, 10, true, none, none, std::nullopt},
        {0.99, 1, 0, 0.99, false, none, none, std::nullopt},  // the limits pass
        {0.001, 1, 0.001, 1000, true, none, none, std::nullopt},
        {0, 1, 0, 0.99, false, none, none, std::nullopt},
        // Without a finite quotient the ratio is out of range, never a fault.
        {1, 0, 0.001, 1000, true, none, none, "Ratio of highlighted fields must be <  1000"},
        {-1, 0, 0.001, 1000, true, none, none, "Ratio of highlighted fields must be >  .001"},
        {0, 0, 0.001, 1000, true, none, none, "Ratio of highlighted fields must be <  1000"},
        {1e300, 1e-300, 0.001, 1000, true, none, none, "Ratio of highlighted fields must be <  1000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RatioFailure(c.num, c.den, c.min, c.max, c.unityOK, c.n1, c.n2), c.expected)
            << c.num << "/" << c.den;
    EXPECT_EQ(RatioFailure("1", "abc", 0, 10, true), Msg("Input must be numeric value"));
    EXPECT_EQ(RatioFailure("2", "0", 0, 10, true), Msg("Ratio of highlighted fields must be <  10"));
}

}  // namespace
