#pragma once
// What the Smith and polar charts draw: traces (subsets) of points, a legend,
// annotations and a subtitle. The display routines fill it; the chart widget
// only draws it.
//
// Smith mode: a point is the normalised impedance z = r + jx (x = r, y = x);
// an open circuit (G = 1) is an explicit infinite point drawn on the rim.
// Polar mode: x is the angle in degrees, y the magnitude.
// "No value" is explicit: a Null point is a gap the routine wrote on purpose,
// an Unwritten point was never given a value. Neither is drawn; every Value
// point is, wherever it falls (clipped to the plot area).
#include "sparam/calc/ChartPoint.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quobix::sparam {

enum class ChartMode { Smith, Polar };
enum class PlotMethod { Lines = 0, Points = 1, LinesAndPoints = 2 };

struct ChartPoint {
    PointKind kind = PointKind::Unwritten;
    float x = 0.0f;
    float y = 0.0f;
    bool infinite = false;  // Smith mode: z infinite, G = 1
    // A trace point's analysis frequency, MHz, where it has a frequency label
    // (not on gaps or circles).
    bool labelled = false;
    float mhz = 0.0f;
    // That label (frequencyLabel), made when asked for; empty where none.
    std::string label() const;
};

// Line types: 0 thin solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
// 5 medium solid, 6 thick solid, 9 medium-thin solid.
struct ChartSubset {
    std::uint32_t color = 0;  // 0xRRGGBB
    int lineType = 0;
    std::vector<ChartPoint> points;
};

enum class AnnotationSymbol { None = 0, SmallPlus = 13, SmallCross = 14, SmallSquare = 17 };

struct ChartAnnotation {
    double x = 0.0;  // chart coordinates of the mode
    double y = 0.0;
    bool infinite = false;
    AnnotationSymbol symbol = AnnotationSymbol::None;
    std::string text;
    std::uint32_t color = 0;
    // A message stands in its own row of the message column at the top left of
    // the plot area (row = its order among the messages), not at (x, y).
    bool message = false;
};

struct LegendEntry {
    std::string label;
    int subset = 0;  // the subset whose line type and colour the entry shows
};

struct SmithChartModel {
    ChartMode mode = ChartMode::Smith;
    PlotMethod method = PlotMethod::Lines;
    bool showLabels = false;
    bool showLegend = true;
    std::string subtitle = "  ";
    std::uint32_t backColor = 0xFFFFFF;
    std::uint32_t foreColor = 0x000000;
    // Polar mode: magnitude axis 0 to 1, or from 0 to the data's largest
    // magnitude rounded up.
    bool magnitudeFromData = false;
    std::vector<ChartSubset> subsets;
    std::vector<LegendEntry> legend;
    std::vector<ChartAnnotation> annotations;

    // Largest magnitude of the drawn points (polar mode), 0 without any.
    double maxMagnitude() const;
};

}  // namespace quobix::sparam
