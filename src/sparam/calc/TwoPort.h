#pragma once
// Figures of a linear two-port from its scattering parameters, shared by the
// tabular listing and the charts. Plain functions of the four S-parameters
// (normalised to the reference impedance Z0), of the noise parameters, or of
// one reflection coefficient.
//
// Value conventions (every function, so a chart can plot "isfinite" points and
// a listing can choose its mark):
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
// Sources:
// - Delta, K: J. M. Rollett, "Stability and power-gain invariants of linear
//   twoports", IRE Trans. Circuit Theory CT-9 (1962) 29-32; G. Gonzalez,
//   Microwave Transistor Amplifiers, 2nd ed. (Prentice Hall 1997), sec. 3.3.
// - B1 and the simultaneous conjugate match Gamma_Ms, Gamma_ML: Gonzalez,
//   sec. 3.6 (B1, B2, C1, C2; the root with the minus sign when B > 0).
// - MAG = |S21/S12| (K - sqrt(K^2 - 1)) = |S21/S12| / (K + sqrt(K^2 - 1)):
//   Gonzalez sec. 3.6; the second form is the same number without the
//   cancellation of K - sqrt(K^2 - 1) at large K. MSG = |S21/S12|: ibid.
// - Gtumax = |S21|^2 / ((1 - |S11|^2)(1 - |S22|^2)): Gonzalez sec. 3.2
//   (unilateral, conjugate matched at both ports).
// - U: S. J. Mason, "Power gain in feedback amplifier", IRE Trans. Circuit
//   Theory CT-1 (1954) 20-25, written with k = S21/S12 as
//   |k - 1|^2 / (2 K |k| - 2 Re k) = (r - 2c + 1/r) / (2 (K - c)),
//   r = |k|, c = cos(arg S21 - arg S12).
// - mu, mu': M. L. Edwards, J. H. Sinsky, "A new criterion for linear 2-port
//   stability using geometrically derived parameters", IEEE Trans. MTT 40
//   (1992) 2303-2311.
// - Noise figure with source Gamma_s: F = Fmin + 4 rn |Gamma_s - Gamma_opt|^2
//   / ((1 - |Gamma_s|^2) |1 + Gamma_opt|^2), Gonzalez sec. 4.3; at Gamma_s = 0
//   (source equal to Z0) F = Fmin + 4 rn |Gamma_opt|^2 / |1 + Gamma_opt|^2.
// - Return loss -20 log10|S|, VSWR (1 + |S|)/(1 - |S|), mismatch gain
//   1 - |S|^2 (the power delivered relative to the available power): D. M.
//   Pozar, Microwave Engineering, 4th ed. (Wiley 2012), secs. 2.3 and 12.1.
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
// negative real z, 0 for z = 0 (pi taken as 3.14159265358979).
double Magnitude(Cplx z);
double AngleDeg(Cplx z);

// Determinant S11 S22 - S12 S21.
Cplx Delta(const SParams& s);

// Rollett's K = ((1 - |S11|^2) - |S22|^2 + |Delta|^2) / (2 |S12 S21|), rounded
// to float. |S12 S21| = 0: +-infinity by the numerator's sign, NaN for 0/0;
// a quotient beyond float range: +-infinity.
double RollettK(const SParams& s);

// B1 = ((1 + |S11|^2) - |S22|^2) - |Delta|^2 in double; compare Single(B1).
double StabilityB1(const SParams& s);

// Edwards-Sinsky mu (load side) and mu' (source side):
// mu1 = (1 - |S11|^2) / (|S22 - conj(S11) Delta| + |S12 S21|),
// mu2 = (1 - |S22|^2) / (|S11 - conj(S22) Delta| + |S12 S21|).
// Zero denominator: +infinity when the numerator is > 0, else NaN.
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
// from the float K. |S12| = 0: +infinity; |S21| = 0, K not finite, or not
// both K > 1 and Single(B1) > 0: NaN.
double MaxAvailableGain(const SParams& s);
// Maximum stable gain |S21| / |S12| (linear); |S12| = 0: +infinity when
// |S21| > 0, NaN when both are 0.
double MaxStableGain(const SParams& s);
// Transducer gain between Z0 terminations, |S21|^2.
double TransducerGain(const SParams& s);
// Maximum unilateral transducer gain (linear). Zero denominator (|S11| or
// |S22| exactly 1): +infinity when |S21| > 0, else NaN. A value <= 0 (one
// port active, the other passive): NaN.
double MaxUnilateralGain(const SParams& s);
// Mason's U (linear) from the float r, c and K; held in float.
// |S12| = 0: +infinity; |S21| = 0, K or r beyond float range, or U <= 0: NaN;
// K = c: +infinity when r - 2c + 1/r > 0, else NaN.
double UnilateralGainU(const SParams& s);

// Reverse isolation |S12| (linear, a magnitude).
double Isolation(const SParams& s);
// Mismatch gain 1 - |Gamma|^2 (linear power ratio); NaN for |Gamma| > 1.
double MismatchGain(Cplx gamma);
// Return loss -20 log10|Gamma| in dB; +infinity for Gamma = 0.
double ReturnLossDb(Cplx gamma);
// VSWR (1 + |Gamma|) / (1 - |Gamma|); +infinity at |Gamma| = 1, NaN above.
double Vswr(Cplx gamma);

// Simultaneous conjugate-match source and load reflection coefficients;
// nullopt where no such match exists (B^2 < 4|C|^2, i.e. K < 1, or B <= 0).
std::optional<Cplx> GammaMs(const SParams& s);
std::optional<Cplx> GammaMl(const SParams& s);

// Noise factor (linear) for source reflection gammaS, from NFmin (dB),
// Gamma_opt and rn (normalised to Z0). NaN for Gamma_opt = -1 or |gammaS| >= 1.
double NoiseFactor(double nfMinDb, Cplx gammaOpt, double rn, Cplx gammaS);
// Noise figure in dB with the source equal to Z0 (gammaS = 0), with NFmin/10
// rounded to float before 10 is raised to it. NaN for Gamma_opt = -1 or a
// noise factor <= 0 (a negative rn).
double NoiseFigureZoDb(float nfMinDb, Cplx gammaOpt, float rn);
// Equivalent noise resistance in ohms, rn * Z0 rounded to float.
double NoiseResistance(float rn, float z0);

// The two ports taken together as one differential port:
// w = N / D, N = (2 S11 - S21)(1 - (S22 - S12)) + (1 - (S11 - S21))(1 + (S22 - 2 S12)),
// D = (2 - S21)(1 - (S22 - S12)) + (1 - (S11 - S21))(1 + S22).
// For S11 = S22, S12 = S21 this is (z - 1)/(z + 1), z the impedance between
// the two signal terminals over Z0 (a series impedance z Z0: exactly).
// nullopt when D = 0.
std::optional<Cplx> DifferentialPortW(const SParams& s);

}  // namespace quobix::sparam
