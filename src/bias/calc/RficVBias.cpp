#include "bias/calc/RficVBias.h"

#include "bias/calc/RficBiasRules.h"
#include "core/Reactance.h"
#include "core/RuntimeError.h"
#include "core/StdValues.h"

namespace quobix::bias {

namespace {

// Losses of one band with the sized parts.
void evaluateBand(const VBiasInputs& in, const VBiasRun& r, double f, VBiasBand& band) {
    double cin = 0, cout = 0;
    if (in.cinIncluded) cin = ReactanceLossDB(CalcXC(f, r.ccUsedF), in.z0);
    if (in.coutIncluded) cout = ReactanceLossDB(CalcXC(f, r.ccUsedF), in.z0);
    band.capLossDb = rt::Add(cin, cout);
    const double choke = ShuntReactanceLossDB(CalcXL(f, r.lUsedH), in.z0);
    band.chokeLossDb = choke;
    band.totalLossDb = rt::Add(rt::Add(cin, cout), choke);
    band.gainDb = rt::Sub(rt::Sub(rt::Sub(in.stageGainDb, cin), cout), choke);
}

}  // namespace

VBiasRun RunVBias(const VBiasInputs& in) {
    VBiasRun r;
    r.capacitorsIncluded = (in.cinIncluded ? 1 : 0) + (in.coutIncluded ? 1 : 0);
    const double loss = in.lossDb;
    try {
        const double cc = CFromX(SeriesXForLoss(loss, in.z0), in.f1Hz);
        const double l = LFromX(ShuntXForLoss(loss, in.z0), in.f1Hz);
        const double cb = CFromX(rt::Div(in.z0, in.bypassCapRatio), in.f1Hz);
        r.ccF = cc;
        r.lH = l;
        r.cbF = cb;
        r.ccUsedF = cc;
        r.lUsedH = l;
        if (in.standardValues) {
            r.ccUsedF = StdValue(cc, in.tolerance).value_or(cc);
            r.lUsedH = StdValue(l, in.tolerance).value_or(l);
        }
        evaluateBand(in, r, in.f1Hz, r.band1);
        r.coutCopied = true;
        if (in.f2Hz) evaluateBand(in, r, *in.f2Hz, r.band2);
        const double share = rt::Div(3.0, r.capacitorsIncluded + 1);
        r.f3dBHz = FreqFromXL(r.lUsedH, ShuntXForLoss(share, in.z0));
    } catch (const RuntimeError&) {
        r.status.ErrorFlag = true;
    }
    r.verdicts = RficBiasVerdicts(r.status);
    return r;
}

}  // namespace quobix::bias
