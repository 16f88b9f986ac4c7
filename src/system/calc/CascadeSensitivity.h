#pragma once
// Per-stage sensitivity of the cascade: the change of the system noise figure
// for +1 dB on one stage's noise figure or gain, and of the system output IP3
// for +1 dB on one stage's IP3. Each value is what the whole chain
// (CascadeChain.h) gives with that one parameter raised, to the digits shown.
// Running sums along the chain give a value in constant time where their
// rounding error is known to leave the shown digits alone; elsewhere the
// raised chain is evaluated step by step, and its failure ends the analysis.
#include "core/RuntimeError.h"
#include "system/calc/Cascade.h"
#include "system/calc/CascadeChain.h"
#include "system/calc/CascadeShading.h"

#include <optional>
#include <vector>

namespace quobix::system {

// What a sensitivity value measures: system NF for +1 dB of a stage's NF or
// gain, or system output IP3 for +1 dB of a stage's IP3.
enum class SensitivityKind { NFvsNF, NFvsGain, IP3vsIP3 };

struct SensitivityCell {
    SensitivityKind kind = SensitivityKind::NFvsNF;
    int stage = 0;  // 1..N
    double value = 0;
    Rgb colour;
};

struct SensitivityResult {
    // The cells in the order they are written; after a failure only those
    // written before it.
    std::vector<SensitivityCell> cells;
    std::optional<RuntimeError> failure;
};

// Fills the three sensitivity arrays of the state from its stage inputs and
// system results, and gives the shaded cells. A run-time failure ends the
// analysis; the message is "Error NC2/0 - <n>  <description>".
SensitivityResult AnalyzeSensitivity(CascadeState& state, float colourLevel);

std::string SensitivityFailureText(const RuntimeError& e);

}  // namespace quobix::system
