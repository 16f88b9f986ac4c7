#include "core/Complex.h"

#include "core/MathError.h"
#include "core/StepRunner.h"
#include "core/MathFunctions.h"
#include "core/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace quobix {
namespace {

using StdComplex = std::complex<double>;

double sq(double v) { return rt::Mul(v, v); }
double sumOfSquares(const Complex& z) { return rt::Add(sq(z.Re), sq(z.Im)); }

// Squares of parts beyond these bounds overflow or lose their digits to
// underflow. Such a number is scaled by a power of two (exact) before its
// parts are squared, as hypot does; within them the plain formulas stand.
bool squaresOutOfRange(const Complex& z) {
    const double big = std::max(std::fabs(z.Re), std::fabs(z.Im));
    return big != 0.0 && std::isfinite(big) && (big > 1e150 || big < 1e-150);
}
int scaleExponent(const Complex& z) { return std::ilogb(std::max(std::fabs(z.Re), std::fabs(z.Im))); }
Complex scaled(const Complex& z, int k) { return {std::scalbn(z.Re, -k), std::scalbn(z.Im, -k)}; }

// |z| of a number whose squares are out of range.
double scaledModulus(const Complex& z) {
    const int k = scaleExponent(z);
    return rt::checked(std::scalbn(rt::Sqrt(sumOfSquares(scaled(z, k))), k));
}

// Each result part in one reported step, the real part first.
template <class Re, class Im>
Complex twoSteps(const char* code, Re re, Im im) {
    StepRunner math(StepPolicy::ReportMathError);
    Complex r;
    math(code, [&] { r.Re = re(); });
    math(code, [&] { r.Im = im(); });
    return r;
}

// 1 - z^2, the radicand of the inverse sine and cosine.
Complex oneMinusSquare(const char* code, const Complex& z) {
    return twoSteps(
        code, [&] { return rt::Add(rt::Sub(1.0, sq(z.Re)), sq(z.Im)); },
        [&] { return rt::Mul(rt::Mul(-2.0, z.Re), z.Im); });
}

// Shared tail of the inverse tangents: L = CLn(n / m).
Complex lnOfQuotient(const char* code, const Complex& n, const Complex& m) {
    StepRunner math(StepPolicy::ReportMathError);
    Complex q, L;
    math(code, [&] { q = CDiv(n, m); });
    math(code, [&] { L = CLn(q); });
    return L;
}

}  // namespace

Complex CReal(float x) {
    StepRunner math(StepPolicy::ReportMathError);
    Complex r;
    math("M26a", [&] { r.Re = rt::checked(x); });
    return r;
}

PolarDeg CRectToPolarDeg(const Complex& z) {
    StepRunner math(StepPolicy::ReportMathError);
    PolarDeg p;
    double angle = 0.0;
    math("M28", [&] { p.Mag = squaresOutOfRange(z) ? scaledModulus(z) : rt::Sqrt(sumOfSquares(z)); });
    math("M28", [&] { angle = Atan2(z.Im, z.Re); });
    math("M28", [&] {
        const double toDegrees = 180.0 / Pi;
        p.AngleDeg = rt::Mul(angle, toDegrees);
    });
    return p;
}

Complex CPolarDegToRect(PolarDeg& p) {
    StepRunner math(StepPolicy::ReportMathError);
    const double twoPi = 2.0 * Pi;
    math("M30", [&] { p.AngleDeg = rt::Mul(p.AngleDeg, Pi / 180.0); });
    math("M30", [&] {
        if (p.Mag == 0.0) p.AngleDeg = 0.0;
    });
    math("M30", [&] {
        if (p.Mag < 0.0) {
            p.Mag = -p.Mag;
            p.AngleDeg = rt::Add(p.AngleDeg, Pi);
        }
    });
    math("M30", [&] {
        if (std::fabs(p.AngleDeg) > twoPi)
            p.AngleDeg -= twoPi * std::trunc(rt::Div(p.AngleDeg, twoPi));
    });
    return twoSteps(
        "M30", [&] { return rt::Mul(p.Mag, std::cos(p.AngleDeg)); },
        [&] { return rt::Mul(p.Mag, std::sin(p.AngleDeg)); });
}

