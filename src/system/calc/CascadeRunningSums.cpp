#include "system/calc/CascadeRunningSums.h"

#include "system/calc/CascadeChain.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quobix::system {
namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();
// Units of the last place per step and per chain, with room to spare: a
// step rounds three times, and the chain as entered and the raised one both
// carry their rounding.
constexpr double kRoundings = 16 * kEps;
// A chain whose values all stay below this cannot overflow in any step.
constexpr double kSafeMagnitude = 1e300;
// Weights below this count as 0, the dropped part joining their error: it
// keeps the sums clear of the slow subnormal numbers. Where a system value
// is as small as the dropped part (an excess noise factor, or an intercept
// reciprocal, near 1e-300) the bound sends it the long way.
constexpr double kTiny = 1e-280;

// a / b for positive a and b, or kTiny where that is larger.
double atLeastTiny(double a, double b) { return a > kTiny * b ? a / b : kTiny; }

// A stage's weight, a product of reciprocal gain ratios, with its error bound.
struct Weight {
    double value = 0, error = 0;
};

// The weight carried over one more gain ratio g.
Weight nextWeight(Weight w, double g) {
    Weight next;
    next.value = w.value > kTiny * g ? w.value / g : 0;
    next.error = atLeastTiny(w.error, g) + kEps * next.value + (next.value == 0 ? atLeastTiny(w.value, g) : 0);
    return next;
}

std::optional<Shortcut> shortcut(double value, double error) {
    // A chain of noiseless stages stays noiseless, exactly.
    if (value == 0 && error == 0) return Shortcut{0, 0};
    if (!std::isfinite(value) || !(value > 0) || !std::isfinite(error) || !(error < value)) return std::nullopt;
    return Shortcut{value, error / (value - error)};
}

}  // namespace

NoiseSums::NoiseSums(const CascadeState& s) : s_(s) {
    const int n = s.stageCount();
    const auto size = static_cast<std::size_t>(n) + 1;
    for (auto* v : {&gainBefore_, &gainBeforeError_, &largestTail_, &largestLift_, &weightedTails_})
        v->assign(size, 0.0);
    const std::vector<double>& g = s.stageGainRatio;
    const std::vector<double>& tail = s.tailNoiseExcess;
    gainBefore_[1] = largestLift_[1] = 1;
    largestTail_[1] = tail[1];
    weightedTails_[1] = tail[1];
    for (int i = 2; i <= n; ++i) {
        const Weight w = nextWeight({gainBefore_[i - 1], gainBeforeError_[i - 1]}, g[i - 1]);
        gainBefore_[i] = w.value;
        gainBeforeError_[i] = w.error;
        largestTail_[i] = std::max(largestTail_[i - 1], tail[i]);
        largestLift_[i] = std::max(1.0, largestLift_[i - 1] / g[i - 1]);
        weightedTails_[i] = weightedTails_[i - 1] + tail[i] * (gainBefore_[i] + gainBeforeError_[i]);
    }
}

std::optional<Shortcut> NoiseSums::withExcess(int i, double raisedExcess) const {
    // Raising F_i by dF lifts every T_j (j <= i) by dF × gainBefore(i) / gainBefore(j).
    const double lift = raisedExcess - s_.stageNoiseExcess[i];
    if (!(largestTail_[i] + lift * largestLift_[i] < kSafeMagnitude)) return std::nullopt;
    const double change = lift * gainBefore_[i];
    const double t1 = s_.tailNoiseExcess[1] + change;
    const double error = kRoundings * (weightedTails_[i] + (i + 2) * change + t1) + lift * gainBeforeError_[i];
    return shortcut(t1, error);
}

std::optional<Shortcut> NoiseSums::withGain(int i, double raisedGain) const {
    // The last stage's gain does not enter the noise chain.
    if (i == s_.stageCount()) return Shortcut{s_.tailNoiseExcess[1], 0};
    // T_i raised as the whole chain forms it; more gain only lowers the tails.
    const double ti = FriisStep(s_.tailNoiseExcess[i + 1], raisedGain, s_.stageNoiseExcess[i]);
    const double drop = s_.tailNoiseExcess[i] - ti;
    const double t1 = s_.tailNoiseExcess[1] - drop * gainBefore_[i];
    const double error =
        kRoundings * (2 * weightedTails_[i - 1] + (i + 2) * drop * gainBefore_[i] + s_.tailNoiseExcess[1]) +
        drop * gainBeforeError_[i];
    return shortcut(t1, error);
}

InterceptSums::InterceptSums(const CascadeState& s) : s_(s) {
    const int n = s.stageCount();
    const auto size = static_cast<std::size_t>(n) + 1;
    for (auto* v : {&gainAfter_, &gainAfterError_, &largestProduct_, &weightedReciprocals_}) v->assign(size, 0.0);
    const std::vector<double>& g = s.stageGainRatio;
    const std::vector<double>& c = s.cumOIP3mW;
    gainAfter_[n] = 1;
    weightedReciprocals_[n] = 1 / c[n];
    for (int i = n - 1; i >= 1; --i) {
        const Weight w = nextWeight({gainAfter_[i + 1], gainAfterError_[i + 1]}, g[i + 1]);
        gainAfter_[i] = w.value;
        gainAfterError_[i] = w.error;
        largestProduct_[i] = std::max(largestProduct_[i + 1], g[i + 1] * c[i]);
        weightedReciprocals_[i] = weightedReciprocals_[i + 1] + atLeastTiny(gainAfter_[i] + gainAfterError_[i], c[i]);
    }
}

std::optional<Shortcut> InterceptSums::withPower(int i, double raisedPower) const {
    const int n = s_.stageCount();
    // The last stage: the shortcut is the chain's own last step, which fails
    // where the whole chain does.
    if (i == n)
        return Shortcut{n == 1 ? raisedPower : InterceptStep(s_.cumOIP3mW[n - 1], s_.stageGainRatio[n], raisedPower),
                        0};
    // A raised intercept raises every later C_j by less than its own factor.
    if (!(largestProduct_[i] < kSafeMagnitude) || !(raisedPower > 0)) return std::nullopt;
    const double ownDrop = 1 / s_.stageOIP3mW[i] - 1 / raisedPower;
    const double drop = ownDrop * gainAfter_[i];
    const double reciprocal = 1 / s_.cumOIP3mW[n] - drop;
    const double error = kRoundings * (2 * weightedReciprocals_[i] + (n - i + 3) * drop + 1 / s_.cumOIP3mW[n]) +
                         ownDrop * gainAfterError_[i];
    const auto r = shortcut(reciprocal, error);
    if (!r) return std::nullopt;
    return Shortcut{1 / r->value, r->relativeError};
}

}  // namespace quobix::system
