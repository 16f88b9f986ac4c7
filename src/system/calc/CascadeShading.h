#pragma once
// Cell tints of the cascade window. A shade factor s (single precision) gives
// the colour component c = s × 255, rounded half to even and clamped at 255;
// the tint is the pure colour at s = 0 and white at s >= 1.
#include "system/calc/Cascade.h"

namespace quobix::system {

enum class Tint { Blue, Green, Red };

// c for a shade factor; throws RuntimeError when the factor is not finite.
int ShadeComponent(float shade);

// The colour of a tint at component c: blue (c, c, 255), green (c, 255, c),
// red (255, c, c).
Rgb TintColour(Tint tint, int c);

// Sensitivity cell: shade = |1 - |d| × level|, stored in single precision.
Rgb SensitivityTint(Tint tint, double d, float level);

// Analysis-temperature cell: shade = |1 - level × 0.2 × |T - 25| / 25|; red at
// or above 25 °C, blue below.
Rgb TemperatureTint(double analysisTemp, float level);

}  // namespace quobix::system
