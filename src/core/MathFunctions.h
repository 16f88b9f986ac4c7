#pragma once
// Real-valued helpers shared by the calculators: rounding to a step, the ends of
// a logarithmic axis, fractional parts, random whole numbers, base-10 logarithm
// and power, the four-quadrant arc tangent, hyperbolic functions, an
// overflow-safe exponential and the modified Bessel function I0.
//
// Every procedure except RandomInt follows the math-error convention
// (core/MathError.h): a failing step is reported under the procedure's code and
// skipped, so the caller gets 0 (or what the steps before the failure produced)
// and never an exception, infinity or NaN.
namespace quobix {

// The program's value of pi, fixed at 14 decimals (15 significant digits): the
// one every formula uses and the one the windows show and enter (the
// keypad's pi key, the table of constants). A sum that wants pi to the last
// bit of a double, with nothing shown to match, takes std::numbers::pi.
inline constexpr double Pi = 3.14159265358979;

// x when x is a whole multiple of step (judged on the 15-digit text of x / step),
// otherwise the next multiple of step away from zero.                      M124
double RoundOutToStep(double x, double step);
// Upper / lower end of a logarithmic axis for a largest / smallest value x > 0.
// With step 10: x itself when its mantissa is whole, else the next power of ten
// above x (LogAxisMax); the power of ten at or below x (LogAxisMin).  M129 / M131
double LogAxisMax(double x, double step);
double LogAxisMin(double x, double step);
// FracPart(x / step).                                                      M126
double FracOfRatio(double x, double step);
// The fractional part of x as its 15-digit text shows it, never negative:
// -3.25 gives 0.25, 1.5E-20 gives 5E-21, 4 gives 0.                       M127
double FracPart(double x);
// A random whole number from lo to hi inclusive (through the random seam).
float RandomInt(float lo, float hi);

// ln x / ln 10; x <= 0 reports and gives 0.                                M00
double Log10(double x);
// 10^x, x limited to at most 1E+300 first. An overflowing result reports and
// gives 0.                                                                 M01
double Pow10(double x);
// Pow10 that also writes the limited x back into the caller's variable.    M01
double Pow10Clamping(double& x);
// The angle of (x, y) in radians, from -pi to pi; pi on the negative real axis
// whatever the sign of a zero y; 0 for the origin.                         M07
double Atan2(double y, double x);
// Hyperbolic functions from the exponential (Abramowitz & Stegun 4.5.1 to
// 4.5.3, coth as 1 / tanh); an overflowing exponential (|x| above 709.78) or
// Coth(0) reports and gives 0.                                   M14 M16 M18 M20
double Sinh(double x);
double Cosh(double x);
double Tanh(double x);
namespace rt {
// The same forms, throwing RuntimeError instead of reporting: for callers
// that count a failure into their own failure path.
double Sinh(double x);
double Tanh(double x);
}  // namespace rt
double Coth(double x);
// e^x, or 1E300 for x above 709.                                           M133
double SafeExp(double x);
// Modified Bessel function of the first kind, order 0 (Abramowitz & Stegun
// 9.8.1 for |x| <= 3.75, |error| < 1.6E-7, and 9.8.2 above, relative error
// < 1.9E-7); finite for every finite x (SafeExp caps e^|x|).              M132
double BesselI0(double x);

}  // namespace quobix
