#pragma once
// Figures of a linear two-port from its scattering parameters: the one place
// the tabular listing, the rectangular traces, the Smith chart and the
// circles take them from. Plain functions of the four S-parameters
// (normalised to the reference impedance Z0), of the noise parameters, or of
// one reflection coefficient.
//
// Value conventions (every function of a real figure, so a chart can plot
// "isfinite" points and a listing can choose its mark; the simultaneous match
// says in its MatchKind why it has no coefficient):
// - a finite double: the figure's value (linear, not in dB, unless the name
//   says Db);
// - +infinity (or -infinity): a nonzero numerator over a zero denominator,
//   e.g. MAG of a unilateral device, or a value beyond single-precision range
//   where the figure is held in single precision;
// - NaN: the figure is undefined there (0/0, a logarithm of a value <= 0, a
//   figure that only exists under a condition that fails).
// No function divides by zero or takes the logarithm of a non-positive value:
// every pole is tested first.
//
// Sources (cited again beside each function, with its range of validity):
// - [Rollett 1962] J. M. Rollett, "Stability and power-gain invariants of
//   linear twoports", IRE Trans. Circuit Theory CT-9 (1962) 29-32.
// - [Edwards 1992] M. L. Edwards, J. H. Sinsky, "A new criterion for linear
//   2-port stability using geometrically derived parameters", IEEE Trans.
//   Microwave Theory Tech. 40 (1992) 2303-2311.
// - [Mason 1954] S. J. Mason, "Power gain in feedback amplifier", IRE Trans.
//   Circuit Theory CT-1 (1954) 20-25; its S-parameter form in M. S. Gupta,
//   "Power gain in feedback amplifiers ... revisited", IEEE Trans.
//   Microwave Theory Tech. 40 (1992) 864-879.
// - [Gonzalez 1997] G. Gonzalez, Microwave Transistor Amplifiers: Analysis and
//   Design, 2nd ed., Prentice Hall 1997: ch. 2 (power gains), ch. 3 (stability,
//   unilateral gain, simultaneous conjugate match), ch. 4 (noise figure).
// - [Pozar 2012] D. M. Pozar, Microwave Engineering, 4th ed., Wiley 2012:
//   sec. 2.3 (reflection, return loss, SWR), sec. 12.1 (two-port power
//   gains), sec. 12.2 (stability), sec. 12.3 (conjugate match, low-noise
//   design).
// Section numbers are given where an equation number could not be checked.
//
// Single precision: K, B1's comparisons, r and c of U, U itself, NFmin/10
// and rn*Z0 are held as float (rounded to nearest); the helper Single()
// does that rounding and gives +-infinity beyond the float range.
#include <complex>
#include <optional>

