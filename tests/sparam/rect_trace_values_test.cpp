// Values of the rectangular S-parameter traces at single points, pinned to
// hand calculations (shown in the comments) and closed forms.
#include "sparam/calc/ListingCell.h"
#include "sparam/calc/RectangularTracePoints.h"

#include "RuntimeErrorOf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quobix;
using namespace quobix::sparam;
using test::errorOf;

namespace {
// Arguments in the file's order S11, S21, S12, S22.
SParams tp(Cplx s11, Cplx s21, Cplx s12, Cplx s22) { return {s11, s12, s21, s22}; }
// The gain points as the chart forms them, from a point's S-parameters and
// their magnitudes.
TracePoint MagPoint(const SParams& s) { return sparam::MagPoint(s, TwoPortMagnitudes(s)); }
TracePoint MsgPoint(const SParams& s) { return sparam::MsgPoint(s, TwoPortMagnitudes(s)); }
TracePoint UPoint(const SParams& s) { return sparam::UPoint(s, TwoPortMagnitudes(s)); }
TracePoint GtumaxPoint(const SParams& s) { return sparam::GtumaxPoint(TwoPortMagnitudes(s)); }
}  // namespace

// S11 = S22 = 0, S21 = 1, S12 = 1e-4: Delta = -1e-4, K = (1 + 1e-8) / 2e-4
// = 5000 (single); MAG = 1e4 / (5000 + sqrt(5000^2 - 1)) = 1.0000000 -> 0.0 dB.
TEST(GainTraces, MagAboveK4096IsARealPoint) {
    const TracePoint p = MagPoint(tp({0, 0}, {1, 0}, {1e-4, 0}, {0, 0}));
    EXPECT_TRUE(p.labelled);
    EXPECT_NEAR(p.y, 0.0, 1e-5);
    EXPECT_EQ(PointLabel(p.y, "##0.0"), "0.0");
}

// Gonzalez's MAG with K = 1.25, |S21/S12| = 10: MAG = 10 (1.25 - 0.75) = 5,
// 10 log10 5 = 6.9897 dB. S11 = S22 = 0.5, S21 = 2, S12 = 0.2, all real:
// Delta = 0.25 - 0.4 = -0.15; K = (1 - 0.25 - 0.25 + 0.0225) / 0.8 = 0.653125.
TEST(GainTraces, MagNullWhereKBelowOneMsgStays) {
    const SParams p = tp({0.5, 0}, {2, 0}, {0.2, 0}, {0.5, 0});
    EXPECT_NEAR(RollettK(p), 0.653125f, 1e-6);
    EXPECT_EQ(MagPoint(p), (TracePoint{NullY, false}));
    EXPECT_NEAR(MsgPoint(p).y, 10.0, 1e-5);  // 10 log10(2 / 0.2)
}

// Matched, S21 = S12 = 1.5: Delta = -2.25, K = (1 + 5.0625) / 4.5 = 1.35 above
// 1, but B1 = 1 - 5.0625 = -4.06: no MAG (the listing's "Undefined"), a gap
// in the trace rather than a failed plot.
TEST(GainTraces, MagNullWhereKAboveOneButB1Negative) {
    const SParams p = tp({0, 0}, {1.5, 0}, {1.5, 0}, {0, 0});
    EXPECT_GT(RollettK(p), 1.0);
    EXPECT_LT(StabilityB1(p), 0.0);
    EXPECT_EQ(MagPoint(p), (TracePoint{NullY, false}));
}

// A K beyond the single range below (-infinity held in single precision)
// with B1 above 0: no MAG. The listing says "Undefined"; the trace leaves its
// gap unlabelled, as it does for any other point without MAG.
//   S11 = 1E19, S21 = 1, S12 = 1E-3, S22 = 0: Delta = -1E-3,
//   K = (1 - 1E38 + 1E-6) / 2E-3 = -5E40, B1 = 1 + 1E38 - 1E-6 = 1E38.
//   S11 = 2, S21 = S12 = 1E-30, S22 = 0: K = -3 / 2E-60, B1 = 5.
TEST(GainTraces, MagUnlabelledWhereKIsBeyondTheSingleRangeBelow) {
    for (const SParams& p : {tp({1e19, 0}, {1, 0}, {1e-3, 0}, {0, 0}), tp({2, 0}, {1e-30, 0}, {1e-30, 0}, {0, 0})}) {
        EXPECT_EQ(RollettK(p), -std::numeric_limits<double>::infinity());
        EXPECT_GT(StabilityB1(p), 0.0);
        ListingPoint listed;
        listed.s = p;
        EXPECT_EQ(ListingCellFor(ListingKey::Mag, listed).text, "Undefined");
        EXPECT_EQ(MagPoint(p), (TracePoint{NullY, false})) << "S11 " << p.s11.real();
    }
}

// S11 = S22 = 0, S21 = 2, S12 = 0.1: K = (1 + 0.04) / 0.4 = 2.6;
// MAG = 20 (2.6 - sqrt(5.76)) = 20 * 0.2 = 4 -> 6.0206 dB.
TEST(GainTraces, MagOfAStableDevice) {
    const TracePoint p = MagPoint(tp({0, 0}, {2, 0}, {0.1, 0}, {0, 0}));
    EXPECT_NEAR(p.y, 10.0 * std::log10(4.0), 1e-4);
    EXPECT_TRUE(p.labelled);
}

