// Collector feedback: RC from Vcc to the collector, RB from the collector to the base.
#include "bias/calc/BjtChecked.h"
#include "bias/calc/BjtCurrentSteps.h"
#include "bias/calc/BjtNetworks.h"

namespace quobix::bias {

BjtDesign BjtCollectorFeedback::design(const BjtInputs& in) const {
    const double h = in.hfe[1];
    BjtDesign d;
    d.ib = DesignBaseCurrent(in, h);
    const float rB = Sng(Dv(in.vce - in.vbe, d.ib));
    const float rC = Sng(Dv(in.vcc - in.vce, d.ib + in.icDesign));
    d.resistors = {rB, rC};
    return d;
}

// Loop equation Vcc − RC·(Ic + Ib) − (RB + rb)·Ib = Vbe − 0.025 V with
// Ic = g·Ib + (1 + g)·Icbo, solved for Ic.
double BjtCollectorFeedback::CollectorCurrentForHfe(const BjtInputs& in, double hfe, const std::vector<float>& r,
                                                    CurrentFailures& failures) const {
    const double rB = r.at(0), rC = r.at(1);
    double a = 0, result = 0;
    CurrentSteps step(failures);
    const BaseOperatingPoint base = BaseSteps(in, hfe, step);
    const double rb = base.rb, vbeP = base.vbeP;
    step([&] { a = Ok(in.vcc - vbeP); });
    step([&] { result = Ok(Dv(hfe * a + (1 + hfe) * in.icbo * (rb + rB + rC), rb + rB + (1 + hfe) * rC)); });
    return result;
}

StabilityFactors BjtCollectorFeedback::stabilityFactors(const BjtInputs& in, const BjtDesign& d) const {
    const double h = in.hfe[1];
    const double rB = d.resistors.at(0), rC = d.resistors.at(1);
    const BaseOperatingPoint base = BaseAt(in, d.ib);
    const double rb = base.rb, vbeP = base.vbeP;
    const double rt = rb + rB + rC;
    const double den = rb + rB + (1 + h) * rC;
    const double a = in.vcc - vbeP;
    const double n = h * a + (1 + h) * in.icbo * rt;
    StabilityFactors s;
    s.sIcbo = Ok(Dv((1 + h) * rt, den));
    s.sVbe = Dv(-h, den);
    s.sHfe = Ok(Dv(a + in.icbo * rt, den) - Dv(rC * n, den * den));
    return s;
}

double BjtCollectorFeedback::supplyCurrentMa(const BjtInputs& in, const BjtDesign& d, double) const {
    return Ok(Dv(in.vcc - in.vce, d.resistors.at(1)) * 1000);
}

}  // namespace quobix::bias
