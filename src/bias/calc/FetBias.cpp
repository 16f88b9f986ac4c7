#include "bias/calc/FetBias.h"

#include "bias/calc/PartDisplay.h"
#include "core/RuntimeError.h"

#include <cmath>

namespace quobix::bias {

namespace {

constexpr double kKelvin = 273.15;

// A resistor as the window shows it with standard values, read back in ohms.
float standardOhms(float value, int tolerance) { return rt::CSng(StandardReadBack(value, "Ohm", tolerance)); }

// The smaller root of the self-bias quadratic (see the header), in amperes.
double selfBiasCurrent(float vp, float idss, float rs) {
    const double u = -static_cast<double>(vp);
    const double s = idss;
    const double r = rs;
    const double scale = rt::Div(rt::Mul(u, u), rt::Mul(2.0, rt::Mul(r, r)));
    const double linear = rt::Add(rt::Div(rt::Mul(2.0, r), u), rt::Div(1.0, s));
    const double radicand = rt::Add(rt::Div(1.0, rt::Mul(s, s)), rt::Div(rt::Mul(4.0, r), rt::Mul(u, s)));
    return rt::Mul(scale, rt::Sub(linear, rt::Pow(radicand, 0.5)));
}

std::array<float, 3> caseKelvin(const FetBiasInputs& in) {
    std::array<float, 3> tK{};
    for (std::size_t i = 0; i < 3; ++i) tK[i] = rt::CSng(rt::Add(in.tcaseC[i], kKelvin));
    return tK;
}

// Idss over device and temperature, then Vp over device and temperature.
void deviceModel(const FetBiasInputs& in, const std::array<float, 3>& tK, FetBiasRun& r) {
    const float vpTempco = rt::CSng(in.vpTempcoMv / 1000.0);
    const float idssTempco = rt::CSng(in.idssTempcoPct / 100.0);
    for (std::size_t i = 0; i < 3; ++i) r.idss[i][1] = rt::CSng(in.idssMa[i] / 1000.0);
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t i = 0; i < 3; ++i) {
            const double base = r.idss[i][1];
            r.idss[i][j] =
                rt::CSng(rt::Add(rt::Mul(rt::Mul(base, idssTempco), static_cast<double>(tK[j]) - tK[1]), base));
        }
    const float spec = rt::CSng(in.vpSpec / (in.vpSpecIsCurrent ? 1000.0 : 100.0));
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t i = 0; i < 3; ++i) {
            const double ratio = in.vpSpecIsCurrent ? rt::Div(spec, r.idss[i][j]) : static_cast<double>(spec);
            const double vp = rt::Add(rt::Div(in.vpPrime[i], rt::Sub(1.0, rt::Pow(ratio, 0.5))),
                                      rt::Mul(static_cast<double>(tK[j]) - tK[1], vpTempco));
            r.vp[i][j] = rt::CSng(vp);
        }
}

// Rs for the typical device at the nominal temperature; then the current the
// (rounded) resistor really gives, and Vgs. Returns that current.
double designSource(const FetBiasInputs& in, FetBiasRun& r) {
    const float idTarget = rt::CSng(in.idTargetMa / 1000.0);
    const float vp11 = r.vp[1][1];
    const float idss11 = r.idss[1][1];
    const float rs = rt::CSng(
        rt::Div(rt::Mul(-static_cast<double>(vp11), rt::Sub(1.0, rt::Pow(rt::Div(idTarget, idss11), 0.5))), idTarget));
    r.rsDesigned = rs;
    r.rs = rs;
    if (rs >= 0) {
        if (in.standardValues) r.rs = standardOhms(rs, in.tolerance);
    } else {
        r.status.CautionFlag = true;
        r.status.CautionText = kRsNegative;
    }
    const double id = selfBiasCurrent(vp11, idss11, r.rs);
    r.idDesign = id;
    const float vgs = rt::CSng(rt::Mul(-id, r.rs));
    r.vgs = vgs;
    if (vgs > 0) {
        r.status.CautionFlag = true;
        r.status.CautionText = kVgsPositive;
    }
    return id;
}

