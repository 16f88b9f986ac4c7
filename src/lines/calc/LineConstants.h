#pragma once
// Physical constants shared by the line functions (Pi is the core library's):
// mu0 = 4 pi 1E-7 H/m as defined before the 2019 revision of the SI, c exact,
// eps0 = 1 / (mu0 c^2), kept to 12 digits, as in the CODATA 1986 set (E. R. Cohen
// and B. N. Taylor, Rev. Mod. Phys. 59 (1987) 1121).
#include "core/MathFunctions.h"

namespace quobix::lines {

inline constexpr double Mu0 = 1.25663706143592E-06;
inline constexpr double Eps0 = 8.85418781761E-12;
inline constexpr double SpeedOfLight = 299792458.0;

}  // namespace quobix::lines
