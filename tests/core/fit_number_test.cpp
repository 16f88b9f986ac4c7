// Fixed patterns while the text fits, scientific form with the same decimals
// (at least two) beyond, cut by the width to no fewer than three significant
// digits.
#include "core/NumberText.h"

#include "SeparatorScope.h"
#include "core/Globals.h"

#include <gtest/gtest.h>

namespace quobix {
namespace {

TEST(FitNumber, FixedWhileItFitsScientificBeyond) {
    const test::SeparatorScope point(".");
    struct Case { double v; const char* pattern; std::size_t max; const char* text; };
    const Case cases[] = {
        {284.7318, "0.00", 12, "284.73"},
        {-2.755e275, "0.00", 12, "-2.76E+275"},
        {0.381097, "0.0%", 12, "38.1%"},
        {1.2e298, "0.0%", 12, "1.20E+300%"},
        {1.28e300, "0.", 12, "1.28E+300"},
        {134.83, "0.", 12, "135."},
        {1233.333, "0.0", 14, "1233.3"},
        {3.4e38, "0.0", 14, "3.40E+38"},
    };
    for (const Case& c : cases) EXPECT_EQ(FitNumber(c.v, c.pattern, c.max), c.text) << c.v;
}

// A narrow field takes decimals off the scientific form only down to three
// significant digits; a text that still does not fit stays whole (its field is
// made wide enough), in either decimal separator.
TEST(FitNumber, NeverFewerThanThreeSignificantDigits) {
    struct Case { double v; const char* pattern; std::size_t max; const char* point; const char* comma; };
    const Case cases[] = {
        {331.48, "0.00", 6, "331.48", "331,48"},         // fits: the pattern as it is
        {331480, "0.00", 8, "3.31E+05", "3,31E+05"},
        {331.48, "0.00", 5, "3.31E+02", "3,31E+02"},     // the part value once cut to "3E+02"
        {828.71, "  0.00", 4, "8.29E+02", "8,29E+02"},
        {-2.755e275, "0.00", 9, "-2.76E+275", "-2,76E+275"},
        {-2.755e275, "0.00", 1, "-2.76E+275", "-2,76E+275"},
        {1.23456e7, "0.0000", 9, "1.235E+07", "1,235E+07"},  // a longer pattern gives up decimals as needed
        {1.23456e7, "0.0000", 3, "1.23E+07", "1,23E+07"},
        {1.23456e296, "0.000%", 5, "1.23E+298%", "1,23E+298%"},
        {1.28e300, "0.0", 3, "1.28E+300", "1,28E+300"},   // a pattern with fewer decimals gets two
        {1.28e300, "0.", 3, "1.28E+300", "1,28E+300"},
        {1.28e300, "0", 6, "1.28E+300", "1,28E+300"},
        {-1.2e7, "0.", 6, "-1.20E+07", "-1,20E+07"},      // a failed design's resistor, once "-1E+07"
        {-6.9137e6, "0.0", 8, "-6.91E+06", "-6,91E+06"},
        {0.381097e300, "0%", 5, "3.81E+301%", "3,81E+301%"},
        {1233.333, "0", 6, "1233", "1233"},                // fits: the pattern as it is
        {0.381097, "0%", 6, "38%", "38%"},
    };
    test::SeparatorScope separator(".");
    for (const Case& c : cases) {
        separator.set(".");
        EXPECT_EQ(FitNumber(c.v, c.pattern, c.max), c.point) << c.v << " in " << c.max;
        separator.set(",");
        EXPECT_EQ(FitNumber(c.v, c.pattern, c.max), c.comma) << c.v << " in " << c.max;
    }
}

}  // namespace
}  // namespace quobix
