#pragma once
// Stripline: a strip of width W and thickness t midway between two ground
// planes b apart, the space between them filled with one dielectric Er.
//
// Wheeler, "Transmission-line properties of a strip line between parallel
// planes", IEEE Trans. MTT 26 (1978) 866-876, equations for the strip of
// finite thickness:
//   x = t/b,  m = 2 / (1 + 2/3 x / (1 - x))
//   dW/(b - t) = x / (pi (1 - x)) (1 - 0.5 ln((x / (2 - x))^2 + (0.0796 x / (W/b + 1.1 x))^m))
//   r = W/(b - t) + dW/(b - t),  a = 8 / (pi r)
//   Z0 = 30 / sqrt(Er) ln(1 + 4/(pi r) (a + sqrt(a^2 + 6.27)))
// Wheeler quotes about 0.5 % for W/(b - t) above 0.05 and t/b below 0.25 or
// so; the line is pure TEM, so Keff is Er at every frequency. For t = 0 the
// exact value is Cohn's conformal mapping, Z0 = 30 pi / sqrt(Er) K(k)/K(k')
// with k = sech(pi W / 2b) (S. B. Cohn, "Characteristic impedance of the
// shielded-strip transmission line", IRE Trans. MTT 2 (1954) 52-57), which the
// tests use as the independent reference; Cohn, "Problems in strip
// transmission lines", IRE Trans. MTT 3 (1955) 119-126, gives the
// thick-strip corrections Wheeler's closed form replaces.
#include "lines/calc/LineResult.h"

namespace quobix::lines {

inline constexpr const char* kStriplineFailure =
    "Unexpected math error (B01). Combination of Er and W/H out of range.";

// whRatio is W/H of the typed values; lengths in metres. Keff of the result is Er.
LineResult StriplineZ0(double whRatio, double er, double thicknessSI, double heightSI,
                       double widthSI);

}  // namespace quobix::lines
