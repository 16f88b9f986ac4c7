#pragma once
// Complex numbers as data sheets write S-parameters: a magnitude and an angle
// in degrees (pi as 3.14159265358979, the value the chart maths uses).
#include "core/Complex.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace quobix::test {

inline Complex polar(double mag, double deg) {
    const double a = deg * 3.14159265358979 / 180.0;
    return {mag * std::cos(a), mag * std::sin(a)};
}
inline double magOf(const Complex& z) { return std::hypot(z.Re, z.Im); }
inline double degOf(const Complex& z) { return std::atan2(z.Im, z.Re) * 180.0 / 3.14159265358979; }

// The same pair as the two-port maths and the charts take it (std::complex,
// pi as above).
inline std::complex<double> chartPolar(double mag, double deg) {
    const Complex z = polar(mag, deg);
    return {z.Re, z.Im};
}
inline double magOf(std::complex<double> z) { return std::hypot(z.real(), z.imag()); }
inline double degOf(std::complex<double> z) { return std::atan2(z.imag(), z.real()) * 180.0 / 3.14159265358979; }

// The same with the exact pi, as std::complex, for the two-port maths.
inline std::complex<double> exactPolar(double mag, double deg) {
    return std::polar(mag, deg * std::numbers::pi / 180.0);
}

}  // namespace quobix::test
