#pragma once
// Independent reference values for the line tests: the complete elliptic
// integral of the first kind by the arithmetic-geometric mean (exact to
// rounding), K(k) = pi / (2 AGM(1, sqrt(1 - k^2))).
#include <cmath>

namespace quobix::lines::testref {

inline double EllipticK(double k) {
    double a = 1.0, b = std::sqrt(1.0 - k * k);
    for (int i = 0; i < 40 && std::fabs(a - b) > 1e-16 * a; ++i) {
        const double m = 0.5 * (a + b);
        b = std::sqrt(a * b);
        a = m;
    }
    return M_PI / (2.0 * a);
}

// K(k) / K(k'), the exact ratio Hilberg's formula approximates.
inline double EllipticRatioExact(double k) { return EllipticK(k) / EllipticK(std::sqrt(1.0 - k * k)); }

inline constexpr double kMil = 0.0254e-3;  // metres

}  // namespace quobix::lines::testref
