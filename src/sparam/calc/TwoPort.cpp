/*
 * Computes two-port figures from S-parameters: magnitude and angle, Rollett K with B1 and B2, the
 * mu factors, maximum available, stable and unilateral gains, the gain U, mismatch, return loss,
 * VSWR, conjugate-match reflections, a noise figure and a differential-port value. Each figure can
 * start from complex SParams, and several can also start from a TwoPortMagnitudes that holds the
 * magnitudes computed once. Zero denominators are tested before dividing and give signed infinity
 * or NaN. Results that pass through Single carry float precision.
 */
#include "sparam/calc/TwoPort.h"

#include "core/MathFunctions.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace quobix::sparam {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double sq(double x) { return x * x; }

// Sign of the numerator over a zero denominator: +-infinity, NaN for 0/0.
double overZero(double numerator) {
    if (numerator > 0) return kInf;
    if (numerator < 0) return -kInf;
    return kNaN;
}

}  // namespace

// Rounds to float precision but stays a double. NaN passes through unchanged. Values at or past
// the limit are sent to infinity before the cast, because converting an out-of-range double to
// float is undefined in C++.
double Single(double x) {
    if (std::isnan(x)) return x;
    // Beyond FLT_MAX plus half its unit in the last place the nearest float is
    // infinity (the tie goes to the even neighbour, which is infinity too).
    const double limit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
    if (std::fabs(x) >= limit) return x > 0 ? kInf : -kInf;
    return static_cast<double>(static_cast<float>(x));
}

double Magnitude(Cplx z) { return std::hypot(z.real(), z.imag()); }

double AngleDeg(Cplx z) {
    // A zero imaginary part gives exactly 0 or 180. Without this, atan2(-0.0, -1.0) would give
    // -180 instead of 180.
    if (z.imag() == 0.0) return z.real() < 0.0 ? 180.0 : 0.0;
    return std::atan2(z.imag(), z.real()) * 180.0 / Pi;
}

Cplx Delta(const SParams& s) { return s.s11 * s.s22 - s.s12 * s.s21; }

namespace {

// |S11|, |S22| and |Delta|, the magnitudes K and B1 share.
struct ReflectionMagnitudes {
    double s11, s22, delta;
};
ReflectionMagnitudes reflectionMagnitudes(const SParams& s) {
    return {Magnitude(s.s11), Magnitude(s.s22), Magnitude(Delta(s))};
}
ReflectionMagnitudes reflectionMagnitudes(const TwoPortMagnitudes& m) { return {m.s11, m.s22, m.delta}; }
// The K numerator is 1-|S11|²-|S22|²+|Δ|²; the parentheses fix the order of rounding. Example:
// S11=S22=0 and |S12·S21|=|Δ|=0.5 give 1.25, the denominator 2·0.5=1, so K=1.25.
double kNumerator(const ReflectionMagnitudes& m) { return ((1.0 - sq(m.s11)) - sq(m.s22)) + sq(m.delta); }
// B1 = 1+|S11|²-|S22|²-|Δ|², with the same grouping as the K numerator.
double b1Of(const ReflectionMagnitudes& m) { return ((1.0 + sq(m.s11)) - sq(m.s22)) - sq(m.delta); }
double kOf(const RollettTerms& t) {
    const double denominator = t.product + t.product;
    // A zero |S12·S21| means no transmission, so K takes the sign of its numerator as ±infinity,
    // or NaN for 0/0.
    if (denominator == 0.0) return overZero(t.numerator);
    return Single(t.numerator / denominator);
}

}  // namespace

// The numerator and |S12·S21| are returned undivided, so a caller can inspect them before kOf
// rounds their quotient to float.
RollettTerms RollettKTerms(const SParams& s) { return {kNumerator(reflectionMagnitudes(s)), Magnitude(s.s12 * s.s21)}; }

double RollettK(const SParams& s) { return kOf(RollettKTerms(s)); }

