#pragma once
// The cascade window's settings shared with its option windows: the stage-limit
// and colour-level windows change them while the cascade window is open, and
// may outlive it. The cascade window gives each its start value at every load;
// the calculation receives the colour level as an argument.
#include <cstdint>

namespace quobix::system {

inline std::int16_t MaxStages = 50;  // largest stage count the grid lays out
inline float SensColorLevel = 0.4f;  // strength of the sensitivity shading, 0..1

}  // namespace quobix::system
