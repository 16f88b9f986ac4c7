#pragma once
// The worked receiver chains the cascade window offers, and the cleared state.
#include <array>
#include <string>
#include <vector>

namespace quobix::system {

struct ExampleStage {
    const char* picture;  // stage picture, resources/pictures/stage-<picture>.svg
    const char* name;
    double nf, gain, ip3, nfTempco, gainTempco;
};

struct CascadeExample {
    const char* title;  // becomes the window caption
    std::vector<ExampleStage> stages;
    std::array<double, 6> system;  // input power .. noise-source temperature
    int currentRow;                // stage-grid row of stage 1 made current at the end
    bool setsOutputIP3;            // menu examples return the IP3 option to output
};

enum class ExampleId { Startup, Example1, Example2, Example3 };

const CascadeExample& Example(ExampleId id);

// The values Clear writes.
inline constexpr const char* kClearedPicture = "generic";
inline constexpr double kClearedIP3 = 100;
inline constexpr std::array<double, 6> kClearedSystem = {0, 25, 1, 25, 0, 290};
// The system inputs before the start-up example replaces them.
inline constexpr std::array<double, 6> kLoadSystem = {-60, 25, 1, 25, 10, 290};

}  // namespace quobix::system
