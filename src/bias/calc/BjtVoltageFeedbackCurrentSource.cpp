// Voltage feedback with a constant-current divider: RC from Vcc to the
// collector, RB1 from the collector to the divider node, RB2 from the node to
// ground, RB from the node to the base. Resistors in the order RB, RB1, RB2, RC.
#include "bias/calc/BjtChecked.h"
#include "bias/calc/BjtCurrentSteps.h"
#include "bias/calc/BjtNetworks.h"

namespace quobix::bias {

BjtDesign BjtVoltageFeedbackCurrentSource::design(const BjtInputs& in) const {
    const double h = in.hfe[1];
    BjtDesign d;
    d.vrb2 = in.vrb2Mult * in.vce;
    d.irb2 = in.irb2Mult * in.icDesign;
    d.ib = DesignBaseCurrent(in, h);
    const float rB2 = Sng(Dv(d.vrb2, d.irb2));
    const float rC = Sng(Dv(in.vcc - in.vce, (in.icDesign + d.irb2) + d.ib));
    const float rB1 = Sng(Dv(in.vce - d.vrb2, d.ib + d.irb2));
    const float rB = Sng(Dv(d.vrb2 - in.vbe, d.ib));
    d.resistors = {rB, rB1, rB2, rC};
    return d;
}

// Node equations: Vx = RB2·I2; Vx − (RB + rb)·Ib = Vbe'; Vc = Vx + RB1·(I2 + Ib);
// Vcc − RC·(Ic + I2 + Ib) = Vc; Ic = g·Ib + (1 + g)·Icbo.
double BjtVoltageFeedbackCurrentSource::CollectorCurrentForHfe(const BjtInputs& in, double hfe,
                                                               const std::vector<float>& r,
                                                               CurrentFailures& failures) const {
    const double rB = r.at(0), rB1 = r.at(1), rB2 = r.at(2), rC = r.at(3);
    double rs = 0, den = 0, ib = 0, result = 0;
    CurrentSteps step(failures);
    const BaseOperatingPoint base = BaseSteps(in, hfe, step);
    const double rb = base.rb, vbeP = base.vbeP;
    step([&] { rs = rB1 + rB2 + rC; });
    step([&] { den = Ok((rB + rb) * rs + rB2 * (rB1 + (1 + hfe) * rC)); });
    step([&] { ib = Ok(Dv(rB2 * in.vcc - vbeP * rs - rB2 * rC * (1 + hfe) * in.icbo, den)); });
    step([&] { result = Ok(hfe * ib + (1 + hfe) * in.icbo); });
    return result;
}

StabilityFactors BjtVoltageFeedbackCurrentSource::stabilityFactors(const BjtInputs& in, const BjtDesign& d) const {
    const double h = in.hfe[1];
    const double rB = d.resistors.at(0), rB1 = d.resistors.at(1), rB2 = d.resistors.at(2), rC = d.resistors.at(3);
    const BaseOperatingPoint base = BaseAt(in, d.ib);
    const double rb = base.rb, vbeP = base.vbeP;
    const double rs = rB1 + rB2 + rC;
    const double den = Ok((rB + rb) * rs + rB2 * (rB1 + (1 + h) * rC));
    const double nb = Ok(rB2 * in.vcc - vbeP * rs - rB2 * rC * (1 + h) * in.icbo);
    StabilityFactors s;
    s.sIcbo = Ok((1 + h) - Dv(h * (1 + h) * rB2 * rC, den));
    s.sVbe = Dv(-h * rs, den);
    s.sHfe = Ok(Dv(nb, den) - Dv(h * rB2 * rC * in.icbo, den) - Dv(h * rB2 * rC * nb, den * den) + in.icbo);
    return s;
}

double BjtVoltageFeedbackCurrentSource::supplyCurrentMa(const BjtInputs& in, const BjtDesign& d, double) const {
    return Ok(Dv(in.vcc - in.vce, d.resistors.at(3)) * 1000);
}

}  // namespace quobix::bias
