// Stability, gain and noise circles pinned to hand evaluations of the
// textbook formulas (Gonzalez, Microwave Transistor Amplifiers, 2nd ed.,
// eq. 3.3.7-3.3.10, 3.7.27-3.7.29, 3.8.9-3.8.11 and 4.3.5-4.3.7), to four
// places; magnitudes and angles as magnitude/angle in degrees.
#include "core/RuntimeError.h"
#include "sparam/calc/Circles.h"
#include "sparam/calc/ListingCell.h"
#include "PolarForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <string>

using namespace quobix;
using namespace quobix::sparam;

namespace {

using quobix::test::chartPolar;
using quobix::test::degOf;
using quobix::test::magOf;

// Potentially unstable device, K = 0.789, B1 = 0.491.
const SParams Unstable{chartPolar(0.8, -90), chartPolar(0.1, 20), chartPolar(5, 80), chartPolar(0.6, -40)};
// Unconditionally stable device, K = 1.775, B1 = 0.97, MAG 13.92 dB.
const SParams Stable{chartPolar(0.5, -60), chartPolar(0.05, 60), chartPolar(4, 90), chartPolar(0.4, -30)};

TEST(CirclePoints, OneTurnIn181PointsClosingOnTheFirst) {
    const Cplx c{0.2, -0.1};
    const auto pts = circleGammaPoints(c, 0.5f);
    ASSERT_EQ(pts.size(), 181u);
    EXPECT_DOUBLE_EQ(pts[0].real(), 0.7);  // C + r, the point of largest real part
    EXPECT_DOUBLE_EQ(pts[0].imag(), -0.1);
    // theta summed 180 times in single precision ends within ~1e-5 rad of 2 pi.
    EXPECT_NEAR(pts[180].real(), pts[0].real(), 1e-5);
    EXPECT_NEAR(pts[180].imag(), pts[0].imag(), 1e-5);
    EXPECT_NEAR(pts[45].real(), 0.2, 1e-6);  // 90 degrees
    EXPECT_NEAR(pts[45].imag(), 0.4, 1e-6);
}

struct StabCase {
    const char* name;
    SParams s;
    bool input;
    StabilityCase kind;
    double centreMag, centreDeg, radius;
};

TEST(StabilityCircles, Table) {
    const StabCase cases[] = {
        {"unstable in", Unstable, true, StabilityCase::Drawn, 2.6407, -54.24, 3.3571},
        {"unstable out", Unstable, false, StabilityCase::Drawn, 0.7208, -42.36, 1.1657},
        {"stable in", Stable, true, StabilityCase::UnconditionallyStable, 2.9713, 70.33, 1.5385},
        {"stable out", Stable, false, StabilityCase::UnconditionallyStable, 6.6144, 49.11, 5.0000},
    };
    for (const StabCase& c : cases) {
        const StabilityCircle sc = stabilityCircle(c.s, c.input);
        EXPECT_EQ(sc.kind, c.kind) << c.name;
        EXPECT_NEAR(magOf(sc.centre), c.centreMag, 1e-4) << c.name;
        EXPECT_NEAR(degOf(sc.centre), c.centreDeg, 1e-2) << c.name;
        EXPECT_NEAR(sc.radius, c.radius, 1e-4) << c.name;
    }
    // d of the unstable device: -0.1489 (input), -0.4289 (output).
    EXPECT_NEAR(stabilityCircle(Unstable, true).d, -0.1489, 1e-4);
    EXPECT_NEAR(stabilityCircle(Unstable, false).d, -0.4289, 1e-4);
}

TEST(StabilityCircles, EachCircleIsJudgedByTheOppositePortReflection) {
    // |S11| = 1.2: the chart centre is unstable on the load plane, so the output
    // circle is out of bounds; the input circle is judged by |S22| = 0.6.
    SParams s = Unstable;
    s.s11 = chartPolar(1.2, -30);
    EXPECT_EQ(stabilityCircle(s, false).kind, StabilityCase::OutOfBounds);
    EXPECT_NE(stabilityCircle(s, true).kind, StabilityCase::OutOfBounds);
    // |S22| = 1.1: the input circle is out of bounds.
    s = Unstable;
    s.s22 = chartPolar(1.1, 10);
    EXPECT_EQ(stabilityCircle(s, true).kind, StabilityCase::OutOfBounds);
    EXPECT_NE(stabilityCircle(s, false).kind, StabilityCase::OutOfBounds);
}

TEST(StabilityCircles, NoTransmissionAndZeroDenominator) {
    SParams s = Unstable;
    s.s12 = {0, 0};
    EXPECT_EQ(stabilityCircle(s, true).kind, StabilityCase::NotDefined);
    // d = |S11|^2 - |Delta|^2 = 0: S11 = 0.5, S22 = 0, S12 S21 = 0.5 gives
    // Delta = -0.5, so the radius divides by zero.
    const SParams z{{0.5, 0}, {1, 0}, {0.5, 0}, {0, 0}};
    try {
        (void)stabilityCircle(z, true);
        FAIL() << "no failure";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, rterr::DivisionByZero);
    }
}

