// The detector plots' axes: 5 dB major divisions of the power span, decades
// of the log voltage axis, the minor-division table and the zero lift.
#include "tools/calc/DetectorPlot.h"

#include "ProgramStateTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quobix::tools {
namespace {

class DetectorPlotTest : public test::ProgramStateTest {};

std::vector<DetectorPoint> sweep(std::initializer_list<double> volts) {
    std::vector<DetectorPoint> pts;
    double dbm = -50;
    for (double v : volts) {
        DetectorPoint p;
        p.pinDbm = dbm;
        p.vout = v;
        p.sensitivity = v;
        pts.push_back(p);
        dbm += 10;
    }
    return pts;
}

TEST_F(DetectorPlotTest, PowerAxisDivisions) {
    struct Case { double start, stop; int major; };
    const Case cases[] = {
        {-50, 0, 10},   // 50 dB in 5 dB steps
        {-20, 32, 11},  // 52 dB rounds out to 55
        {-20, 30, 10},
        {0, 1, 1},
    };
    for (const auto& c : cases) {
        auto pts = sweep({1e-3, 1e-1});
        const DetectorPlotModel m = PlotVout(DetectorKind::Small, c.start, c.stop, pts);
        EXPECT_EQ(m.x.min, c.start);
        EXPECT_EQ(m.x.max, c.stop);  // the axis spans exactly start to stop
        EXPECT_EQ(m.x.majorDivisions, c.major) << c.start << " " << c.stop;
        EXPECT_FALSE(m.x.logarithmic);
    }
}

TEST_F(DetectorPlotTest, LogAxisFromTheFirstAndLastPoint) {
    auto pts = sweep({3.2e-5, 1e-2, 0.47});
    const DetectorPlotModel m = PlotVout(DetectorKind::Small, -50, 0, pts);
    EXPECT_TRUE(m.y.logarithmic);
    EXPECT_NEAR(*m.y.min, 1e-5, 1e-20);
    EXPECT_NEAR(*m.y.max, 1.0, 1e-15);
    EXPECT_EQ(m.y.majorDivisions, 5);
    EXPECT_EQ(m.y.minorDivisions, 10);
    EXPECT_EQ(m.title, "Output Voltage vs. Input Power");
    EXPECT_EQ(m.x.title, "Input Power (dBm)");
    EXPECT_EQ(m.y.title, "Output Voltage (V)");
    EXPECT_TRUE(m.flags.clean());
    EXPECT_EQ(DetectorVerdicts(m.flags), (Verdicts{Verdict::normal(1)}));
}

TEST_F(DetectorPlotTest, MinorDivisionTable) {
    struct Case { int decades, small, large; };
    const Case cases[] = {{1, 20, 20}, {2, 10, 10}, {4, 10, 10}, {6, 10, 10}, {7, 5, 2}, {9, 5, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(MinorDivisionsFor(DetectorKind::Small, c.decades), c.small);
        EXPECT_EQ(MinorDivisionsFor(DetectorKind::Large, c.decades), c.large);
    }
    // One decade on the chart: 0.0012 V to 0.0098 V gives 1E-3 to 1E-2.
    auto pts = sweep({0.0012, 0.0098});
    const DetectorPlotModel m = PlotVout(DetectorKind::Small, -50, -40, pts);
    EXPECT_EQ(m.y.majorDivisions, 1);
    EXPECT_EQ(m.y.minorDivisions, 20);
}

TEST_F(DetectorPlotTest, ExactZeroIsLiftedForTheAxisOnly) {
    auto pts = sweep({0.0, 0.05});
    const DetectorPlotModel m = PlotVout(DetectorKind::Small, -50, -40, pts);
    EXPECT_EQ(m.ys.front(), 0.0);          // the chart's data keep the zero
    EXPECT_NEAR(*m.y.min, 1e-7, 1e-22);    // the axis starts at the lifted value
    EXPECT_EQ(*pts.front().vout, 1e-7);    // and the lift stays in the sweep
    auto large = sweep({0.0, 0.05});
    EXPECT_NEAR(*PlotVout(DetectorKind::Large, -50, -40, large).y.min, 1e-4, 1e-19);
}

TEST_F(DetectorPlotTest, PowerTextThatIsNoNumberRaisesThePlotError) {
    auto pts = sweep({1e-3, 1e-1});
    const DetectorPlotModel m = PlotVout(DetectorKind::Small, std::nullopt, 0, pts);
    EXPECT_FALSE(m.x.min.has_value());
    EXPECT_FALSE(m.x.majorDivisions.has_value());
    EXPECT_TRUE(m.flags.error);
    EXPECT_EQ(m.flags.errorText, "Error LS03-13  Type mismatch");
    EXPECT_TRUE(m.y.min.has_value());  // the rest of the plot is still drawn
}

TEST_F(DetectorPlotTest, NegativeFirstVoltageIsAMathErrorOfTheAxis) {
    p.messages.allowAny();
    SuppressMathErrors = true;
    auto pts = sweep({-1e-3, 1e-1});
    const DetectorPlotModel m = PlotVout(DetectorKind::Small, -50, 0, pts);
    EXPECT_FALSE(m.y.min.has_value());
    EXPECT_TRUE(m.flags.mathError);
    EXPECT_NE(m.flags.errorDetail.find("Attempt to scale zero or negative number for log axis."), std::string::npos);
    EXPECT_EQ(DetectorVerdicts(m.flags).back().lamp, Lamp::Red);
    EXPECT_EQ(p.messages.count(), 0);  // suppressed
}

TEST_F(DetectorPlotTest, PlotsLeaveTheProgramWideMathErrorFlagToTheWindow) {
    MathErrorFlag = true;  // a failure before this plot
    auto pts = sweep({1e-3, 1e-1});
    EXPECT_FALSE(PlotVout(DetectorKind::Small, -50, 0, pts).flags.mathError);
    EXPECT_FALSE(PlotSensitivity(-50, 0, pts).flags.mathError);
    EXPECT_TRUE(MathErrorFlag);
}

TEST_F(DetectorPlotTest, SensitivityPlotScalesItsOwnLinearAxis) {
    auto pts = sweep({0.5, 0.6, 0.4});
    const DetectorPlotModel m = PlotSensitivity(-50, 0, pts);
    EXPECT_EQ(m.title, "Voltage Sensitivity vs. Input Power");
    EXPECT_EQ(m.y.title, "Voltage Sensitivity (mV/uW)");
    EXPECT_FALSE(m.y.logarithmic);
    EXPECT_TRUE(m.y.autoRange);
    EXPECT_EQ(m.ys, (std::vector<double>{0.5, 0.6, 0.4}));
    EXPECT_EQ(m.x.majorDivisions, 10);
}

}  // namespace
}  // namespace quobix::tools
