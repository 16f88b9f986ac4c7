#pragma once
// Two-port files as measurements give them, for the benchmarks that show
// large files: the same seed always writes the same file.
//   MeasuredLike: S11, S21 and S22 follow the smooth response of
//                 GeneratedTouchstone with 3 % of magnitude and 2 degrees of
//                 phase noise; S12 sits at the noise floor, |S12| about 1E-4
//                 with any phase, as on a high-isolation device.
//   Random:       every magnitude and phase drawn at random, each uniform
//                 in its own range: |S11| and |S22| in 0-1, |S21| in 0.5-12,
//                 |S12| in 0-0.2, every angle in +-180 degrees (the worst
//                 case for anything drawn from the points).
// Frequencies run from startGhz in steps of stepGhz; MA format.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

enum class Noisiness { MeasuredLike, Random };

inline std::string NoisyTouchstone(Noisiness kind, int points, double startGhz, double stepGhz,
                                   std::uint32_t seed = 20261215) {
    std::mt19937 random(seed);
    // Drawn by hand from the generator's integers, so the file does not
    // depend on how a library shapes its distributions.
    auto uniform = [&](double lo, double hi) { return lo + (hi - lo) * (random() / 4294967296.0); };
    std::string text = "! generated noisy two-port data\n# HZ S MA R 50\n";
    text.reserve(static_cast<std::size_t>(points) * 120);
    char line[256];
    for (int i = 0; i < points; ++i) {
        const double f = 0.01 + i * 0.0001;  // GHz along the response's own sweep
        double mags[4] = {0.9 - 0.5 * f / 10, 8.0 / (1 + f), 1e-4, 0.6 - 0.2 * f / 10};
        double angles[4] = {-20 * f, 170 - 25 * f, 0, -15 * f};
        for (int k = 0; k < 4; ++k) {
            if (kind == Noisiness::Random) {
                static constexpr double kLow[4] = {0.0, 0.5, 0.0, 0.0};
                static constexpr double kHigh[4] = {1.0, 12.0, 0.2, 1.0};
                mags[k] = uniform(kLow[k], kHigh[k]);
                angles[k] = uniform(-180.0, 180.0);
            } else if (k == 2) {
                mags[k] *= uniform(0.5, 1.5);
                angles[k] = uniform(-180.0, 180.0);
            } else {
                mags[k] *= 1.0 + uniform(-0.03, 0.03);
                angles[k] += uniform(-2.0, 2.0);
            }
        }
        int n = std::snprintf(line, sizeof line, "%.0f", (startGhz + i * stepGhz) * 1e9);
        for (int k = 0; k < 4; ++k)
            n += std::snprintf(line + n, sizeof line - n, " %.9f %.6f", mags[k], std::remainder(angles[k], 360.0));
        text.append(line, static_cast<std::size_t>(n)).push_back('\n');
    }
    return text;
}