TEST(GainCircles, MagCaseInput) {
    const GainCircleSet g = gainCircles(Stable, true, 3, 1.0f);
    ASSERT_EQ(g.kind, GainCase::Mag);
    EXPECT_NEAR(g.K, 1.775, 5e-4);
    EXPECT_NEAR(g.gmax, 13.92, 5e-3);
    ASSERT_EQ(g.circles.size(), 3u);
    const double mags[] = {0.4082, 0.3337, 0.2713};
    const double radii[] = {0.3761, 0.5228, 0.6263};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(g.circles[i].level, g.gmax - (i + 1), 1e-5);
        EXPECT_NEAR(magOf(g.circles[i].centre), mags[i], 1e-4);
        EXPECT_NEAR(degOf(g.circles[i].centre), 70.33, 1e-2);
        EXPECT_NEAR(g.circles[i].radius, radii[i], 1e-4);
    }
    EXPECT_NEAR(magOf(g.marker), 0.4963, 1e-4);
    EXPECT_NEAR(degOf(g.marker), 70.33, 1e-2);
    const ZPoint zm = zFromGamma(g.marker);
    EXPECT_NEAR(zm.r, 0.8262, 2e-4);
    EXPECT_NEAR(zm.x, 1.0246, 2e-4);
    EXPECT_EQ(markerLabel("MAG", 1, g.gmax), "MAG 1= 13.92");
}

TEST(GainCircles, MagCaseOutput) {
    const GainCircleSet g = gainCircles(Stable, false, 1, 1.0f);
    ASSERT_EQ(g.kind, GainCase::Mag);
    ASSERT_EQ(g.circles.size(), 1u);
    EXPECT_NEAR(magOf(g.circles[0].centre), 0.3090, 1e-4);
    EXPECT_NEAR(degOf(g.circles[0].centre), 49.11, 1e-2);
    EXPECT_NEAR(g.circles[0].radius, 0.4157, 1e-4);
    EXPECT_NEAR(magOf(g.marker), 0.3844, 1e-4);
    EXPECT_NEAR(degOf(g.marker), 49.11, 1e-2);
}

TEST(GainCircles, MsgCaseBothSides) {
    const GainCircleSet in = gainCircles(Unstable, true, 2, 1.0f);
    ASSERT_EQ(in.kind, GainCase::Msg);
    EXPECT_NEAR(in.gmax, 16.99, 5e-3);
    EXPECT_EQ(markerLabel("MSG", 1, in.gmax), "MSG 1= 16.99");
    EXPECT_NEAR(magOf(in.marker), 1.1203, 1e-4);
    EXPECT_NEAR(degOf(in.marker), 125.76, 1e-2);
    EXPECT_NEAR(magOf(in.circles[0].centre), 0.8185, 1e-4);
    EXPECT_NEAR(degOf(in.circles[0].centre), 125.76, 1e-2);
    EXPECT_NEAR(in.circles[0].radius, 0.8050, 1e-4);
    const GainCircleSet out = gainCircles(Unstable, false, 1, 1.0f);
    ASSERT_EQ(out.kind, GainCase::Msg);
    EXPECT_NEAR(magOf(out.marker), 4.3506, 1e-4);
    EXPECT_NEAR(degOf(out.marker), 137.64, 1e-2);
    EXPECT_NEAR(magOf(out.circles[0].centre), 1.5418, 1e-4);
    EXPECT_NEAR(out.circles[0].radius, 1.9290, 1e-4);
}

