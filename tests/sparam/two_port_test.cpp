// Two-port figures: pinned to textbook closed forms computed independently
// here (Gonzalez, Microwave Transistor Amplifiers, 2nd ed.; Mason 1954;
// Edwards and Sinsky 1992) and to hand-worked numbers.
#include "sparam/calc/TwoPort.h"

#include "PolarForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace quobix::sparam;

namespace {

using quobix::test::exactPolar;

// The worked amplifier: S11 0.6/-60, S21 4/100, S12 0.05/40, S22 0.5/-30.
SParams worked() { return {exactPolar(0.6, -60), exactPolar(0.05, 40), exactPolar(4, 100), exactPolar(0.5, -30)}; }

double dB10(double x) { return 10.0 * std::log10(x); }

}  // namespace

TEST(TwoPortSingle, RoundsToNearestFloatAndOverflowsToInfinity) {
    EXPECT_EQ(Single(0.1), static_cast<double>(0.1f));
    EXPECT_EQ(Single(1e6), 1e6);
    EXPECT_EQ(Single(3.4e38), static_cast<double>(3.4e38f));
    EXPECT_TRUE(std::isinf(Single(1e39)) && Single(1e39) > 0);
    EXPECT_TRUE(std::isinf(Single(-1e39)) && Single(-1e39) < 0);
    EXPECT_TRUE(std::isnan(Single(std::numeric_limits<double>::quiet_NaN())));
}

TEST(TwoPortAngle, PrincipalValueWith180OnTheNegativeRealAxis) {
    struct Case { Cplx z; double deg; } cases[] = {
        {{-1, 0}, 180}, {{-1, -0.0}, 180}, {{0, -1}, -90}, {{0, 1}, 90}, {{0, 0}, 0}, {{1, 1}, 45}, {{-1, -1}, -135},
    };
    for (const Case& c : cases) EXPECT_NEAR(AngleDeg(c.z), c.deg, 1e-9) << c.z;
}

// Worked amplifier against the textbook forms: Delta, K and B1 by hand
// (K = 1.4928, B1 = 0.9029, |Delta| = 0.4551), MAG in its K - sqrt(K^2 - 1)
// form, U in Mason's |k - 1|^2 / (2 K |k| - 2 Re k) form.
TEST(TwoPortWorked, StabilityAndGainsAgreeWithTheClosedForms) {
    const SParams s = worked();
    EXPECT_NEAR(std::abs(Delta(s)), 0.455120, 1e-6);
    const double k = RollettK(s);
    EXPECT_NEAR(k, 1.492836, 1e-6);
    EXPECT_EQ(k, static_cast<double>(static_cast<float>(k)));  // held in float
    EXPECT_NEAR(StabilityB1(s), 0.902865, 1e-6);

    const long double ratio = std::abs(s.s21 / s.s12);
    const long double magGonzalez = ratio * (k - std::sqrt(static_cast<long double>(k) * k - 1.0L));
    EXPECT_NEAR(MaxAvailableGain(s), static_cast<double>(magGonzalez), 1e-9);
    EXPECT_NEAR(dB10(MaxAvailableGain(s)), 14.8791, 1e-3);
    EXPECT_NEAR(dB10(MaxStableGain(s)), 10 * std::log10(80.0), 1e-12);
    EXPECT_NEAR(TransducerGainDb(s.s21), 20 * std::log10(4.0), 1e-12);
    EXPECT_NEAR(TransducerGainDb(s.s12), 20 * std::log10(0.05), 1e-12);  // the isolation
    EXPECT_EQ(TransducerGainDb(0.0), -std::numeric_limits<double>::infinity());
    EXPECT_NEAR(MaxUnilateralGain(s), 16.0 / (0.64 * 0.75), 1e-12);

    const Cplx kk = s.s21 / s.s12;
    const double mason = std::norm(kk - 1.0) / (2 * k * std::abs(kk) - 2 * kk.real());
    EXPECT_NEAR(UnilateralGainU(s) / mason, 1.0, 1e-6);  // r, c and U in float
    EXPECT_NEAR(dB10(UnilateralGainU(s)), 15.9979, 1e-3);
}

