#pragma once
// Physical constants shared by the line functions (Pi is the core library's).
#include "core/MathFunctions.h"

namespace quobix::lines {

inline constexpr double Mu0 = 1.25663706143592E-06;
inline constexpr double Eps0 = 8.85418781761E-12;
inline constexpr double SpeedOfLight = 299792458.0;

}  // namespace quobix::lines