Complex CConj(const Complex& z) {
    return twoSteps("M31", [&] { return rt::checked(z.Re); }, [&] { return -rt::checked(z.Im); });
}

Complex CAdd(const Complex& a, const Complex& b) {
    return twoSteps("M32", [&] { return rt::Add(a.Re, b.Re); }, [&] { return rt::Add(a.Im, b.Im); });
}

Complex CSub(const Complex& a, const Complex& b) {
    return twoSteps("M33", [&] { return rt::Sub(a.Re, b.Re); }, [&] { return rt::Sub(a.Im, b.Im); });
}

Complex CMul(const Complex& a, const Complex& b) {
    return twoSteps(
        "M34", [&] { return rt::Sub(rt::Mul(a.Re, b.Re), rt::Mul(a.Im, b.Im)); },
        [&] { return rt::Add(rt::Mul(a.Re, b.Im), rt::Mul(a.Im, b.Re)); });
}

Complex CDiv(const Complex& a, const Complex& b) {
    StepRunner math(StepPolicy::ReportMathError);
    // A divisor whose squares are out of range is scaled by 2^-k first and the
    // quotient by 2^-k after: a / b = (a / (b 2^-k)) 2^-k.
    const int k = squaresOutOfRange(b) ? scaleExponent(b) : 0;
    const Complex c = scaled(b, k);
    // The imaginary field holds the divisor |c|^2 until the last step replaces it.
    Complex r;
    math("M35", [&] { r.Im = sumOfSquares(c); });
    const double d = r.Im;
    math("M35", [&] { r.Re = rt::checked(std::scalbn(rt::Div(rt::Add(rt::Mul(a.Re, c.Re), rt::Mul(a.Im, c.Im)), d), -k)); });
    math("M35", [&] { r.Im = rt::checked(std::scalbn(rt::Div(rt::Sub(rt::Mul(a.Im, c.Re), rt::Mul(a.Re, c.Im)), d), -k)); });
    return r;
}

double CAbs(const Complex& z) {
    StepRunner math(StepPolicy::ReportMathError);
    double r = 0.0;
    math("M36", [&] { r = squaresOutOfRange(z) ? scaledModulus(z) : rt::Pow(sumOfSquares(z), 0.5); });
    return r;
}

Complex CInv(const Complex& z) {
    StepRunner math(StepPolicy::ReportMathError);
    Complex r;
    math("M36a", [&] { r = CDiv(Complex{1.0, 0.0}, z); });
    return r;
}

