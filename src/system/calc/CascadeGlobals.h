#pragma once
// The cascade's program-wide state: it outlives the cascade window because the
// colour-level and stage-limit windows change it while that window is open.
// The cascade window gives each its start value at every load.
#include <cstdint>

namespace quobix::system {

inline std::int16_t MaxStages = 50;     // largest stage count the grid lays out
inline std::int16_t NumStages = 6;      // stages of the chain, one column each
inline float SensColorLevel = 0.4f;     // strength of the sensitivity shading, 0..1

}  // namespace quobix::system
