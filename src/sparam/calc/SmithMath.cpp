/*
 * Converts between the reflection coefficient and the normalised impedance, carrying G = 1 as the
 * infinite z in both directions, and builds the cursor read-out texts from an impedance. readOut
 * works out G itself and not through gammaFromZ, so a zn of exactly -1 reads as G = 0 there.
 */
#include "sparam/calc/SmithMath.h"

#include "core/MathFunctions.h"

#include <cmath>
#include <cstdio>

namespace quobix::sparam {

ZPoint zFromGamma(const Cplx& g) {
    const Cplx den = 1.0 - g;
    // Only G exactly 1 makes the denominator zero; a G just off 1 gives a very large but finite z.
    if (den == 0.0) return {0.0, 0.0, true};
    const Cplx z = (1.0 + g) / den;
    return {z.real(), z.imag(), false};
}

Cplx gammaFromZ(const ZPoint& z) {
    if (z.infinite) return {1.0, 0.0};
    return gammaFromZ(z.r, z.x);
}

Cplx gammaFromZ(double r, double x) {
    // An infinite resistance or reactance lands on the rim point G = 1, the same as
    // ZPoint::infinite.
    if (std::isinf(r) || std::isinf(x)) return {1.0, 0.0};
    const Cplx z{r, x};
    const Cplx den = z + 1.0;
    if (den == 0.0) return {-1.0, 0.0};  // z = -1 lies at infinity in G; keep it on the axis
    return (z - 1.0) / den;
}

std::string trimmedFixed(double v, int decimals, char decimalPoint) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    // Zeros are stripped only when the text has a point, so "100" keeps its zeros; "2.500" becomes
    // "2.5" and "3.000" becomes "3".
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // For example, -0.0004 at three decimals prints "-0.000", trims to "-0" and shows as "0".
    if (s == "-0") s = "0";
    // The separator is swapped last, so the trimming above can key on '.'.
    for (char& ch : s)
        if (ch == '.') ch = decimalPoint;
    return s;
}

ReadOut readOut(double r, double x, double refOhms, char decimalPoint) {
    ReadOut out;
    const Cplx zn{r, x};
    const Cplx g = (zn + 1.0) == 0.0 ? Cplx(0.0, 0.0) : (zn - 1.0) / (zn + 1.0);
    const double mag = std::abs(g);
    out.gammaMag = mag;
    out.gammaAngleDeg = mag == 0.0 ? 0.0 : std::atan2(g.imag(), g.real()) * 180.0 / Pi;
    // The small tolerance keeps rim points inside despite rounding; NaN or infinite magnitudes
    // fall outside.
    out.inside = mag <= 1.0 + 1e-12 && std::isfinite(mag);
    if (!out.inside) {
        out.gammaText = "\u0393 = ";
        out.zText = "Zn = ";
        out.yText = "Yn = ";
        return out;
    }
    const Cplx yn = zn == 0.0 ? Cplx(0.0, 0.0) : 1.0 / zn;
    // A reference that is not positive falls back to 50 ohms.
    const double ref = refOhms > 0.0 ? refOhms : 50.0;
    out.yRe = yn.real() / ref;
    out.yIm = yn.imag() / ref;
    out.gammaText = "\u0393 = " + trimmedFixed(mag, 3, decimalPoint) + "   \u2220 " +
                    trimmedFixed(out.gammaAngleDeg, 1, decimalPoint) + "\u00B0";
    out.zText = "Zn = " + trimmedFixed(r, 3, decimalPoint) + "   " + trimmedFixed(x, 3, decimalPoint);
    out.yText = "Yn = " + trimmedFixed(out.yRe, 5, decimalPoint) + "   " + trimmedFixed(out.yIm, 5, decimalPoint);
    return out;
}

}  // namespace quobix::sparam
