#pragma once
// Reflection-coefficient and impedance figures of the Smith and polar charts.
// The two-port figures they plot (the simultaneous match, the differential
// port) come from TwoPort.h, with their sources.
//
// Bilinear map between the reflection coefficient and the normalised
// impedance (D. M. Pozar, Microwave Engineering, 4th ed., Wiley 2012, secs.
// 2.3 and 2.4, the Smith chart), any z and G:
//   z = (1 + G) / (1 - G),   G = (z - 1) / (z + 1).
// G = 1 is the open circuit, z infinite: it is "no value" for z but a proper
// point on the rim of the chart, so the mapping carries it explicitly.
#include "sparam/calc/TwoPort.h"

#include <string>

namespace quobix::sparam {

// A normalised impedance that may be infinite (G = 1).
struct ZPoint {
    double r = 0.0;
    double x = 0.0;
    bool infinite = false;
};

// z = (1 + G) / (1 - G); G = 1 gives the infinite point.
ZPoint zFromGamma(const Cplx& g);
// G = (z - 1) / (z + 1); the infinite z gives G = 1.
Cplx gammaFromZ(const ZPoint& z);
Cplx gammaFromZ(double r, double x);

// Cursor read-out at the normalised impedance zn. refOhms is the reference
// impedance of the plotted data; the admittance shown is (1 / zn) / refOhms in
// siemens.
struct ReadOut {
    bool inside = false;  // |G| <= 1, the rim counts as inside
    double gammaMag = 0.0;
    double gammaAngleDeg = 0.0;
    double yRe = 0.0;  // siemens
    double yIm = 0.0;
    std::string gammaText;  // "Γ = 0.447   ∠ 63.4°" or the bare "Γ = "
    std::string zText;      // "Zn = 1   1" or "Zn = "
    std::string yText;      // "Yn = 0.01   -0.01" or "Yn = "
};
ReadOut readOut(double r, double x, double refOhms, char decimalPoint = '.');

// Fixed-point text with at most `decimals` digits after the separator, at
// least one before it, trailing zeros and a bare separator dropped, and no
// minus sign on a value that shows as 0 ("#0.###" and its kin).
std::string trimmedFixed(double v, int decimals, char decimalPoint = '.');

}  // namespace quobix::sparam
