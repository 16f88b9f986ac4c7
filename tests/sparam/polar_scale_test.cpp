// The end of the polar chart's magnitude axis when it follows the data.
#include "sparam/calc/PolarScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quobix::sparam;

namespace {

struct PolarScaleCase {
    double largest;
    double scale;
};

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinite = std::numeric_limits<double>::infinity();

const PolarScaleCase kPolarScaleCases[] = {
    // Each step of 1, 2, 2.5, 5 and the next decade.
    {0.7, 1.0},
    {1.0, 1.0},
    {1.2, 2.0},
    {2.0, 2.0},
    {2.2, 2.5},
    {2.5, 2.5},
    {3.0, 5.0},
    {5.0, 5.0},
    {5.01, 10.0},
    {9.99, 10.0},
    {10.0, 10.0},
    {12.0, 20.0},
    {0.03, 0.05},
    {0.0012, 0.002},
    {4321.0, 5000.0},
    // Rounding just below a step still reaches it.
    {2.0 * (1.0 + 1e-15), 2.0},
    {2.0 * (1.0 - 1e-14), 2.0},
    // No drawn point, or no usable magnitude: the unit circle.
    {0.0, 1.0},
    {-3.0, 1.0},
    {kNoValue, 1.0},
    {kInfinite, 1.0},
};

class PolarScaleTable : public ::testing::TestWithParam<PolarScaleCase> {};

TEST_P(PolarScaleTable, SmallestReadableStepAtLeastTheLargestMagnitude) {
    const PolarScaleCase& c = GetParam();
    EXPECT_DOUBLE_EQ(PolarMagnitudeScale(c.largest), c.scale) << c.largest;
}

INSTANTIATE_TEST_SUITE_P(Steps, PolarScaleTable, ::testing::ValuesIn(kPolarScaleCases));

}  // namespace
