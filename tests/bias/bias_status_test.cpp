// The status routines of the bias windows: which pending lamp goes to which
// panel, in which order, with which sound, and that a failed calculation shows
// only its math error. One table per family.
#include "bias/calc/BiasStatus.h"

#include <gtest/gtest.h>

namespace quobix::bias {
namespace {

BiasStatus pending(bool error, bool warning, bool caution, bool mathError = false) {
    BiasStatus s;
    s.ErrorFlag = error;
    s.ErrorText = error ? "Error B1/1-11  Division by zero" : "";
    s.WarningFlag = warning;
    s.WarningText = warning ? "warning " : "";
    s.CautionFlag = caution;
    s.CautionText = caution ? "caution " : "";
    s.MathErrorShown = mathError;
    return s;
}

const Verdict kNormal{1, Lamp::Grn, "Normal", ""};
const Verdict kCaution{1, Lamp::Yel, "caution ", "ding.wav"};
const Verdict kWarning{3, Lamp::Org, "warning ", "ding.wav"};
// The error text and three blanks, as the status routine shows it.
const Verdict kError{2, Lamp::Red, "Error B1/1-11  Division by zero   ", "laser.wav"};
const Verdict kMath{3, Lamp::Red, "Unexpected math error (016) ", "ding.wav"};

TEST(BiasStatus, BipolarAndFetLampsInOrder) {
    struct Case {
        BiasStatus status;
        Verdicts expected;
    };
    const Case cases[] = {
        {pending(false, false, false), {kNormal}},
        {pending(false, false, true), {kCaution}},
        {pending(false, true, false), {kWarning}},
        {pending(true, false, false), {kError}},
        // Caution, warning, error: each in its own panel, in this order.
        {pending(true, true, true), {kCaution, kWarning, kError}},
        {pending(false, true, true), {kCaution, kWarning}},
        // A failed calculation stage replaces the status routine.
        {pending(true, true, true, true), {kMath}},
        {pending(false, false, false, true), {kMath}},
    };
    for (const Case& c : cases) EXPECT_EQ(BiasVerdicts(c.status), c.expected);
    EXPECT_EQ(MathErrorVerdicts(), Verdicts{kMath});
}

TEST(BiasStatus, RficLampsInOrder) {
    const Verdict normal{1, Lamp::Grn, "Normal ", ""};
    const Verdict warning{1, Lamp::Org, "warning ", "ding.wav"};
    const Verdict caution{2, Lamp::Yel, "caution ", "ding.wav"};
    const Verdict math{2, Lamp::Red, "Unexpected math error (015). ", "ding.wav"};
    struct Case {
        BiasStatus status;
        Verdicts expected;
    };
    const Case cases[] = {
        {pending(false, false, false), {normal}},
        {pending(false, true, false), {warning}},
        {pending(false, false, true), {caution}},
        {pending(false, true, true), {warning, caution}},
        // The RFIC windows' ErrorFlag is the math-error path.
        {pending(true, true, true), {math}},
        {pending(true, false, false), {math}},
    };
    for (const Case& c : cases) EXPECT_EQ(RficBiasVerdicts(c.status), c.expected);
}

}  // namespace
}  // namespace quobix::bias
