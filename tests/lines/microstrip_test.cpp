#include "lines/calc/MicrostripZ0.h"

#include "ReferenceMath.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quobix::lines {
namespace {

using testref::kMil;

struct StripGeometry {
    double w, h, t;  // mils
    double er, ghz;
};

LineResult microstrip(const StripGeometry& g, double previousKeff = 0.0) {
    return MicrostripZ0(g.w * kMil, g.h * kMil, g.er, g.ghz * 1e9, g.t * kMil, previousKeff);
}

TEST(MicrostripZ0, WorkedValues) {
    // The window's defaults and two variations; Z0 and Keff to the digits shown.
    struct Case { StripGeometry g; double z0, z0Tol, keff; };
    const Case cases[] = {
        {{12, 6, 2.1, 1.0, 1}, 80.35, 0.005, 1.000},
        {{12, 6, 2.1, 2.2, 1}, 60.24172, 0.000005, 1.779},
        {{12, 6, 0.0, 2.2, 1}, 65.73, 0.005, 1.835},
    };
    for (const auto& c : cases) {
        const LineResult r = microstrip(c.g);
        EXPECT_FALSE(r.failed());
        EXPECT_NEAR(r.Z0, c.z0, c.z0Tol) << "Er " << c.g.er << " T " << c.g.t;
        EXPECT_NEAR(r.Keff, c.keff, 0.0005);
    }
}

TEST(MicrostripZ0, StaticLimitAgreesWithTextbookClosedForm) {
    // Zero thickness at 1 kHz (no dispersion) against the closed form of
    // Pozar, Microwave Engineering, eqs. 3.195-3.196, quoted within 1 %.
    auto closedForm = [](double u, double er) {
        const double ee = (er + 1) / 2 + (er - 1) / 2 / std::sqrt(1 + 12 / u);
        if (u <= 1) return 60 / std::sqrt(ee) * std::log(8 / u + u / 4);
        return 120 * M_PI / (std::sqrt(ee) * (u + 1.393 + 0.667 * std::log(u + 1.444)));
    };
    for (double er : {1.0, 2.2, 4.6, 9.8})
        for (double u : {0.2, 0.5, 1.0, 2.0, 5.0, 10.0}) {
            const LineResult r = MicrostripZ0(u * 1e-3, 1e-3, er, 1e3, 0.0);
            EXPECT_NEAR(r.Z0 / closedForm(u, er), 1.0, 0.01) << "u " << u << " Er " << er;
        }
}

TEST(MicrostripZ0, PhysicalLimits) {
    // Air does not disperse: Z0 and Keff = 1 at every frequency.
    for (double ghz : {0.001, 1.0, 30.0, 100.0}) {
        const LineResult r = microstrip({12, 6, 0, 1.0, ghz});
        EXPECT_NEAR(r.Z0, microstrip({12, 6, 0, 1.0, 0.001}).Z0, 1e-9);
        EXPECT_NEAR(r.Keff, 1.0, 1e-12);
    }
    // With a dielectric Keff rises with frequency from the static value toward Er.
    double previous = 0;
    for (double ghz : {0.1, 1.0, 10.0, 30.0, 100.0}) {
        const double keff = microstrip({25, 25, 0, 9.8, ghz}).Keff;
        EXPECT_GT(keff, previous);
        EXPECT_LT(keff, 9.8);
        previous = keff;
    }
    // A wider strip has a lower impedance; a thicker strip acts wider.
    EXPECT_LT(microstrip({24, 6, 0, 4.6, 1}).Z0, microstrip({12, 6, 0, 4.6, 1}).Z0);
    EXPECT_LT(microstrip({12, 6, 2, 4.6, 1}).Z0, microstrip({12, 6, 0, 4.6, 1}).Z0);
}

TEST(MicrostripZ0, SingularBandOfTheDispersionFails) {
    // W = H = 1 mm at 30 GHz: R13 and R14 change sign for Er just above 1.
    // A near-air line hardly disperses: Z0 stays near its static 125 ohms.
    struct Case { double er; int failures; double keff; };
    const Case cases[] = {
        {1.03, 1, 1.021},    // negative base of the power: the formula itself fails
        {1.0312, 1, 1.022},  // factor near 14 (Z0 1721 ohms): refused
        {1.035, 1, 1.025},   // factor 1.48 (Z0 185 ohms): refused
        {1.0, 0, 1.0},       // air: no dispersion, factor exactly 1
        {1.001, 0, 1.0007},  // the table's air: factor 0.998
        {1.1, 0, 1.071},     // clear of the band
        {1.2, 0, 1.142},
    };
    for (const auto& c : cases) {
        const LineResult r = MicrostripZ0(1e-3, 1e-3, c.er, 30e9, 0.0, 7.0);
        EXPECT_EQ(r.FailedSteps, c.failures) << "Er " << c.er;
        EXPECT_NEAR(r.Keff, c.keff, 0.0005) << "Er " << c.er;
        if (c.failures) {
            EXPECT_EQ(r.Z0, 0.0);
            EXPECT_EQ(r.Failure, "Unexpected math error (B01). Combination of Er and W/H out of range.");
        } else {
            EXPECT_GT(r.Z0, 90.0);
            EXPECT_LT(r.Z0, 140.0);
        }
    }
}

TEST(MicrostripZ0, DispersionFactorPlausibility) {
    struct Case { double factor, er; bool plausible; };
    const Case cases[] = {
        {1.0, 1.0, true},    {0.9, 9.8, true},     {2.0, 9.8, true},    {1.9, 1000, true},
        {0.89, 9.8, false},  {2.01, 9.8, false},   {13.8, 1.03, false}, {0.0, 2.2, false},
        {NAN, 2.2, false},   {INFINITY, 2.2, false},
        // Near Er 1 the dispersion fades: |factor - 1| <= 0.05 + 2 (Er - 1).
        {1.049, 1.0, true},  {1.051, 1.0, false},  {0.951, 1.0, true},  {0.949, 1.0, false},
        {1.11, 1.035, true}, {1.13, 1.035, false}, {1.48, 1.035, false}, {1.24, 1.1, true},
        {1.26, 1.1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MicrostripDispersionPlausible(c.factor, c.er), c.plausible) << c.factor << " Er " << c.er;
}

TEST(MicrostripZ0, NoRefusalWhereTheDispersionModelHolds) {
    // Kirschning and Jansen state their models for Er up to 20, W/H 0.1 to 100
    // and f*H up to 25 GHz*mm; clear of the band just above Er 1 nothing may fail.
    for (double er : {1.0, 1.001, 1.06, 1.5, 2.2, 4.6, 9.8, 13.0, 20.0})
        for (double u : {0.1, 0.5, 1.0, 3.0, 10.0, 100.0})
            for (double fh : {0.01, 1.0, 5.0, 10.0, 18.0, 25.0}) {
                const LineResult r = MicrostripZ0(u * 1e-3, 1e-3, er, fh * 1e9, 0.0);
                EXPECT_FALSE(r.failed()) << "Er " << er << " W/H " << u << " f*H " << fh;
            }
}

TEST(MicrostripZ0, FailingStepsLeaveFiniteValues) {
    // Arguments the window never passes: each failing step is counted, its
    // target keeps its value, and nothing returned is inf or NaN.
    test::TestPlatform platform;
    platform.messages.allowAny();  // Coth(0) reports under the math-error convention
    struct Case { double w, h, er, f, t; };
    const Case cases[] = {{1e-3, 0.0, 2.2, 1e9, 0}, {0.0, 1e-3, 2.2, 1e9, 1e-5},
                          {1e-3, 1e-3, 0.5, 1e9, 1e-5}, {1e300, 1e-300, 2.2, 1e300, 0}};
    for (const auto& c : cases) {
        const LineResult r = MicrostripZ0(c.w, c.h, c.er, c.f, c.t, 3.5);
        EXPECT_GT(r.FailedSteps, 0);
        EXPECT_TRUE(std::isfinite(r.Z0));
        EXPECT_TRUE(std::isfinite(r.Keff));
    }
}

}  // namespace
}  // namespace quobix::lines