TEST(GainCircles, NotDefinedAndNoCircleCasesCarryNoMarkerValues) {
    SParams s = Stable;
    s.s21 = {0, 0};
    const GainCircleSet nd = gainCircles(s, true, 3, 1.0f);
    EXPECT_EQ(nd.kind, GainCase::NotDefined);
    EXPECT_TRUE(nd.circles.empty());
    // |S12 S21| = 1e-60: K beyond the single range, no MAG (the listing's
    // "Undefined"), so no circles either.
    const GainCircleSet hugeK = gainCircles({{0, 0}, {1e-30, 0}, {1e-30, 0}, {0, 0}}, true, 3, 1.0f);
    EXPECT_EQ(hugeK.kind, GainCase::NotDefined);
    EXPECT_TRUE(hugeK.circles.empty());
    // B1 < 0: S11 = 0, S22 = 1.1, S12 = 0.01, S21 = 1 gives Delta = -0.01,
    // B1 = 1 - 1.21 - 0.0001 < 0 (and K = -10.5): no circles, no maximum gain.
    const SParams neg{{0, 0}, {0.01, 0}, {1, 0}, {1.1, 0}};
    const GainCircleSet nc = gainCircles(neg, true, 3, 1.0f);
    EXPECT_EQ(nc.kind, GainCase::NoCircles);
    EXPECT_TRUE(nc.circles.empty());
}

// A matched 40 dB attenuator (K 5000): MAG -40 dB, three circles below it.
TEST(GainCircles, LargeKOfAPassiveNetworkDrawsItsCircles) {
    const SParams attenuator{{0, 0}, {0.01, 0}, {0.01, 0}, {0, 0}};
    const GainCircleSet g = gainCircles(attenuator, true, 3, 1.0f);
    ASSERT_EQ(g.kind, GainCase::Mag);
    EXPECT_EQ(markerLabel("MAG", 1, g.gmax), "MAG 1= -40.00");
    ASSERT_EQ(g.circles.size(), 3u);
    for (const GainCircle& c : g.circles) {
        EXPECT_TRUE(std::isfinite(c.radius) && c.radius > 0.0f);
        EXPECT_NEAR(std::abs(c.centre), 0.0, 1e-12);  // a matched port: circles about the centre
    }
}

// MAG of the circles against the listing's cell and against an exact
// evaluation in long double, |S21/S12| (K - sqrt(K^2 - 1)) with K from the
// same S-parameters, for random stable two-ports with K from 100 to 10,000.
TEST(GainCircles, MaximumGainEqualsTheListingAtLargeK) {
    std::mt19937 rng(20261215);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto polar = [](double mag, double turns) { return std::polar(mag, 2.0 * std::numbers::pi * turns); };
    int compared = 0;
    for (int i = 0; i < 4000; ++i) {
        const double m11 = 0.9 * unit(rng), m22 = 0.9 * unit(rng);
        const double m21 = std::pow(10.0, 3.0 * unit(rng) - 2.0);
        const double kWanted = std::pow(10.0, 2.0 + 2.0 * unit(rng));
        const double numerator = 1.0 - m11 * m11 - m22 * m22 + m11 * m11 * m22 * m22;
        const double m12 = numerator / (2.0 * kWanted) / m21;
        const SParams s{polar(m11, unit(rng)), polar(m12, unit(rng)), polar(m21, unit(rng)), polar(m22, unit(rng))};
        using LC = std::complex<long double>;
        const LC a(s.s11), b(s.s12), c(s.s21), d(s.s22);
        const long double delta = std::abs(a * d - b * c);
        const long double k = (1.0L - std::norm(a) - std::norm(d) + delta * delta) / (2.0L * std::abs(b * c));
        const long double b1 = 1.0L + std::norm(a) - std::norm(d) - delta * delta;
        if (!(k >= 100.0L && k <= 10000.0L && b1 > 0.0L)) continue;
        const long double exactDb = 10.0L * std::log10(std::abs(c / b) * (k - std::sqrt(k * k - 1.0L)));
        ListingPoint p;
        p.s = s;
        const std::string listed = ListingCellFor(ListingKey::Mag, p).text;
        EXPECT_NEAR(std::stod(listed), static_cast<double>(exactDb), 0.005 + 1e-6) << "K " << static_cast<double>(k);
        const GainCircleSet g = gainCircles(s, true, 1, 1.0f);
        ASSERT_EQ(g.kind, GainCase::Mag);
        EXPECT_EQ(markerLabel("MAG", 1, g.gmax), "MAG 1= " + listed) << "K " << static_cast<double>(k);
        ++compared;
    }
    EXPECT_GT(compared, 2000);
}

