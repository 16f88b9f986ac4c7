#include "bias/calc/RficIBias.h"

#include "bias/calc/PartDisplay.h"
#include "bias/calc/RficBiasRules.h"
#include "core/NumberText.h"
#include "core/Reactance.h"
#include "core/RuntimeError.h"
#include "core/StdValues.h"
#include "core/Units.h"

namespace quobix::bias {

namespace {

// The number a cell shows when value is written with pattern.
double shown(double value, const char* pattern) { return ParseNumber(Format(value, pattern)).value_or(0.0); }

// Rbias, the capacitors and the loss of the network.
void designParts(const IBiasInputs& in, IBiasRun& r) {
    r.rfcH = ConvertUnits(in.rfcValue, in.rfcUnits, true);
    const double loss = in.lossDb;
    const double c = CFromX(SeriesXForLoss(loss, in.z0), in.fHz);
    const double rbias = rt::Div(rt::Sub(in.vs, in.vdTyp), in.idA);
    const double cb = CFromX(rt::Div(in.z0, in.bypassCapRatio), in.fHz);
    r.rbiasOhm = rbias;
    r.ccF = c;
    r.cbF = cb;
    r.rbiasUsedOhm = rbias;
    r.rfcUsedH = r.rfcH;
    r.ccUsedF = c;
    if (in.standardValues) {
        r.rfcUsedH = StandardReadBack(r.rfcH, "H", in.tolerance);
        r.rbiasUsedOhm = StandardReadBack(rbias, "Ohm", in.tolerance);
        r.ccUsedF = StdValue(c, in.tolerance).value_or(c);
    }
    const double lossCin = in.cinIncluded ? ReactanceLossDB(CalcXC(in.fHz, r.ccUsedF), in.z0) : 0.0;
    const double lossCout = in.coutIncluded ? ReactanceLossDB(CalcXC(in.fHz, r.ccUsedF), in.z0) : 0.0;
    r.lossCinDb = lossCin;
    r.lossCoutDb = lossCout;
    const double branch = ShuntBranchLossDB(r.rbiasUsedOhm, CalcXL(in.fHz, r.rfcUsedH), in.z0);
    r.biasLossDb = rt::Add(rt::Add(lossCin, lossCout), branch);
    r.coutCopied = true;
}

// One case temperature t: the three currents (Vd max first), the largest
// device dissipation and the junction temperature; pdRMax keeps the largest
// Rbias dissipation over every case so far.
IBiasColumn thermalColumn(const IBiasInputs& in, double t, double rb, std::optional<double>& pdRMax, BiasStatus& s) {
    const std::array<double, 3> vdByRow = {in.vdMin, in.vdTyp, in.vdMax};
    IBiasColumn col;
    std::optional<double> pdMax;
    for (std::size_t row : {2u, 1u, 0u}) {
        const double vd = vdByRow[row];
        const double vr = rt::Add(rt::Sub(in.vs, vd), rt::Mul(rt::Sub(25.0, t), in.dVdTmV / 1000));
        const double id = rt::Div(vr, rb);
        double idMa = ConvertUnits(id, "mA", false);
        if (shown(idMa, kIdCellPattern) <= 0) {
            s.WarningFlag = true;
            s.WarningText = kZeroIdWarning;
            col.idZero[row] = true;
            idMa = 0;
        }
        col.idMa[row] = idMa;
        const double pd = rt::Div(rt::Mul(vd, vr), rb);
        const double pdR = rt::Div(rt::Mul(vr, vr), rb);
        if (!pdMax || pd > *pdMax) pdMax = pd;
        if (!pdRMax || pdR > *pdRMax) pdRMax = pdR;
    }
    col.tjC = rt::Add(t, rt::Mul(in.theta, *pdMax));
    if (shown(col.tjC, kTjCellPattern) > in.tjMaxTrip) {
        col.tjOver = true;
        s.CautionFlag = true;
        s.CautionText = "Caution: Tj > " + in.tjLimitText + " °C. ";
    }
    col.pdMw = rt::Mul(*pdMax, 1000.0);
    return col;
}

}  // namespace

IBiasRun RunIBias(const IBiasInputs& in) {
    IBiasRun r;
    try {
        designParts(in, r);
        // 25 degC first, then the lowest and the highest case temperature.
        std::optional<double> pdRMax;
        for (std::size_t column : {1u, 0u, 2u}) {
            const double t = column == 1 ? 25.0 : (column == 0 ? in.tempLow : in.tempHigh);
            r.columns[column] = thermalColumn(in, t, r.rbiasUsedOhm, pdRMax, r.status);
        }
        r.pdRbiasMw = rt::Mul(*pdRMax, 1000.0);
    } catch (const RuntimeError&) {
        r.status.ErrorFlag = true;
    }
    r.verdicts = RficBiasVerdicts(r.status);
    return r;
}

}  // namespace quobix::bias
