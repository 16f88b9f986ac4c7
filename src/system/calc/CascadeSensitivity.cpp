#include "system/calc/CascadeSensitivity.h"

#include "system/calc/CascadeRunningSums.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quobix::system {
namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();

// The cell text rounds a change to two decimals: true when every value within
// error of change shows the same digits (halves are where the digits turn;
// the text is decided on 15 significant digits).
bool digitsSettled(double change, double error) {
    const double hundredths = change * 100;
    const double fraction = hundredths - std::floor(hundredths);
    return std::fabs(fraction - 0.5) > 100 * error + 1e-12 * (std::fabs(hundredths) + 1);
}

// The change a shortcut gives, where it shows the digits and the tint the
// whole chain would give; nothing elsewhere. toDB turns the shortcut's
// linear value into the system value (dB or dBm); the whole chain's value
// lies between those of the ends of the shortcut's error.
template <typename ToDB>
std::optional<double> settledChange(const std::optional<Shortcut>& shortcut, double base, Tint tint, float level,
                                    ToDB toDB) {
    if (!shortcut || !(shortcut->relativeError < 0.5)) return std::nullopt;
    const double r = shortcut->relativeError;
    if (!std::isfinite(shortcut->value * (1 + r))) return std::nullopt;
    const double system = toDB(shortcut->value);
    const double change = system - base;
    const double spread = std::max(toDB(shortcut->value * (1 + r)) - system, system - toDB(shortcut->value * (1 - r)));
    const double error = spread * (1 + 1e-6) + 8 * kEps * (std::fabs(system) + std::fabs(base) + 1);
    if (!digitsSettled(change, error)) return std::nullopt;
    if (!(SensitivityTint(tint, change - error, level) == SensitivityTint(tint, change + error, level)))
        return std::nullopt;
    return change;
}

// The raised chain evaluated step by step: T_1 - 1 from stage i's raised
// tail, Friis towards the input. Where it meets the chain as entered again,
// the rest would repeat the entered chain's steps, so its T_1 is the entered one.
double noiseFrom(const CascadeState& s, int i, double raisedTail) {
    double t = raisedTail;
    for (int j = i - 1; j >= 1; --j) {
        if (t == s.tailNoiseExcess[j + 1]) return s.tailNoiseExcess[1];
        t = FriisStep(t, s.stageGainRatio[j], s.stageNoiseExcess[j]);
    }
    return t;
}

// The same for the intercept chain: C_N from stage i's raised C_i, forwards.
double interceptFrom(const CascadeState& s, int i, double raisedIntercept) {
    const int n = s.stageCount();
    double c = raisedIntercept;
    for (int j = i + 1; j <= n; ++j) {
        if (c == s.cumOIP3mW[j - 1]) return s.cumOIP3mW[n];
        c = InterceptStep(c, s.stageGainRatio[j], s.stageOIP3mW[j]);
    }
    return c;
}

}  // namespace

SensitivityResult AnalyzeSensitivity(CascadeState& s, float level) {
    SensitivityResult out;
    const int n = s.stageCount();
    if (n < 1) return out;
    out.cells.reserve(3 * static_cast<std::size_t>(n));
    auto put = [&](SensitivityKind kind, int stage, double value, std::vector<double>& array, Tint tint) {
        array[stage] = value;
        out.cells.push_back({kind, stage, value, SensitivityTint(tint, value, level)});
    };
    // Where a step of the chain as entered failed, its arrays cannot stand in
    // for the unchanged stages: the whole chain is evaluated afresh, on
    // working copies, so that a raised value never reaches the state.
    std::vector<double> nf = s.stageNF, gain = s.stageGain, oip3 = s.stageOIP3;
    auto raisedAlone = [](std::vector<double>& values, int i, const auto& chain) {
        const double entered = values[i];
        values[i] = entered + 1;
        const double result = chain();
        values[i] = entered;
        return result;
    };
    auto pass = [&](SensitivityKind kind, Tint tint, std::vector<double>& array, const auto& change) {
        for (int i = 1; i <= n; ++i) put(kind, i, change(i, tint), array, tint);
    };
    try {
        const double dT = rt::Sub(s.system.analysisTemp, s.system.refTemp);
        const auto noiseChain = [&] { return ChainNoiseFigure(nf, s.stageNFTempco, gain, s.stageGainTempco, dT); };
        const double baseNF = s.tailNF[1];
        const std::optional<NoiseSums> noise =
            s.noiseChainWhole ? std::optional<NoiseSums>(std::in_place, s) : std::nullopt;
        // The raised stage's own value first: where it fails, the whole chain fails there too.
        pass(SensitivityKind::NFvsNF, Tint::Blue, s.sensNFvsNF, [&](int i, Tint tint) {
            if (!noise) return rt::Sub(raisedAlone(nf, i, noiseChain), baseNF);
            const double f = NoiseExcessAt(s.stageNF[i] + 1, s.stageNFTempco[i], dT);
            if (auto change = settledChange(noise->withExcess(i, f), baseNF, tint, level, dBFromExcess)) return *change;
            const double ti = i == n ? f : FriisStep(s.tailNoiseExcess[i + 1], s.stageGainRatio[i], f);
            return rt::Sub(dBFromExcess(noiseFrom(s, i, ti)), baseNF);
        });
        pass(SensitivityKind::NFvsGain, Tint::Green, s.sensNFvsGain, [&](int i, Tint tint) {
            if (!noise) return rt::Sub(raisedAlone(gain, i, noiseChain), baseNF);
            const double g = GainRatioAt(s.stageGain[i] + 1, s.stageGainTempco[i], dT);
            if (auto change = settledChange(noise->withGain(i, g), baseNF, tint, level, dBFromExcess)) return *change;
            const double ti =
                i == n ? s.tailNoiseExcess[n] : FriisStep(s.tailNoiseExcess[i + 1], g, s.stageNoiseExcess[i]);
            return rt::Sub(dBFromExcess(noiseFrom(s, i, ti)), baseNF);
        });
        const auto interceptChain = [&] { return ChainOutputIP3(oip3, gain, s.stageGainTempco, dT); };
        const double baseOIP3 = s.cumOIP3[n];
        const std::optional<InterceptSums> intercept =
            s.interceptChainWhole ? std::optional<InterceptSums>(std::in_place, s) : std::nullopt;
        pass(SensitivityKind::IP3vsIP3, Tint::Red, s.sensIP3vsIP3, [&](int i, Tint tint) {
            if (!intercept) return rt::Sub(raisedAlone(oip3, i, interceptChain), baseOIP3);
            const double p = ratioFromDB(s.stageOIP3[i] + 1);
            if (auto change = settledChange(intercept->withPower(i, p), baseOIP3, tint, level, dBFromRatio))
                return *change;
            const double ci = i == 1 ? p : InterceptStep(s.cumOIP3mW[i - 1], s.stageGainRatio[i], p);
            return rt::Sub(dBFromRatio(interceptFrom(s, i, ci)), baseOIP3);
        });
    } catch (const RuntimeError& e) {
        out.failure = e;
    }
    return out;
}

std::string SensitivityFailureText(const RuntimeError& e) {
    return "Error NC2/0 - " + std::to_string(e.number) + "  " + e.description;
}

}  // namespace quobix::system
