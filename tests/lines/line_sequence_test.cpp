#include "lines/calc/LineSequence.h"
#include "lines/calc/LineWarnings.h"

#include "core/Globals.h"

#include <gtest/gtest.h>

namespace quobix::lines {
namespace {

TEST(LineSequence, DerivedQuantitiesOfTheDefaults) {
    // Air line, 1 GHz, 1000 mils: lambda = c / f = 299.792458 mm = 11802.853 mils.
    const LineDerived d = DeriveLineQuantities(1.0, 1e9, 1000, "mil", "deg");
    EXPECT_NEAR(d.PropVel, 1.0, 1e-15);
    EXPECT_NEAR(d.Wavelength, 11802.853, 0.0005);
    EXPECT_NEAR(d.FractLambda, 1000 / 11802.853, 1e-7);
    EXPECT_NEAR(d.ElectLength, 360 * 1000 / 11802.853, 1e-5);
    EXPECT_NEAR(DeriveLineQuantities(1.0, 1e9, 1000, "mil", "rad").ElectLength, 0.532, 0.0005);
    EXPECT_NEAR(DeriveLineQuantities(4.0, 1e9, 1000, "mil", "deg").PropVel, 0.5, 1e-15);
}

TEST(LineSequence, UnsetKeffSkipsTheStepsThatNeedIt) {
    const LineDerived d = DeriveLineQuantities(0.0, 1e9, 1000, "mil", "deg");
    EXPECT_EQ(d.PropVel, 0.0);
    EXPECT_EQ(d.Wavelength, 0.0);
    EXPECT_EQ(d.FractLambda, 0.0);
    EXPECT_EQ(d.ElectLength, 0.0);
}

TEST(LineSequence, LabelTexts) {
    DecimalSeparator = ".";
    const LineFormats microstrip{"  0.00", true, "  0.000"};
    const LineDerived d{1.0, 11802.853, 0.0847, 30.5};
    LineLabels l = FormatLineLabels(microstrip, 80.3532, 1.0, d, "deg");
    EXPECT_EQ(l.Z0, "  80.35");
    EXPECT_EQ(l.Keff, "  1.000");
    EXPECT_EQ(l.PropVel, "  1.000");
    EXPECT_EQ(l.Wavelength, "  11802.853");
    EXPECT_EQ(l.FractLambda, "  0.085");
    EXPECT_EQ(l.ElectLength, "  30.5");
    EXPECT_TRUE(l.HasElectLength);
    EXPECT_EQ(FormatLineLabels(microstrip, 1721.02, 1.0, d, "deg").Z0, "1721.");
    EXPECT_EQ(FormatLineLabels(microstrip, 1000.0, 1.0, d, "deg").Z0, "  1000.00");
    EXPECT_EQ(FormatLineLabels(microstrip, 1.0, 1.0, {1, 1, 1, 0.532}, "rad").ElectLength, "  0.53");
    EXPECT_FALSE(FormatLineLabels(microstrip, 1.0, 1.0, d, "grad").HasElectLength);
    const LineFormats stripline{"  0.0", false, "  0.00"};
    EXPECT_EQ(FormatLineLabels(stripline, 108.41, 1.0, d, "deg").Z0, "  108.4");
    EXPECT_EQ(FormatLineLabels(stripline, 108.41, 1.0, d, "deg").Keff, "  1.00");
    EXPECT_EQ(FormatRatio(2.0), "  2.000");
    DecimalSeparator = ",";
    EXPECT_EQ(FormatRatio(0.4286), "  0,429");
    DecimalSeparator = ".";
}

TEST(LineWarnings, MicrostripRulesInOrder) {
    struct Case { double wh, er; std::vector<std::string> lamps; };
    const Case cases[] = {
        {2.0, 1.0, {}}, {20.0, 1.0, {}}, {0.05, 1.0, {}}, {25.0, 1.0, {"yel"}},
        {150.0, 1.0, {"yel", "red"}}, {0.005, 1.0, {"yel", "red"}}, {150.0, 60.0, {"yel", "red", "yel"}},
        {2.0, 50.0, {}}, {2.0, 250.0, {"yel", "red"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lamps;
        for (const auto& w : MicrostripWarnings(c.wh, c.er)) lamps.push_back(w.Lamp);
        EXPECT_EQ(lamps, c.lamps) << "W/H " << c.wh << " Er " << c.er;
    }
    EXPECT_EQ(MicrostripWarnings(150.0, 60.0).back().Text, "High dielectric constant may affect accuracy");
    EXPECT_EQ(MicrostripWarnings(2.0, 250.0).back().Text, "Extreme dielectric constant may impair accuracy");
}

TEST(LineWarnings, StriplineRulesInOrder) {
    struct Case { double wh, th; std::vector<std::string> lamps; };
    const Case cases[] = {
        {0.429, 0.0014, {}}, {0.5, 0.0, {}}, {0.05, 0.0, {}}, {1.0, 0.0, {"yel"}}, {5.0, 0.0, {"yel"}},
        {0.01, 0.0, {"yel"}}, {5.1, 0.0, {"yel", "red"}}, {0.1, 0.3, {"yel"}}, {0.1, 0.25, {}},
        {6.0, 0.3, {"yel", "red", "yel"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lamps;
        for (const auto& w : StriplineWarnings(c.wh, c.th)) lamps.push_back(w.Lamp);
        EXPECT_EQ(lamps, c.lamps) << "W/H " << c.wh << " T/H " << c.th;
    }
    EXPECT_EQ(StriplineWarnings(6.0, 0.3).back().Text, "High T/H ratio may affect accuracy");
}

}  // namespace
}  // namespace quobix::lines