double StabilityB1(const SParams& s) { return b1Of(reflectionMagnitudes(s)); }

namespace {

StabilityFigures stabilityOf(const ReflectionMagnitudes& m, double product) {
    return {kOf({kNumerator(m), product}), b1Of(m)};
}

}  // namespace

StabilityFigures Stability(const SParams& s) { return stabilityOf(reflectionMagnitudes(s), Magnitude(s.s12 * s.s21)); }

// Every magnitude is computed here once, so the overloads that take TwoPortMagnitudes reuse them
// instead of recomputing them per figure.
TwoPortMagnitudes::TwoPortMagnitudes(const SParams& s)
    : s11(Magnitude(s.s11)),
      s12(Magnitude(s.s12)),
      s21(Magnitude(s.s21)),
      s22(Magnitude(s.s22)),
      delta(Magnitude(Delta(s))),
      s12s21(Magnitude(s.s12 * s.s21)) {}

double RollettK(const TwoPortMagnitudes& m) { return kOf({kNumerator(reflectionMagnitudes(m)), m.s12s21}); }

StabilityFigures Stability(const TwoPortMagnitudes& m) { return stabilityOf(reflectionMagnitudes(m), m.s12s21); }

namespace {

// The terms of mu for the port whose reflection is a, the other b.
MuTerms muTerms(Cplx a, Cplx b, const SParams& s) {
    // The numerator is 1-|a|² and the denominator is |S12·S21|+|b-conj(a)·Δ|. Mu1 passes a=S11 and
    // b=S22; Mu2 swaps them.
    return {1.0 - sq(Magnitude(a)), Magnitude(s.s12 * s.s21) + Magnitude(b - std::conj(a) * Delta(s))};
}

double mu(const MuTerms& t) {
    // Unlike overZero, a negative numerator over zero gives NaN here, not -infinity.
    if (t.denominator == 0.0) return t.numerator > 0 ? kInf : kNaN;
    return t.numerator / t.denominator;
}

}  // namespace

MuTerms Mu1Terms(const SParams& s) { return muTerms(s.s11, s.s22, s); }
MuTerms Mu2Terms(const SParams& s) { return muTerms(s.s22, s.s11, s); }
double Mu1(const SParams& s) { return mu(Mu1Terms(s)); }
double Mu2(const SParams& s) { return mu(Mu2Terms(s)); }

// B1 is tested after rounding to float, the same precision the conjugate-match path uses.
bool HasMaxAvailableGain(const StabilityFigures& f) { return f.k > 1.0 && Single(f.b1) > 0.0; }

double MaxAvailableGain(const SParams& s, const StabilityFigures& f) {
    // The order of the tests matters. Zero S12 gives infinity even when S21 is also zero, and only
    // then is zero S21 tested, giving NaN.
    if (s.s12 == Cplx{}) return kInf;
    if (s.s21 == Cplx{}) return kNaN;
    const double k = f.k;
    if (!std::isfinite(k)) return kNaN;
    if (!HasMaxAvailableGain(f)) return kNaN;
    const double ratio = Magnitude(s.s21 / s.s12);
    // MAG = |S21/S12|/(K+√(K²-1)). Example: K=1.25 gives √0.5625=0.75, so the divisor is 2, and a
    // ratio of 10 gives 5.
    return ratio / (k + std::sqrt(k * k - 1.0));
}

double MaxAvailableGain(const SParams& s) { return MaxAvailableGain(s, Stability(s)); }

namespace {

double stableGain(double m12, double m21) {
    // Zero |S12| gives infinity only if |S21| is positive; otherwise the result is NaN.
    if (m12 == 0.0) return m21 > 0.0 ? kInf : kNaN;
    return m21 / m12;
}

double unilateralGain(double m11, double m21, double m22) {
    const double numerator = sq(m21);
    // The gain is |S21|²/((1-|S11|²)(1-|S22|²)). A reflection magnitude above 1 makes one factor
    // negative, the quotient is not positive, and the result is NaN.
    const double denominator = (1.0 - sq(m22)) * (1.0 - sq(m11));
    if (denominator == 0.0) return numerator > 0.0 ? kInf : kNaN;
    const double g = numerator / denominator;
    if (!(g > 0.0)) return kNaN;
    return g;
}

}  // namespace

