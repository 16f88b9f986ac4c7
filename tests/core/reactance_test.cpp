// Reactance formulas and their own failure box.
#include "core/Globals.h"
#include "core/Reactance.h"

#include "ProgramStateTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace quobix;

namespace {

class ReactanceTest : public test::ProgramStateTest {};

TEST_F(ReactanceTest, ElementFormulas) {
    // X = 2 pi f L and X = 1 / (2 pi f C), each formula and its inverses.
    struct Case { const char* what; double got, expected; };
    const double pi = 3.14159265358979;
    const Case cases[] = {
        {"CalcXL", CalcXL(1e9, 1e-9), 2 * pi},
        {"CalcXC", CalcXC(1e9, 1e-12), 1 / (2 * pi * 1e-3)},
        {"FreqFromXL", FreqFromXL(1e-9, 2 * pi), 1e9},
        {"LFromX", LFromX(2 * pi, 1e9), 1e-9},
        {"CFromX", CFromX(159.15494309189535, 1e9), 1e-12},
        {"LFromB", LFromB(159.15494309189535, 1e9), 1e-12},
        {"CFromB", CFromB(2 * pi * 1e-3, 1e9), 1e-12},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.expected, std::fabs(c.expected) * 1e-13) << c.what;
    EXPECT_NEAR(CalcXC(1e9, 1e-12), 159.15, 0.01);
    EXPECT_EQ(p.messages.count(), 0);
}

TEST_F(ReactanceTest, LossOfASeriesReactanceAndItsInverses) {
    // Series X between two Z0 terminations: |S21|^2 = 1 / (1 + (X / 2 Z0)^2).
    EXPECT_EQ(ReactanceLossDB(0, 50), 0);
    EXPECT_NEAR(ReactanceLossDB(100, 50), 10 * std::log10(2.0), 1e-12);
    EXPECT_NEAR(SeriesXForLoss(3.0103, 50), 100, 1e-3);
    EXPECT_NEAR(ShuntXForLoss(3.0103, 50), 25, 1e-3);
    EXPECT_EQ(SeriesXForLoss(0, 50), 0);
    for (double x : {1.0, 37.0, 400.0})
        EXPECT_NEAR(SeriesXForLoss(ReactanceLossDB(x, 50), 50), x, x * 1e-9) << x;
    EXPECT_EQ(p.messages.count(), 0);
}

TEST_F(ReactanceTest, FailuresShowTheirOwnBoxAndLeaveTheMathStateAlone) {
    struct Case { const char* what; std::function<double()> f; std::string text; };
    const Case cases[] = {
        {"CalcXC f = 0", [] { return CalcXC(0, 1e-12); }, "Sys Error #11  Division by zero\r\rCheck input data."},
        {"ShuntXForLoss 0 dB", [] { return ShuntXForLoss(0, 50); },
         "Sys Error #11  Division by zero\r\rCheck input data."},
        {"SeriesXForLoss -1 dB", [] { return SeriesXForLoss(-1, 50); },
         "Sys Error #5  Invalid procedure call or argument\r\rCheck input data."},
        {"ReactanceLossDB Z0 = 0", [] { return ReactanceLossDB(1, 0); },
         "Sys Error #11  Division by zero\r\rCheck input data."},
        {"LFromX f = 0", [] { return LFromX(50, 0); }, "Sys Error #11  Division by zero\r\rCheck input data."},
    };
    // Shown even while the math procedures' boxes are suppressed.
    SuppressMathErrors = true;
    for (const auto& c : cases) {
        p.messages.clear();
        p.sounds.played.clear();
        p.messages.expect();
        EXPECT_EQ(c.f(), 0) << c.what;
        ASSERT_EQ(p.messages.count(), 1) << c.what;
        EXPECT_EQ(p.messages.last().text, c.text);
        EXPECT_EQ(p.messages.last().title, "Unexpected math error.");
        EXPECT_EQ(p.messages.last().icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(p.sounds.played, std::vector<std::string>{"ding.wav"});
    }
    EXPECT_FALSE(MathErrorFlag);
    EXPECT_TRUE(ErrorDetail.empty());
}

}  // namespace
