#include "sparam/calc/ChartAutoScale.h"

namespace quobix::sparam {

namespace {

bool has(std::string_view title, std::string_view part) { return title.find(part) != std::string_view::npos; }

}  // namespace

double MinimumAutoSpan(std::string_view axisTitle) {
    if (has(axisTitle, "(dB)") || has(axisTitle, "(db)")) return 0.1;
    if (has(axisTitle, "Group Delay")) return 1e-12;  // the axis is in seconds
    if (has(axisTitle, "Phase")) return 1.0;
    if (has(axisTitle, "VSWR") || has(axisTitle, "Stability")) return 0.01;
    return 0.0;
}

AxisSpan WidenToMinimumSpan(double lower, double upper, double minimumSpan) {
    if (!(upper - lower < minimumSpan)) return {lower, upper};
    const double centre = lower + (upper - lower) / 2.0;
    return {centre - minimumSpan / 2.0, centre + minimumSpan / 2.0};
}

}  // namespace quobix::sparam