// The plain forms of the functions below, as the program has always written
// them: products of real sines, cosines and hyperbolic functions built from the
// exponential, and logarithms of quotients. They stay for the cases that have
// no finite value (a pole, or a result beyond the double range), where they
// make the reports they have always made.
namespace {

Complex plainSqrt(const Complex& z) {
    StepRunner math(StepPolicy::ReportMathError);
    // The imaginary field holds the modulus until the third step replaces it.
    Complex r;
    math("M37", [&] { r.Im = rt::Sqrt(sumOfSquares(z)); });
    const double modulus = r.Im;
    math("M37", [&] { r.Re = rt::Sqrt(rt::Mul(rt::Add(z.Re, modulus), 0.5)); });
    math("M37", [&] { r.Im = rt::Sqrt(rt::Mul(rt::Sub(modulus, z.Re), 0.5)); });
    math("M37", [&] {
        if (z.Im < 0.0) r.Im = -r.Im;
    });
    return r;
}

Complex plainSin(const Complex& z) {
    return twoSteps(
        "M41", [&] { return rt::Mul(std::sin(z.Re), Cosh(z.Im)); },
        [&] { return rt::Mul(std::cos(z.Re), Sinh(z.Im)); });
}

Complex plainCos(const Complex& z) {
    return twoSteps(
        "M43", [&] { return rt::Mul(std::cos(z.Re), Cosh(z.Im)); },
        [&] { return rt::Mul(-std::sin(z.Re), Sinh(z.Im)); });
}

Complex plainSinh(const Complex& z) {
    return twoSteps(
        "M53", [&] { return rt::Mul(Sinh(z.Re), std::cos(z.Im)); },
        [&] { return rt::Mul(Cosh(z.Re), std::sin(z.Im)); });
}

Complex plainCosh(const Complex& z) {
    return twoSteps(
        "M55", [&] { return rt::Mul(Cosh(z.Re), std::cos(z.Im)); },
        [&] { return rt::Mul(Sinh(z.Re), std::sin(z.Im)); });
}

Complex plainTan(const Complex& z) {
    StepRunner math(StepPolicy::ReportMathError);
    // {sin 2x, sinh 2y} / (cos 2x + cosh 2y); the imaginary field holds the
    // denominator until the last step replaces it.
    Complex r;
    double c = 0.0, ch = 0.0, sh = 0.0;
    math("M45", [&] { c = std::cos(rt::Mul(2.0, z.Re)); });
    math("M45", [&] { ch = Cosh(rt::Mul(2.0, z.Im)); });
    math("M45", [&] { r.Im = rt::Add(c, ch); });
    const double D = r.Im;
    math("M45", [&] { r.Re = rt::Div(std::sin(rt::Mul(2.0, z.Re)), D); });
    math("M45", [&] { sh = Sinh(rt::Mul(2.0, z.Im)); });
    math("M45", [&] { r.Im = rt::Div(sh, D); });
    return r;
}

Complex plainTanh(const Complex& z) {
    StepRunner math(StepPolicy::ReportMathError);
    // {sinh 2x, sin 2y} / (cosh 2x + cos 2y), in the order of CTan.
    Complex r;
    double c = 0.0, ch = 0.0, sh = 0.0;
    math("M57", [&] { c = std::cos(rt::Mul(2.0, z.Im)); });
    math("M57", [&] { ch = Cosh(rt::Mul(2.0, z.Re)); });
    math("M57", [&] { r.Im = rt::Add(ch, c); });
    const double D = r.Im;
    math("M57", [&] { sh = Sinh(rt::Mul(2.0, z.Re)); });
    math("M57", [&] { r.Re = rt::Div(sh, D); });
    math("M57", [&] { r.Im = rt::Div(std::sin(rt::Mul(2.0, z.Im)), D); });
    return r;
}

Complex plainCot(const Complex& z) {
    StepRunner math(StepPolicy::ReportMathError);
    Complex cosz, sinz, r;
    math("M47", [&] { cosz.Re = rt::Mul(std::cos(z.Re), Cosh(z.Im)); });
    math("M47", [&] { cosz.Im = rt::Mul(-std::sin(z.Re), Sinh(z.Im)); });
    math("M47", [&] { sinz.Re = rt::Mul(std::sin(z.Re), Cosh(z.Im)); });
    math("M47", [&] { sinz.Im = rt::Mul(std::cos(z.Re), Sinh(z.Im)); });
    math("M47", [&] { r = CDiv(cosz, sinz); });
    return r;
}

Complex plainCoth(const Complex& z) {
    StepRunner math(StepPolicy::ReportMathError);
    Complex coshz, sinhz, r;
    math("M59", [&] { coshz.Re = rt::Mul(Cosh(z.Re), std::cos(z.Im)); });
    math("M59", [&] { coshz.Im = rt::Mul(Sinh(z.Re), std::sin(z.Im)); });
    math("M59", [&] { sinhz.Re = rt::Mul(Sinh(z.Re), std::cos(z.Im)); });
    math("M59", [&] { sinhz.Im = rt::Mul(Cosh(z.Re), std::sin(z.Im)); });
    math("M59", [&] { r = CDiv(coshz, sinhz); });
    return r;
}

Complex plainAsin(const Complex& z) {
    StepRunner math(StepPolicy::ReportMathError);
    const char* code = "M42";
    const Complex w = oneMinusSquare(code, z);
    Complex s, L;
    math(code, [&] { s = CSqrt(w); });
    const Complex u = twoSteps(code, [&] { return rt::Sub(s.Re, z.Im); }, [&] { return rt::Add(s.Im, z.Re); });
    math(code, [&] { L = CLn(u); });
    return twoSteps(code, [&] { return L.Im; }, [&] { return -L.Re; });
}

Complex plainAcos(const Complex& z) {
    StepRunner math(StepPolicy::ReportMathError);
    const char* code = "M44";
    const Complex w = oneMinusSquare(code, z);
    Complex s, L;
    math(code, [&] { s = CSqrt(w); });
    const Complex u = twoSteps(code, [&] { return rt::Add(z.Re, s.Im); }, [&] { return rt::Sub(z.Im, s.Re); });
    math(code, [&] { L = CLn(u); });
    return twoSteps(code, [&] { return -L.Im; }, [&] { return L.Re; });
}

Complex plainAtan(const Complex& z) {
    const char* code = "M46";
    const Complex n = twoSteps(code, [&] { return -rt::checked(z.Re); }, [&] { return rt::Sub(1.0, z.Im); });
    const Complex m = twoSteps(code, [&] { return rt::checked(z.Re); }, [&] { return rt::Add(z.Im, 1.0); });
    const Complex L = lnOfQuotient(code, n, m);
    return twoSteps(code, [&] { return 0.5 * L.Im; }, [&] { return -0.5 * L.Re; });
}

Complex plainAcot(const Complex& z) {
    const char* code = "M48";
    const Complex n = twoSteps(code, [&] { return rt::Sub(-1.0, z.Im); }, [&] { return rt::checked(z.Re); });
    const Complex m = twoSteps(code, [&] { return rt::Sub(1.0, z.Im); }, [&] { return rt::checked(z.Re); });
    const Complex L = lnOfQuotient(code, n, m);
    return twoSteps(code, [&] { return 0.5 * L.Im; }, [&] { return -0.5 * L.Re; });
}

Complex plainAtanh(const Complex& z) {
    const char* code = "M58";
    const Complex n = twoSteps(code, [&] { return rt::Add(z.Re, 1.0); }, [&] { return rt::checked(z.Im); });
    const Complex m = twoSteps(code, [&] { return rt::Sub(1.0, z.Re); }, [&] { return -rt::checked(z.Im); });
    const Complex L = lnOfQuotient(code, n, m);
    return twoSteps(code, [&] { return 0.5 * L.Re; }, [&] { return 0.5 * L.Im; });
}

StdComplex toStd(const Complex& z) { return {z.Re, z.Im}; }

// A zero of either sign as +0, so that the standard functions take the side of
// a branch cut that the plain forms take.
double unsignedZero(double v) { return v == 0.0 ? 0.0 : v; }

// On the cuts the plain forms give asin x = pi/2 - j acosh x for x > 1 (the
// side of -0j) and -pi/2 + j acosh(-x) for x < -1 (the side of +0j); acos keeps
// the same sides, so that acos = pi/2 - asin, with its real part in [0, pi].
StdComplex onAsinCut(const Complex& z) {
    if (z.Im != 0.0) return toStd(z);
    return {z.Re, z.Re > 1.0 ? -0.0 : 0.0};
}

// acot z: atan(1/z) far from the origin, where 1/z is well away from the
// logarithmic poles at +-j; nearer in, (j/2)(ln(z - j) - ln(z + j)), whose
// differences z -+ j are exact close to the poles, on the right half plane,
// and by oddness on the left. A zero x counts as +0, which puts the cut (x = 0, |y| < 1) on the side
// of real part +pi/2, as the plain form has it.
StdComplex acotAccurate(double x, double y) {
    x = unsignedZero(x);
    if (std::hypot(x, y) > 2.0) {
        const StdComplex w = 1.0 / StdComplex(x, y);
        return std::atan(StdComplex(unsignedZero(w.real()), w.imag()));
    }
    if (x < 0.0) return -acotAccurate(-x, -y);
    const StdComplex d = std::log(StdComplex(x, y - 1.0)) - std::log(StdComplex(x, y + 1.0));
    return {-0.5 * d.imag(), 0.5 * d.real()};
}

// The standard library's forms neither lose digits to cancellation near zero
// ((e^x - e^-x)/2 keeps half of them at x = 1E-8) nor overflow inside when the
// result is in range (tanh 400 is 1, though cosh 800 is beyond the doubles).
// Their value is taken whenever it is finite; otherwise the plain form runs.
template <class Accurate, class Plain>
Complex accurateOr(Accurate accurate, Plain plain) {
    const StdComplex w = accurate();
    if (std::isfinite(w.real()) && std::isfinite(w.imag())) return {w.real(), w.imag()};
    return plain();
}

}  // namespace

