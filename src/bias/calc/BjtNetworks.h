#pragma once
// The five bipolar bias networks (NPN, emitter grounded unless said). Each
// designs its resistors at the typical hFE, gives the node solution of its
// circuit for any hFE and its stability factors; the transistor model is the
// one of BjtBiasModel.h. With the exact resistors and the typical hFE each
// collector-current function returns the design current (the base-bias
// network exceeds it by rb·Icbo / (RB + rb), its design dropping one Icbo·rb).
//
// Every function of a network names the gain it is evaluated at hfe; h is the
// typical hFE the design uses (BjtInputs::hfe[1]).
//
// Sources: the circuits and their stability factors are those of Millman and
// Halkias, "Integrated Electronics", 1972, ch. 9 (fixed bias, collector-to-base
// bias, self-bias with an emitter resistor) and of the DC bias networks for
// microwave bipolar transistors in Gonzalez, "Microwave Transistor
// Amplifiers", 2nd ed., 1997 (the section on DC bias networks); the formulas
// below are the node equations of each circuit with this family's model,
// solved by hand. Every network is valid while the transistor stays forward
// active (Ib > 0, Vce above saturation) and its resistors come out positive;
// the window reports a resistor of zero or below and analyses nothing then.
#include "bias/calc/BjtBiasModel.h"

#include <memory>

namespace quobix::bias {

// RB from Vcc to the base, RC from Vcc to the collector; no feedback (fixed
// bias: Ic follows hFE in proportion, S_Icbo = 1 + hFE).
//   RB = [h·Vcc − Vbe'·h + Icbo·h·rb − rb·Ic] / [Ic − (1 + h)·Icbo], RC = (Vcc − Vce) / Ic
//   Ic(hfe) = hfe·(Vcc − Vbe + 0.025) / (RB + rb) + (1 + hfe)·Icbo, rb at that hfe
class BjtBaseBias final : public BjtTopology {
public:
    int number() const override { return 1; }
    std::vector<std::string> resistorNames() const override { return {"RB", "RC"}; }
    BjtDesign design(const BjtInputs& in) const override;
    double CollectorCurrentForHfe(const BjtInputs& in, double hfe, const std::vector<float>& r,
                                  CurrentFailures& failures) const override;
    StabilityFactors stabilityFactors(const BjtInputs& in, const BjtDesign& d) const override;
    double supplyCurrentMa(const BjtInputs& in, const BjtDesign& d, double typicalCellMa) const override;
};

// RC from Vcc to the collector, RB from the collector to the base
// (collector-to-base feedback: a rising Ic lowers Vce and with it Ib).
//   RB = (Vce − Vbe) / Ib, RC = (Vcc − Vce) / (Ib + Ic)
//   Ic(hfe) = [hfe·A + (1 + hfe)·Icbo·(rb + RB + RC)] / [rb + RB + (1 + hfe)·RC], A = Vcc − Vbe + 0.025
class BjtCollectorFeedback final : public BjtTopology {
public:
    int number() const override { return 2; }
    std::vector<std::string> resistorNames() const override { return {"RB", "RC"}; }
    BjtDesign design(const BjtInputs& in) const override;
    double CollectorCurrentForHfe(const BjtInputs& in, double hfe, const std::vector<float>& r,
                                  CurrentFailures& failures) const override;
    StabilityFactors stabilityFactors(const BjtInputs& in, const BjtDesign& d) const override;
    double supplyCurrentMa(const BjtInputs& in, const BjtDesign& d, double typicalCellMa) const override;
};

// RC from Vcc to the collector; divider RB1 (collector to node) and RB2 (node
// to ground); RB from the node to the base. Resistors in the order RB, RB1, RB2, RC.
// Voltage feedback with the divider current well above Ib, so that the node
// feeds the base like a current source (the stiffer, the larger IRB2 / Ib).
//   VRB2 = m·Vce, IRB2 = n·Ic, RB2 = VRB2 / IRB2, RC = (Vcc − Vce) / (Ic + IRB2 + Ib),
//   RB1 = (Vce − VRB2) / (Ib + IRB2), RB = (VRB2 − Vbe) / Ib
class BjtVoltageFeedbackCurrentSource final : public BjtTopology {
public:
    int number() const override { return 3; }
    std::vector<std::string> resistorNames() const override { return {"RB", "RB1", "RB2", "RC"}; }
    BjtDesign design(const BjtInputs& in) const override;
    double CollectorCurrentForHfe(const BjtInputs& in, double hfe, const std::vector<float>& r,
                                  CurrentFailures& failures) const override;
    StabilityFactors stabilityFactors(const BjtInputs& in, const BjtDesign& d) const override;
    double supplyCurrentMa(const BjtInputs& in, const BjtDesign& d, double typicalCellMa) const override;
};

// RC from Vcc to the collector, RB1 from the collector to the base, RB2 from
// the base to ground. Resistors in the order RB1, RB2, RC. Voltage feedback
// through a divider (collector-to-base bias with a base resistor to ground).
//   IRB2 = n·Ic, RB2 = Vbe / IRB2, RB1 = (Vce − RB2·IRB2) / (Ib + IRB2),
//   RC = (Vcc − Vce) / (Ic + IRB2 + Ib)
class BjtVoltageFeedback final : public BjtTopology {
public:
    int number() const override { return 4; }
    std::vector<std::string> resistorNames() const override { return {"RB1", "RB2", "RC"}; }
    BjtDesign design(const BjtInputs& in) const override;
    double CollectorCurrentForHfe(const BjtInputs& in, double hfe, const std::vector<float>& r,
                                  CurrentFailures& failures) const override;
    StabilityFactors stabilityFactors(const BjtInputs& in, const BjtDesign& d) const override;
    double supplyCurrentMa(const BjtInputs& in, const BjtDesign& d, double typicalCellMa) const override;
};

// Collector at Vcc, RE from the emitter to ground, divider RB1 (Vcc to base)
// and RB2 (base to ground). Resistors in the order RE, RB1, RB2. Emitter
// feedback (self-bias; Sedra and Smith, "Microelectronic Circuits", the
// four-resistor bias network), here with no collector resistor.
//   IRB2 = n·Ic, RE = (Vcc − Vce) / (Ib + Ic), RB2 = ((Ib + Ic)·RE + Vbe) / IRB2,
//   RB1 = (Vcc − RB2·IRB2) / (Ib + IRB2)
class BjtEmitterFeedback final : public BjtTopology {
public:
    int number() const override { return 5; }
    std::vector<std::string> resistorNames() const override { return {"RE", "RB1", "RB2"}; }
    BjtDesign design(const BjtInputs& in) const override;
    double CollectorCurrentForHfe(const BjtInputs& in, double hfe, const std::vector<float>& r,
                                  CurrentFailures& failures) const override;
    StabilityFactors stabilityFactors(const BjtInputs& in, const BjtDesign& d) const override;
    double supplyCurrentMa(const BjtInputs& in, const BjtDesign& d, double typicalCellMa) const override;
};

// The network of window n (1 to 5), or nullptr.
std::unique_ptr<BjtTopology> MakeBjtTopology(int number);

}  // namespace quobix::bias
