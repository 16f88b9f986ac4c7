#include "lines/calc/StriplineZ0.h"

#include "ReferenceMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quobix::lines {
namespace {

using testref::kMil;

LineResult stripline(double w, double h, double t, double er) {
    return StriplineZ0(w / h, er, t * kMil, h * kMil, w * kMil);
}

TEST(StriplineZ0, WorkedValues) {
    struct Case { double w, h, t, er, z0, tol; };
    const Case cases[] = {
        {3, 7, 0.01, 1.0, 108.4, 0.05},    // the window's defaults
        {1, 1, 0.0, 1.0, 65.2066, 0.00005},
        {3, 7, 0.01, 2.2, 73.09, 0.005},
        {1, 10, 3, 1.0, 100.96, 0.005},    // thick strip
        {0.001, 1, 0.0, 1.0, 470.5, 0.05}, // the narrowest strip the window accepts
    };
    for (const auto& c : cases) {
        const LineResult r = stripline(c.w, c.h, c.t, c.er);
        EXPECT_FALSE(r.failed());
        EXPECT_NEAR(r.Z0, c.z0, c.tol) << "W " << c.w << " H " << c.h << " T " << c.t;
        EXPECT_EQ(r.Keff, c.er);
    }
}

TEST(StriplineZ0, ZeroThicknessAgainstCohnsExactSolution) {
    // Cohn (1954): Z0 = 30 pi / sqrt(Er) K(k)/K(k'), k = sech(pi W / 2b).
    // Wheeler's formula is quoted within 0.5 %.
    for (double wb : {0.1, 0.3, 1.0, 2.0, 5.0}) {
        const double k = 1 / std::cosh(M_PI * wb / 2);
        const double exact = 30 * M_PI * testref::EllipticRatioExact(k);
        EXPECT_NEAR(stripline(wb, 1, 0, 1.0).Z0 / exact, 1.0, 0.005) << "W/b " << wb;
    }
}

TEST(StriplineZ0, TemLineScalesWithOneOverRootEr) {
    const double air = stripline(3, 7, 0.01, 1.0).Z0;
    for (double er : {2.2, 4.0, 10.2}) EXPECT_NEAR(stripline(3, 7, 0.01, er).Z0, air / std::sqrt(er), 1e-9);
}

TEST(StriplineZ0, StripFillingTheSpacingFails) {
    // T = H: the thickness terms divide by zero; the window's T/H check keeps
    // such input away, the function still returns finite numbers.
    const LineResult r = stripline(1, 1, 1, 1.0);
    EXPECT_GT(r.FailedSteps, 0);
    EXPECT_EQ(r.Z0, 0.0);
    EXPECT_EQ(r.Failure, "Unexpected math error (B01). Combination of Er and W/H out of range.");
}

}  // namespace
}  // namespace quobix::lines
