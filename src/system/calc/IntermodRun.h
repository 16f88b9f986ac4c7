#pragma once
// One calculation of the intercept-point window: from the two given levels,
// the gain and the chosen references, the wanted level, the graph's read-outs
// at the graph's reference, the cautions and the status.
//
// Steps, in this order:
//   1. the target at its own reference (IntermodResult, Intermod.h);
//   2. the read-outs, intercept, product, tone: a quantity at the graph's side
//      is shown as its box stands (copiesBox), one at the other side is moved
//      across the gain (+G to the output, -G to the input);
//   3. the product relative to the tone (dBc) from the two read-outs;
//   4. the cautions on the read-outs (IntermodCaution), then the status.
//
// What later steps read is what the boxes show. The result box and a moved
// read-out show their number as general text (CStr, 15 significant digits),
// and a later step reads that text back, so it works with the shown, rounded
// number rather than the full double: with OIP3 21 and a product of -70 the
// tone shows -9.33333333333333, and the read-outs and the dBc start from it.
//
// A step that fails takes the red verdict "Error IP2-<n>  <description>"
// (the last failure's text) and the next step runs; a read-out whose step
// fails is left out (its box keeps what it showed) and the steps that need it
// are skipped. A shown text that reads as no number skips its step silently.
#include "core/Verdict.h"
#include "system/calc/Intermod.h"

#include <optional>

namespace quobix::system {

struct IntermodInputs {
    IntermodCase levels;         // target, references, the given levels and the gain
    bool graphRefInput = false;  // the read-outs are referred to the input
};

// A read-out's number is the one it shows (and later steps read).
struct IntermodReadOut {
    bool copiesBox = false;  // shows the text of the quantity's shown box unchanged
    double value = 0;        // else its number, shown as general text
};

struct IntermodRun {
    double result = 0;  // the target at its reference, shown as general text in its box
    std::optional<IntermodReadOut> graphIP3, graphIM, graphPsig;  // nothing: left as it was
    std::optional<double> graphIMdBc;                             // shown as general text
    Verdicts verdicts;
};

IntermodRun RunIntermods(const IntermodInputs& in);

}  // namespace quobix::system