double MaxStableGain(const SParams& s) { return stableGain(Magnitude(s.s12), Magnitude(s.s21)); }
double MaxStableGain(const TwoPortMagnitudes& m) { return stableGain(m.s12, m.s21); }

double TransducerGainDb(Cplx t) { return TransducerGainDbOfMagnitude(Magnitude(t)); }

double TransducerGainDbOfMagnitude(double magnitude) {
    // Zero magnitude returns -infinity directly instead of going through log10(0).
    if (magnitude == 0.0) return -kInf;
    return 20.0 * std::log10(magnitude);
}

double MaxUnilateralGain(const SParams& s) {
    return unilateralGain(Magnitude(s.s11), Magnitude(s.s21), Magnitude(s.s22));
}
double MaxUnilateralGain(const TwoPortMagnitudes& m) { return unilateralGain(m.s11, m.s21, m.s22); }

MasonTerms UnilateralGainTerms(const SParams& s) { return UnilateralGainTerms(s, TwoPortMagnitudes(s)); }

MasonTerms UnilateralGainTerms(const SParams& s, const TwoPortMagnitudes& m) {
    // r is |S21|/|S12| rounded to float, and c is the cosine of the phase difference between S21
    // and S12, taken from their angles in degrees.
    return {Single(m.s21 / m.s12), Single(std::cos((AngleDeg(s.s21) - AngleDeg(s.s12)) * (Pi / 180.0))),
            RollettK(m)};
}

double UnilateralGainU(const SParams& s) {
    const double m12 = Magnitude(s.s12);
    const double m21 = Magnitude(s.s21);
    if (m12 == 0.0) return kInf;
    if (m21 == 0.0) return kNaN;
    const MasonTerms t = UnilateralGainTerms(s);
    if (!std::isfinite(t.k)) return kNaN;
    const double c = t.c, r = t.r, k = t.k;
    if (!std::isfinite(r) || r == 0.0) return kNaN;
    // U = (r-2c+1/r)/(2(K-c)). Example: r=1, c=0 and K=1.25 give 2/2.5 = 0.8.
    const double numerator = (r - 2.0 * c) + 1.0 / r;
    const double denominator = 2.0 * (k - c);
    if (denominator == 0.0) return numerator > 0.0 ? kInf : kNaN;
    const double u = Single(numerator / denominator);
    // An overflow to infinity during float rounding keeps only a positive infinity; a negative one
    // becomes NaN.
    if (std::isinf(u)) return u > 0 ? kInf : kNaN;
    if (!(u > 0.0)) return kNaN;
    return u;
}

double Isolation(const SParams& s) { return Magnitude(s.s12); }

double MismatchGain(Cplx gamma) { return MismatchGainOfMagnitude(Magnitude(gamma)); }

double MismatchGainOfMagnitude(double magnitude) {
    // Above magnitude 1, 1-m² would be negative, so NaN is returned instead.
    if (magnitude > 1.0) return kNaN;
    return 1.0 - sq(magnitude);
}

double ReturnLossDb(Cplx gamma) {
    const double m = Magnitude(gamma);
    if (m == 0.0) return kInf;
    return -20.0 * std::log10(m);
}

double Vswr(Cplx gamma) {
    const double m = Magnitude(gamma);
    if (m > 1.0) return kNaN;
    if (m == 1.0) return kInf;
    // Example: m=0.5 gives 1.5/0.5 = 3.
    return (1.0 + m) / (1.0 - m);
}

