// Emitter feedback: collector at Vcc, RE from the emitter to ground, divider
// RB1 (Vcc to base) and RB2 (base to ground). Resistors in the order RE, RB1, RB2.
//
// The sums are kept term by term, added from left to right. With
// K = 1 + RB1/RB2 the collector current is
//   Ic(h) = [h·(Vcc − Vbe'·K) + (1 + h)·Icbo·((RE + rb)·K + RB1)] / [((1 + h)·RE + rb)·K + RB1],
// the Thevenin form of the divider with emitter degeneration (Sedra and Smith,
// "Microelectronic Circuits", the four-resistor bias network, with leakage).
#include "bias/calc/BjtChecked.h"
#include "bias/calc/BjtCurrentSteps.h"
#include "bias/calc/BjtNetworks.h"

#include <cmath>

namespace quobix::bias {

BjtDesign BjtEmitterFeedback::design(const BjtInputs& in) const {
    const double h = in.hfe[1];
    BjtDesign d;
    d.irb2 = in.irb2Mult * in.icDesign;
    d.ib = DesignBaseCurrent(in, h);
    const float rE = Sng(Dv(in.vcc - in.vce, d.ib + in.icDesign));
    const float rB2 = Sng(Dv((d.ib + in.icDesign) * rE + in.vbe, d.irb2));
    const float rB1 = Sng(Dv(in.vcc - rB2 * d.irb2, d.ib + d.irb2));
    d.resistors = {rE, rB1, rB2};
    return d;
}

double BjtEmitterFeedback::CollectorCurrentForHfe(const BjtInputs& in, double hfe, const std::vector<float>& r,
                                                  CurrentFailures& failures) const {
    const double RE = r.at(0), RB1 = r.at(1), RB2 = r.at(2);
    const double Icbo = in.icbo, Vcc = in.vcc;
    double N = 0, D = 0, result = 0;
    CurrentSteps step(failures);
    const BaseOperatingPoint base = BaseSteps(in, hfe, step);
    const double rb = base.rb, vbeP = base.vbeP;
    step([&] {
        N = Ok(Vcc - (vbeP - Icbo * rb / hfe - Icbo * rb - Icbo * RE / hfe - Icbo * RE + vbeP * RB1 / RB2 -
                      Icbo * rb * RB1 / (hfe * RB2) - Icbo * rb * RB1 / RB2 - Icbo * RE * RB1 / (hfe * RB2) -
                      Icbo * RE * RB1 / RB2 - Icbo * RB1 / hfe - Icbo * RB1));
    });
    step([&] {
        D = Ok(rb / hfe + RE / hfe + RE + rb * RB1 / (hfe * RB2) + RE * RB1 / (hfe * RB2) + RE * RB1 / RB2 + RB1 / hfe);
    });
    step([&] { result = Ok(Dv(N, D)); });
    return result;
}

StabilityFactors BjtEmitterFeedback::stabilityFactors(const BjtInputs& in, const BjtDesign& d) const {
    const double h = in.hfe[1];
    const double RE = d.resistors.at(0), RB1 = d.resistors.at(1), RB2 = d.resistors.at(2);
    const double Icbo = in.icbo, Vcc = in.vcc;
    const BaseOperatingPoint base = BaseAt(in, d.ib);
    const double rb = base.rb, vbeP = base.vbeP;
    const double h2 = std::pow(h, 2);
    const double D =
        Ok(rb / h + RE / h + RE + RB1 * rb / (RB2 * h) + RB1 * RE / (RB2 * h) + RB1 * RE / RB2 + RB1 / h);
    StabilityFactors s;
    s.sIcbo = Ok(Dv(rb / h + rb + RE / h + RE + RB1 * rb / (RB2 * h) + RB1 * rb / RB2 + RB1 * RE / (RB2 * h) +
                        RB1 * RE / RB2 + RB1 / h + RB1,
                    D));
    s.sVbe = Ok(Dv(-1 - RB1 / RB2, D));
    const double N = Ok(-vbeP + rb * Icbo / h + rb * Icbo + RE * Icbo / h + RE * Icbo - RB1 * vbeP / RB2 +
                        RB1 * rb * Icbo / (RB2 * h) + RB1 * rb * Icbo / RB2 + RB1 * RE * Icbo / (RB2 * h) +
                        RB1 * RE * Icbo / RB2 + RB1 * Icbo / h + RB1 * Icbo + Vcc);
    const double nP = Ok(-rb * Icbo / h2 - RE * Icbo / h2 - RB1 * rb * Icbo / (h2 * RB2) -
                         RB1 * RE * Icbo / (h2 * RB2) - RB1 * Icbo / h2);
    const double dP = Ok(-rb / h2 - RE / h2 - RB1 * rb / (h2 * RB2) - RB1 * RE / (h2 * RB2) - RB1 / h2);
    s.sHfe = Ok(Dv(nP, D) - Dv(N, std::pow(D, 2)) * dP);
    return s;
}

double BjtEmitterFeedback::supplyCurrentMa(const BjtInputs&, const BjtDesign& d, double typicalCellMa) const {
    // Collector current as shown plus the current into RB1.
    return Ok(typicalCellMa + (d.ib + d.irb2) * 1000);
}

}  // namespace quobix::bias
