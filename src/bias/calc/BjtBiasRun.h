#pragma once
// One calculation of a bipolar bias window after its input checks: design at
// typical hFE, resistor display, stability factors, the 3 x 3 spread of the
// collector current over case temperature and hFE, the summary values and the
// verdicts of the status bar.
//
// Spread of a cell (case temperature t, gain hFE(k)), after the thermal
// stability treatment of Millman and Halkias, "Integrated Electronics", 1972,
// ch. 9: the junction runs at Tj = theta·Ic·Vce + Tcase (design point), and
//   dIcbo = Icbo·F^((Tj − 298)/10) − Icbo      (Icbo times F per 10 K)
//   dVbe  = (Tj − 298)·TcVbe / 1000            (mV per K)
//   dhFE  = TchFE / 100 · (Tj − 298) · hFE(k)  (% per K)
//   Ic    = Ic(hFE(k)) + dIcbo·S_Icbo + dVbe·S_Vbe + dhFE·S_hFE,
// the first-order Taylor step of the built network's current. The factors are
// those of the typical hFE for every cell. Icbo of silicon roughly doubles
// every 10 K (F = 2, Millman and Halkias, ch. 9) and Vbe falls by about
// 2 to 2.5 mV/K; both coefficients are the user's. The junction of each cell
// runs at Tj = Tcase + theta·Ic(cell)·Vce (thermal resistance junction to
// case, Vce held at its design value); the highest is Tj max. Accurate while
// the drifts are small against the operating point and the transistor stays
// forward active; a large step can give a zero or negative current, which
// the status bar reports as out of regulation. The drift step uses the
// design-point dissipation and does not iterate the junction temperature.
//
// Failures: a failure inside a collector-current evaluation goes on with 0
// and is reported at the end ("Error Bn/1-"); any other failure ends the
// calculation with the math-error verdict, keeping what was computed before
// it. A designed resistor of zero or below ends it the same way, before any
// analysis.
#include "bias/calc/BiasStatus.h"
#include "bias/calc/BjtBiasModel.h"
#include "bias/calc/PartDisplay.h"
#include "core/Verdict.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quobix::bias {

inline constexpr const char* kBjtMathError = kBiasMathError;
inline constexpr const char* kBjtOutOfRegulation = "Out of regulation condition, negative or zero Ic  ";

struct BjtSettings {
    bool showStandardValues = true;
    int toleranceOption = 5;
    double tjMaxTrip = 150;            // degrees C
    // The limit as the preferences show it, read only when the caution is given.
    std::function<std::string()> tjMaxTripText = [] { return std::string("150"); };
    std::string checkStageError;  // "Error Bn/0-..." recorded by the checks, or empty
};

struct BjtRun {
    BjtDesign design;
    std::vector<ShownResistor> shown;  // empty when the design failed
    // A designed resistor was zero or below: the analysis outputs are to be emptied.
    bool analysisCleared = false;
    std::optional<StabilityFactors> factors;  // computed (shown after the loop)
    std::array<std::array<std::optional<double>, 3>, 3> icSpread{};  // A, [case temperature][hFE]
    // Drift contributions at typical hFE of the last row computed (A):
    // Icbo, Vbe, hFE and their sum.
    std::optional<std::array<double, 4>> deltaIc;
    bool factorsShown = false;           // the factors column is written
    std::optional<double> tjMax;         // degrees C
    std::optional<double> icMaxMinRatio; // from the cells as shown
    std::optional<double> supplyMa;      // mA
    bool extrasShown = false;            // the divider read-outs are written
    BiasStatus status;                   // the pending lamps; MathErrorShown on a failure
    Verdicts verdicts;
};

// The number a cell shows for a current in amperes: mA with two decimals.
double ShownMilliamps(double amps);

// The run's currents in the unit the window shows them, mA: the spread's
// cells, the drift contributions and the divider current (present once the
// divider read-outs are).
struct BjtCurrentsMa {
    std::array<std::array<std::optional<double>, 3>, 3> icSpread{};
    std::optional<std::array<double, 4>> deltaIc;
    std::optional<double> irb2;
};
BjtCurrentsMa CurrentsInMilliamps(const BjtRun& run);

BjtRun RunBjtBias(const BjtTopology& topology, const BjtInputs& in, const BjtSettings& settings);

// The error text of a failure: "Error Bn/s-" & number & "  " & description.
std::string BjtErrorText(int window, int stage, const RuntimeError& e);

}  // namespace quobix::bias
