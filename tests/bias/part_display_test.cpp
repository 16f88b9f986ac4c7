// The one part display of the bias windows: exact values in whole units or
// with an SI prefix, standard values from the E-series (IEC 60063), and each
// family's rule for a value of zero or below. The standard values are the
// nearest E24 members (5 % tolerance code).
#include "bias/calc/PartDisplay.h"

#include "ProgramStateTest.h"

#include <gtest/gtest.h>

namespace quobix::bias {
namespace {

class PartDisplay : public test::ProgramStateTest {};

TEST_F(PartDisplay, TextsByStyle) {
    struct Case {
        double value;
        bool standard;
        PartStyle style;
        const char* text;
        const char* units;
    };
    const Case cases[] = {
        // Bipolar: whole ohms with the separator kept; standard as mantissa and prefix.
        {2169.28, false, kBjtResistor, "2169.", "Ohms"},
        {2169.28, true, kBjtResistor, "2.2", "kOhm"},
        {125.845, true, kBjtResistor, "130", "Ohm"},
        // A bipolar resistor of zero or below is never rounded.
        {-523.4, true, kBjtResistor, "-523.", "Ohms"},
        {0, true, kBjtResistor, "0.", "Ohms"},
        // FET: one decimal; a negative resistor leaves its row empty.
        {16.281, false, kFetResistor, "16.3", "Ohms"},
        {16.281, true, kFetResistor, "16", "Ohm"},
        {-49.5, false, kFetResistor, "", ""},
        {-49.5, true, kFetResistor, "", ""},
        // RFIC: engineering mantissa with the part's pattern and prefix.
        {23.1737e-12, false, RficPart("F", "  0.00"), "  23.17", "pF"},
        {1.41471e-9, false, RficPart("F", "  0.0"), "  1.4", "nF"},
        {108.3333, false, RficPart("Ohm", " 0.00"), " 108.33", "Ohm"},
        {350e-9, false, RficPart("H", " 0.00"), " 350.00", "nH"},
        {23.1737e-12, true, RficPart("F", "  0.00"), "24", "pF"},
        {1.41471e-9, true, RficPart("F", "  0.0"), "1.5", "nF"},
    };
    for (const Case& c : cases) {
        const ShownPart s = PartText(c.value, c.standard, 5, c.style);
        EXPECT_EQ(s.value, c.text) << c.value;
        EXPECT_EQ(s.units, c.units) << c.value;
    }
}

TEST_F(PartDisplay, BipolarResistorGoesOnWithWhatItShows) {
    struct Case {
        float ohms;
        bool standard;
        float used;
    };
    const Case cases[] = {
        {2169.28f, false, 2169.28f},
        {2169.28f, true, 2200.0f},
        {1560.0f, true, 1600.0f},
        {125.845f, true, 130.0f},
        // Not rounded: the design failed.
        {-523.4f, true, -523.4f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ShowResistor(c.ohms, c.standard, 5).ohms, c.used) << c.ohms;
}

TEST_F(PartDisplay, StandardReadBackInBaseUnits) {
    EXPECT_DOUBLE_EQ(StandardReadBack(108.3333, "Ohm", 5), 110);
    EXPECT_NEAR(StandardReadBack(350e-9, "H", 5), 360e-9, 1e-18);
    EXPECT_DOUBLE_EQ(StandardReadBack(33.468, "Ohm", 5), 33);
}

}  // namespace
}  // namespace quobix::bias