// Rd for the target Vds at the design current, or none; and Vds.
void designDrain(const FetBiasInputs& in, double id, FetBiasRun& r) {
    BiasStatus& s = r.status;
    const double sum = rt::Add(in.vdd, *r.vgs);
    const float sumSingle = rt::CSng(sum);
    if (!in.rdIncluded) {
        r.rdCase = RdCase::Removed;
        r.rd = 0;
        r.vds = rt::CSng(sum);
        if (*r.vds <= 0) {
            s.CautionFlag = true;
            s.CautionText = kVdsLowNoRd;
        }
    } else if (sumSingle <= 0) {
        r.rdCase = RdCase::SupplyNotPositive;
        r.rd = 0;
        r.vds = rt::CSng(sum);
        s.WarningFlag = true;
        s.WarningText = kVdsLowRdZero;
    } else if (sumSingle < in.vdsTarget) {
        r.rdCase = RdCase::SupplyBelowTarget;
        r.rd = 0;
        r.vds = rt::CSng(sum);
        s.CautionFlag = true;
        s.CautionText = kVddBelowTarget;
    } else {
        r.rdCase = RdCase::Designed;
        const float rd = rt::CSng(rt::Div(rt::Sub(sum, in.vdsTarget), id));
        r.rdDesigned = rd;
        r.rd = rd;
        if (rd >= 0) {
            if (in.standardValues) r.rd = standardOhms(rd, in.tolerance);
        } else {
            s.WarningFlag = true;
            s.WarningText = kRdNegative;
        }
        r.vds = rt::CSng(rt::Sub(sum, rt::Mul(r.rd, id)));
    }
}

// The 27 cases over case temperature, Idss and V'p; the last one is the corner
// (high temperature, maximum Idss, maximum V'p).
void spread(const FetBiasInputs& in, FetBiasRun& r) {
    float worst = 0;
    bool first = true;
    for (std::size_t t = 0; t < 3; ++t)
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t v = 0; v < 3; ++v) {
                const double idCase = selfBiasCurrent(r.vp[v][t], r.idss[i][t], r.rs);
                const float vgsCase = rt::CSng(rt::Mul(-idCase, r.rs));
                const float vdsCase = rt::CSng(rt::Sub(rt::Add(in.vdd, vgsCase), rt::Mul(r.rd, idCase)));
                r.idCase[t][i][v] = idCase;
                r.vdsCase[t][i][v] = vdsCase;
                if (first || vdsCase < worst) worst = vdsCase;
                first = false;
            }
    r.worstVds = worst;
    r.spreadDone = true;
}

// The typical device at each case temperature, the junction-temperature
// caution, and the worst-case Vds warning.
void typicalColumns(const FetBiasInputs& in, const std::array<float, 3>& tK, FetBiasRun& r) {
    bool anyTj = false;
    for (std::size_t t = 0; t < 3; ++t) {
        FetColumn& c = r.columns[t];
        const double idT = r.idCase[t][1][1];
        const double pd = rt::Mul(std::fabs(static_cast<double>(r.vdsCase[t][1][1])), idT);
        c.idMa = rt::Mul(1000.0, idT);
        c.pdMw = rt::Mul(1000.0, pd);
        c.tjC = rt::Add(static_cast<double>(tK[t]) - kKelvin, rt::Mul(in.theta, pd));
        c.tjReached = c.tjC >= in.tjMaxTrip;
        anyTj = anyTj || c.tjReached;
    }
    r.columnsDone = true;
    if (anyTj) {
        r.status.CautionFlag = true;
        r.status.CautionText += "Caution: Tj > " + in.tjLimitText + " °C. ";
    }
    // Every case, not only the corner, must keep a non-negative Vds.
    if (r.worstVds < 0) {
        r.status.WarningFlag = true;
        r.status.WarningText = kWorstCaseVds;
    }
}

}  // namespace

FetBiasRun RunFetBias(const FetBiasInputs& in) {
    FetBiasRun r;
    if (!in.inputErrorText.empty()) {
        r.status.ErrorFlag = true;
        r.status.ErrorText = in.inputErrorText;
    }
    try {
        const std::array<float, 3> tK = caseKelvin(in);
        deviceModel(in, tK, r);
        designDrain(in, designSource(in, r), r);
        spread(in, r);
        typicalColumns(in, tK, r);
    } catch (const RuntimeError&) {
        r.status.MathErrorShown = true;
    }
    r.verdicts = BiasVerdicts(r.status);
    return r;
}

}  // namespace quobix::bias
