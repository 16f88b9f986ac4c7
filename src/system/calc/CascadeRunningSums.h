#pragma once
// Running sums of a calculated chain, from which the system value with one
// stage raised follows in a few operations, each with a bound on how far it
// can stand from that raised chain evaluated whole, step by step.
//
// Noise, in excess noise factors (T - 1, F - 1): T_1 - 1 is affine in each
// tail, T_1 - 1 = (terms of stages 1..i-1) + (T_i - 1) × gainBefore(i),
// gainBefore(i) = 1 / (g_1 ... g_(i-1)); every term is at least 0. Intercept: in
// reciprocals the chain is a sum, 1 / C_N = sum of (1 / p_j) × gainAfter(j),
// gainAfter(j) = 1 / (g_(j+1) ... g_N).
//
// The bound: the step-by-step evaluation rounds each step j to within a few
// units of the last place of its value, and the step's error reaches the
// system value weighted as the step's value is; summed along the part of the
// chain the raised value changes, with the shortcut's own rounding. Where the
// weights span many decades (a large loss followed by a large gain) the bound
// is large, and the shortcut is not taken.
#include "system/calc/Cascade.h"

#include <optional>
#include <vector>

namespace quobix::system {

// A system value in linear units (excess noise factor, mW) and the largest relative
// difference from the whole chain's value its rounding allows.
struct Shortcut {
    double value = 0;
    double relativeError = 0;
};

// Needs a state whose noise chain is whole (CascadeState::noiseChainWhole).
class NoiseSums {
public:
    explicit NoiseSums(const CascadeState& s);
    // T_1 - 1 with stage i's excess noise factor raised to raisedExcess;
    // nothing where the raised chain could overflow in some step.
    std::optional<Shortcut> withExcess(int i, double raisedExcess) const;
    // T_1 - 1 with stage i's gain ratio raised to raisedGain.
    std::optional<Shortcut> withGain(int i, double raisedGain) const;

private:
    const CascadeState& s_;
    std::vector<double> gainBefore_, gainBeforeError_, largestTail_, largestLift_, weightedTails_;
};

// Needs a state whose intercept chain is whole.
class InterceptSums {
public:
    explicit InterceptSums(const CascadeState& s);
    // C_N in mW with stage i's own intercept raised to raisedPower; nothing
    // where the raised chain could overflow in some step.
    std::optional<Shortcut> withPower(int i, double raisedPower) const;

private:
    const CascadeState& s_;
    std::vector<double> gainAfter_, gainAfterError_, largestProduct_, weightedReciprocals_;
};

}  // namespace quobix::system
