#pragma once
// Coplanar waveguide: a centre strip of width W and thickness T between two
// coplanar grounds, gap G on each side, on a substrate of height H and
// permittivity Er, with (CpwGndZ0, conductor-backed) or without (CpwZ0) a
// ground plane under the substrate.
//
// Quasi-static conformal mapping for a substrate of finite height: without a
// lower ground the substrate enters through the modulus k1 built with sinh,
// with one through k3 built with tanh (Ghione and Naldi, Electronics Letters
// 20 (1984) 179-181; the infinitely thick substrate is C. P. Wen, "Coplanar
// waveguide: a surface strip transmission line suitable for nonreciprocal
// gyromagnetic device applications", IEEE Trans. MTT 17 (1969) 1087-1090;
// both forms as collected in R. N. Simons, Coplanar Waveguide Circuits,
// Components, and Systems, Wiley 2001, ch. 2 (conventional CPW) and ch. 3
// (conductor-backed CPW)). The strip and
// gap are widened by the metal thickness (delta = 1.25 T / pi (1 + ln(4 pi W/T)))
// and the permittivity is corrected for it (Gupta, Garg and Bahl, Microstrip
// Lines and Slotlines, 1979, ch. 7). K(k)/K'(k) is Hilberg's closed form
// (IEEE Trans. MTT 17 (1969) 259-265), switched at the stored k = 0.707; its
// error stays below about 3 ppm.
//
//   without ground: Z0 = 30 pi / sqrt(eff) * K(kt')/K(kt),
//                   eff = 1 + (Er - 1)/2 * K(k1) K(k0') / (K(k1') K(k0))
//   with ground:    Z0 = 60 pi / sqrt(eff) / (K(kt)/K(kt') + K(k3)/K(k3')),
//                   eff = (K(kt)/K(kt') + Er K(k3)/K(k3')) / (K(kt)/K(kt') + K(k3)/K(k3'))
//   both:           eff_t = eff - (eff - 1) / ((W / 0.7T) K(k0)/K(k0') + 1)
//
// Accurate to a few per cent while the thickness is small against the gap
// (T < G / 2) and the substrate not too thin against the slot (H > W + 2G / 10
// or so); the moduli must stay strictly between 0 and 1, which the functions
// check themselves (OutOfRange, Z0 = 0, Keff unchanged).
#include "lines/calc/LineResult.h"

namespace quobix::lines {

inline constexpr const char* kCpwFailure =
    "Unexpected math error (B01). Combination of W, G, H, T, or Er out of range.";
inline constexpr const char* kCpwRangeMessage = "Width, Gap, Height, Thickness, or Er out of range.";
inline constexpr const char* kCpwRangeTitle = "Inputs out of range";         // CpwZ0
inline constexpr const char* kCpwGndRangeTitle = "Input data out of range";  // CpwGndZ0

// K(k)/K'(k) by Hilberg's approximation; kPrime is (1 - k^2)^0.5. Throws
// RuntimeError where a logarithm or division fails.
double EllipticRatio(double k, double kPrime);

// Lengths in metres. previousKeff is the window's Keff before the call.
LineResult CpwZ0(double widthSI, double gapSI, double thicknessSI, double heightSI, double er,
                 double previousKeff = 0.0);
LineResult CpwGndZ0(double widthSI, double gapSI, double thicknessSI, double heightSI, double er,
                    double previousKeff = 0.0);

}  // namespace quobix::lines
