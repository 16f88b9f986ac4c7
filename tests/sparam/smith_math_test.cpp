// Smith-chart mapping, the simultaneous match and differential port as the
// Smith chart reads them from TwoPort.h, and the cursor read-out, pinned to hand calculations with the bilinear map
// G = (z - 1) / (z + 1) (Pozar, Microwave Engineering, 4th ed., eq. 2.35).
#include "sparam/calc/SmithMath.h"
#include "PolarForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace quobix;
using namespace quobix::sparam;

namespace {

using quobix::test::chartPolar;
using quobix::test::degOf;
using quobix::test::magOf;

TEST(SmithMapping, OpenCircuitIsAnExplicitInfinityAndMapsBackToTheRim) {
    const ZPoint z = zFromGamma({1.0, 0.0});
    EXPECT_TRUE(z.infinite);
    const Cplx g = gammaFromZ(z);
    EXPECT_DOUBLE_EQ(g.real(), 1.0);
    EXPECT_DOUBLE_EQ(g.imag(), 0.0);
}

TEST(SmithMapping, RoundTripsOverTheChart) {
    // A short, a match, and points on and inside the rim map forth and back.
    const Cplx cases[] = {{-1, 0}, {0, 0}, {0.3, -0.4}, {0, 1}, {-0.6, 0.8}, {0.5, 0.5}};
    for (const Cplx& g : cases) {
        const ZPoint z = zFromGamma(g);
        ASSERT_FALSE(z.infinite);
        const Cplx back = gammaFromZ(z);
        EXPECT_NEAR(back.real(), g.real(), 1e-12);
        EXPECT_NEAR(back.imag(), g.imag(), 1e-12);
    }
    // z = 1 + j1: G = j / (2 + j) = 0.2 + j0.4 (hand calculation).
    const Cplx g = gammaFromZ(1.0, 1.0);
    EXPECT_NEAR(g.real(), 0.2, 1e-15);
    EXPECT_NEAR(g.imag(), 0.4, 1e-15);
}

struct DiffCase {
    Cplx s11, s12, s21, s22;
    double z;  // real normalised impedance between the port terminals
};

TEST(DiffPort, TwoPortsWithoutAndWithTransmission) {
    // Hand evaluation of N / D and z = (1 + G) / (1 - G): e.g. all S zero gives
    // N = 1, D = 3, G = 1/3, z = 2.
    const DiffCase cases[] = {
        {{0, 0}, {0, 0}, {0, 0}, {0, 0}, 2.0},
        {{0.5, 0}, {0, 0}, {0, 0}, {0, 0}, 4.0},
        {{0.5, 0}, {0, 0}, {0, 0}, {0.5, 0}, 6.0},
        {{0, 0}, {0, 0}, {0.5, 0}, {0, 0}, 2.0},
        {{0, 0}, {0.5, 0}, {0, 0}, {0, 0}, 1.0},
    };
    for (const DiffCase& c : cases) {
        const std::optional<Cplx> g = DifferentialPortW({c.s11, c.s12, c.s21, c.s22});
        ASSERT_TRUE(g.has_value());
        const ZPoint z = zFromGamma(*g);
        EXPECT_NEAR(z.r, c.z, 1e-12);
        EXPECT_NEAR(z.x, 0.0, 1e-12);
    }
}

TEST(SimultaneousMatch, StableDeviceBothSides) {
    // S11 0.5/-60, S21 2/90, S12 0.05/20, S22 0.4/-30: K = 3.388, B1 = 1.002;
    // Gms 0.4639/62.05 (z 1.0058 + j1.0502), Gml 0.3451/33.87 (z 1.6133 + j0.7043),
    // from eq. 12.40/12.41 of Pozar evaluated by hand to four places.
    const Cplx s11 = chartPolar(0.5, -60), s21 = chartPolar(2, 90), s12 = chartPolar(0.05, 20),
               s22 = chartPolar(0.4, -30);
    const SParams s{s11, s12, s21, s22};
    EXPECT_NEAR(RollettK(s), 3.388, 5e-4);
    EXPECT_NEAR(StabilityB1(s), 1.002, 5e-4);
    const ConjugateMatch ms = GammaMs(s);
    ASSERT_EQ(ms.kind, MatchKind::Matched);
    EXPECT_NEAR(magOf(ms.gamma), 0.4639, 1e-4);
    EXPECT_NEAR(degOf(ms.gamma), 62.05, 1e-2);
    const ZPoint zs = zFromGamma(ms.gamma);
    EXPECT_NEAR(zs.r, 1.0058, 2e-4);
    EXPECT_NEAR(zs.x, 1.0502, 2e-4);
    const ConjugateMatch ml = GammaMl(s);
    ASSERT_EQ(ml.kind, MatchKind::Matched);
    EXPECT_NEAR(magOf(ml.gamma), 0.3451, 1e-4);
    EXPECT_NEAR(degOf(ml.gamma), 33.87, 1e-2);
    const ZPoint zl = zFromGamma(ml.gamma);
    EXPECT_NEAR(zl.r, 1.6133, 2e-4);
    EXPECT_NEAR(zl.x, 0.7043, 2e-4);
    // S11* at 1 + j1.1547 and S11 at 1 - j1.1547.
    const ZPoint z11 = zFromGamma(s11);
    EXPECT_NEAR(z11.r, 1.0, 1e-12);
    EXPECT_NEAR(z11.x, -1.1547, 1e-4);
}

TEST(SimultaneousMatch, NullUnwrittenAndMatchedCases) {
    // No reverse transmission: a written gap.
    EXPECT_EQ(GammaMs({{0.5, 0}, {0, 0}, {2, 0}, {0.4, 0}}).kind, MatchKind::NoTransmission);
    // Potentially unstable (K = 0.789): a gap.
    const Cplx s11 = chartPolar(0.8, -90), s21 = chartPolar(5, 80), s12 = chartPolar(0.1, 20),
               s22 = chartPolar(0.6, -40);
    EXPECT_EQ(GammaMs({s11, s12, s21, s22}).kind, MatchKind::KBelowOne);
    // A matched lossless through connection: K = 1, B1 = 0, nothing to draw.
    EXPECT_EQ(GammaMs({{0, 0}, {1, 0}, {1, 0}, {0, 0}}).kind, MatchKind::B1NotPositive);
    EXPECT_EQ(GammaMl({{0, 0}, {1, 0}, {1, 0}, {0, 0}}).kind, MatchKind::B1NotPositive);
    // S11 = S22 = 0, |S12 S21| < 1: C1 = C2 = 0, the match is 0 with no error.
    const ConjugateMatch m = GammaMs({{0, 0}, {0.1, 0}, {2, 0}, {0, 0}});
    ASSERT_EQ(m.kind, MatchKind::Matched);
    EXPECT_EQ(m.gamma.real(), 0.0);
    EXPECT_EQ(m.gamma.imag(), 0.0);
}

TEST(SimultaneousMatch, KBeyondSingleRangeCountsAsInfinite) {
    // |S12 S21| = 1e-40: K = 1.6e39 / 2 exceeds the single range and is +inf.
    const SParams tiny{{0.5, 0}, {1e-20, 0}, {1e-20, 0}, {0.5, 0}};
    EXPECT_TRUE(std::isinf(RollettK(tiny)));
    EXPECT_GT(RollettK(tiny), 0.0);
    EXPECT_EQ(GammaMs(tiny).kind, MatchKind::Matched);
}

struct ReadCase {
    double r, x, ref;
    const char* gamma;
    const char* z;
    const char* y;
};

TEST(ReadOut, Table) {
    // zn = 1 + j1: G = 0.2 + j0.4, |G| = 0.4472, angle atan(2) = 63.43 deg,
    // yn = 0.5 - j0.5, divided by 50 ohms: 0.01 and -0.01 S.
    const ReadCase cases[] = {
        {1, 1, 50, "\u0393 = 0.447   \u2220 63.4\u00B0", "Zn = 1   1", "Yn = 0.01   -0.01"},
        {1, 0, 50, "\u0393 = 0   \u2220 0\u00B0", "Zn = 1   0", "Yn = 0.02   0"},
        {0.5, 0, 50, "\u0393 = 0.333   \u2220 180\u00B0", "Zn = 0.5   0", "Yn = 0.04   0"},
        // The admittance follows the data's reference impedance: 1 / 25 ohms.
        {1, 0, 25, "\u0393 = 0   \u2220 0\u00B0", "Zn = 1   0", "Yn = 0.04   0"},
        // On the rim (zn = j1, |G| = 1): shown.
        {0, 1, 50, "\u0393 = 1   \u2220 90\u00B0", "Zn = 0   1", "Yn = 0   -0.02"},
        // Outside the unit circle: the bare labels.
        {-0.5, 0.2, 50, "\u0393 = ", "Zn = ", "Yn = "},
    };
    for (const ReadCase& c : cases) {
        const ReadOut o = readOut(c.r, c.x, c.ref);
        EXPECT_EQ(o.gammaText, c.gamma) << c.r << " " << c.x;
        EXPECT_EQ(o.zText, c.z) << c.r << " " << c.x;
        EXPECT_EQ(o.yText, c.y) << c.r << " " << c.x;
    }
}

TEST(ReadOut, LocaleDecimalSeparator) {
    EXPECT_EQ(readOut(1, 1, 50, ',').yText, "Yn = 0,01   -0,01");
    EXPECT_EQ(trimmedFixed(-0.00001, 3), "0");
    EXPECT_EQ(trimmedFixed(2.5, 1), "2.5");
    EXPECT_EQ(trimmedFixed(3.0, 3), "3");
}

}  // namespace