TEST(NoiseCircles, ThreeCirclesAroundGammaOpt) {
    // NFmin 0.5 dB, Gopt 0.5/45, rn 0.2, 0.5 dB apart: N = (F - Fmin) |1 + Gopt|^2 / (4 rn).
    const NoiseCircleSet n = noiseCircles(Stable, true, 0.5f, chartPolar(0.5, 45), 0.2f, 3, 0.5f);
    ASSERT_TRUE(n.defined);
    ASSERT_EQ(n.circles.size(), 3u);
    const double levels[] = {1.0, 1.5, 2.0};
    const double ns[] = {0.3349, 0.7107, 1.1324};
    const double mags[] = {0.3746, 0.2923, 0.2345};
    const double radii[] = {0.4516, 0.5956, 0.6847};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(n.circles[i].level, levels[i], 1e-6);
        EXPECT_NEAR(n.circles[i].N, ns[i], 1e-4);
        EXPECT_NEAR(magOf(n.circles[i].centre), mags[i], 1e-4);
        EXPECT_NEAR(degOf(n.circles[i].centre), 45.0, 1e-6);
        EXPECT_NEAR(n.circles[i].radius, radii[i], 1e-4);
    }
    const ZPoint zopt = zFromGamma(n.marker);
    EXPECT_NEAR(zopt.r, 1.3815, 1e-4);
    EXPECT_NEAR(zopt.x, 1.3025, 1e-4);
    EXPECT_EQ(markerLabel("NFmin", 1, 0.5f), "NFmin 1= 0.50");
    EXPECT_EQ(markerLabel("NFmin", 3, 1.2f), "NFmin 3= 1.20");
}

TEST(NoiseCircles, UndefinedWithoutNoiseDataOrTransmission) {
    EXPECT_FALSE(noiseCircles(Stable, false, 0.5f, chartPolar(0.5, 45), 0.2f, 3, 0.5f).defined);
    SParams s = Stable;
    s.s12 = {0, 0};
    EXPECT_FALSE(noiseCircles(s, true, 0.5f, chartPolar(0.5, 45), 0.2f, 3, 0.5f).defined);
}

TEST(NoiseCircles, ZeroSpacingCollapsesOnGammaOptAndZeroRnFails) {
    const NoiseCircleSet n = noiseCircles(Stable, true, 0.5f, chartPolar(0.5, 45), 0.2f, 1, 0.0f);
    ASSERT_EQ(n.circles.size(), 1u);
    EXPECT_EQ(n.circles[0].radius, 0.0f);
    EXPECT_NEAR(magOf(n.circles[0].centre), 0.5, 1e-12);
    try {
        (void)noiseCircles(Stable, true, 0.5f, chartPolar(0.5, 45), 0.0f, 1, 0.5f);
        FAIL() << "no failure";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, rterr::DivisionByZero);
    }
}

}  // namespace
