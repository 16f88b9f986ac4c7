#pragma once
// The accuracy rules a line window tests after a normal result. Each rule
// that holds plays the warning sound and replaces the verdict of status
// panel 1, so the last one that holds decides the lamp.
#include <string>
#include <vector>

namespace quobix::lines {

struct LineWarning {
    std::string Lamp;  // picture key: "yel" or "red"
    std::string Text;
};

// W/H of the typed values, Er as a number; strict comparisons.
std::vector<LineWarning> MicrostripWarnings(double whRatio, double er);
// W/H and T/H (SI values) of the stripline.
std::vector<LineWarning> StriplineWarnings(double whRatio, double thRatio);

}  // namespace quobix::lines