double StabilityB2(const SParams& s) {
    return ((1.0 + sq(Magnitude(s.s22))) - sq(Magnitude(s.s11))) - sq(Magnitude(Delta(s)));
}

Cplx MatchC1(const SParams& s) { return s.s11 - Delta(s) * std::conj(s.s22); }
Cplx MatchC2(const SParams& s) { return s.s22 - Delta(s) * std::conj(s.s11); }

Cplx ConjugateMatchRoot(float b, Cplx c) {
    const double mag = std::abs(c);
    if (mag == 0.0) return {};
    // The root is (B-√(B²-4|C|²))/2 divided by C, and a negative discriminant is clamped to 0.
    // Example: B=1.25 and |C|=0.5 give √0.5625=0.75, so the bracket is 0.25/C.
    double disc = static_cast<double>(b) * b - 4.0 * mag * mag;
    if (disc < 0.0) disc = 0.0;
    const float bracket = static_cast<float>((b - std::sqrt(disc)) / 2.0);
    return Cplx(bracket, 0.0) / c;
}

namespace {

// What both sides test before their root: transmission, K, then B1.
MatchKind matchKind(const SParams& s) {
    // The tests run in a fixed order, and the first failing one decides the kind: transmission,
    // then K≥1 (NaN fails), then B1 positive at float precision.
    if (Magnitude(s.s12) == 0.0 || Magnitude(s.s21) == 0.0) return MatchKind::NoTransmission;
    if (!(RollettK(s) >= 1.0)) return MatchKind::KBelowOne;
    if (!(Single(StabilityB1(s)) > 0.0)) return MatchKind::B1NotPositive;
    return MatchKind::Matched;
}

}  // namespace

ConjugateMatch GammaMs(const SParams& s) {
    const MatchKind kind = matchKind(s);
    if (kind != MatchKind::Matched) return {kind, {}};
    return {kind, ConjugateMatchRoot(static_cast<float>(Single(StabilityB1(s))), MatchC1(s))};
}

ConjugateMatch GammaMl(const SParams& s) {
    const MatchKind kind = matchKind(s);
    if (kind != MatchKind::Matched) return {kind, {}};
    // The load side pairs B2 with C2, mirroring GammaMs, which pairs B1 with C1.
    return {kind, ConjugateMatchRoot(static_cast<float>(Single(StabilityB2(s))), MatchC2(s))};
}

double NoiseFigureZoDb(float nfMinDb, Cplx gammaOpt, float rn) {
    const double g = Magnitude(gammaOpt);
    const double h = Magnitude(1.0 + gammaOpt);
    if (h == 0.0) return kNaN;
    const double x = Single(static_cast<double>(nfMinDb) / 10.0);
    // F = 10^(NFmin/10)+4·rn·|Γopt|²/|1+Γopt|². A Γopt of -1 makes h zero, and the h check above
    // returns NaN for it.
    const double t = (4.0 * rn * sq(g)) / sq(h);
    const double f = std::pow(10.0, x) + t;
    if (!(f > 0.0)) return kNaN;
    return 10.0 * std::log10(f);
}

double NoiseResistance(float rn, float z0) {
    return Single(static_cast<double>(rn) * static_cast<double>(z0));
}

std::optional<Cplx> DifferentialPortW(const SParams& s) {
    const Cplx one{1.0, 0.0};
    const Cplx two{2.0, 0.0};
    const Cplx a = (two * s.s11 - s.s21) * (one - (s.s22 - s.s12));
    const Cplx b = (one - (s.s11 - s.s21)) * (one + (s.s22 - two * s.s12));
    const Cplx n = a + b;
    const Cplx c = (two - s.s21) * (one - (s.s22 - s.s12));
    const Cplx e = (one - (s.s11 - s.s21)) * (one + s.s22);
    const Cplx d = c + e;
    // An all-zero denominator gives nullopt instead of a complex division by zero.
    if (d == Cplx{}) return std::nullopt;
    return n / d;
}

}  // namespace quobix::sparam
