// Real helpers and the math-error convention.
#include "core/Globals.h"
#include "core/MathError.h"
#include "core/MathFunctions.h"

#include "ProgramStateTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <set>
#include <string>
#include <vector>

using namespace quobix;

namespace {

class MathTest : public test::ProgramStateTest {
protected:

    // Expects exactly one report, its text starting with prefix.
    void expectOneReport(const std::string& prefix) {
        EXPECT_TRUE(MathErrorFlag);
        EXPECT_EQ(ErrorDetail.rfind(prefix, 0), 0u) << ErrorDetail;
        ASSERT_EQ(p.messages.count(), 1);
        EXPECT_EQ(p.messages.last().text, ErrorDetail);
        EXPECT_EQ(p.messages.last().title, "Unexpected math error.");
        EXPECT_EQ(p.messages.last().icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(p.sounds.played, std::vector<std::string>{"ding.wav"});
    }
    void expectNoReport() {
        EXPECT_FALSE(MathErrorFlag) << ErrorDetail;
        EXPECT_EQ(p.messages.count(), 0);
    }
};

TEST_F(MathTest, RoundOutToStepRoundsAwayFromZeroUnlessWhole) {
    // By hand: the next multiple of the step away from zero (7 -> 10 in steps
    // of 5), a multiple staying as it is.
    struct Case { double x, step, expected; };
    const Case cases[] = {
        {7, 5, 10}, {-7, 5, -10}, {10, 5, 10}, {-10, 5, -10}, {0, 5, 0},
        {0.3, 0.1, 0.3},  // 0.3 / 0.1 = 2.9999999999999996 reads as 3 in 15 digits
        {3.7, 10, 10}, {0.37, 1, 1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundOutToStep(c.x, c.step), c.expected) << c.x << " " << c.step;
    expectNoReport();
}

TEST_F(MathTest, RoundOutToStepOfZeroStepReportsTheRatioAndKeepsX) {
    p.messages.expect();
    EXPECT_EQ(RoundOutToStep(7, 0), 7);
    expectOneReport("Sys Error M126-11  Division by zero");
}

TEST_F(MathTest, LogAxisEndsArePowersOfTenOrWholeMantissas) {
    // By hand: 3.7E5 lies between the powers 1E5 and 1E6; 3E5 has a whole
    // mantissa and ends its own axis; 0.037 lies between 0.01 and 0.1.
    // Tolerance 1E-14 relative.
    struct Case { double x, max, min; };
    const Case cases[] = {
        {3.7e5, 1e6, 1e5}, {3e5, 3e5, 1e5}, {1e5, 1e5, 1e5},
        {0.037, 0.1, 0.01}, {9.5, 10, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(LogAxisMax(c.x, 10), c.max, c.max * 1e-14) << c.x;
        EXPECT_NEAR(LogAxisMin(c.x, 10), c.min, c.min * 1e-14) << c.x;
    }
    expectNoReport();
}

TEST_F(MathTest, LogAxisOfNonPositiveValueGivesItsFixedReport) {
    p.messages.expect();
    EXPECT_EQ(LogAxisMax(0, 10), 0);
    expectOneReport("Sys Error M128-1  Attempt to scale zero or negative number for log axis.");
    EXPECT_EQ(ErrorDetail, "Sys Error M128-1  Attempt to scale zero or negative number for log axis.");

    p.messages.expect();
    EXPECT_EQ(LogAxisMin(-1, 10), 0);
    EXPECT_EQ(ErrorDetail, "Sys Error M130-1  Attempt to scale zero or negative number for log axis.");
}

TEST_F(MathTest, FracPartReadsTheTextFormAndIsNeverNegative) {
    // By hand: the digits after the point of the 15-digit text form, so
    // -3.25 gives 0.25 and 2.9999999999999996 (shown as 3) gives 0.
    struct Case { double x, expected; };
    const Case cases[] = {{-3.25, 0.25}, {4, 0}, {1.5e-20, 5e-21}, {12.5, 0.5}, {2.9999999999999996, 0}};
    for (const char* sep : {".", ","}) {
        DecimalSeparator = sep;
        for (const auto& c : cases) EXPECT_DOUBLE_EQ(FracPart(c.x), c.expected) << c.x << " sep " << sep;
    }
    EXPECT_DOUBLE_EQ(FracOfRatio(7, 2), 0.5);
    expectNoReport();
}

TEST_F(MathTest, Atan2FollowsTheQuadrantRulesWithTheProgramsPi) {
    struct Case { double y, x, expected; };
    const Case cases[] = {
        {0, 0, 0}, {-0.0, -0.0, 0},
        {0, -1, Pi}, {-0.0, -1, Pi},  // both zeros lie on the positive side of the cut
        {1, 0, Pi / 2}, {-1, 0, -Pi / 2},
        {1, 1, std::atan(1.0)}, {1, -1, std::atan(-1.0) + Pi}, {-1, -1, std::atan(1.0) - Pi},
    };
    // Exact equality: the quadrant rules add or subtract the program's own pi
    // (3.14159265358979), which the results must carry to the last bit.
    for (const auto& c : cases) EXPECT_EQ(Atan2(c.y, c.x), c.expected) << c.y << "," << c.x;
    // The same angles against the exact ones, pi/4, 3 pi/4 and -3 pi/4, within
    // 1E-14 (the program's pi is 3.2E-15 short of pi).
    EXPECT_NEAR(Atan2(1, 1), 0.7853981633974483, 1e-14);
    EXPECT_NEAR(Atan2(1, -1), 2.356194490192345, 1e-14);
    EXPECT_NEAR(Atan2(-1, -1), -2.356194490192345, 1e-14);
    expectNoReport();
}

TEST_F(MathTest, Log10AndPow10) {
    // Exact powers of ten; log10(1000) within 1E-15 of 3 (one rounding of ln x / ln 10).
    EXPECT_NEAR(Log10(1000), 3, 1e-15);
    EXPECT_DOUBLE_EQ(Log10(0.01), -2);
    EXPECT_EQ(Pow10(2.0), 100);
    EXPECT_EQ(Pow10(-400.0), 0);  // underflow is no failure
    expectNoReport();
}

TEST_F(MathTest, Log10OfZeroReportsAndGivesZero) {
    p.messages.expect();
    EXPECT_EQ(Log10(0), 0);
    expectOneReport("Sys Error M00-5  Invalid procedure call or argument");
}

TEST_F(MathTest, SuppressedReportsStillSoundAndSetTheState) {
    SuppressMathErrors = true;
    EXPECT_EQ(Log10(-1), 0);
    EXPECT_TRUE(MathErrorFlag);
    EXPECT_EQ(ErrorDetail.rfind("Sys Error M00-", 0), 0u);
    EXPECT_EQ(p.messages.count(), 0);
    EXPECT_EQ(p.sounds.played, std::vector<std::string>{"ding.wav"});
}

TEST_F(MathTest, ReportSoundFollowsSoundOn) {
    SoundOn = false;
    p.messages.expect();
    Log10(0);
    EXPECT_TRUE(p.sounds.played.empty());
}

TEST_F(MathTest, Pow10ClampingLimitsItsArgumentAndWritesItBack) {
    double x = 1e301;
    p.messages.expect();
    EXPECT_EQ(Pow10Clamping(x), 0);
    EXPECT_EQ(x, 1e300);
    expectOneReport("Sys Error M01-6  Overflow");

    double y = 400;  // overflows without being limited
    p.messages.expect();
    EXPECT_EQ(Pow10Clamping(y), 0);
    EXPECT_EQ(y, 400);
}

TEST_F(MathTest, Pow10LeavesTheCallersVariableAsItWas) {
    double x = 1e301;
    p.messages.expect();
    EXPECT_EQ(Pow10(x), 0);
    EXPECT_EQ(x, 1e301);
    expectOneReport("Sys Error M01-6  Overflow");
}

TEST_F(MathTest, AWatchSeesTheReportsMadeWhileItLives) {
    SuppressMathErrors = true;
    Log10(0);  // before any watch: seen by none
    const MathErrorWatch outer;
    EXPECT_FALSE(outer.reported());
    {
        const MathErrorWatch inner;
        Log10(-1);
        EXPECT_EQ(Pow10(1e301), 0);
        EXPECT_TRUE(inner.reported());
        EXPECT_EQ(inner.detail(), "Sys Error M01-6  Overflow");  // the last report
    }
    EXPECT_TRUE(outer.reported());
    EXPECT_EQ(outer.detail(), "Sys Error M01-6  Overflow");
    const MathErrorWatch later;
    EXPECT_EQ(Pow10(2), 100);
    EXPECT_FALSE(later.reported());
    EXPECT_TRUE(MathErrorFlag);  // the procedures still set the program-wide state
}

TEST_F(MathTest, HyperbolicFunctionsMatchTheLibrary) {
    // The C library's functions as the independent reference, within 1E-14
    // relative (1E-15 absolute for tanh, which is bounded by 1).
    for (double x : {-3.0, -0.5, 0.25, 1.0, 5.0, 700.0}) {
        EXPECT_NEAR(Sinh(x), std::sinh(x), std::fabs(std::sinh(x)) * 1e-14) << x;
        EXPECT_NEAR(Cosh(x), std::cosh(x), std::cosh(x) * 1e-14) << x;
        EXPECT_NEAR(Tanh(x), std::tanh(x), 1e-15) << x;
        EXPECT_NEAR(Coth(x), 1 / std::tanh(x), std::fabs(1 / std::tanh(x)) * 1e-14) << x;
    }
    EXPECT_EQ(Sinh(0), 0);
    EXPECT_EQ(Cosh(0), 1);
    expectNoReport();
}

TEST_F(MathTest, HyperbolicFailuresReportTheirOwnCodes) {
    struct Case { double (*f)(double); double x; const char* report; };
    const Case cases[] = {
        {Sinh, 710, "Sys Error M14-6  Overflow"},
        {Cosh, -710, "Sys Error M16-6  Overflow"},
        {Tanh, 800, "Sys Error M18-6  Overflow"},
        {Coth, 0, "Sys Error M20-11  Division by zero"},
    };
    for (const auto& c : cases) {
        p.messages.expect();
        EXPECT_EQ(c.f(c.x), 0);
        EXPECT_EQ(ErrorDetail, c.report);
    }
    EXPECT_EQ(p.messages.count(), 4);
}

TEST_F(MathTest, SafeExpCapsAbove709) {
    EXPECT_EQ(SafeExp(710), 1e300);
    // e^709 = 8.218407461554972E307 (to 16 digits), tolerance 1E-15 relative.
    EXPECT_NEAR(SafeExp(709), 8.218407461554972e307, 8.22e307 * 1e-15);
    EXPECT_EQ(SafeExp(-800), 0);
    expectNoReport();
}

// I0 from its defining series sum (x/2)^(2k) / (k!)^2; the polynomial fits
// are good to about 2E-7 relative.
double besselSeries(double x) {
    double term = 1, sum = 1;
    for (int k = 1; k < 200; ++k) {
        term *= (x / 2) * (x / 2) / (static_cast<double>(k) * k);
        sum += term;
    }
    return sum;
}

TEST_F(MathTest, BesselI0MatchesItsSeries) {
    EXPECT_EQ(BesselI0(0), 1);
    for (double x : {0.5, -1.0, 2.0, 3.7499, 3.75, -5.0, 10.0, 50.0})
        EXPECT_NEAR(BesselI0(x), besselSeries(x), besselSeries(x) * 3e-7) << x;
    EXPECT_TRUE(std::isfinite(BesselI0(800)));
    EXPECT_GT(BesselI0(800), 1e297);
    expectNoReport();
}

TEST_F(MathTest, NonFiniteArgumentsNeverComeBackAsResults) {
    p.messages.allowAny();
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<const char*, std::function<double(double)>> fns[] = {
        {"RoundOutToStep", [](double x) { return RoundOutToStep(x, 5); }},
        {"LogAxisMax", [](double x) { return LogAxisMax(x, 10); }},
        {"LogAxisMin", [](double x) { return LogAxisMin(x, 10); }},
        {"FracOfRatio", [](double x) { return FracOfRatio(x, 2); }},
        {"FracPart", FracPart},
        {"Log10", [](double x) { return Log10(x); }},
        {"Pow10", [](double x) { return Pow10(x); }},
        {"Atan2", [](double x) { return Atan2(x, 1); }},
        {"Sinh", Sinh}, {"Cosh", Cosh}, {"Tanh", Tanh}, {"Coth", Coth},
        {"SafeExp", SafeExp}, {"BesselI0", BesselI0},
    };
    for (const auto& [name, f] : fns)
        for (double x : {inf, -inf, std::nan("")}) {
            const double r = f(x);
            EXPECT_TRUE(std::isfinite(r)) << name << "(" << x << ") = " << r;
        }
}

TEST_F(MathTest, RandomIntDrawsThroughTheSeamWithinItsBounds) {
    p.random.values = {4, 1, 3};
    EXPECT_EQ(RandomInt(1, 4), 4);
    EXPECT_EQ(RandomInt(1, 4), 1);
    EXPECT_EQ(RandomInt(1, 4), 3);
}

TEST(MathRandom, RandomIntCoversItsRangeOnly) {
    std::set<float> seen;
    for (int i = 0; i < 400; ++i) seen.insert(RandomInt(1, 4));
    EXPECT_EQ(seen, (std::set<float>{1, 2, 3, 4}));
}

}  // namespace
