// Base bias: RB from Vcc to the base, RC from Vcc to the collector.
#include "bias/calc/BjtChecked.h"
#include "bias/calc/BjtCurrentSteps.h"
#include "bias/calc/BjtNetworks.h"

namespace quobix::bias {

BjtDesign BjtBaseBias::design(const BjtInputs& in) const {
    const double h = in.hfe[1];
    BjtDesign d;
    d.ib = DesignBaseCurrent(in, h);
    const BaseOperatingPoint base = BaseAt(in, d.ib);
    const double rb = base.rb, vbeP = base.vbeP;
    // The leakage term of the numerator is h·Icbo·rb: the design drops one
    // Icbo·rb, which leaves the built current rb·Icbo / (RB + rb) high.
    const double numerator = h * in.vcc - vbeP * h + in.icbo * h * rb - rb * in.icDesign;
    const float rB = Sng(Ok(-1 * Dv(numerator, in.icbo * h + in.icbo - in.icDesign)));
    const float rC = Sng(Dv(in.vcc - in.vce, in.icDesign));
    d.resistors = {rB, rC};
    return d;
}

double BjtBaseBias::CollectorCurrentForHfe(const BjtInputs& in, double hfe, const std::vector<float>& r,
                                           CurrentFailures& failures) const {
    const double rB = r.at(0);
    double result = 0;
    CurrentSteps step(failures);
    const BaseOperatingPoint b = BaseSteps(in, hfe, step);
    step([&] { result = Ok(Dv(hfe * (in.vcc - b.vbeP), rB + b.rb) + (1 + hfe) * in.icbo); });
    return result;
}

StabilityFactors BjtBaseBias::stabilityFactors(const BjtInputs& in, const BjtDesign& d) const {
    const double h = in.hfe[1];
    const BaseOperatingPoint base = BaseAt(in, d.ib);
    const double rb = base.rb, vbeP = base.vbeP;
    const double rB = d.resistors.at(0);
    StabilityFactors s;
    s.sIcbo = 1 + h;
    s.sVbe = Dv(-h, rB + rb);
    s.sHfe = Ok(Dv(in.vcc - vbeP, rB + rb) + in.icbo);
    return s;
}

double BjtBaseBias::supplyCurrentMa(const BjtInputs& in, const BjtDesign& d, double typicalCellMa) const {
    // Collector current plus the current through RB.
    const double vbeP = BaseAt(in, d.ib).vbeP;
    return Ok(typicalCellMa + Dv(in.vcc - vbeP, d.resistors.at(0)) * 1000);
}

}  // namespace quobix::bias
