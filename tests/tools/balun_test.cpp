// The lattice balun design: load in parallel form, compensating element and
// lattice elements, with hand calculations in the comments.
#include "tools/calc/BalunDesign.h"

#include "ProgramStateTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quobix::tools {
namespace {

class BalunTest : public test::ProgramStateTest {};

std::string shown(const std::optional<double>& v, const char* unit) {
    return v ? BalunValueText(*v, unit, " ") : std::string("<unset>");
}

TEST_F(BalunTest, Cases) {
    struct Case {
        const char* what;
        BalunInputs in;
        const char* rp;
        BalunElement load;
        const char* loadText;
        BalunElement res;
        const char* resText;
        const char* l;
        const char* c;
    };
    using E = BalunElement;
    const Case cases[] = {
        // Rp = 50, Zc = 50: L = 50/(2π·1E9) = 7.96 nH, C = 1/(2π·1E9·50) = 3.18 pF.
        {"load values", {50, 1000, 50, 0, 0}, "50.0 Ohms", E::None, "", E::None, "", "8.0 nH", "3.2 pF"},
        // G = 66/22045, B = 133/22045 = 6.0331 mS: Rp = 334.0, Cload = B/(2π·1.75E9) = 548.7 fF;
        // B' = B + 2π·1.75E9·0.5E-12 = 11.531 mS: Lres = 1/(2π·1.75E9·B') = 7.89 nH;
        // Zc = sqrt(334.02·50) = 129.23: L = 11.75 nH, C = 703.7 fF.
        {"example 1", {50, 1750, 66, -133, 0.5}, "334.0 Ohms", E::Capacitor, "548.7 fF", E::Inductor, "7.9 nH",
         "11.8 nH", "703.7 fF"},
        // Zc = sqrt(200·50) = 100: L = 100/(2π·210E6) = 75.8 nH, C = 7.58 pF.
        {"example 2", {50, 210, 200, 0, 0}, "200.0 Ohms", E::None, "", E::None, "", "75.8 nH", "7.6 pF"},
        // Y = 1/(50 + j50) = 0.01 − j0.01: Rp 100, Lload = 1/(2π·1E9·0.01) = 15.9 nH, Cres = 1.6 pF.
        {"inductive load", {50, 1000, 50, 50, 0}, "100.0 Ohms", E::Inductor, "15.9 nH", E::Capacitor, "1.6 pF",
         "11.3 nH", "2.3 pF"},
        // B = +0.01 S, B' = 0.01 + 2π·1E9·1E-12 = 0.016283 S: Lres = 9.77 nH.
        {"capacitive load with Cp", {50, 1000, 50, -50, 1}, "100.0 Ohms", E::Capacitor, "1.6 pF", E::Inductor,
         "9.8 nH", "11.3 nH", "2.3 pF"},
    };
    for (const Case& c : cases) {
        const BalunResult r = BalunDesign(c.in);
        EXPECT_FALSE(r.failure) << c.what;
        EXPECT_EQ(shown(r.rp, "Ohms"), c.rp) << c.what;
        EXPECT_EQ(r.load, c.load) << c.what;
        if (c.load != E::None) {
            EXPECT_EQ(shown(r.loadValue, c.load == E::Capacitor ? "F" : "H"), c.loadText) << c.what;
        }
        EXPECT_EQ(r.resonant, c.res) << c.what;
        if (c.res != E::None) {
            EXPECT_EQ(shown(r.resonantValue, c.res == E::Capacitor ? "F" : "H"), c.resText) << c.what;
        }
        EXPECT_EQ(shown(r.l, "H"), c.l) << c.what;
        EXPECT_EQ(shown(r.c, "F"), c.c) << c.what;
    }
}

TEST_F(BalunTest, LatticeElementsHaveTheReactanceZc) {
    const BalunResult r = BalunDesign({50, 1750, 66, -133, 0.5});
    const double w = 2 * M_PI * 1750e6;
    EXPECT_NEAR(w * *r.l, r.zc, 1e-9);
    EXPECT_NEAR(1 / (w * *r.c), r.zc, 1e-9);
    EXPECT_NEAR(r.zc * r.zc, 50 * *r.rp, 1e-6);
}

TEST_F(BalunTest, ParasiticNearlyCancellingTheLoadLeavesATinyNetSusceptance) {
    // B = −X/(R² + X²) = −2π fo Cp, in single precision: X chosen so that the
    // load's inductive susceptance equals Cp's at 1 GHz.
    const double cp = 1e-12, fo = 1e9, r = 50;
    const double b = -6.28318530717958 * fo * cp;
    // −X/(R² + X²) = b  ->  b X² + X + b R² = 0, the smaller root.
    const double x = (-1 + std::sqrt(1 - 4 * b * b * r * r)) / (2 * b);
    const BalunResult res = BalunDesign({50, 1000, r, x, 1});
    EXPECT_EQ(res.load, BalunElement::Inductor);
    if (res.bNetSingle == 0.0f) {
        EXPECT_EQ(res.resonant, BalunElement::None);
    }
    EXPECT_LT(std::fabs(res.bNetSingle), 1e-9f);
}

TEST_F(BalunTest, XIsHeldInSinglePrecision) {
    const BalunResult r = BalunDesign({50, 1000, 50, 0.1, 0});
    EXPECT_EQ(r.xSingle, 0.1f);
    EXPECT_NE(static_cast<double>(r.xSingle), 0.1);
}

TEST(BalunTimeStamp, Format) {
    EXPECT_EQ(BalunTimeStamp(2026, 12, 12, 19, 23), "Saturday, Dec 12 2026   07:23 PM");
    EXPECT_EQ(BalunTimeStamp(2026, 12, 14, 0, 5), "Monday, Dec 14 2026   12:05 AM");
    EXPECT_EQ(BalunTimeStamp(2024, 2, 29, 12, 0), "Thursday, Feb 29 2024   12:00 PM");
}

}  // namespace
}  // namespace quobix::tools
