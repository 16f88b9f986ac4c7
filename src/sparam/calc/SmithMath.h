#pragma once
// Reflection-coefficient and impedance figures of the Smith and polar charts.
//
// Sources: D. M. Pozar, Microwave Engineering, 4th ed., Wiley 2012 (Pozar
// 2012); G. Gonzalez, Microwave Transistor Amplifiers, 2nd ed., Prentice Hall
// 1997 (Gonzalez 1997). Sections are cited where an equation number could not
// be checked.
//
// Bilinear map between the reflection coefficient and the normalised
// impedance (Pozar 2012 secs. 2.3 and 2.4, the Smith chart), any z and G:
//   z = (1 + G) / (1 - G),   G = (z - 1) / (z + 1).
// G = 1 is the open circuit, z infinite: it is "no value" for z but a proper
// point on the rim of the chart, so the mapping carries it explicitly.
//
// Simultaneous conjugate match (Pozar 2012 sec. 12.3; Gonzalez 1997 ch. 3,
// simultaneous conjugate match; K after J. M. Rollett, IRE Trans. Circuit
// Theory CT-9 (1962) 29-32):
//   Delta = S11 S22 - S12 S21
//   K  = (1 - |S11|^2 - |S22|^2 + |Delta|^2) / (2 |S12 S21|)    (Rollett)
//   B1 = 1 + |S11|^2 - |S22|^2 - |Delta|^2,  C1 = S11 - Delta S22*
//   B2 = 1 + |S22|^2 - |S11|^2 - |Delta|^2,  C2 = S22 - Delta S11*
//   Gms = (B1 - sqrt(B1^2 - 4 |C1|^2)) / (2 C1)
//   Gml = (B2 - sqrt(B2^2 - 4 |C2|^2)) / (2 C2)
// Valid for K >= 1 with B1 > 0 (unconditionally stable device). C1 = 0 (C2 = 0)
// happens only for a device whose port is already matched: the matching
// coefficient is then 0.
//
// Differential-port impedance of a two-port: the impedance seen between the
// two port terminals, z11 + z22 - z12 - z21 from the impedance matrix (Pozar
// 2012 sec. 4.2), for a symmetric reciprocal two-port, written in
// S-parameters (the expression of DiffPortGamma below, this program's own).
#include "core/Complex.h"

#include <string>

namespace quobix::sparam {

// A normalised impedance that may be infinite (G = 1).
struct ZPoint {
    double r = 0.0;
    double x = 0.0;
    bool infinite = false;
};

// z = (1 + G) / (1 - G); G = 1 gives the infinite point.
ZPoint zFromGamma(const Complex& g);
// G = (z - 1) / (z + 1); the infinite z gives G = 1.
Complex gammaFromZ(const ZPoint& z);
Complex gammaFromZ(double r, double x);

// The two-port figures the simultaneous match needs, K and B in single
// precision. A K beyond the single-precision range (S12 S21 tiny but not zero)
// is +infinity: the device is then as stable as it gets.
struct MatchFigures {
    bool defined = false;  // |S12| and |S21| both non-zero
    Complex delta;
    float K = 0.0f;
    float B1 = 0.0f;
    float B2 = 0.0f;
    Complex C1;
    Complex C2;
};
MatchFigures matchFigures(const Complex& s11, const Complex& s12, const Complex& s21, const Complex& s22);

// What a Gms or Gml point is.
enum class MatchPoint {
    Value,     // gamma holds the coefficient
    Null,      // K < 1 or no transmission: a written gap
    Unwritten  // K >= 1 but B1 <= 0: nothing is written for the point
};
struct MatchResult {
    MatchPoint kind = MatchPoint::Null;
    Complex gamma;
};
// Source side (sourceSide true, Gms) or load side (Gml). The root's
// discriminant is limited at 0: it is negative only within single-precision
// rounding of K = 1, where the two roots meet.
MatchResult simultaneousMatch(const Complex& s11, const Complex& s12, const Complex& s21, const Complex& s22,
                              bool sourceSide);
// (B - sqrt(B^2 - 4|C|^2)) / (2 C), bracket rounded to single precision; C = 0 gives 0.
Complex matchRoot(float b, const Complex& c);

// Reflection coefficient of the differential port; D = 0 gives 0.
Complex diffPortGamma(const Complex& s11, const Complex& s12, const Complex& s21, const Complex& s22);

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