// The simultaneous conjugate match gives the transducer gain MAG
// (Gonzalez sec. 3.6); G_T from the general transducer-gain formula.
TEST(TwoPortWorked, SimultaneousConjugateMatchDeliversMag) {
    const SParams s = worked();
    const ConjugateMatch ms = GammaMs(s);
    const ConjugateMatch ml = GammaMl(s);
    ASSERT_EQ(ms.kind, MatchKind::Matched);
    ASSERT_EQ(ml.kind, MatchKind::Matched);
    const Cplx gs = ms.gamma, gl = ml.gamma;
    EXPECT_LT(std::abs(gs), 1.0);
    EXPECT_LT(std::abs(gl), 1.0);
    const Cplx den = (1.0 - s.s11 * gs) * (1.0 - s.s22 * gl) - s.s12 * s.s21 * gl * gs;
    const double gt = (1 - std::norm(gs)) * std::norm(s.s21) * (1 - std::norm(gl)) / std::norm(den);
    EXPECT_NEAR(gt, MaxAvailableGain(s), 1e-6 * gt);
    // The input seen with the load Gamma_ML is the conjugate of Gamma_MS.
    const Cplx gin = s.s11 + s.s12 * s.s21 * gl / (1.0 - s.s22 * gl);
    EXPECT_NEAR(std::abs(gin - std::conj(gs)), 0.0, 1e-6);
}

TEST(TwoPortWorked, ConjugateMatchMissingWhenPotentiallyUnstable) {
    const SParams thru{0, 1, 1, 0};  // K = 1, B1 = 0
    EXPECT_EQ(GammaMs(thru).kind, MatchKind::B1NotPositive);
    // Without reverse transmission there is no K to judge by and no match is
    // given, though the root itself is conj(S11) there: B1 = 0.9375 and
    // C1 = S11 (1 - |S22|^2) = 0.375.
    const SParams unilateral{0.5, 0, 3, 0.5};
    EXPECT_EQ(GammaMs(unilateral).kind, MatchKind::NoTransmission);
    const Cplx root = ConjugateMatchRoot(static_cast<float>(StabilityB1(unilateral)), MatchC1(unilateral));
    EXPECT_NEAR(std::abs(root - 0.5), 0.0, 1e-12);
}

// The root at K within single-precision rounding of 1: the discriminant is
// taken as 0, and the match lies on the unit circle, B / (2 C).
TEST(TwoPortMatchRoot, MeetingRootsAndAMatchedPort) {
    const Cplx c{0.3, 0.4};  // |C| = 0.5
    const Cplx atOne = ConjugateMatchRoot(1.0f, c);
    EXPECT_NEAR(std::abs(atOne), 1.0, 1e-7);
    EXPECT_NEAR(std::abs(ConjugateMatchRoot(0.99999f, c) - Cplx(0.99999f, 0) / (2.0 * c)), 0.0, 1e-7);
    EXPECT_EQ(ConjugateMatchRoot(0.8f, Cplx{}), Cplx{});
}

