#include "lines/calc/LineWarnings.h"

namespace quobix::lines {

namespace {
const char* const kRatioCaution = "Very high or very low Width/Height ratio may affect accuracy";
const char* const kRatioExtreme = "Extreme Width/Height ratio may impair accuracy";
}  // namespace

std::vector<LineWarning> MicrostripWarnings(double whRatio, double er) {
    std::vector<LineWarning> held;
    if (whRatio > 20 || whRatio < 0.05) held.push_back({"yel", kRatioCaution});
    if (whRatio > 100 || whRatio < 0.01) held.push_back({"red", kRatioExtreme});
    if (er > 50) held.push_back({"yel", "High dielectric constant may affect accuracy"});
    if (er > 200) held.push_back({"red", "Extreme dielectric constant may impair accuracy"});
    return held;
}

std::vector<LineWarning> StriplineWarnings(double whRatio, double thRatio) {
    // The stripline formula is good over a narrower W/H band than microstrip.
    std::vector<LineWarning> held;
    if (whRatio < 0.05 || whRatio > 0.5) held.push_back({"yel", kRatioCaution});
    if (whRatio > 5 || whRatio < 0.01) held.push_back({"red", kRatioExtreme});
    if (thRatio > 0.25) held.push_back({"yel", "High T/H ratio may affect accuracy"});
    return held;
}

}  // namespace quobix::lines