TEST(GainTraces, UnilateralAndZeroTransmission) {
    const SParams uni = tp({0.3, 0}, {4, 0}, {0, 0}, {0.2, 0});
    EXPECT_EQ(MagPoint(uni), (TracePoint{NullY, false}));
    EXPECT_EQ(UPoint(uni), (TracePoint{NullY, true}));
    EXPECT_NEAR(MsgPoint(uni).y, 20.0 * std::log10(4.0), 1e-5);
    EXPECT_EQ(GtPointOfMagnitude(0.0), (TracePoint{NullY, false}));
    EXPECT_EQ(MsgPoint(tp({0, 0}, {0, 0}, {0.1, 0}, {0, 0})), (TracePoint{NullY, true}));
}

// Gtumax = |S21|^2 / ((1 - |S11|^2)(1 - |S22|^2)) = 4 / (0.75 * 0.96) = 5.5556.
TEST(GainTraces, GtumaxAndItsNullAtTotalReflection) {
    EXPECT_NEAR(GtumaxPoint(tp({0.5, 0}, {2, 0}, {0.1, 0}, {0.2, 0})).y, 10.0 * std::log10(4.0 / 0.72), 1e-4);
    EXPECT_EQ(GtumaxPoint(tp({1, 0}, {2, 0}, {0.1, 0}, {0.2, 0})), (TracePoint{NullY, true}));
    EXPECT_EQ(GtumaxPoint(tp({0.2, 0}, {2, 0}, {0.1, 0}, {0, -1})), (TracePoint{NullY, true}));
}

// Mason's U for a unilateralised check: S11 = S22 = 0, S21 = 2, S12 = 0.1,
// in phase (c = 1), r = 20, K = 2.6: U = (20 - 2 + 0.05) / (2 * 1.6) = 5.640625.
TEST(GainTraces, MasonsU) {
    EXPECT_NEAR(UPoint(tp({0, 0}, {2, 0}, {0.1, 0}, {0, 0})).y, 10.0 * std::log10(5.640625), 1e-4);
}

// 10 log10(1 - 0.707^2) = 10 log10(0.500151) = -3.0090 dB.
TEST(GainTraces, MismatchGain) {
    EXPECT_NEAR(MismatchGainPoint({0.707, 0}).y, -3.0090, 1e-4);
    EXPECT_EQ(MismatchGainPoint({1, 0}), (TracePoint{NullY, false}));
}

TEST(StabilityTraces, InfiniteKIsTwentyWithItsNote) {
    const NotedValue k = KTraceValue(tp({0.5, 0}, {2, 0}, {0, 0}, {0.5, 0}));
    EXPECT_FLOAT_EQ(k.y, 20.0f);
    EXPECT_STREQ(k.note, NoteKInfinite);
    EXPECT_EQ(PointLabel(k.y, "##0.00"), "20.00");
    // |S12 S21| so small that K leaves the single range: infinite as well.
    EXPECT_STREQ(KTraceValue(tp({0.5, 0}, {1e-30, 0}, {1e-30, 0}, {0.5, 0})).note, NoteKInfinite);
    EXPECT_FALSE(std::isfinite(RollettK(tp({0.5, 0}, {1e-30, 0}, {1e-30, 0}, {0.5, 0}))));
}

// mu1 = (1 - |S11|^2) / (|S12 S21| + |S22 - S11* Delta|); with S12 = 0:
// Delta = S11 S22, so mu1 = (1 - |S11|^2) / (|S22| (1 - |S11|^2)) = 1 / |S22|.
TEST(StabilityTraces, MuAndB1) {
    const SParams p = tp({0.5, 0}, {2, 0}, {0, 0}, {0.4, 0});
    EXPECT_NEAR(Mu1Value(p), 2.5f, 1e-6);
    EXPECT_NEAR(Mu2Value(p), 1.0 / 0.5, 1e-6);
    // B1 = 1 + 0.25 - 0.16 - 0.04 = 1.05.
    EXPECT_NEAR(B1TraceValue(p), 1.05f, 1e-6);
    EXPECT_EQ(errorOf([] { Mu1Value(tp({0, 0}, {0, 0}, {0, 0}, {0, 0})); }), 11);
}

