#include "sparam/calc/PolarScale.h"

#include <cmath>
#include <initializer_list>

namespace quobix::sparam {

double PolarMagnitudeScale(double largest) {
    if (!(largest > 0.0) || !std::isfinite(largest)) return 1.0;
    const double decade = std::pow(10.0, std::floor(std::log10(largest)));
    for (double f : {1.0, 2.0, 2.5, 5.0})
        if (f * decade >= largest * (1.0 - 1e-12)) return f * decade;
    return 10.0 * decade;
}

}  // namespace quobix::sparam