Complex CSqrt(const Complex& z) {
    // A zero y of either sign counts as not negative: the root of -4 is +2j.
    return accurateOr([&] { return std::sqrt(StdComplex(z.Re, unsignedZero(z.Im))); }, [&] { return plainSqrt(z); });
}

Complex CExp(const Complex& z) {
    StepRunner math(StepPolicy::ReportMathError);
    // The imaginary field holds e^x until the last step replaces it.
    Complex r;
    math("M38", [&] { r.Im = rt::Exp(z.Re); });
    const double ex = r.Im;
    math("M38", [&] { r.Re = rt::Mul(ex, std::cos(z.Im)); });
    math("M38", [&] { r.Im = rt::Mul(ex, std::sin(z.Im)); });
    return r;
}

Complex CLn(const Complex& z) {
    // ln|z| without squaring the parts, so that 1E-300 has its logarithm; the
    // plain form reports z = 0.
    return twoSteps(
        "M39",
        [&] {
            const double lnModulus = std::log(toStd(z)).real();
            return std::isfinite(lnModulus) ? lnModulus : rt::Log(rt::Sqrt(sumOfSquares(z)));
        },
        [&] { return Atan2(z.Im, z.Re); });
}

Complex CSin(const Complex& z) {
    return accurateOr([&] { return std::sin(toStd(z)); }, [&] { return plainSin(z); });
}