TEST(MatchTraces, ReturnLossAndVswr) {
    EXPECT_NEAR(ReturnLossValue(0.1).y, 20.0, 1e-5);
    EXPECT_NEAR(ReturnLossValue(1.2).y, -1.5836, 1e-3);
    EXPECT_STREQ(ReturnLossValue(0.0).note, NoteRL);
    EXPECT_FLOAT_EQ(VswrValue(0.0).y, 1.0f);
    EXPECT_NEAR(VswrValue(0.5).y, 3.0, 1e-6);
    // |S11| = 0.999: (1.999 / 0.001) = 1999 > 1000.
    const NotedValue clamp = VswrValue(0.999);
    EXPECT_FLOAT_EQ(clamp.y, 1000.0f);
    EXPECT_STREQ(clamp.note, NoteVswrClamped);
    EXPECT_EQ(PointLabel(clamp.y, "##0.00"), "1000.00");
    const NotedValue total = VswrValue(1.0);  // total reflection: the same as above
    EXPECT_FLOAT_EQ(total.y, 1000.0f);
    EXPECT_STREQ(total.note, NoteVswrClamped);
    const NotedValue active = VswrValue(1.2);
    EXPECT_FLOAT_EQ(active.y, NullY);
    EXPECT_STREQ(active.note, NoteVswrNull);
}

// NFmin 0.5 dB, Gamma_opt 0.5, rn 0.2: Fmin = 1.12202, 4 * 0.2 * 0.25 / 2.25
// = 0.08889, F = 1.21091, 0.831 dB.
TEST(NoiseTraces, NoiseFigureAtTheReferenceImpedance) {
    EXPECT_NEAR(NfZoValue(0.5f, {0.5, 0}, 0.2f), 0.8311, 1e-3);
    EXPECT_NEAR(NfZoValue(0.5f, {0, 0}, 3.0f), 0.5, 1e-6);
    EXPECT_FLOAT_EQ(NfZoValue(0.5f, {-1, 0}, 0.2f), NullY);
    EXPECT_FLOAT_EQ(NfZoValue(-200.0f, {0.5, 0}, -0.5f), NullY);  // F <= 0
    EXPECT_FLOAT_EQ(RnOhmsValue(0.2f, 50.0f), 10.0f);
}

struct DelayCase {
    float a, b;
    double step;
    const char* label;
};

// tau = -dphi / (360 * 100e6): 20 degrees gives 555.6 ps, 180 gives 5000 ps.
TEST(GroupDelay, PhaseStepAcrossTheSeam) {
    const DelayCase cases[] = {
        {-170, 170, -20, "555.6 ps"},  {170, -170, 20, "-555.6 ps"}, {10, -10, -20, "555.6 ps"},
        {90, -90, -180, "5000.0 ps"},  {0, -36, -36, "1000.0 ps"},   {-30, -66, -36, "1000.0 ps"},
    };
    for (const DelayCase& c : cases) {
        EXPECT_DOUBLE_EQ(PhaseStep(c.a, c.b), c.step) << c.a << " " << c.b;
        EXPECT_EQ(GroupDelayLabel(GroupDelayValue(c.a, c.b, 1000.0f, 1100.0f)), c.label) << c.a << " " << c.b;
    }
    EXPECT_FLOAT_EQ(GroupDelayValue(0, -36, 1000.0f, 1000.0f), NullY);
}

// Points (1000, -10), (1100, 1), (1200, 10): slope 2000 / 20000 = 0.1,
// mean 1/3, so c0 = 1/3 - 110 and the deviations are -1/3, 2/3, -1/3.
TEST(PhaseLinearity, LeastSquaresLine) {
    const LineFit fit = LeastSquaresLine({1000, 1100, 1200}, {-10, 1, 10});
    EXPECT_NEAR(fit.c1, 0.1, 1e-12);
    EXPECT_NEAR(fit.c0, 1.0 / 3.0 - 110.0, 1e-9);
    const LineFit single = LeastSquaresLine({1000, 1000, 1000}, {3, 6, 9});
    EXPECT_DOUBLE_EQ(single.c1, 0.0);
    EXPECT_DOUBLE_EQ(single.c0, 6.0);
}

TEST(GainFlatness, RoundingAndStatistics) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(12.5), 12);
    EXPECT_EQ(RoundHalfEven(13.0), 13);
    // |S21| = 10, 0, 1 (20, skipped, 0 dB): min 0, max 20, average over the
    // two valid points 10.
    const FlatnessStats st = GainFlatnessStats({{10, 0}, {0, 0}, {1, 0}});
    EXPECT_EQ(st.valid, 2);
    EXPECT_FLOAT_EQ(st.min, 0.0f);
    EXPECT_FLOAT_EQ(st.max, 20.0f);
    EXPECT_FLOAT_EQ(st.avg, 10.0f);
    // Point 0 is skipped like the others.
    EXPECT_EQ(GainFlatnessStats({{0, 0}, {10, 0}}).min, 20.0f);
}

TEST(GainFlatness, TableLine) {
    FlatnessStats st{4, 12.34f, 13.8f, 13.02f};
    EXPECT_EQ(FlatnessLine(st, 13.1),
              "Gt:  Min = 12.34   Avg = 13.02   Midband = 13.10   Max = 13.80   Flatness = \u00B10.73 dB");
    EXPECT_EQ(FlatnessLine(st, std::nullopt),
              "Gt:  Min = 12.34   Avg = 13.02   Midband = * * *    Max = 13.80   Flatness = \u00B10.73 dB");
    EXPECT_EQ(FlatnessLine(FlatnessStats{}, std::nullopt),
              "Gt:  Min = * * *   Avg = * * *   Midband = * * *    Max = * * *   Flatness = \u00B1* * * dB");
}