namespace quobix::sparam {

using Cplx = std::complex<double>;

// The four S-parameters of a two-port at one frequency.
struct SParams {
    Cplx s11, s12, s21, s22;
};

// x rounded to the nearest float, as a double; +-infinity when x lies beyond
// the float range (a NaN stays NaN).
double Single(double x);

// |z| as (re^2 + im^2)^0.5 and the angle in degrees in (-180, 180], 180 for a
// negative real z, 0 for z = 0 (pi taken as 3.14159265358979). Any z.
double Magnitude(Cplx z);
double AngleDeg(Cplx z);

// Determinant S11 S22 - S12 S21 [Rollett 1962; Pozar 2012 sec. 12.2]. Any
// S-parameters.
Cplx Delta(const SParams& s);

// Rollett's K = ((1 - |S11|^2) - |S22|^2 + |Delta|^2) / (2 |S12 S21|), rounded
// to float [Rollett 1962; Gonzalez 1997 ch. 3; Pozar 2012 sec. 12.2]. Valid
// for S12 S21 != 0; K > 1 with |Delta| < 1 (or B1 > 0) is the test of
// unconditional stability. |S12 S21| = 0: +-infinity by the numerator's
// sign, NaN for 0/0; a quotient beyond float range: +-infinity.
double RollettK(const SParams& s);
// K's numerator ((1 - |S11|^2) - |S22|^2) + |Delta|^2 and |S12 S21|, in
// double, for a caller that needs K times |S12 S21| where K itself leaves
// the float range (the gain circles' radius).
struct RollettTerms {
    double numerator = 0.0;
    double product = 0.0;  // |S12 S21|
};
RollettTerms RollettKTerms(const SParams& s);

// B1 = ((1 + |S11|^2) - |S22|^2) - |Delta|^2 in double; compare Single(B1)
// [Gonzalez 1997 ch. 3, simultaneous conjugate match]. Any S-parameters;
// B1 > 0 together with K > 1 is unconditional stability.
double StabilityB1(const SParams& s);
// K (RollettK) and B1 (StabilityB1, in double) of one point, with the
// magnitudes they share formed once: for a caller that needs both, or MAG.
struct StabilityFigures {
    double k = 0.0;
    double b1 = 0.0;
};
StabilityFigures Stability(const SParams& s);

// The magnitudes most gain and stability figures start from, found once for
// a point that several figures read. The figures below that take them give
// the same numbers as from the S-parameters.
struct TwoPortMagnitudes {
    explicit TwoPortMagnitudes(const SParams& s);
    double s11, s12, s21, s22;
    double delta;   // |Delta|
    double s12s21;  // |S12 S21|
};
double RollettK(const TwoPortMagnitudes& m);
StabilityFigures Stability(const TwoPortMagnitudes& m);

// Edwards-Sinsky mu (load side) and mu' (source side) [Edwards 1992; Pozar
// 2012 sec. 12.2]:
// mu1 = (1 - |S11|^2) / (|S22 - conj(S11) Delta| + |S12 S21|),
// mu2 = (1 - |S22|^2) / (|S11 - conj(S22) Delta| + |S12 S21|).
// Any S-parameters with a nonzero denominator; mu1 > 1 alone is the test of
// unconditional stability. Zero denominator: +infinity when the numerator
// is > 0, else NaN.
double Mu1(const SParams& s);
double Mu2(const SParams& s);
// The two terms of mu1 and mu2, for a caller that treats a zero denominator
// its own way (the chart's trace takes it as a division by zero).
struct MuTerms {
    double numerator = 0.0;
    double denominator = 0.0;
};
MuTerms Mu1Terms(const SParams& s);
MuTerms Mu2Terms(const SParams& s);

// Maximum available gain (linear), |S21/S12| / (K + sqrt(K^2 - 1)) in double
// from the float K: the same number as |S21/S12| (K - sqrt(K^2 - 1)) without
// its cancellation at large K (that form loses every digit once K passes
// about 4096 in single precision) [Gonzalez 1997 ch. 3, simultaneous
// conjugate match; Pozar 2012 sec. 12.3]. Valid only for an unconditionally
// stable device (K > 1, B1 > 0). |S12| = 0: +infinity; |S21| = 0, K not
// finite, or not both K > 1 and Single(B1) > 0: NaN. The listing, the
// rectangular trace and the gain circles all read it.
double MaxAvailableGain(const SParams& s);
// The same from the point's Stability(s), already formed.
double MaxAvailableGain(const SParams& s, const StabilityFigures& f);
// Whether the point has a MAG at all: K > 1 and Single(B1) > 0, the device
// unconditionally stable. A K beyond the single range counts by its sign;
// MAG is then no number (MaxAvailableGain gives NaN). The one test of where
// MAG exists, which the listing, the trace and the gain circles share.
bool HasMaxAvailableGain(const StabilityFigures& f);
// Maximum stable gain |S21| / |S12| (linear) [Gonzalez 1997 ch. 3], the
// limit of MAG at K = 1, quoted for a potentially unstable device (K <= 1).
// |S12| = 0: +infinity when |S21| > 0, NaN when both are 0.
double MaxStableGain(const SParams& s);
double MaxStableGain(const TwoPortMagnitudes& m);
// Transducer gain between Z0 terminations in dB, 20 log10 |S21| (the power
// ratio |S21|^2) [Pozar 2012 sec. 12.1; Gonzalez 1997 ch. 2, with Gamma_S =
// Gamma_L = 0]; of S12 it is the isolation. Any transmission t; -infinity
// for t = 0.
double TransducerGainDb(Cplx t);
// The same of the magnitude |t|.
double TransducerGainDbOfMagnitude(double magnitude);
// Maximum unilateral transducer gain (linear),
// |S21|^2 / ((1 - |S11|^2)(1 - |S22|^2)), both ports conjugate matched with
// S12 taken as 0 [Gonzalez 1997 ch. 3, unilateral case; Pozar 2012 sec.
// 12.3]. Meaningful for |S11| < 1 and |S22| < 1. Zero denominator (|S11| or
// |S22| exactly 1): +infinity when |S21| > 0, else NaN. A value <= 0 (one
// port active, the other passive): NaN.
double MaxUnilateralGain(const SParams& s);
double MaxUnilateralGain(const TwoPortMagnitudes& m);
// Mason's U (linear) from the float r, c and K; held in float [Mason 1954;
// S-parameter form after Gupta 1992]: with k = S21/S12,
// U = |k - 1|^2 / (2 K |k| - 2 Re k) = (r - 2c + 1/r) / (2 (K - c)),
// r = |k|, c = cos(arg S21 - arg S12). Valid for S12 != 0 and S21 != 0.
// |S12| = 0: +infinity; |S21| = 0, K or r beyond float range, or U <= 0: NaN;
// K = c: +infinity when r - 2c + 1/r > 0, else NaN.
double UnilateralGainU(const SParams& s);
// The float terms of U for a caller with its own treatment of the poles (the
// chart's trace takes them as run-time errors): r = |S21| / |S12| (+infinity
// beyond the float range, 0 below it), c and K as above. Needs S12 != 0.
struct MasonTerms {
    double r = 0.0;
    double c = 0.0;
    double k = 0.0;
};
MasonTerms UnilateralGainTerms(const SParams& s);
MasonTerms UnilateralGainTerms(const SParams& s, const TwoPortMagnitudes& m);

// Reverse isolation |S12| (linear, a magnitude) [Pozar 2012 sec. 4.3, the
// scattering matrix]. Any S12.
double Isolation(const SParams& s);
// Mismatch gain 1 - |Gamma|^2 (linear power ratio): the power delivered
// relative to the available power [Pozar 2012 sec. 2.3]. Valid for
// |Gamma| <= 1; NaN for |Gamma| > 1.
double MismatchGain(Cplx gamma);
// The same of the magnitude |Gamma|.
double MismatchGainOfMagnitude(double magnitude);
// Return loss -20 log10|Gamma| in dB [Pozar 2012 sec. 2.3]. Any Gamma != 0
// (negative for |Gamma| > 1); +infinity for Gamma = 0.
double ReturnLossDb(Cplx gamma);
// VSWR (1 + |Gamma|) / (1 - |Gamma|) [Pozar 2012 sec. 2.3]. Valid for
// |Gamma| < 1; +infinity at |Gamma| = 1, NaN above.
double Vswr(Cplx gamma);

// B2 = ((1 + |S22|^2) - |S11|^2) - |Delta|^2 in double, B1 with the ports
// exchanged [Gonzalez 1997 ch. 3, simultaneous conjugate match]. Any
// S-parameters.
double StabilityB2(const SParams& s);
// C1 = S11 - Delta conj(S22) and C2 = S22 - Delta conj(S11) [Gonzalez 1997
// ch. 3; Pozar 2012 sec. 12.3]: with B1 and B2 the coefficients of the match
// equations, and the centres of the stability and gain circles. Any
// S-parameters.
Cplx MatchC1(const SParams& s);
Cplx MatchC2(const SParams& s);

// The simultaneous conjugate match at one point [Gonzalez 1997 ch. 3,
// simultaneous conjugate match; Pozar 2012 sec. 12.3], decided in this order
// on K and B1 held in single precision (the load side tests B1 too, not B2):
enum class MatchKind {
    NoTransmission,  // |S12| = 0 or |S21| = 0: no K to judge by
    KBelowOne,       // K < 1, or no K at all (0/0): potentially unstable
    B1NotPositive,   // K >= 1 but B1 <= 0: no match with passive terminations
    Matched,         // gamma holds the match
};
struct ConjugateMatch {
    MatchKind kind = MatchKind::NoTransmission;
    Cplx gamma;
};
// Gamma_MS from B1 and C1, Gamma_ML from B2 (rounded to single precision)
// and C2, through ConjugateMatchRoot. K at exactly 1 is matched: the two
// roots then meet on the unit circle, MAG equals MSG. A K beyond the single
// range (S12 S21 tiny but not zero) counts as above 1.
ConjugateMatch GammaMs(const SParams& s);
ConjugateMatch GammaMl(const SParams& s);
// The root inside the unit circle of C Gamma^2 - B Gamma + conj(C) = 0,
// [(B - sqrt(B^2 - 4|C|^2)) / 2] / C, with the bracket rounded to single
// precision before the division. The discriminant B^2 - 4|C|^2 equals
// 4 |S12 S21|^2 (K^2 - 1): it is negative only within single-precision
// rounding of K = 1, where the roots meet, and is taken as 0 there. C = 0 (a
// port already matched) gives 0.
Cplx ConjugateMatchRoot(float b, Cplx c);

// Noise figure in dB with the source equal to Z0, with NFmin/10 rounded to
// float before 10 is raised to it: the two-port noise equation
// F = Fmin + 4 rn |Gamma_s - Gamma_opt|^2 / ((1 - |Gamma_s|^2) |1 + Gamma_opt|^2)
// at Gamma_s = 0, F = Fmin + 4 rn |Gamma_opt|^2 / |1 + Gamma_opt|^2 (rn
// normalised to Z0) [Gonzalez 1997 ch. 4, noise figure; Pozar 2012 sec.
// 12.3, low-noise design]. Valid for rn >= 0. NaN for Gamma_opt = -1 or a
// noise factor <= 0 (a negative rn); +infinity for a factor beyond the
// double range.
double NoiseFigureZoDb(float nfMinDb, Cplx gammaOpt, float rn);
// Equivalent noise resistance in ohms, Rn = rn * Z0 rounded to float (rn is
// Rn normalised to Z0 [Gonzalez 1997 ch. 4]). Any rn, Z0.
double NoiseResistance(float rn, float z0);

// The two ports taken together as one differential port:
// w = N / D, N = (2 S11 - S21)(1 - (S22 - S12)) + (1 - (S11 - S21))(1 + (S22 - 2 S12)),
// D = (2 - S21)(1 - (S22 - S12)) + (1 - (S11 - S21))(1 + S22).
// For S11 = S22, S12 = S21 this is (z - 1)/(z + 1), z the impedance between
// the two signal terminals over Z0 (a series impedance z Z0: exactly). No
// published equation: the expression is this program's own, valid for a
// symmetric reciprocal two-port and checked against the series impedance.
// nullopt when D = 0.
std::optional<Cplx> DifferentialPortW(const SParams& s);

}  // namespace quobix::sparam
