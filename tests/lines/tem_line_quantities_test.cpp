// The TEM line quantities against hand values, and the steps that cannot be
// computed at the extremes of the accepted inputs.
#include "lines/calc/TemLineQuantities.h"

#include <gtest/gtest.h>

namespace quobix::lines {
namespace {

TEST(TemLineQuantities, HandValues) {
    // 1 GHz in air: lambda = 0.299792458 m = 11802.853 mil; 1000 mil is
    // 0.0847 wavelengths, 30.50 degrees (2 pi x 0.0847 rad).
    const TemQuantities q = DeriveTemLine(1, 1e9, 1000, "mil", "deg");
    ASSERT_TRUE(q.complete());
    EXPECT_DOUBLE_EQ(*q.PropVel, 1.0);
    EXPECT_NEAR(*q.Wavelength, 11802.8527, 5e-4);
    EXPECT_NEAR(*q.FractLambda, 0.0847253, 5e-7);
    EXPECT_NEAR(*q.ElectLength, 30.5011, 5e-4);
    // PTFE, in mm and radians: Vp = 1/sqrt 2.1 = 0.690066.
    const TemQuantities p = DeriveTemLine(2.1, 1e9, 100, "mm", "rad");
    EXPECT_NEAR(*p.PropVel, 0.6900656, 5e-7);
    EXPECT_NEAR(*p.Wavelength, 206.87645, 5e-4);
    EXPECT_NEAR(*p.ElectLength, 3.037168, 5e-6);  // 2 pi 100 / 206.87645
}

TEST(TemLineQuantities, Texts) {
    const TemTexts deg = FormatTemQuantities(DeriveTemLine(1, 1e9, 1000, "mil", "deg"), "deg");
    EXPECT_EQ(deg.PropVel, "  1.000");
    EXPECT_EQ(deg.Wavelength, "  11802.853");
    EXPECT_EQ(deg.FractLambda, "  0.085");
    EXPECT_EQ(deg.ElectLength, "  30.5");
    EXPECT_EQ(FormatTemQuantities(DeriveTemLine(1, 1e9, 1000, "mil", "rad"), "rad").ElectLength, "  0.53");
    EXPECT_FALSE(FormatTemQuantities(DeriveTemLine(1, 1e9, 1000, "mil", "x"), "x").HasElectLength);
}

// A number too wide for its label turns scientific with the pattern's
// decimals; the others keep their pattern.
TEST(TemLineQuantities, TextsFitTheirLabel) {
    const auto tenChars = [](const std::string& t) { return t.size() <= 10; };
    // 1E-291 Hz: one wavelength is c / f = 2.99792458E+299 m = 1.18028527E+304 mil.
    const TemTexts t = FormatTemQuantities(DeriveTemLine(1, 1e-291, 1000, "mil", "deg"), "deg", tenChars);
    EXPECT_EQ(t.Wavelength, "1.180E+304");
    EXPECT_EQ(t.PropVel, "  1.000");
    EXPECT_EQ(t.FractLambda, "  0.000");
    EXPECT_EQ(t.ElectLength, "  0.0");
}

TEST(TemLineQuantities, FailedStepsLeaveNoNumber) {
    // 1E-300 Hz: c / f overflows; nothing after the velocity exists.
    const TemQuantities slow = DeriveTemLine(1, 1e-300, 1000, "mil", "deg");
    EXPECT_FALSE(slow.complete());
    EXPECT_TRUE(slow.PropVel.has_value());
    EXPECT_FALSE(slow.Wavelength || slow.FractLambda || slow.ElectLength);
    const TemTexts texts = FormatTemQuantities(slow, "deg");
    EXPECT_EQ(texts.PropVel, "  1.000");
    EXPECT_EQ(texts.Wavelength, "");
    EXPECT_EQ(texts.ElectLength, "");
    // A huge length over a tiny wavelength: the length in wavelengths overflows.
    const TemQuantities fast = DeriveTemLine(1, 1e300, 1e300, "m", "deg");
    EXPECT_TRUE(fast.Wavelength.has_value());
    EXPECT_FALSE(fast.FractLambda.has_value());
    // Er 0 has no velocity at all.
    EXPECT_FALSE(DeriveTemLine(0, 1e9, 1, "m", "deg").PropVel.has_value());
}

}  // namespace
}  // namespace quobix::lines
