#pragma once
// The bracketing root finder of the detector equations: Brent's method,
// bisection combined with secant and inverse quadratic interpolation
// (R. P. Brent, "Algorithms for Minimization without Derivatives",
// Prentice-Hall 1973, ch. 4; the loop as in Press et al., "Numerical Recipes
// in C", 2nd ed., §9.3, routine zbrent), with at most 200 iterations and the
// relative precision EPS = 1e-15, a few units of double precision's last
// place: the detectors' output is the difference of two roots near a few
// tenths of a volt, and shows microvolts of it (the routine's single-precision
// 3e-8 would leave the sensitivity at low drive wrong in its third digit).
//
// Before iterating the finder makes sure the interval holds a root: it
// compares the signs of the residuals at the two ends (never their product,
// which reaches about 1E+224 with ordinary inputs). Without a sign change the
// search moves to the side where the root lies (both residuals negative:
// above; both positive: below): the next interval starts at the old far end
// and is twice as wide as the last, so 0 to 14 V goes on with 14 to 28 V,
// 28 to 56 V and so on, the upper end doubling. When an end would pass
// ±kBracketCap volts the finder reports NoBracket and no root. A residual that overflows counts as
// far above (or below) the root and simply steers the search. A residual that
// fails is never taken as a root: the finder stops with ResidualFailed.
#include "core/RuntimeError.h"
#include "tools/calc/DetectorModel.h"

#include <functional>
#include <optional>

namespace quobix::tools {

inline constexpr int kRootMaxIterations = 200;
inline constexpr double kRootEps = 1e-15;
// The widest search for an output voltage, in volts: far beyond the rating
// of any detector diode, and small enough that A·x stays in range.
inline constexpr double kBracketCap = 1e4;

enum class RootStatus {
    Converged,            // root within tol
    IterationsExhausted,  // root is the latest estimate after 200 iterations
    NoBracket,            // no sign change up to the cap; no root
    ResidualFailed,       // a residual could not be formed; no root
};

struct RootOutcome {
    RootStatus status = RootStatus::NoBracket;
    double root = 0.0;        // meaningful for Converged and IterationsExhausted
    double lower = 0.0;       // the interval searched last
    double upper = 0.0;
    int iterations = 0;
    // The residual's failure (ResidualFailed).
    std::optional<RuntimeError> residualError;
    // A run-time error inside an interpolation step; that iteration bisected
    // instead and the search went on.
    std::optional<RuntimeError> stepError;

    bool hasRoot() const { return status == RootStatus::Converged || status == RootStatus::IterationsExhausted; }
};

using ResidualFunction = std::function<Residual(double)>;

// Solves f(x) = 0 in [x1, x2] (x1 < x2) to the absolute tolerance tol (volts).
RootOutcome SolveBracketed(const ResidualFunction& f, double x1, double x2, double tol);

// The two finders of the detector windows.
RootOutcome SolveVout0(const DetectorState& s, double x1, double x2, double tol);
RootOutcome SolveVout(const DetectorState& s, double pinWatts, double x1, double x2, double tol);

}  // namespace quobix::tools
