#pragma once
// Amplifier power balance, efficiency and junction temperature.
//
//   D     = tau / T                         duty cycle (pulse width over period)
//   Pdc   = |V1| |I1| + |V2| |I2|           supply power, mW (V times mA)
//   Po    = D 10^(Pout/10),  Pi = D 10^(Pin/10)   average RF powers, mW
//   Pdiss = Pdc + Pi - Po                   energy balance
//   eta   = Po / Pdc                        drain (collector) efficiency
//   PAE   = (Po - Pi) / Pdc                 power-added efficiency
//   Tj    = Tc + theta_jc Pdiss / 1000      junction temperature, theta in °C/W
//
// (S. C. Cripps, RF Power Amplifiers for Wireless Communications, 2nd ed.,
// Artech House 2006, ch. 1, and Pozar, Microwave Engineering, 4th ed., Wiley
// 2012, sec. 12.5, for eta and PAE; the thermal relation is the series thermal
// resistance of any semiconductor-packaging text, as JEDEC JESD51 defines
// theta_jc.) Valid for steady heating: the pulse period short against the
// thermal time constant of the junction, theta independent of temperature. The RF levels are peak (or
// CW) levels, so only they are scaled by the duty cycle; the supplies are
// taken as measured. The duty cycle is held in single precision.
//
// The junction-temperature caution judges the temperature as shown, whole
// degrees: a value that shows as the limit itself is no caution.
//
// Any arithmetic failure (a product beyond the double range, a level whose
// power of ten overflows, a supply power that underflows to 0) ends the
// calculation with "Unexpected math error (015). " and no result at all,
// whichever step failed.
#include "core/Verdict.h"

#include <optional>
#include <string>

namespace quobix::system {

enum class EfficiencyMode { PoutPin = 0, PoutGain = 1, PinGain = 2 };

struct EfficiencyInputs {
    EfficiencyMode mode = EfficiencyMode::PoutPin;
    double width = 1, period = 1;      // same time unit
    double v1 = 0, i1 = 0, v2 = 0, i2 = 0;   // V, mA
    double theta = 0, tcase = 0;       // °C/W, °C
    double pout = 0, pin = 0, gain = 0;      // dBm, dBm, dB; the mode's open one is ignored
    double tjMaxTrip = 150;            // caution limit, °C
    std::string tjMaxTripText = "150"; // the limit as the preferences show it
};

inline constexpr const char* kEfficiencyMathError = "Unexpected math error (015). ";
inline constexpr const char* kEnergyWarning = "Mathematically correct, but violates conservation of energy.";

// Every result is present when the calculation succeeded; none when it failed.
struct EfficiencyResult {
    std::optional<float> dutyPercent;        // D x 100, single precision
    std::optional<std::string> openBoxText;  // the mode's open quantity as the box shows it
    std::optional<double> pv1, pv2, pdc;     // mW
    std::optional<double> po, pi;            // average RF powers, mW
    std::optional<double> pdiss;             // mW
    std::optional<double> efficiency, pae;   // ratios
    std::optional<double> tj;                // °C
    Verdicts verdicts;
};

EfficiencyResult CalcEfficiency(const EfficiencyInputs& in);

// 10^(level/10) mW; throws Overflow when the level is beyond the double range.
double DbmToMilliwatts(double dBm);

}  // namespace quobix::system