Complex CCos(const Complex& z) {
    return accurateOr([&] { return std::cos(toStd(z)); }, [&] { return plainCos(z); });
}

Complex CSinh(const Complex& z) {
    return accurateOr([&] { return std::sinh(toStd(z)); }, [&] { return plainSinh(z); });
}

Complex CCosh(const Complex& z) {
    return accurateOr([&] { return std::cosh(toStd(z)); }, [&] { return plainCosh(z); });
}

Complex CTan(const Complex& z) {
    return accurateOr([&] { return std::tan(toStd(z)); }, [&] { return plainTan(z); });
}

Complex CTanh(const Complex& z) {
    return accurateOr([&] { return std::tanh(toStd(z)); }, [&] { return plainTanh(z); });
}

// cot z = 1/tan z and coth z = 1/tanh z: near zero tan z is z to full
// precision, and the quotient is scaled, so cot 1E-200 is 1E200.
Complex CCot(const Complex& z) {
    return accurateOr([&] { return 1.0 / std::tan(toStd(z)); }, [&] { return plainCot(z); });
}

Complex CCoth(const Complex& z) {
    return accurateOr([&] { return 1.0 / std::tanh(toStd(z)); }, [&] { return plainCoth(z); });
}

Complex CAsin(const Complex& z) {
    return accurateOr([&] { return std::asin(onAsinCut(z)); }, [&] { return plainAsin(z); });
}

Complex CAcos(const Complex& z) {
    return accurateOr([&] { return std::acos(onAsinCut(z)); }, [&] { return plainAcos(z); });
}

// The plain form gives atan a real part of +pi/2 on both halves of its cut
// (x = 0, |y| > 1).
Complex CAtan(const Complex& z) {
    return accurateOr([&] { return std::atan(StdComplex(unsignedZero(z.Re), z.Im)); }, [&] { return plainAtan(z); });
}

Complex CAcot(const Complex& z) {
    return accurateOr([&] { return acotAccurate(z.Re, z.Im); }, [&] { return plainAcot(z); });
}

// atanh takes +pi/2 as its imaginary part on both halves of its cut.
Complex CAtanh(const Complex& z) {
    return accurateOr([&] { return std::atanh(StdComplex(z.Re, unsignedZero(z.Im))); }, [&] { return plainAtanh(z); });
}

}  // namespace quobix
