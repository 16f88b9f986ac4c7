#include "tools/calc/Constants.h"

#include "core/MathFunctions.h"

#include <array>

namespace quobix::tools {

namespace {
// CODATA 2018 (E. Tiesinga, P. J. Mohr, D. B. Newell and B. N. Taylor,
// Rev. Mod. Phys. 93 (2021) 025010). h, e, k and N_A are exact since the 2019
// redefinition of the SI, and so are the constants made of them alone (F, R,
// the Josephson constant, the flux quantum, Stefan-Boltzmann and the molar
// volume at 273.15 K and 101.325 kPa), given to the precision of a double;
// the others are the recommended values. μ0 is a measured value since 2019.
constexpr std::array<EngineeringConstant, 23> kTable{{
    {"Atomic mass constant", 1.66053906660E-27, "kg", "", "ma"},
    {"Avogadro constant", 6.02214076E+23, "1/mol", "", "Na"},
    {"Bohr magneton", 9.2740100783E-24, "J/T", "", ""},
    {"Boltzmann's constant", 1.380649E-23, "J/K", "", ""},
    {"Electron charge", 1.602176634E-19, "C", "", ""},
    {"e", 2.71828182845905, "", "", ""},
    {"Electron specific charge", -1.75882001076E+11, "C/kg", "", "-e/me"},
    {"Electron mass rest", 9.1093837015E-31, "kg", "", "me"},
    {"Faraday constant", 96485.332123310018, "C/mol", "", "F"},
    {"Gravitational constant (Newtonian)", 6.67430E-11, "m^3/kg/s^2", "", ""},
    {"Josephson frequency to voltage ratio", 4.8359784841698363E+14, "Hz/V", "", ""},
    {"Magnetic flux quantum", 2.0678338484619293E-15, "Wb", "", ""},
    {"Molar gas constant", 8.31446261815324, "J/mol/deg K", "", ""},
    {"Permability of free space", 1.25663706212E-06, "H/m", "defined as 4 * Pi * 10-7 until 2019", ""},
    {"Permittivity of free space", 8.8541878128E-12, "F/m", "", ""},
    {"Pi", Pi, "", "", ""},
    {"Planck constant", 6.62607015E-34, "J * s", "", "h"},
    {"Rydberg constant", 10973731.568160, "1/m", "", "Rinf"},
    {"Standard Pressure", 101.325, "kPa", "", ""},
    {"Standard Temperature", 273.15, "\xC2\xB0K", "", ""},
    {"Standard volume of ideal gas", 0.022413969545014138, "m^3/mol", "", ""},
    {"Stefan-Boltzmann constant", 5.6703744191844295E-08, "W * (K^-4) * m^-2", "", "u"},
    {"Velocity of light in free space", 299792458, "m/s", "", ""},
}};
}  // namespace

std::span<const EngineeringConstant> EngineeringConstants() { return kTable; }

}  // namespace quobix::tools
