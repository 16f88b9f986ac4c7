#pragma once
// The cascade's sensitivities worked out afresh, apart from the program's
// own chain: every raised chain is evaluated whole, in extended precision,
// with the noise carried as the excess over a noiseless stage,
//   E_N = F_N - 1, E_j = E_(j+1) / g_j + (F_j - 1), system NF = 10 log10(1 + E_1),
//   C_1 = p_1, C_j = 1 / (1 / (g_j C_(j-1)) + 1 / p_j), system OIP3 = 10 log10(C_N).
// The stage values are taken to the nearest double, as the program holds
// them; a value beyond the range of a double is an overflow, and a quotient
// by a value that rounds to 0 a division by zero, the first one ending the
// analysis as in the program.
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "system/calc/CascadeSensitivity.h"

#include <algorithm>
#include <cmath>

namespace quobix::test {

using Extended = long double;

// 10 log10 x as the cascade writes it, 10 × 0.4342945 × ln x.
inline constexpr Extended kTenLog10e = 10 * 0.4342945L;
inline constexpr Extended kLn10 = 2.302585092994045684017991454684364208L;

[[noreturn]] inline void fail(int number) { throw RuntimeError(number, rterr::describe(number)); }

inline Extended inRange(Extended v) {
    if (!std::isfinite(static_cast<double>(v))) fail(rterr::Overflow);
    return v;
}
inline Extended quotient(Extended a, Extended b) {
    if (static_cast<double>(b) == 0) fail(a == 0 ? rterr::Overflow : rterr::DivisionByZero);
    return inRange(a / b);
}
// A stage's ratio as the nearest double.
inline Extended held(Extended v) { return static_cast<double>(inRange(v)); }
inline Extended ratioOf(double dB) { return held(std::pow(10.0L, Extended(dB) / 10)); }

// Stage i's noise figure or gain raised by 1 dB (0: none); dT in °C.
inline Extended referenceNoiseFigure(const system::CascadeState& s, int raisedNF, int raisedGain) {
    const int n = s.stageCount();
    const double dT = s.system.analysisTemp - s.system.refTemp;
    std::vector<Extended> f(n + 1), g(n + 1);
    for (int j = 1; j <= n; ++j) {
        const double nf = s.stageNF[j] + (j == raisedNF ? 1 : 0) + s.stageNFTempco[j] * dT;
        f[j] = held(std::expm1(Extended(nf < 0 ? 0 : nf) * kLn10 / 10));
        g[j] = ratioOf(s.stageGain[j] + (j == raisedGain ? 1 : 0) + s.stageGainTempco[j] * dT);
    }
    Extended e = f[n];
    for (int j = n - 1; j >= 1; --j) e = inRange(quotient(e, g[j]) + f[j]);
    return kTenLog10e * std::log1p(e);
}

// Stage i's intercept raised by 1 dB.
inline Extended referenceOutputIP3(const system::CascadeState& s, int raised) {
    const int n = s.stageCount();
    const double dT = s.system.analysisTemp - s.system.refTemp;
    std::vector<Extended> p(n + 1), g(n + 1);
    for (int j = 1; j <= n; ++j) {
        g[j] = ratioOf(s.stageGain[j] + s.stageGainTempco[j] * dT);
        p[j] = ratioOf(s.stageOIP3[j] + (j == raised ? 1 : 0));
    }
    Extended c = p[1];
    for (int j = 2; j <= n; ++j) c = quotient(1, inRange(quotient(1, inRange(g[j] * c)) + quotient(1, p[j])));
    return kTenLog10e * std::log(c);
}

// The system value of the chain as entered; where a step of it fails, the
// value the calculation shows.
template <typename Chain>
Extended enteredValue(Chain chain, double shown) {
    try {
        return chain();
    } catch (const RuntimeError&) {
        return shown;
    }
}

// The cells in the program's order: NF for each stage's noise figure, then
// for each gain, then OIP3 for each intercept, each less the system value
// of the chain as entered.
inline system::SensitivityResult referenceSensitivity(const system::CascadeState& s, float level) {
    using namespace quobix::system;
    SensitivityResult out;
    const int n = s.stageCount();
    auto put = [&](SensitivityKind kind, int stage, Extended raised, Extended base, Tint tint) {
        const double value = static_cast<double>(raised - base);
        out.cells.push_back({kind, stage, value, SensitivityTint(tint, value, level)});
    };
    if (n < 1) return out;
    const Extended baseNF = enteredValue([&] { return referenceNoiseFigure(s, 0, 0); }, s.tailNF[1]);
    // One stage's output IP3 is its own, as entered.
    const Extended baseIP3 =
        n == 1 ? s.stageOIP3[1] : enteredValue([&] { return referenceOutputIP3(s, 0); }, s.cumOIP3[n]);
    try {
        for (int i = 1; i <= n; ++i) put(SensitivityKind::NFvsNF, i, referenceNoiseFigure(s, i, 0), baseNF, Tint::Blue);
        for (int i = 1; i <= n; ++i)
            put(SensitivityKind::NFvsGain, i, referenceNoiseFigure(s, 0, i), baseNF, Tint::Green);
        for (int i = 1; i <= n; ++i) put(SensitivityKind::IP3vsIP3, i, referenceOutputIP3(s, i), baseIP3, Tint::Red);
    } catch (const RuntimeError& e) {
        out.failure = e;
    }
    return out;
}

}  // namespace quobix::test
