#pragma once
// Complex numbers as data sheets write S-parameters: a magnitude and an angle
// in degrees (pi as 3.14159265358979, the value the chart maths uses).
#include "core/Complex.h"

#include <cmath>

namespace quobix::test {

inline Complex polar(double mag, double deg) {
    const double a = deg * 3.14159265358979 / 180.0;
    return {mag * std::cos(a), mag * std::sin(a)};
}
inline double magOf(const Complex& z) { return std::hypot(z.Re, z.Im); }
inline double degOf(const Complex& z) { return std::atan2(z.Im, z.Re) * 180.0 / 3.14159265358979; }

}  // namespace quobix::test
