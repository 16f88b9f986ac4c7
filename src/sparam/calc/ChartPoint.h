#pragma once
// What one point of a chart holds, in both chart families: the rectangular
// chart's model (ChartModel.h) and the Smith and polar charts' model
// (SmithChartModel.h) answer with the same three kinds, and their widgets
// draw only Value points.
namespace quobix::sparam {

enum class PointKind {
    Unwritten,  // never given a value (rectangular chart: x is the null x)
    Null,       // a gap the routine wrote on purpose (rectangular chart: y is the null y)
    Value       // drawn
};

}  // namespace quobix::sparam
