#pragma once
// Stability, gain and noise circles of a two-port at one frequency, in the
// plane of the reflection coefficient. Each family either yields its circles
// (centre, radius) and a marker, or tells why it has none. A failing figure
// (a zero divisor, the root of a negative number) throws quobix::RuntimeError
// with the error number and description of core/RuntimeError.h, for the
// caller to record against its step.
//
// Sources: G. Gonzalez, Microwave Transistor Amplifiers, 2nd ed., Prentice
// Hall 1997 (Gonzalez 1997); D. M. Pozar, Microwave Engineering, 4th ed.,
// Wiley 2012 (Pozar 2012). Sections are cited where an equation number could
// not be checked. Delta, K, B1, C1, C2 and the simultaneous match are those of
// TwoPort.h, which the listing and the Smith chart read too.
//
// Stability circles (Gonzalez 1997 ch. 3, stability circles; Pozar 2012 sec.
// 12.2), for |Sii|^2 != |Delta|^2 (a straight line otherwise):
//   input  (source plane):  C = (S11 - Delta S22*)* / (|S11|^2 - |Delta|^2)
//   output (load plane):    C = (S22 - Delta S11*)* / (|S22|^2 - |Delta|^2)
//   radius r = |S12 S21| / | |Sii|^2 - |Delta|^2 |
// The centre of the chart (a matched termination) is stable on the input
// circle's plane when |S22| < 1 and on the output circle's plane when |S11| < 1
// (Gonzalez 1997 ch. 3). With that port reflection below 1 and the
// circle clear of the unit circle (| |C| - r | > 1) the side is unconditionally
// stable; with it at 1 or above the circle is not shown ("out of bounds").
//
// Constant available-gain (input, source plane) and operating-gain (output,
// load plane) circles (Gonzalez 1997 ch. 3, power-gain circles; Pozar 2012
// sec. 12.3), for S21 != 0 and a gain level not above the maximum:
//   g = 10^(G/10) / |S21|^2,  D = 1 + g (|Sii|^2 - |Delta|^2)
//   C = g Ci* / D,  r = sqrt(1 - 2 K g |S12 S21| + g^2 |S12 S21|^2) / |D|
// stepping down from the maximum gain: MAG = |S21 / S12| / (K + sqrt(K^2 - 1))
// (equal to (K - sqrt(K^2 - 1)) |S21 / S12| without its cancellation at large
// K) for K > 1, B1 > 0, marked at the simultaneous match; MSG = |S21| / |S12|
// for K <= 1, B1 > 0, marked at the centre of the circle at MSG itself. Both
// are TwoPort.h's figures, the listing's own; a K beyond the single range
// has no MAG, and then no circles.
//
// Constant noise-figure circles (Gonzalez 1997 ch. 4, constant noise-figure
// circles; Pozar 2012 sec. 12.3, low-noise design), for rn > 0 and F >= Fmin:
//   N = (F - Fmin) |1 + Gopt|^2 / (4 rn),  C = Gopt / (1 + N),
//   r = sqrt(N^2 + N (1 - |Gopt|^2)) / (1 + N)
// with rn the noise resistance normalised to the reference impedance.
#include "sparam/calc/SmithMath.h"
#include "sparam/calc/TwoPort.h"

#include <string>
#include <vector>

namespace quobix::sparam {

inline constexpr int CirclePointCount = 181;

// The 181 points of a circle, running once round it in steps of 2 degrees from
// C + r back to C + r. The angle is accumulated in single precision.
std::vector<Cplx> circleGammaPoints(const Cplx& centre, float radius);

// ---- Stability circles -----------------------------------------------------
enum class StabilityCase { NotDefined, Drawn, UnconditionallyStable, OutOfBounds };
struct StabilityCircle {
    StabilityCase kind = StabilityCase::NotDefined;
    Cplx centre;
    float radius = 0.0f;
    double d = 0.0;      // |Sii|^2 - |Delta|^2, signed
    double rho = 0.0;    // the port reflection that judges the circle
    double e = 0.0;      // | |C| - r |
};
// inputSide true: the input (source-plane) circle. d = 0 throws 11.
StabilityCircle stabilityCircle(const SParams& s, bool inputSide);

// ---- Gain circles ----------------------------------------------------------
enum class GainCase { NotDefined, Mag, Msg, NoCircles };
struct GainCircle {
    float level = 0.0f;  // dB
    Cplx centre;
    float radius = 0.0f;
};
struct GainCircleSet {
    GainCase kind = GainCase::NotDefined;
    float K = 0.0f;
    float B1 = 0.0f;
    double gmax = 0.0;          // dB, MAG or MSG, as the listing shows it
    Cplx marker;                // maximum-gain point
    std::vector<GainCircle> circles;  // highest level first
};
// count circles spaced `spacing` dB below the maximum gain. A count below 1
// gives no circles.
GainCircleSet gainCircles(const SParams& s, bool inputSide, int count, float spacing);

// ---- Noise circles ---------------------------------------------------------
struct NoiseCircle {
    float level = 0.0f;  // dB
    float N = 0.0f;
    Cplx centre;
    float radius = 0.0f;
};
struct NoiseCircleSet {
    bool defined = false;
    std::vector<NoiseCircle> circles;  // lowest noise figure first
    Cplx marker;                       // Gopt
};
// defined needs |S12|, |S21| non-zero and noise data. rn = 0 throws 11.
NoiseCircleSet noiseCircles(const SParams& s, bool hasNoise, float nfMinDb, const Cplx& gammaOpt, float rn, int count,
                            float spacing);

// Marker texts: "MAG 1= 13.92", "MSG 2= 16.99", "NFmin 1= 0.50" (value as ##0.00).
std::string markerLabel(const std::string& name, int dataSet, double value, char decimalPoint = '.');

}  // namespace quobix::sparam
