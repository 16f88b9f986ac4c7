// The detector sweep as a pure calculation: point counts, temperature law,
// labels' values, the square-law and large-signal regions, the status.
#include "tools/calc/DetectorSweep.h"

#include "core/Display.h"
#include "core/NumberText.h"
#include "core/Units.h"
#include "DetectorDefaults.h"
#include "ProgramStateTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quobix::tools {
namespace {

class DetectorSweepTest : public test::ProgramStateTest {};

TEST(DetectorNumPoints, IntOfTheSpanOverTheStepPlusOne) {
    struct Case { double start, stop, step; long long n; };
    const Case cases[] = {
        {-50, 0, 2, 26},     // small-signal defaults
        {-20, 30, 5, 11},    // large-signal defaults
        {0, 10, 3, 4},       // 0, 3, 6, 9: the rest is dropped
        {-0.3, 0, 0.1, 3},   // 0.3/0.1 is 2.9999999999999996 in binary: nothing is rounded first
        {0, 9, 1, 10},
        {-100, 40, 0.001, 140001},
    };
    for (const auto& c : cases) EXPECT_EQ(NumPoints(c.start, c.stop, c.step), c.n) << c.start << " " << c.stop;
}

TEST(DetectorListSizeTest, TwipsByPointCount) {
    EXPECT_EQ(DetectorListSize(26), (ListSize{2600, 5250}));
    EXPECT_EQ(DetectorListSize(11), (ListSize{2600, 5250}));
    EXPECT_EQ(DetectorListSize(10), (ListSize{2900, 5020}));  // 260·10 + 300
    EXPECT_EQ(DetectorListSize(2), (ListSize{820, 5020}));
}

TEST_F(DetectorSweepTest, SweepLeavesTheProgramWideMathErrorFlagToTheWindow) {
    MathErrorFlag = true;  // a failure before this sweep
    const DetectorSweep s = CalcVout(DetectorInputs{});
    EXPECT_FALSE(s.flags.mathError);
    EXPECT_TRUE(s.resultsValid);
    EXPECT_TRUE(MathErrorFlag);
}

TEST_F(DetectorSweepTest, SmallSignalDefaults) {
    const DetectorSweep s = CalcVout(DetectorInputs{});
    ASSERT_FALSE(s.unexpected);
    EXPECT_EQ(s.numPoints, 26);
    ASSERT_EQ(s.points.size(), 26u);
    // At 25 degrees C the saturation current is Iso exactly.
    EXPECT_EQ(s.state.Isat, 0.06e-6);
    EXPECT_EQ(s.state.Rg, 50.0);
    // q/kT = 1.60217733e-19 / (1.380658e-23 · 298.15), worked by hand.
    EXPECT_NEAR(s.state.QoverKT, 38.92150768758498, 1e-11);
    // Zero bias: the zero-signal residual vanishes at 0 V, so Vo(0) is within
    // the finder's tolerance of 0.
    ASSERT_TRUE(s.vo0.has_value());
    EXPECT_NEAR(*s.vo0, 0.0, 1e-10);
    // Rv = 8.33e-5 · n · T / (Io + Is) = 8.33e-5 · 1.15 · 298.15 / 6e-8.
    EXPECT_NEAR(s.rv, 476021.3208, 1e-3);
    EXPECT_EQ(FormatValue(s.rv, "0.000"), "476021.321");
    EXPECT_EQ(s.points.front().pinDbm, -50.0);
    EXPECT_EQ(s.points.back().pinDbm, 0.0);
    EXPECT_NEAR(s.points.front().pinWatts, 1e-8, 1e-20);
    EXPECT_TRUE(s.resultsValid);
    EXPECT_EQ(s.verdicts, (Verdicts{Verdict::normal(1)}));
}

TEST_F(DetectorSweepTest, SquareLawRegionMatchesTheLinearisedEquation) {
    // For a small drive z = K·√(8·Rg·P), I0(z) − 1 ≈ z²/4 and the residual
    // near 0 V has slope A + 1/D, so Vout ≈ 2·K²·Rg·P / (A + 1/D)
    // (the square-law detector; Io = 0). With the defaults at −50 dBm:
    // K = 38.9215/1.15, A = 1.00056·K, 1/D = 1/(1E5 · 6E-8): 5.7122E-6 V.
    const DetectorSweep s = CalcVout(DetectorInputs{});
    ASSERT_TRUE(s.points.front().vout.has_value());
    EXPECT_NEAR(*s.points.front().vout, 5.712199799501505e-06, 5e-7);  // the finder's tolerance tol1
    EXPECT_NEAR(*s.points.front().sensitivity, 0.5712, 0.05);
    // Monotonic in power.
    for (size_t i = 1; i < s.points.size(); ++i) EXPECT_GT(*s.points[i].vout, *s.points[i - 1].vout);
}

TEST_F(DetectorSweepTest, LargeSignalDefaults) {
    const DetectorSweep s = CalcVout(test::largeSignalDefaults());
    ASSERT_FALSE(s.unexpected);
    EXPECT_EQ(s.numPoints, 11);
    // 68 ohm in parallel with 50 ohm.
    EXPECT_NEAR(s.state.Rg, 68.0 * 50 / 118, 1e-12);
    EXPECT_EQ(FormatValue(s.state.Rg, "0.00"), "28.81");
    // Rv = 8.33e-5 · 1.08 · 298.15 / (500e-6 + 3e-8).
    EXPECT_NEAR(s.rv, 53.642314661120324, 1e-9);
    // The +30 dBm root lies above the first 0 to 14 V interval: the search
    // widens and finds it (peak detection: about √(8·Rg·P) = 15.2 V less the
    // diode drop and the Rg + Rs divider).
    ASSERT_TRUE(s.points.back().vout.has_value());
    EXPECT_NEAR(*s.points.back().vout, 14.900, 0.001);
    EXPECT_EQ(FormatValue(*s.points.back().vout, "0.000"), "14.900");
    EXPECT_TRUE(s.resultsValid);
    EXPECT_EQ(s.verdicts, (Verdicts{Verdict::normal(1)}));
}

TEST_F(DetectorSweepTest, MatchingResistorEqualToZ0HalvesIt) {
    DetectorInputs in = test::largeSignalDefaults();
    in.rm = 50;
    const DetectorSweep s = CalcVout(in);
    EXPECT_EQ(s.state.Rg, 25.0);
    EXPECT_EQ(FormatValue(s.state.Rg, "0.00"), "25.00");
}

TEST_F(DetectorSweepTest, SaturationCurrentTemperatureLaw) {
    // Is(100 C) = 6E-8 · (373.15/298.15)^(2/1.15) · e^(−12000·0.35·(1/373.15 − 1/298.15)),
    // worked with a desk calculator: 1.50405332606E-06 A; q/kT = 31.0986132039.
    DetectorInputs in;
    in.tempC = 100;
    const DetectorSweep s = CalcVout(in);
    EXPECT_NEAR(s.state.Isat, 1.50405332606276e-06, 1e-17);
    EXPECT_NEAR(s.state.QoverKT, 31.09861320394871, 1e-11);
    EXPECT_EQ(FormatValue(ConvertUnits(s.state.Isat, "uA", false), "0.0000"), "1.5041");
}

TEST_F(DetectorSweepTest, MoreThan32767PointsAreRefusedBeforeTheSweep) {
    DetectorInputs in;
    in.pinStart = -100;
    in.pinStop = 40;
    in.pinStep = 0.001;
    const DetectorSweep s = CalcVout(in);
    EXPECT_TRUE(s.unexpected);
    EXPECT_TRUE(s.points.empty());
    EXPECT_FALSE(s.resultsValid);
    EXPECT_EQ(s.verdicts, (Verdicts{Verdict::empty(1), Verdict{3, Lamp::Red, "Unexpected math error (016) ", "ding.wav"}}));
    // One more than the limit, by a whole step.
    in.pinStart = 0;
    in.pinStop = 32767 * 0.001;
    EXPECT_EQ(NumPoints(in.pinStart, in.pinStop, in.pinStep), 32768);
    EXPECT_TRUE(CalcVout(in).unexpected);
}

TEST_F(DetectorSweepTest, Exactly32767PointsRunToTheEnd) {
    DetectorInputs in;
    in.pinStart = 0;
    in.pinStop = 32766 * 0.001 + 0.0005;  // 32766.5 steps: Int gives 32766, plus one
    in.pinStep = 0.001;
    ASSERT_EQ(NumPoints(in.pinStart, in.pinStop, in.pinStep), 32767);
    const DetectorSweep s = CalcVout(in);
    EXPECT_FALSE(s.unexpected);
    EXPECT_EQ(s.numPoints, 32767);
    EXPECT_TRUE(s.resultsValid);
}

TEST_F(DetectorSweepTest, PointWithoutABracketTakesTheWarningPath) {
    // n = 1000 and a source of 10 Mohm at +40 dBm: the root lies near 17.6 kV,
    // beyond the search cap; the −10 dBm point (about 51 V) is found by widening.
    DetectorInputs in;
    in.ideality = 1000;
    in.z0 = 1e7;
    in.rl = 1e12;
    in.pinStart = -10;
    in.pinStop = 40;
    in.pinStep = 50;
    const DetectorSweep s = CalcVout(in);
    ASSERT_EQ(s.points.size(), 2u);
    EXPECT_TRUE(s.points[0].vout.has_value());
    EXPECT_GT(*s.points[0].vout, 15.0);
    EXPECT_FALSE(s.points[1].vout.has_value());
    EXPECT_FALSE(s.points[1].sensitivity.has_value());
    EXPECT_FALSE(s.resultsValid);
    EXPECT_EQ(s.verdicts, (Verdicts{Verdict::empty(1),
                                    Verdict::warn(3, Lamp::Org, "Error LS09 Root not bracketed within +/-10000 V ")}));
}

// The diode equation (C + v/D)·e^(A·v + B) = I0(K·√(8·Rg·P)) solved here by
// plain bisection in long double (K = q/(n·k·T), A = (1 + (Rg + Rs)/Rl)·K,
// B = K·Rs·Io, C = 1 + Io/Is, D = Rl·Is; P = 0 for the zero-signal output),
// independently of the window's finder, from the sweep's own operating point.
long double independentRoot(const DetectorState& s, long double pinWatts, long double lo, long double hi) {
    const long double k = static_cast<long double>(s.QoverKT) / s.Ideality;
    const long double a = (1.0L + (static_cast<long double>(s.Rg) + s.Rs) / s.Rl) * k;
    const long double b = k * s.Rs * s.Io;
    const long double c = 1.0L + static_cast<long double>(s.Io) / s.Isat;
    const long double d = static_cast<long double>(s.Rl) * s.Isat;
    const long double i0 = std::cyl_bessel_il(0.0L, k * std::sqrt(8.0L * s.Rg * pinWatts));
    auto f = [&](long double v) { return (c + v / d) * std::exp(a * v + b) - i0; };
    for (int i = 0; i < 200; ++i) {
        const long double mid = (lo + hi) / 2;
        (f(mid) > 0 ? hi : lo) = mid;
    }
    return (lo + hi) / 2;
}

// At low drive the output is a small difference of two roots and the
// sensitivity divides it by a tiny power: both are right to their digits.
TEST_F(DetectorSweepTest, LowDriveOutputAndSensitivityRightToTheirDigits) {
    struct Case { DetectorKind kind; double tempC, pinDbm; };
    const Case cases[] = {
        {DetectorKind::Large, -55, -40}, {DetectorKind::Large, 25, -40}, {DetectorKind::Large, -55, -55},
        {DetectorKind::Large, 85, -50},  {DetectorKind::Small, -55, -38}, {DetectorKind::Small, 25, -50},
        {DetectorKind::Small, 100, -60},
    };
    for (const Case& c : cases) {
        DetectorInputs in = c.kind == DetectorKind::Large ? test::largeSignalDefaults() : DetectorInputs{};
        in.tempC = c.tempC;
        in.pinStart = in.pinStop = c.pinDbm;
        const DetectorSweep s = CalcVout(in);
        ASSERT_TRUE(s.vo0 && s.points.size() == 1 && s.points[0].vout) << c.tempC << " " << c.pinDbm;
        const long double p = s.points[0].pinWatts;
        const long double vo0 = independentRoot(s.state, 0.0L, -10.0L, 10.0L);
        const long double vout = independentRoot(s.state, p, vo0, vo0 + 30.0L) - vo0;
        const double sensitivity = static_cast<double>(vout / (1000.0L * p));
        const char* voutPattern = c.kind == DetectorKind::Large ? "0.000" : "0.000000";
        EXPECT_EQ(FormatValue(*s.points[0].vout, voutPattern), FormatValue(static_cast<double>(vout), voutPattern));
        EXPECT_NEAR(*s.points[0].sensitivity, sensitivity, 1e-6 * sensitivity) << c.tempC << " " << c.pinDbm;
        EXPECT_EQ(FormatValue(*s.points[0].sensitivity, "0.000"), FormatValue(sensitivity, "0.000"));
    }
}

TEST_F(DetectorSweepTest, StatusLampsInOrder) {
    DetectorFlags f;
    f.raiseWarning("W ");
    f.raiseError("Error LS05-11  Division by zero");
    EXPECT_EQ(DetectorVerdicts(f), (Verdicts{Verdict::empty(1), Verdict::warn(3, Lamp::Org, "W "),
                                             Verdict{2, Lamp::Red, "Error LS05-11  Division by zero", "laser.wav"}}));
    // The math procedures' detail only with a math error of this run.
    DetectorFlags m;
    m.mathError = true;
    m.errorDetail = "Sys Error M132-6  Overflow";
    EXPECT_EQ(DetectorVerdicts(m),
              (Verdicts{Verdict::empty(1), Verdict{2, Lamp::Red, "Sys Error M132-6  Overflow", "laser.wav"}}));
    m.raiseError("Error LS04-6  Overflow");
    EXPECT_EQ(DetectorVerdicts(m).back().text, "Error LS04-6  Overflow   Sys Error M132-6  Overflow");
    EXPECT_EQ(DetectorBusy().front(), (Verdict{1, Lamp::Blu, "Calculating ...  ", ""}));
}

}  // namespace
}  // namespace quobix::tools
