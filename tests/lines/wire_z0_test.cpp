// The two-wire lines against independent values: the logarithmic closed
// forms written out here with full-precision constants, the exact
// acosh solutions (Pozar, Microwave Engineering, 4th ed., Table 2.1, two-wire
// line; the wire over ground as half the pair at the image spacing 2H), and
// the inverses by round trips.
#include "lines/calc/WireZ0.h"

#include "RoundTrip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quobix::lines {
namespace {

constexpr double kWaveImpedance = 376.730313461;  // ohms

double parallelExact(double sd, double er) { return kWaveImpedance / (M_PI * std::sqrt(er)) * std::acosh(sd); }
double overGroundExact(double hd, double er) { return kWaveImpedance / (2 * M_PI * std::sqrt(er)) * std::acosh(2 * hd); }

TEST(WireZ0, ParallelWiresWorkedValues) {
    struct Case { double s, d, er, z0, tol; };
    const Case cases[] = {
        {100, 15, 1, 301.2681, 5e-4},     // defaults: 119.917 ln(92.5/7.5)
        {100, 15, 2.25, 200.8454, 5e-4},  // polyethylene: / 1.5
        {15, 15, 1, 0.0, 1e-12},          // S = D: ln 1
        {24.7673, 15, 1, 100.0, 5e-4},    // the synthesis reference below
    };
    for (const auto& c : cases) {
        const FormulaResult r = ParallelWireZ0(c.s, c.d, c.er);
        EXPECT_FALSE(r.failed());
        EXPECT_NEAR(r.Value, c.z0, c.tol) << "S " << c.s << " D " << c.d;
    }
    EXPECT_LT(ParallelWireZ0(10, 15, 1).Value, 0.0);  // S between D/2 and D
}

TEST(WireZ0, WireOverGroundUsesTheImageSpacing) {
    // H 50, D 5: 59.9585 ln((100 - 2.5)/2.5) = 59.9585 ln 39 = 219.6616 ohm.
    EXPECT_NEAR(WireOverGndZ0(50, 5, 1).Value, 219.6616, 5e-4);
    // Exactly half the parallel pair at S = 2H.
    for (double h : {0.6, 1.0, 3.0, 10.0, 500.0})
        EXPECT_NEAR(WireOverGndZ0(h, 1, 2.2).Value, ParallelWireZ0(2 * h, 1, 2.2).Value / 2, 1e-12) << h;
    // Positive for every height the window accepts (2H/D above 1).
    EXPECT_GT(WireOverGndZ0(0.5001, 1, 1).Value, 0.0);
}

TEST(WireZ0, DepartureFromTheExactSolution) {
    // ln(2x - 1) against acosh x: the closed form is low by a known amount.
    struct Case { double x, low; };
    const Case parallel[] = {{2, 0.166}, {5, 0.0415}, {10, 0.0163}, {100, 0.00094}};
    for (const auto& c : parallel) {
        const double ratio = ParallelWireZ0(c.x, 1, 1).Value / parallelExact(c.x, 1);
        EXPECT_NEAR(1 - ratio, c.low, 5e-4) << "S/D " << c.x;
    }
    const Case overGround[] = {{1, 0.166}, {2, 0.0570}, {10, 0.0067}};
    for (const auto& c : overGround) {
        const double ratio = WireOverGndZ0(c.x, 1, 1).Value / overGroundExact(c.x, 1);
        EXPECT_NEAR(1 - ratio, c.low, 5e-4) << "H/D " << c.x;
    }
}

TEST(WireZ0, InversesGiveTheSynthesisReferences) {
    // Parallel wires, D 15, Z0 100: S = 7.5 e^(100/119.917) + 7.5 = 24.7673.
    EXPECT_NEAR(parallelwires::LineS(100, 15, 1).Value, 24.76728, 5e-5);
    // Wire over ground, D 5, Z0 50: H = (2.5 e^(50/59.9585) + 2.5) / 2 = 4.12788.
    EXPECT_NEAR(wireoverground::LineS(50, 5, 1).Value, 4.127880, 5e-6);
}

TEST(WireZ0, RoundTripGeometryToZ0ToGeometry) {
    const double d = 0.381e-3;  // 15 mil in metres
    for (double er : {1.0, 2.1, 1000.0}) {
        ExpectRoundTrip(
            "parallel wires, Er " + std::to_string(er), [&](double s) { return ParallelWireZ0(s, d, er).Value; },
            [&](double z0) { return parallelwires::LineS(z0, d, er).Value; },
            {1.001 * d, 1.5 * d, 2 * d, 6.667 * d, 100 * d, 1001 * d}, 1e-12);
        // Heights whose image spacing 2H/D runs over the same range.
        ExpectRoundTrip(
            "wire over ground, Er " + std::to_string(er), [&](double h) { return WireOverGndZ0(h, d, er).Value; },
            [&](double z0) { return wireoverground::LineS(z0, d, er).Value; },
            {0.5005 * d, 0.75 * d, d, 3.3335 * d, 50 * d, 500.5 * d}, 1e-12);
    }
}

TEST(WireZ0, RoundTripZ0ToGeometryToZ0) {
    for (double z0 : {15.0, 50.0, 100.0, 301.3, 910.0}) {
        EXPECT_NEAR(ParallelWireZ0(parallelwires::LineS(z0, 5, 1).Value, 5, 1).Value, z0, 1e-9 * z0);
        EXPECT_NEAR(WireOverGndZ0(wireoverground::LineS(z0, 5, 1).Value, 5, 1).Value, z0, 1e-9 * z0);
    }
}

TEST(WireZ0, ImpedanceFailsWithC01) {
    const char* text = "Unexpected math error (C01). Combination of Er and S/D out of range.";
    struct Case { double s, d, er; };
    const Case cases[] = {{7.5, 15, 1}, {5, 15, 1}, {100, 0, 1}, {100, 15, 0}, {100, 15, -2}};
    for (const auto& c : cases) {
        const FormulaResult r = ParallelWireZ0(c.s, c.d, c.er);
        EXPECT_TRUE(r.failed()) << c.s << " " << c.d << " " << c.er;
        EXPECT_EQ(r.Value, 0.0);
        EXPECT_EQ(r.Failure, text);
    }
    // The wire over ground fails where its image spacing 2H reaches D/2.
    EXPECT_TRUE(WireOverGndZ0(1.25, 5, 1).failed());
    EXPECT_FALSE(WireOverGndZ0(1.3, 5, 1).failed());
    EXPECT_TRUE(WireOverGndZ0(50, 5, 0).failed());
    EXPECT_EQ(WireOverGndZ0(50, 0, 1).Failure, text);
}

TEST(WireZ0, InverseOverflowFailsWithD01) {
    // The parallel-wire exponent is half the other, so it overflows at twice the Z0.
    EXPECT_FALSE(parallelwires::LineS(85000, 1, 1).failed());
    EXPECT_TRUE(parallelwires::LineS(85200, 1, 1).failed());
    EXPECT_FALSE(wireoverground::LineS(42500, 1, 1).failed());
    const FormulaResult r = wireoverground::LineS(42600, 1, 1);
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.Value, 0.0);
    EXPECT_EQ(r.Failure, "Unexpected math error (D01). Combination of Er and Z0 out of range.");
    // A wide wire at high Z0 and Er overflows the product even below the exponent limit.
    EXPECT_TRUE(parallelwires::LineS(910, 1e300, 1000).failed());
    // Er 0: exponent 0, so S = D (and the height D/2).
    EXPECT_DOUBLE_EQ(parallelwires::LineS(100, 15, 0).Value, 15.0);
    EXPECT_DOUBLE_EQ(wireoverground::LineS(100, 15, 0).Value, 7.5);
}

}  // namespace
}  // namespace quobix::lines