// Unilateral device S11 = S22 = 0.5, S21 = 3, S12 = 0: Gtumax = 9 / 0.75^2 = 16,
// mu = 1 / |S22| (Edwards-Sinsky with S12 = 0).
TEST(TwoPortPoles, UnilateralDevice) {
    const SParams s{0.5, 0, 3, 0.5};
    EXPECT_EQ(MaxAvailableGain(s), std::numeric_limits<double>::infinity());
    EXPECT_EQ(MaxStableGain(s), std::numeric_limits<double>::infinity());
    EXPECT_EQ(UnilateralGainU(s), std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(MaxUnilateralGain(s), 16.0);
    EXPECT_DOUBLE_EQ(Mu1(s), 2.0);
    EXPECT_DOUBLE_EQ(Mu2(s), 2.0);
    EXPECT_EQ(RollettK(s), std::numeric_limits<double>::infinity());
}

// K = 5000 (float of (1 + 1e-8) / 2e-4): MAG = 1e4 / (K + sqrt(K^2 - 1)) = 1.0000000100.
TEST(TwoPortPoles, LargeKKeepsATrueMag) {
    const SParams s{0, 1e-4, 1, 0};
    EXPECT_EQ(RollettK(s), 5000.0);
    EXPECT_NEAR(MaxAvailableGain(s), 1e4 / (5000.0 + std::sqrt(25e6 - 1.0)), 1e-15);
    EXPECT_NEAR(MaxAvailableGain(s), 1.0, 1e-7);
    EXPECT_NEAR(UnilateralGainU(s), 1.0, 1e-6);  // |k - 1|^2 / (2K|k| - 2k) = (1e4 - 1)^2 / (1e8 - 2e4)
}

TEST(TwoPortPoles, EveryPoleGivesInfinityOrNaN) {
    const double inf = std::numeric_limits<double>::infinity();
    // |S11| = 1: Gtumax denominator 0.
    EXPECT_EQ(MaxUnilateralGain({1, 0.1, 1, 0.5}), inf);
    EXPECT_TRUE(std::isnan(MaxUnilateralGain({1, 0.1, 0, 0.5})));
    // One port active, the other passive: Gtumax < 0.
    EXPECT_TRUE(std::isnan(MaxUnilateralGain({1.2, 0.1, 1, 0.5})));
    EXPECT_DOUBLE_EQ(MaxUnilateralGain({2, 0.1, 3, 2}), 1.0);
    // Ideal thru: K = c = 1, r = 1, U = 0/0.
    EXPECT_TRUE(std::isnan(UnilateralGainU({0, 1, 1, 0})));
    // K beyond float range: MAG and U undefined, K infinite.
    const SParams tiny{0, 1e-30, 1e-30, 0};
    EXPECT_EQ(RollettK(tiny), inf);
    EXPECT_TRUE(std::isnan(MaxAvailableGain(tiny)));
    EXPECT_TRUE(std::isnan(UnilateralGainU(tiny)));
    // S21 = 0.
    EXPECT_TRUE(std::isnan(MaxAvailableGain({0.5, 0.1, 0, 0.5})));
    EXPECT_TRUE(std::isnan(UnilateralGainU({0.5, 0.1, 0, 0.5})));
    // mu with zero denominator (S12 = 0, S22 = 0): n > 0 infinite, n = 0 undefined.
    EXPECT_EQ(Mu1({0.5, 0, 1, 0}), inf);
    EXPECT_TRUE(std::isnan(Mu1({1, 0, 1, 0.5})));
}

TEST(TwoPortMatching, ReturnLossVswrMismatch) {
    struct Case { double m, rl, vswr, mm; } cases[] = {
        {0.0, std::numeric_limits<double>::infinity(), 1.0, 1.0},
        {0.5, 6.020599913279624, 3.0, 0.75},
        {0.1, 20.0, 11.0 / 9.0, 0.99},
    };
    for (const Case& c : cases) {
        if (std::isinf(c.rl))
            EXPECT_EQ(ReturnLossDb(c.m), c.rl);
        else
            EXPECT_NEAR(ReturnLossDb(c.m), c.rl, 1e-12) << c.m;
        EXPECT_NEAR(Vswr(c.m), c.vswr, 1e-12) << c.m;
        EXPECT_NEAR(MismatchGain(c.m), c.mm, 1e-12) << c.m;
    }
    EXPECT_EQ(Vswr(Cplx{0, 1}), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(Vswr(1.2)));
    EXPECT_EQ(MismatchGain(1.0), 0.0);
    EXPECT_TRUE(std::isnan(MismatchGain(1.2)));
    EXPECT_NEAR(Isolation({0, exactPolar(0.1, 30), 1, 0}), 0.1, 1e-15);
}

// F = Fmin + 4 rn |Gopt|^2 / |1 + Gopt|^2 at a Z0 source.
TEST(TwoPortNoise, NoiseFigureAtZo) {
    // 0.5 dB, Gopt 0.5, rn 0.2: F = 1.12202 + 0.8 * 0.25 / 2.25 = 1.21090 -> 0.8311 dB.
    EXPECT_NEAR(NoiseFigureZoDb(0.5f, 0.5, 0.2f), 10 * std::log10(std::pow(10.0, 0.05) + 0.2f * 1.0 / 2.25), 1e-6);
    // 0.8 dB, Gopt -0.3 + j0.4 (|G| = 0.5, |1 + G| = 0.806), rn 0.15.
    EXPECT_NEAR(NoiseFigureZoDb(0.8f, Cplx{-0.3, 0.4}, 0.15f), 10 * std::log10(std::pow(10.0, 0.08) + 0.6f * 0.25 / 0.65), 1e-6);
    // Gopt = 1: t = rn, so 0 dB and rn 1 give F = 2.
    EXPECT_NEAR(NoiseFigureZoDb(0.0f, 1.0, 1.0f), 10 * std::log10(2.0), 1e-12);
    EXPECT_TRUE(std::isnan(NoiseFigureZoDb(0.5f, -1.0, 0.2f)));
    EXPECT_TRUE(std::isnan(NoiseFigureZoDb(0.0f, 0.5, -3.0f)));  // F = 1 - 3 * 0.25 / 2.25 * 4 < 0
    // The general noise equation F(Gamma_s) = Fmin + 4 rn |Gamma_s - Gamma_opt|^2
    // / ((1 - |Gamma_s|^2) |1 + Gamma_opt|^2) at a Z0 source, Gamma_s = 0.
    const Cplx g{0.3, -0.2};
    const auto noiseFactor = [](double nfMinDb, Cplx gOpt, double rn, Cplx gs) {
        return std::pow(10.0, nfMinDb / 10.0) +
               4.0 * rn * std::norm(gs - gOpt) / ((1.0 - std::norm(gs)) * std::norm(1.0 + gOpt));
    };
    EXPECT_NEAR(10 * std::log10(noiseFactor(0.7, g, 0.3, 0.0)), NoiseFigureZoDb(0.7f, g, 0.3f), 1e-6);
    EXPECT_NEAR(NoiseResistance(0.2f, 50.0f), static_cast<double>(0.2f * 50.0f), 0.0);
}

// A series impedance z Z0 between the ports: S11 = S22 = z/(z + 2),
// S21 = S12 = 2/(z + 2), and w = (z - 1)/(z + 1) exactly.
TEST(TwoPortDifferential, SeriesImpedanceAndReferenceCases) {
    for (Cplx z : {Cplx{2, 0}, Cplx{1, 2}, Cplx{0.3, -0.7}}) {
        const Cplx a = z / (z + 2.0), b = 2.0 / (z + 2.0);
        const auto w = DifferentialPortW({a, b, b, a});
        ASSERT_TRUE(w);
        EXPECT_NEAR(std::abs(*w - (z - 1.0) / (z + 1.0)), 0.0, 1e-12) << z;
    }
    EXPECT_NEAR(std::abs(*DifferentialPortW({0, 0, 0, 0}) - 1.0 / 3.0), 0.0, 1e-15);
    EXPECT_NEAR(std::abs(*DifferentialPortW({0, 1, 1, 0}) + 1.0), 0.0, 1e-15);
    EXPECT_FALSE(DifferentialPortW({1, 0, 0, 1}).has_value());  // both ports open: D = 0
}

// The figures from a point's magnitudes, found once, are the numbers the
// S-parameters give: a stable amplifier, one with S12 = 0, one with S21 = 0,
// a total reflection and a potentially unstable one.
TEST(TwoPortMagnitudesOnce, GiveTheSameFiguresAsTheSParameters) {
    const SParams cases[] = {
        worked(),
        {exactPolar(0.3, 20), {}, exactPolar(4, 10), exactPolar(0.2, -5)},
        {exactPolar(0.3, 20), exactPolar(0.1, 5), {}, exactPolar(0.2, -5)},
        {{1, 0}, exactPolar(0.05, 40), exactPolar(2, 100), exactPolar(0.5, -30)},
        {exactPolar(0.9, -60), exactPolar(0.3, 40), exactPolar(5, 100), exactPolar(0.8, -30)},
    };
    // Equal as numbers, or both NaN.
    auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (const SParams& s : cases) {
        const TwoPortMagnitudes m(s);
        EXPECT_TRUE(same(RollettK(m), RollettK(s)));
        EXPECT_TRUE(same(Stability(m).k, Stability(s).k));
        EXPECT_TRUE(same(Stability(m).b1, Stability(s).b1));
        EXPECT_TRUE(same(MaxStableGain(m), MaxStableGain(s)));
        EXPECT_TRUE(same(MaxUnilateralGain(m), MaxUnilateralGain(s)));
        if (m.s12 != 0.0) {  // U's terms need S12
            EXPECT_TRUE(same(UnilateralGainTerms(s, m).r, UnilateralGainTerms(s).r));
            EXPECT_TRUE(same(UnilateralGainTerms(s, m).k, RollettK(s)));
        }
        EXPECT_TRUE(same(TransducerGainDbOfMagnitude(m.s21), TransducerGainDb(s.s21)));
        EXPECT_TRUE(same(MismatchGainOfMagnitude(m.s22), MismatchGain(s.s22)));
    }
}
