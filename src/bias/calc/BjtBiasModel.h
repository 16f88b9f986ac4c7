#pragma once
// The bipolar bias networks: inputs, a designed network, and the interface a
// topology gives the shared analysis.
//
// Transistor model used by every network: the forward-active large-signal
// model with collector-base leakage (Gray, Hurst, Lewis and Meyer, "Analysis
// and Design of Analog Integrated Circuits", 4th ed., 2001, ch. 1, the
// large-signal model in the forward-active region; Millman and Halkias,
// "Integrated Electronics", 1972, ch. 9, Ic = beta·Ib + (1 + beta)·Icbo):
//   Ic = hFE·Ib + (1 + hFE)·Icbo,
//   Vbe = Vbe(typed) − 0.025 V + rb·Ib, rb = kT/q / Ib with kT/q taken as 25 mV,
// so that at the design current the base-emitter voltage is the typed Vbe.
// Valid in the forward-active region only: Ib > 0, Vce above saturation
// (a few tenths of a volt), hFE independent of Ic. Nothing here checks
// saturation; a zero or negative current is reported by the analysis.
//
// Each network's collector current for a given hFE is the node solution of its
// circuit with this model (Kirchhoff's laws, solved in closed form); its three
// stability factors S_Icbo, S_Vbe, S_hFE are the partial derivatives of that
// current at the typical hFE with rb held at its design value (Millman and
// Halkias, ch. 9, the stability factors S, S' and S''). They describe small
// drifts; a large drift is better found by evaluating the current again.
#include "core/RuntimeError.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quobix::bias {

// The values as the user types them.
struct BjtTypedInputs {
    double vcc = 2.7;          // V
    double icMilliamps = 5;    // mA
    double vce = 2;            // V
    std::array<double, 3> hfe{50, 80, 150};      // minimum, typical, maximum
    double icboMicroamps = 0.1;                  // uA at 25 degrees C
    double theta = 300;                          // degrees C per W, junction to case
    std::array<double, 3> tcase{-25, 25, 65};    // degrees C: lowest, typical, highest
    double vbe = 0.78;         // V at 25 degrees C
    double vbeTempCo = -2;     // mV per degree C
    double hfeTempCo = 0.5;    // % per degree C
    double icboFactor = 2;     // Icbo multiplier per 10 degrees C
    double vrb2Mult = 0.75;    // divider-node voltage as a fraction of Vce
    double irb2Mult = 0.1;     // divider current as a multiple of Ic
};

// SI values the networks compute with.
struct BjtInputs {
    double vcc = 0, vce = 0, icDesign = 0, icbo = 0;  // V, V, A, A
    std::array<double, 3> hfe{};
    std::array<double, 3> tcaseKelvin{};  // typed degrees plus 273
    double theta = 0, vbe = 0;
    double hfeTempCo = 0, vbeTempCo = 0, icboFactor = 0;
    double vrb2Mult = 0, irb2Mult = 0;
};

// mA and uA to amperes, degrees C to kelvin by adding 273 rather than 273.15
// (the analysis's reference 25 degrees C is then 298 K; the 0.15 K offset
// cancels in every temperature difference it forms).
BjtInputs ToSi(const BjtTypedInputs& typed);

struct BjtDesign {
    double ib = 0;                 // design base current at typical hFE, A
    std::vector<float> resistors;  // ohms in display order, held in single precision
    double vrb2 = 0;               // divider-node voltage, V (networks with a divider)
    double irb2 = 0;               // current through RB2, A (networks with a divider)
};

struct StabilityFactors {
    double sIcbo = 0;  // A per A
    double sVbe = 0;   // A per V
    double sHfe = 0;   // A per unit of hFE
};

// Failures inside a collector-current evaluation: the function goes on with
// the failed value as 0; the last failure is what the window reports.
struct CurrentFailures {
    int count = 0;
    std::optional<RuntimeError> last;
};

// The base of the transistor at an operating point, with the model above:
//   Ib = (Ic − (1 + hFE)·Icbo) / hFE,  rb = 1 / (40·Ib),  Vbe' = Vbe − rb·Ib.
// Every network starts its design, its collector current and its stability
// factors from these three.
struct BaseOperatingPoint {
    double ib = 0;    // base current, A
    double rb = 0;    // dynamic base resistance, ohm
    double vbeP = 0;  // Vbe', V
};

// Ib = (Ic − (1 + hFE)·Icbo) / hFE at the design collector current: the model
// above solved for Ib. Positive while Ic > (1 + hFE)·Icbo; throws
// RuntimeError for hFE of 0.
double DesignBaseCurrent(const BjtInputs& in, double hfe);
// rb = 1 / (40·Ib) (kT/q = 25 mV, its value near 17 degrees C; 25.7 mV at
// 25 degrees C) and
// Vbe' = Vbe − rb·Ib of base current ib. Meaningful for ib > 0; throws
// RuntimeError for ib of 0.
BaseOperatingPoint BaseAt(const BjtInputs& in, double ib);

// A bias network as the shared window and analysis use it.
class BjtTopology {
public:
    virtual ~BjtTopology() = default;
    // n of the window's error codes "Error Bn/0-" and "Error Bn/1-".
    virtual int number() const = 0;
    // Resistor names in display order ("RB", "RC").
    virtual std::vector<std::string> resistorNames() const = 0;
    // Design at typical hFE; throws RuntimeError.
    virtual BjtDesign design(const BjtInputs& in) const = 0;
    // Collector current (A) of the network as built, at gain hfe, before drift.
    virtual double CollectorCurrentForHfe(const BjtInputs& in, double hfe, const std::vector<float>& r,
                                          CurrentFailures& failures) const = 0;
    // At typical hFE with the resistors in use; throws RuntimeError.
    virtual StabilityFactors stabilityFactors(const BjtInputs& in, const BjtDesign& d) const = 0;
    // Supply current in mA; typicalCellMa is the typical cell as shown (2 decimals).
    virtual double supplyCurrentMa(const BjtInputs& in, const BjtDesign& d, double typicalCellMa) const = 0;
};

}  // namespace quobix::bias
