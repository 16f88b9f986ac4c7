#include "system/calc/CascadeSensitivity.h"

#include <algorithm>
#include <cmath>

namespace quobix::system {
namespace {

constexpr double kLog10e = 0.4342945;
// A chain whose values all stay below this cannot overflow in any step, even
// with one stage raised by 1 dB.
constexpr double kSafeMagnitude = 1e300;

double dBFromRatio(double x) { return 10 * kLog10e * rt::Log(x); }
double ratioFromDB(double dB) { return rt::Pow(10, dB / 10); }

double corrected(double value, double tempco, double dT) { return rt::Add(value, rt::Mul(tempco, dT)); }

// A stage's noise factor at the analysis temperature: its noise figure moved
// by the temperature coefficient, never below 0 dB.
double noiseFactor(double nf, double tempco, double dT) {
    double nfT = corrected(nf, tempco, dT);
    if (nfT < 0) nfT = 0;
    return ratioFromDB(nfT);
}

double gainRatio(double gain, double tempco, double dT) { return ratioFromDB(corrected(gain, tempco, dT)); }

template <class F>
std::optional<double> tried(F f) {
    try {
        return f();
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

// The noise chain as entered, kept so that raising one stage costs a few
// operations instead of a whole chain. The chain is affine in each tail:
//   T_1 = (terms of stages 1..i-1) + T_i / (g_1 ... g_(i-1)),
// so a change of T_i reaches T_1 multiplied by gainBefore[i] = 1 / (g_1 ... g_(i-1)).
// Raising a noise figure by dF lifts every T_j (j <= i) by dF / (g_j ... g_(i-1));
// largestTail[i] and largestLift[i] bound those, so that a raised chain that
// might overflow in some step is evaluated step by step instead.
struct NoiseSums {
    bool valid = false;  // every step of the chain as entered succeeded
    std::vector<double> factor, gain, tail, gainBefore, largestTail, largestLift;
};

NoiseSums noiseSums(const CascadeState& s, int n, double dT) {
    NoiseSums ns;
    const auto size = static_cast<std::size_t>(n) + 1;
    for (auto* v : {&ns.factor, &ns.gain, &ns.tail, &ns.gainBefore, &ns.largestTail, &ns.largestLift})
        v->assign(size, 0.0);
    try {
        for (int j = 1; j <= n; ++j) {
            ns.factor[j] = noiseFactor(s.stageNF[j], s.stageNFTempco[j], dT);
            ns.gain[j] = gainRatio(s.stageGain[j], s.stageGainTempco[j], dT);
        }
        ns.tail[n] = ns.factor[n];
        for (int j = n - 1; j >= 1; --j) ns.tail[j] = rt::Add(rt::Div(ns.tail[j + 1] - 1, ns.gain[j]), ns.factor[j]);
    } catch (const RuntimeError&) {
        return ns;
    }
    ns.gainBefore[1] = ns.largestLift[1] = 1;
    ns.largestTail[1] = ns.tail[1];
    for (int i = 2; i <= n; ++i) {
        ns.gainBefore[i] = ns.gainBefore[i - 1] / ns.gain[i - 1];
        ns.largestTail[i] = std::max(ns.largestTail[i - 1], ns.tail[i]);
        ns.largestLift[i] = std::max(1.0, ns.largestLift[i - 1] / ns.gain[i - 1]);
    }
    ns.valid = true;
    return ns;
}

// T_1 with stage i's noise factor raised to raisedFactor; nothing where the
// shortcut cannot vouch for every step of the raised chain.
std::optional<double> noiseWithFactor(const NoiseSums& ns, int i, double raisedFactor) {
    const double lift = raisedFactor - ns.factor[i];
    if (!(ns.largestTail[i] + lift * ns.largestLift[i] < kSafeMagnitude)) return std::nullopt;
    const double t1 = ns.tail[1] + lift * ns.gainBefore[i];
    if (!std::isfinite(t1) || !(t1 > 0)) return std::nullopt;
    return t1;
}

// T_1 with stage i's gain ratio raised to raisedGain. More gain only lowers
// the tails, so the chain as entered vouches for every step. The last stage's
// gain does not enter the noise chain.
std::optional<double> noiseWithGain(const NoiseSums& ns, int i, int n, double raisedGain) {
    if (i == n) return ns.tail[1];
    if (!(raisedGain > 0)) return std::nullopt;
    const double ti = (ns.tail[i + 1] - 1) / raisedGain + ns.factor[i];
    const double t1 = ns.tail[1] + (ti - ns.tail[i]) * ns.gainBefore[i];
    if (!std::isfinite(t1) || !(t1 > 0)) return std::nullopt;
    return t1;
}

// The intercept chain as entered. In reciprocals it is a sum,
//   1 / C_N = sum over j of (1 / p_j) / (g_(j+1) ... g_N),
// so raising p_i changes 1 / C_N by (1 / p_i' - 1 / p_i) * gainAfter[i] with
// gainAfter[i] = 1 / (g_(i+1) ... g_N). A raised intercept raises every later
// C_j by less than its own factor; largestProduct[i], the largest g_j C_(j-1)
// after stage i, tells whether a raised chain stays clear of overflow.
struct InterceptSums {
    bool valid = false;
    std::vector<double> gain, power, cumulative, gainAfter, largestProduct;
};

InterceptSums interceptSums(const CascadeState& s, int n, double dT) {
    InterceptSums is;
    const auto size = static_cast<std::size_t>(n) + 1;
    for (auto* v : {&is.gain, &is.power, &is.cumulative, &is.gainAfter, &is.largestProduct}) v->assign(size, 0.0);
    std::vector<double> product(size, 0.0);
    try {
        for (int j = 1; j <= n; ++j) {
            is.gain[j] = gainRatio(s.stageGain[j], s.stageGainTempco[j], dT);
            is.power[j] = ratioFromDB(s.stageOIP3[j]);
        }
        is.cumulative[1] = is.power[1];
        for (int j = 2; j <= n; ++j) {
            product[j] = rt::Mul(is.gain[j], is.cumulative[j - 1]);
            is.cumulative[j] = rt::Div(1, rt::Add(rt::Div(1, product[j]), rt::Div(1, is.power[j])));
        }
    } catch (const RuntimeError&) {
        return is;
    }
    is.gainAfter[n] = 1;
    for (int i = n - 1; i >= 1; --i) {
        is.gainAfter[i] = is.gainAfter[i + 1] / is.gain[i + 1];
        is.largestProduct[i] = std::max(is.largestProduct[i + 1], product[i + 1]);
    }
    is.valid = true;
    return is;
}

// C_N in mW with stage i's intercept raised to raisedPower; nothing where the
// shortcut cannot vouch for every step.
std::optional<double> interceptWithPower(const InterceptSums& is, int i, int n, double raisedPower) {
    if (!(is.largestProduct[i] < kSafeMagnitude) || !(raisedPower > 0)) return std::nullopt;
    double c = 0;
    if (i == 1 && n == 1)
        c = raisedPower;
    else if (i == n)
        c = 1 / (1 / (is.gain[n] * is.cumulative[n - 1]) + 1 / raisedPower);
    else
        c = 1 / (1 / is.cumulative[n] - (1 / is.power[i] - 1 / raisedPower) * is.gainAfter[i]);
    if (!std::isfinite(c) || !(c > 0)) return std::nullopt;
    return c;
}

}  // namespace

double ChainNoiseFigure(const std::vector<double>& nf, const std::vector<double>& nfTempco,
                        const std::vector<double>& gain, const std::vector<double>& gainTempco,
                        double dT) {
    const int n = static_cast<int>(nf.size()) - 1;
    std::vector<double> factor(nf.size()), g(nf.size());
    for (int j = 1; j <= n; ++j) {
        factor[j] = noiseFactor(nf[j], nfTempco[j], dT);
        g[j] = gainRatio(gain[j], gainTempco[j], dT);
    }
    double tail = factor[n];
    for (int j = n - 1; j >= 1; --j) tail = rt::Add(rt::Div(tail - 1, g[j]), factor[j]);
    return dBFromRatio(tail);
}

double ChainOutputIP3(const std::vector<double>& oip3, const std::vector<double>& gain,
                      const std::vector<double>& gainTempco, double dT) {
    const int n = static_cast<int>(oip3.size()) - 1;
    std::vector<double> p(oip3.size()), g(oip3.size());
    for (int j = 1; j <= n; ++j) {
        g[j] = gainRatio(gain[j], gainTempco[j], dT);
        p[j] = ratioFromDB(oip3[j]);
    }
    double c = p[1];
    for (int j = 2; j <= n; ++j) c = rt::Div(1, rt::Add(rt::Div(1, rt::Mul(g[j], c)), rt::Div(1, p[j])));
    return dBFromRatio(c);
}

SensitivityResult AnalyzeSensitivity(CascadeState& s, float level) {
    SensitivityResult out;
    const int n = s.stageCount();
    if (n < 1) return out;
    out.cells.reserve(3 * static_cast<std::size_t>(n));
    // Working copies for a stage raised the long way, made when first needed:
    // a raised parameter must not leak into the state the window keeps.
    std::vector<double> nf, gain, oip3;
    auto put = [&](SensitivityKind kind, int stage, double value, std::vector<double>& array, Tint tint) {
        array[stage] = value;
        out.cells.push_back({kind, stage, value, SensitivityTint(tint, value, level)});
    };
    // One stage's parameter raised by 1 dB, the whole chain evaluated afresh:
    // what the running sums stand for, and the way taken wherever they cannot
    // vouch that no step fails (then the step's failure ends the analysis).
    auto raisedAlone = [&](std::vector<double>& values, int i, const auto& chain) {
        if (nf.empty()) {
            nf = s.stageNF;
            gain = s.stageGain;
            oip3 = s.stageOIP3;
        }
        const double entered = values[i];
        values[i] = entered + 1;
        const double result = chain();
        values[i] = entered;
        return result;
    };
    try {
        const double dT = rt::Sub(s.system.analysisTemp, s.system.refTemp);
        const NoiseSums noise = noiseSums(s, n, dT);
        const auto noiseChain = [&] { return ChainNoiseFigure(nf, s.stageNFTempco, gain, s.stageGainTempco, dT); };
        const double baseSysNF = s.tailNF[1];
        for (int i = 1; i <= n; ++i) {
            std::optional<double> t1;
            if (noise.valid)
                if (auto f = tried([&] { return noiseFactor(s.stageNF[i] + 1, s.stageNFTempco[i], dT); }))
                    t1 = noiseWithFactor(noise, i, *f);
            const double sysNF = t1 ? dBFromRatio(*t1) : raisedAlone(nf, i, noiseChain);
            put(SensitivityKind::NFvsNF, i, rt::Sub(sysNF, baseSysNF), s.sensNFvsNF, Tint::Blue);
        }
        for (int i = 1; i <= n; ++i) {
            std::optional<double> t1;
            if (noise.valid)
                if (auto g = tried([&] { return gainRatio(s.stageGain[i] + 1, s.stageGainTempco[i], dT); }))
                    t1 = noiseWithGain(noise, i, n, *g);
            const double sysNF = t1 ? dBFromRatio(*t1) : raisedAlone(gain, i, noiseChain);
            put(SensitivityKind::NFvsGain, i, rt::Sub(sysNF, baseSysNF), s.sensNFvsGain, Tint::Green);
        }
        const InterceptSums intercept = interceptSums(s, n, dT);
        const auto interceptChain = [&] { return ChainOutputIP3(oip3, gain, s.stageGainTempco, dT); };
        const double baseSysOIP3 = s.cumOIP3[n];
        for (int i = 1; i <= n; ++i) {
            std::optional<double> c;
            if (intercept.valid)
                if (auto p = tried([&] { return ratioFromDB(s.stageOIP3[i] + 1); }))
                    c = interceptWithPower(intercept, i, n, *p);
            const double sysOIP3 = c ? dBFromRatio(*c) : raisedAlone(oip3, i, interceptChain);
            put(SensitivityKind::IP3vsIP3, i, rt::Sub(sysOIP3, baseSysOIP3), s.sensIP3vsIP3, Tint::Red);
        }
    } catch (const RuntimeError& e) {
        out.failure = e;
    }
    return out;
}

std::string SensitivityFailureText(const RuntimeError& e) {
    return "Error NC2/0 - " + std::to_string(e.number) + "  " + e.description;
}

}  // namespace quobix::system
