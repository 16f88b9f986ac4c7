#pragma once
// The automatic scale of a rectangular chart's value axis. Near-lossless data
// vary by a few parts in ten million; scaled to that spread, rounding noise
// would fill the chart as a jagged trace. So an axis never spans less than a
// quantity's smallest readable step, centred on the data: 0.1 dB, 1 degree,
// 1 ps of group delay, 0.01 for ratios (VSWR and the stability factors).
#include <string_view>

namespace quobix::sparam {

struct AxisSpan {
    double lower = 0.0;
    double upper = 0.0;
};

// The smallest span of an axis with this title, in the axis's unit; 0 where
// the quantity has no such floor (resistance).
double MinimumAutoSpan(std::string_view axisTitle);

// The data's range [lower, upper], widened about its centre to at least
// minimumSpan; a wider range is returned as it is.
AxisSpan WidenToMinimumSpan(double lower, double upper, double minimumSpan);

}  // namespace quobix::sparam
