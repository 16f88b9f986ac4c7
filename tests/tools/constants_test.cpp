// The constants table: 23 rows in order, values checked against their
// published sources (CODATA 2018; h, e, k and N_A exact since 2019).
#include "tools/calc/Constants.h"

#include "core/NumberText.h"
#include "ProgramStateTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quobix::tools {
namespace {

class ConstantsTest : public test::ProgramStateTest {};

TEST_F(ConstantsTest, TableShape) {
    const auto t = EngineeringConstants();
    ASSERT_EQ(t.size(), 23u);
    EXPECT_STREQ(t[0].name, "Atomic mass constant");
    EXPECT_STREQ(t[22].name, "Velocity of light in free space");
    int comments = 0;
    for (const auto& c : t) comments += *c.comment ? 1 : 0;
    EXPECT_EQ(comments, 1);
    EXPECT_STREQ(t[13].comment, "defined as 4 * Pi * 10-7 until 2019");
    EXPECT_STREQ(t[5].units, "");
    EXPECT_STREQ(t[15].units, "");
    EXPECT_STREQ(t[19].units, "\xC2\xB0K");
}

// The exact constants of the 2019 SI and those made of them alone, to the
// precision of a double.
TEST_F(ConstantsTest, ValuesAgainstTheirDefinitions) {
    const auto t = EngineeringConstants();
    const double h = 6.62607015e-34, e = 1.602176634e-19, k = 1.380649e-23, NA = 6.02214076e23;
    const double c = 299792458.0;
    struct Case { int row; double expected; double relTol; };
    const Case cases[] = {
        {16, h, 0},
        {4, e, 0},
        {3, k, 0},
        {1, NA, 0},
        {22, c, 0},
        {8, NA * e, 1e-15},                                                    // Faraday
        {12, NA * k, 1e-15},                                                   // gas constant
        {21, 2 * std::pow(M_PI, 5) * std::pow(k, 4) / (15 * std::pow(h, 3) * c * c), 1e-14},  // Stefan-Boltzmann
        {10, 2 * e / h, 1e-15},                                                // Josephson
        {11, h / (2 * e), 1e-15},                                              // flux quantum
        {20, NA * k * 273.15 / 101325, 1e-15},                                 // molar volume
        {14, 1 / (t[13].value * c * c), 1e-10},                                // ε0 = 1/(μ0 c²), 11 digits each
        {13, 4 * M_PI * 1e-7, 1e-9},                                           // μ0, measured since 2019
        {15, M_PI, 1e-14},
        {5, std::exp(1.0), 1e-14},
    };
    for (const Case& x : cases)
        EXPECT_NEAR(t[x.row].value, x.expected, x.relTol * std::fabs(x.expected)) << t[x.row].name;
    EXPECT_LT(t[6].value, 0);
}

// The values as the window shows them: CODATA 2018.
TEST_F(ConstantsTest, ShownTexts) {
    struct Case { int row; const char* shown; };
    const Case cases[] = {
        {0, "1.6605390666E-27"},      // atomic mass constant
        {1, "6.02214076E+23"},        // Avogadro, exact
        {2, "9.2740100783E-24"},      // Bohr magneton
        {3, "1.380649E-23"},          // Boltzmann, exact
        {4, "1.602176634E-19"},       // elementary charge, exact
        {6, "-175882001076"},         // -e/me
        {7, "9.1093837015E-31"},      // electron mass
        {8, "96485.33212331"},        // Faraday, exact
        {9, "6.6743E-11"},            // gravitational constant
        {10, "483597848416984"},      // Josephson, exact
        {11, "2.06783384846193E-15"}, // flux quantum, exact
        {12, "8.31446261815324"},     // gas constant, exact
        {13, "1.25663706212E-06"},    // μ0
        {14, "8.8541878128E-12"},     // ε0
        {16, "6.62607015E-34"},       // Planck, exact
        {17, "10973731.56816"},       // Rydberg
        {20, "0.0224139695450141"},   // molar volume, exact
        {21, "5.67037441918443E-08"}, // Stefan-Boltzmann, exact
        {22, "299792458"},
    };
    const auto t = EngineeringConstants();
    for (const Case& x : cases) EXPECT_EQ(CStr(t[x.row].value), x.shown) << t[x.row].name;
}

}  // namespace
}  // namespace quobix::tools
