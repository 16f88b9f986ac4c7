// The automatic scale of a value axis: the smallest span by axis title, and
// a narrow data range widened about its centre.
#include "sparam/calc/ChartAutoScale.h"

#include <gtest/gtest.h>

using namespace quobix::sparam;

namespace {

struct SpanCase {
    const char* title;
    double span;
};

// Every value-axis title the rectangular chart writes.
const SpanCase kSpans[] = {
    {"Gain (dB)", 0.1},
    {"Gt Gain Variation (dB)", 0.1},
    {"Return Loss (dB)", 0.1},
    {"Noise Figure (db)", 0.1},
    {"Phase (\u00B0)", 1.0},
    {"Group Delay (s)", 1e-12},
    {"VSWR", 0.01},
    {"Stability Factor", 0.01},
    {"Resistance (ohms)", 0.0},
    {"", 0.0},
};

TEST(ChartAutoScale, MinimumSpanByAxisTitle) {
    for (const SpanCase& c : kSpans) EXPECT_DOUBLE_EQ(MinimumAutoSpan(c.title), c.span) << c.title;
}

struct WidenCase {
    double lower, upper, minimum;
    double wantLower, wantUpper;
};

// A lossless line's S21 in dB (+-3E-7 of rounding noise), a flat phase, a
// flat delay of 85 ps, a VSWR of exactly 1, and data already wide enough.
const WidenCase kWiden[] = {
    {-3e-7, 3e-7, 0.1, -0.05, 0.05},   {-1e-7, 5e-7, 0.1, 2e-7 - 0.05, 2e-7 + 0.05},
    {-90.0, -90.0, 1.0, -90.5, -89.5}, {85e-12, 85e-12, 1e-12, 84.5e-12, 85.5e-12},
    {1.0, 1.0, 0.01, 0.995, 1.005},    {10.0, 14.0, 0.1, 10.0, 14.0},
    {0.0, 0.1, 0.1, 0.0, 0.1},         {2.0, 2.000001, 0.0, 2.0, 2.000001},
};

TEST(ChartAutoScale, NarrowDataWidenAboutTheirCentre) {
    for (const WidenCase& c : kWiden) {
        const AxisSpan s = WidenToMinimumSpan(c.lower, c.upper, c.minimum);
        const double tol = c.minimum > 0 ? c.minimum * 1e-9 : 1e-15;
        EXPECT_NEAR(s.lower, c.wantLower, tol) << c.lower << " " << c.upper;
        EXPECT_NEAR(s.upper, c.wantUpper, tol) << c.lower << " " << c.upper;
    }
}

}  // namespace
