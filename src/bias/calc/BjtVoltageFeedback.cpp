// Voltage feedback: RC from Vcc to the collector, RB1 from the collector to
// the base, RB2 from the base to ground. Resistors in the order RB1, RB2, RC.
//
// The sums are kept term by term, added from left to right, so that the
// results agree to the last bit with a hand evaluation of the same expansion.
// With K = 1 + (RC + RB1)/RB2 and Y = RC + RB1 + rb + (RC + RB1)·rb/RB2 the
// collector current is
//   Ic(g) = [g·(Vcc − Vbe'·K) + (1 + g)·Icbo·Y] / [(1 + g)·RC + RB1 + rb + (RC + RB1)·rb/RB2].
#include "bias/calc/BjtChecked.h"
#include "bias/calc/BjtCurrentSteps.h"
#include "bias/calc/BjtNetworks.h"

#include <cmath>

namespace quobix::bias {

BjtDesign BjtVoltageFeedback::design(const BjtInputs& in) const {
    const double h = in.hfe[1];
    BjtDesign d;
    d.ib = DesignBaseCurrent(in, h);
    d.irb2 = in.irb2Mult * in.icDesign;
    const float rB2 = Sng(Dv(in.vbe, d.irb2));
    const float rB1 = Sng(Dv(in.vce - rB2 * d.irb2, d.ib + d.irb2));
    const float rC = Sng(Dv(in.vcc - in.vce, (in.icDesign + d.irb2) + d.ib));
    d.resistors = {rB1, rB2, rC};
    return d;
}

double BjtVoltageFeedback::CollectorCurrentForHfe(const BjtInputs& in, double hfe, const std::vector<float>& r,
                                                  CurrentFailures& failures) const {
    const double RB1 = r.at(0), RB2 = r.at(1), RC = r.at(2);
    const double Icbo = in.icbo, Vcc = in.vcc;
    double num = 0, den = 0, result = 0;
    CurrentSteps step(failures);
    const BaseOperatingPoint base = BaseSteps(in, hfe, step);
    const double rb = base.rb, vbeP = base.vbeP;
    step([&] {
        num = -1 * Ok(-RC * Icbo / hfe - RC * Icbo + RC * vbeP / RB2 - RC * rb * Icbo / (RB2 * hfe) -
                      RC * rb * Icbo / RB2 - RB1 * Icbo / hfe - RB1 * Icbo + RB1 * vbeP / RB2 -
                      RB1 * rb * Icbo / (RB2 * hfe) - RB1 * rb * Icbo / RB2 + vbeP - rb * Icbo / hfe - rb * Icbo - Vcc);
    });
    step([&] { den = Ok(RC + RC / hfe + RC * rb / (RB2 * hfe) + RB1 / hfe + RB1 * rb / (RB2 * hfe) + rb / hfe); });
    step([&] { result = Ok(Dv(num, den)); });
    return result;
}

StabilityFactors BjtVoltageFeedback::stabilityFactors(const BjtInputs& in, const BjtDesign& d) const {
    const double h = in.hfe[1];
    const double RB1 = d.resistors.at(0), RB2 = d.resistors.at(1), RC = d.resistors.at(2);
    const double Icbo = in.icbo, Vcc = in.vcc;
    const BaseOperatingPoint base = BaseAt(in, d.ib);
    const double rb = base.rb, vbeP = base.vbeP;
    const double h2 = std::pow(h, 2);
    const double D = Ok(RC + RC / h + RC * rb / (RB2 * h) + RB1 / h + RB1 * rb / (RB2 * h) + rb / h);
    StabilityFactors s;
    s.sIcbo = Ok(Dv(RC / h + RC + RC * rb / (RB2 * h) + RC * rb / RB2 + RB1 / h + RB1 + RB1 * rb / (RB2 * h) +
                        RB1 * rb / RB2 + rb / h + rb,
                    D));
    s.sVbe = Ok(Dv(-RC / RB2 - RB1 / RB2 - 1, D));
    const double N = Ok(RC * Icbo / h + RC * Icbo - RC * vbeP / RB2 + RC * rb * Icbo / (RB2 * h) +
                        RC * rb * Icbo / RB2 + RB1 * Icbo / h + RB1 * Icbo - RB1 * vbeP / RB2 +
                        RB1 * rb * Icbo / (RB2 * h) + RB1 * rb * Icbo / RB2 - vbeP + rb * Icbo / h + rb * Icbo + Vcc);
    const double nP = Ok(-RC * Icbo / h2 - RC * rb * Icbo / (h2 * RB2) - RB1 * Icbo / h2 -
                         RB1 * rb * Icbo / (h2 * RB2) - rb * Icbo / h2);
    const double dP = Ok(-RC / h2 - RC * rb / (h2 * RB2) - RB1 / h2 - RB1 * rb / (h2 * RB2) - rb / h2);
    s.sHfe = Ok(Dv(nP, D) - Dv(N * dP, std::pow(D, 2)));
    return s;
}

double BjtVoltageFeedback::supplyCurrentMa(const BjtInputs& in, const BjtDesign& d, double) const {
    // RC carries the whole supply current.
    return Ok(Dv(in.vcc - in.vce, d.resistors.at(2)) * 1000);
}

}  // namespace quobix::bias
