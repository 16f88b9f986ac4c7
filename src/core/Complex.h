#pragma once
// Complex arithmetic for the S-parameter tool, the balun and the complex-number
// calculator. Every procedure follows the math-error convention
// (core/MathError.h) with its own code: a failing step is reported and skipped,
// and the steps after it go on with what exists, so a part that no step could
// set reads 0. Procedures called inside (CDiv, CSqrt, CLn, Atan2, Sinh, Cosh)
// report their own failures under their own codes.
//
// Principal values: angles lie in (-pi, pi] with +pi on the negative real axis;
// CSqrt has a real part >= 0 and an imaginary part with the sign of y (a zero y
// of either sign counts as not negative). The inverse functions take their
// branch cuts from these through the compositions in Complex.cpp (logarithmic
// forms: NIST Digital Library of Mathematical Functions, 4.23.19 for the
// inverse sine and 4.23.26 for the inverse tangent).
//
// Sources of the other forms: the sine, cosine and tangent of x + iy from the
// real functions (Abramowitz & Stegun sec. 4.3, circular functions of a
// complex argument; CTan as (sin 2x + i sinh 2y) / (cos 2x + cosh 2y)), the
// hyperbolic ones likewise (A&S sec. 4.5), the square root by the half-angle
// form (A&S sec. 3.7). Valid over
// the double range: a part whose cosh or sinh overflows (|y| above about 710)
// is reported and read as 0.
namespace quobix {

struct Complex {
    double Re = 0.0;
    double Im = 0.0;
    friend bool operator==(const Complex&, const Complex&) = default;
};

// The same pair read in polar form: magnitude and angle in degrees.
struct PolarDeg {
    double Mag = 0.0;
    double AngleDeg = 0.0;
    friend bool operator==(const PolarDeg&, const PolarDeg&) = default;
};

Complex CReal(float x);                                  // {x, 0}                M26a
PolarDeg CRectToPolarDeg(const Complex& z);              // |z|, angle in degrees M28
// Normalises the caller's record in place (magnitude made non-negative, angle
// turned into radians and reduced to (-2 pi, 2 pi)) and converts it.       M30
Complex CPolarDegToRect(PolarDeg& p);
Complex CConj(const Complex& z);                         //                       M31
Complex CAdd(const Complex& a, const Complex& b);        //                       M32
Complex CSub(const Complex& a, const Complex& b);        //                       M33
Complex CMul(const Complex& a, const Complex& b);        //                       M34
Complex CDiv(const Complex& a, const Complex& b);        // b = 0: two reports, {0, 0}  M35
double CAbs(const Complex& z);                           //                       M36
Complex CInv(const Complex& z);                          // CDiv({1, 0}, z)       M36a
Complex CSqrt(const Complex& z);                         //                       M37
Complex CExp(const Complex& z);                          //                       M38
Complex CLn(const Complex& z);                           // CLn(0): one report, {0, 0}  M39
Complex CSin(const Complex& z);                          //                       M41
Complex CAsin(const Complex& z);                         // -i ln(iz + sqrt(1 - z^2))   M42
Complex CCos(const Complex& z);                          //                       M43
Complex CAcos(const Complex& z);                         // pi/2 - asin z, Re in [0, pi]  M44
Complex CTan(const Complex& z);                          //                       M45
Complex CAtan(const Complex& z);                         // -(i/2) ln((1 + iz) / (1 - iz))  M46
Complex CCot(const Complex& z);                          // cos z / sin z         M47
Complex CAcot(const Complex& z);                         // -(i/2) ln((z + i) / (z - i))    M48
Complex CSinh(const Complex& z);                         //                       M53
Complex CCosh(const Complex& z);                         //                       M55
Complex CTanh(const Complex& z);                         //                       M57
Complex CAtanh(const Complex& z);                        // (1/2) ln((1 + z) / (1 - z))     M58
Complex CCoth(const Complex& z);                         // cosh z / sinh z       M59

}  // namespace quobix
