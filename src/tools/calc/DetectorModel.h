#pragma once
// The DC equation of a Schottky diode detector: a diode with series
// resistance Rs, fed from a source resistance Rg, biased by an external
// current Io and loaded by Rl. With the diode law I = Is·(exp(V/(n·Vt)) − 1)
// and an RF drive of peak voltage Vp across the junction, the rectified
// current follows from averaging the exponential over one cycle,
// (1/π)∫₀^π e^(z·cos θ) dθ = I0(z) (Abramowitz & Stegun 9.6.16), with
// z = Vp/(n·Vt); the same large-signal model is worked out in R. G. Harrison
// and X. Le Polozec, "Nonsquarelaw behavior of diode detectors analyzed by the
// Ritz-Galerkin method", IEEE Trans. MTT 42(5), 1994. With
//
//   K = q/kT / n          A = ((Rg + Rs)/Rl + 1)·K      B = K·Rs·Io
//   C = 1 + Io/Is         D = Rl·Is
//
// the output voltage Vo with no signal is the root of
//   ZeroSignalResidual(x) = (C + x/D)·e^(A·x + B) − 1,
// and the output Vo(P) − Vo(0) at available power P of the root of
//   SignalResidual(x) = (C + (x + Vo0)/D)·e^(A·(x + Vo0) + B) − I0(K·√(8·Rg·P)),
// where √(8·Rg·P) is the peak open-circuit voltage of a source of resistance
// Rg delivering P to a matched load. Where the Bessel argument exceeds 709, I0
// is beyond the double range and the residual is taken in logarithms,
// ln(left side) − ln I0, which has the same root.
//
// Both residuals rise monotonically wherever C + x/D > 0 and stay below −1
// elsewhere, so each has one root. For large x the exponential leaves the
// double range: that is reported as an overflow "far above the root" (the
// factor in front is then positive), never as a failure. A residual whose
// own coefficients cannot be formed (Is = 0, Rl·Is underflowing) fails and
// carries the run-time error.
#include "core/RuntimeError.h"

#include <optional>

namespace quobix::tools {

// The constant e as the detector equations write it (15 significant digits).
inline constexpr double kDetectorE = 2.71828182845905;

// The window state the residuals read; units: A, ohm, 1/V, V.
struct DetectorState {
    double Io = 0.0;        // external bias current
    double Isat = 0.0;      // saturation current at the operating temperature
    double Rs = 0.0;        // series resistance
    double Rl = 0.0;        // load resistance
    double Rg = 0.0;        // source resistance seen by the diode
    double QoverKT = 0.0;   // q/kT
    double Ideality = 1.0;  // ideality factor n
    double Vo0 = 0.0;       // zero-signal output voltage
};

enum class ResidualKind {
    Finite,        // value holds the residual
    AboveRange,    // the exponential term overflowed upwards: far above the root
    BelowRange,    // it overflowed with a negative factor: far below the root
    Failed,        // the residual could not be formed; failure holds why
};

struct Residual {
    double value = 0.0;  // finite always; ±DBL_MAX for the two overflow kinds, 0 when failed
    ResidualKind kind = ResidualKind::Finite;
    std::optional<RuntimeError> failure;

    // −1, 0 or +1.
    int sign() const { return value > 0.0 ? 1 : (value < 0.0 ? -1 : 0); }
    bool finite() const { return kind == ResidualKind::Finite; }
    bool failed() const { return kind == ResidualKind::Failed; }
};

Residual ZeroSignalResidual(const DetectorState& s, double x);
// pinWatts: available input power in watts (never negative).
Residual SignalResidual(const DetectorState& s, double pinWatts, double x);

}  // namespace quobix::tools
