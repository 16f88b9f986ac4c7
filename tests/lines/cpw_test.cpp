#include "lines/calc/CpwZ0.h"

#include "ReferenceMath.h"
#include "TestPlatform.h"

#include "core/Globals.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quobix::lines {
namespace {

using testref::kMil;

struct CpwGeometry { double w, g, t, h, er; };  // mils

LineResult grounded(const CpwGeometry& c, double previousKeff = 0.0) {
    return CpwGndZ0(c.w * kMil, c.g * kMil, c.t * kMil, c.h * kMil, c.er, previousKeff);
}
LineResult open(const CpwGeometry& c, double previousKeff = 0.0) {
    return CpwZ0(c.w * kMil, c.g * kMil, c.t * kMil, c.h * kMil, c.er, previousKeff);
}

TEST(CpwZ0, WorkedValues) {
    struct Case { CpwGeometry geo; double z0Gnd, keffGnd, z0, keff; };
    const Case cases[] = {
        {{10, 5, 0.1, 25, 1.0}, 115.736, 1.0, 117.192, 1.0},      // the window's defaults
        {{10, 5, 0.1, 25, 9.8}, 49.74, 5.415, 51.18, 5.243},
        {{1, 50, 0.1, 25, 1.0}, 316.5, 1.0, 347.4, 1.0},          // kt about 0.0122
        {{100, 1, 0.1, 25, 1.0}, 36.2, 1.0, 45.3, 1.0},           // kt about 0.988
    };
    for (const auto& c : cases) {
        const LineResult g = grounded(c.geo), o = open(c.geo);
        EXPECT_FALSE(g.failed() || g.OutOfRange || o.failed() || o.OutOfRange);
        EXPECT_NEAR(g.Z0, c.z0Gnd, 0.05) << "W " << c.geo.w << " Er " << c.geo.er;
        EXPECT_NEAR(g.Keff, c.keffGnd, 0.0005);
        EXPECT_NEAR(o.Z0, c.z0, 0.05) << "W " << c.geo.w << " Er " << c.geo.er;
        EXPECT_NEAR(o.Keff, c.keff, 0.0005);
    }
    EXPECT_NEAR(grounded({10, 5, 0.1, 25, 1.0}).Z0, 115.736, 0.0005);
    EXPECT_NEAR(open({10, 5, 0.1, 25, 1.0}).Z0, 117.192, 0.0005);
}

TEST(CpwZ0, HilbergRatioAgainstExactEllipticIntegrals) {
    // K(k)/K'(k) by the arithmetic-geometric mean; Hilberg's closed form is
    // good to about 1E-5 on either side of its switch point.
    for (double k : {0.001, 0.01, 0.1, 0.3, 0.5, 0.7, 0.707, 0.7071, 0.75, 0.9, 0.99, 0.999}) {
        const double kp = std::sqrt(1 - k * k);
        EXPECT_NEAR(EllipticRatio(k, kp) / testref::EllipticRatioExact(k), 1.0, 1e-5) << "k " << k;
    }
}

TEST(CpwZ0, ThickSubstrateLimitIsTheClassicalConformalResult) {
    // Thin metal on a very thick substrate: both lines tend to
    // Z0 = 30 pi / sqrt((Er + 1)/2) K(k0')/K(k0), k0 = W/(W + 2G)
    // (Wen 1969); the grounded line's lower plane no longer matters. 0.1 %.
    for (double er : {1.0, 4.0, 9.8}) {
        const CpwGeometry geo{10, 5, 1e-5, 1e5, er};
        const double exact = 30 * M_PI / std::sqrt((er + 1) / 2) / testref::EllipticRatioExact(0.5);
        EXPECT_NEAR(open(geo).Z0 / exact, 1.0, 1e-3) << "Er " << er;
        EXPECT_NEAR(grounded(geo).Z0 / exact, 1.0, 2e-3) << "Er " << er;
    }
}

TEST(CpwZ0, ModulusOutOfRangeReturnsZeroAndKeepsKeff) {
    // T 3 mils: the thickness widening (5.65 mils) exceeds the gap, kt > 1.
    const CpwGeometry thick{10, 5, 3, 25, 1.0};
    for (const LineResult& r : {grounded(thick, 4.25), open(thick, 4.25)}) {
        EXPECT_TRUE(r.OutOfRange);
        EXPECT_FALSE(r.failed());
        EXPECT_EQ(r.Z0, 0.0);
        EXPECT_EQ(r.Keff, 4.25);
    }
    EXPECT_STREQ(kCpwRangeMessage, "Width, Gap, Height, Thickness, or Er out of range.");
}

TEST(CpwZ0, OverflowingHyperbolicFunctionIsOneFailedStep) {
    // (W + 2G)/H above about 904: exp(pi (W + 2G) / 4H) overflows inside sinh
    // and tanh. That is one failed step of the function, with no box of its
    // own, and not a refusal of the modulus it left unformed.
    test::TestPlatform platform;
    const CpwGeometry flat{10, 5, 0.1, 0.01, 1.0};
    for (const LineResult& r : {grounded(flat, 2.0), open(flat, 2.0)}) {
        EXPECT_EQ(r.FailedSteps, 1);
        EXPECT_FALSE(r.OutOfRange);
        EXPECT_EQ(r.Failure, "Unexpected math error (B01). Combination of W, G, H, T, or Er out of range.");
        EXPECT_EQ(r.Z0, 0.0);
        EXPECT_EQ(r.Keff, 2.0);
    }
    EXPECT_EQ(platform.messages.count(), 0);
    EXPECT_TRUE(platform.sounds.played.empty());
}

}  // namespace
}  // namespace quobix::lines
