#include "system/calc/CascadeShading.h"

#include "core/RuntimeError.h"

#include <cmath>

namespace quobix::system {

int ShadeComponent(float shade) {
    // The product is taken in double: 0.9f × 255 is 229.49999…, which must
    // round down, not be lifted to 229.5 by a single-precision product.
    const double c = rt::Mul(static_cast<double>(shade), 255.0);
    const double rounded = std::nearbyint(c);  // halves to even
    return rounded > 255.0 ? 255 : static_cast<int>(rounded);
}

Rgb TintColour(Tint tint, int c) {
    switch (tint) {
    case Tint::Blue: return {c, c, 255};
    case Tint::Green: return {c, 255, c};
    case Tint::Red: return {255, c, c};
    }
    return {};
}

Rgb SensitivityTint(Tint tint, double d, float level) {
    const float shade = rt::CSng(std::fabs(1.0 - rt::Mul(std::fabs(d), level)));
    return TintColour(tint, ShadeComponent(shade));
}

Rgb TemperatureTint(double analysisTemp, float level) {
    const double depth = rt::Div(rt::Mul(static_cast<double>(level) * 0.2, std::fabs(analysisTemp - 25.0)), 25.0);
    const float shade = rt::CSng(std::fabs(1.0 - depth));
    return TintColour(analysisTemp >= 25.0 ? Tint::Red : Tint::Blue, ShadeComponent(shade));
}

}  // namespace quobix::system
