#include "bias/calc/BjtBiasModel.h"

#include "bias/calc/BjtNetworks.h"

namespace quobix::bias {

BjtInputs ToSi(const BjtTypedInputs& t) {
    BjtInputs in;
    in.vcc = t.vcc;
    in.vce = t.vce;
    in.icDesign = t.icMilliamps / 1000;
    in.icbo = t.icboMicroamps / 1000000;
    for (int i = 0; i < 3; ++i) {
        in.hfe[i] = t.hfe[i];
        in.tcaseKelvin[i] = t.tcase[i] + 273;
    }
    in.theta = t.theta;
    in.vbe = t.vbe;
    in.hfeTempCo = t.hfeTempCo;
    in.vbeTempCo = t.vbeTempCo;
    in.icboFactor = t.icboFactor;
    in.vrb2Mult = t.vrb2Mult;
    in.irb2Mult = t.irb2Mult;
    return in;
}

double DesignBaseCurrent(const BjtInputs& in, double hfe) { return rt::Div(in.icDesign - (1 + hfe) * in.icbo, hfe); }

BaseOperatingPoint BaseAt(const BjtInputs& in, double ib) {
    BaseOperatingPoint b;
    b.ib = ib;
    b.rb = rt::Div(1, 40 * ib);
    b.vbeP = rt::checked(in.vbe - b.rb * ib);
    return b;
}

std::unique_ptr<BjtTopology> MakeBjtTopology(int number) {
    switch (number) {
    case 1: return std::make_unique<BjtBaseBias>();
    case 2: return std::make_unique<BjtCollectorFeedback>();
    case 3: return std::make_unique<BjtVoltageFeedbackCurrentSource>();
    case 4: return std::make_unique<BjtVoltageFeedback>();
    case 5: return std::make_unique<BjtEmitterFeedback>();
    default: return nullptr;
    }
}

}  // namespace quobix::bias
