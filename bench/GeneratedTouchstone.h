#pragma once
// A smooth, plausible two-port response written as a measurement file would
// be, with the nine-digit resolution analysers export: the input of the
// benchmarks that read or show large Touchstone files. The response follows
// the point's place in the file; the frequencies run from startGhz in steps
// of stepGhz.
#include <cmath>
#include <cstdio>
#include <string>

inline std::string GeneratedTouchstone(const char* format, int points, double startGhz = 0.01,
                                      double stepGhz = 0.0001) {
    std::string text = "! generated two-port data\n# HZ S " + std::string(format) + " R 50\n";
    text.reserve(static_cast<std::size_t>(points) * 160);
    char line[256];
    const bool ri = format[0] == 'R', db = format[0] == 'D';
    for (int i = 0; i < points; ++i) {
        const double f = 0.01 + i * 0.0001;  // GHz along the response's own sweep
        const double mags[4] = {0.9 - 0.5 * f / 10, 8.0 / (1 + f), 0.02 + 0.004 * f, 0.6 - 0.2 * f / 10};
        const double angles[4] = {-20 * f, 170 - 25 * f, 80 - 10 * f, -15 * f};
        int n = std::snprintf(line, sizeof line, "%.0f", (startGhz + i * stepGhz) * 1e9);
        for (int k = 0; k < 4; ++k) {
            const double a = std::remainder(angles[k], 360.0);
            if (ri)
                n += std::snprintf(line + n, sizeof line - n, " %.9f %.9f", mags[k] * std::cos(a * M_PI / 180),
                                   mags[k] * std::sin(a * M_PI / 180));
            else
                n += std::snprintf(line + n, sizeof line - n, " %.9f %.6f", db ? 20 * std::log10(mags[k]) : mags[k], a);
        }
        text.append(line, static_cast<std::size_t>(n)).push_back('\n');
    }
    return text;
}
