// One calculation of the intercept-point window: the result at its reference,
// the read-outs at the graph's side (copied or moved across the gain), the
// product relative to the tone, cautions and status. Expected levels are hand
// calculations with IM = 3P - 2 IP3, P = (2 IP3 + IM)/3, IP3 = (3P - IM)/2 at
// the output (Pozar, Microwave and RF Design of Wireless Systems, eq.
// 10.24-10.26); each read-out is the number its box shows (15 significant
// digits), exact where the text is.
#include "system/calc/IntermodRun.h"

#include <gtest/gtest.h>

#include <optional>

namespace quobix::system {
namespace {

using Target = IntermodTarget;
using ReadOut = std::optional<IntermodReadOut>;

ReadOut copy(double v) { return IntermodReadOut{true, v}; }
ReadOut moved(double v) { return IntermodReadOut{false, v}; }

void expectReadOut(const ReadOut& got, const ReadOut& want, const char* what, const char* name) {
    ASSERT_EQ(got.has_value(), want.has_value()) << what << " " << name;
    if (!want) return;
    EXPECT_EQ(got->copiesBox, want->copiesBox) << what << " " << name;
    EXPECT_EQ(got->value, want->value) << what << " " << name;
}

TEST(IntermodRun, ResultsReadOutsAndVerdicts) {
    const Verdict normal = Verdict::normal(1);
    const Verdict imAboveSignal = Verdict::warn(1, Lamp::Yel, kCautionIMAboveSignal);
    struct Case {
        const char* what;
        IntermodInputs in;
        double result;
        ReadOut ip3, im, psig;
        std::optional<double> dBc;
        Verdicts verdicts;
    };
    const Case cases[] = {
        // The window's start: 3 (-30 + 13.6) - 2 (24.1) = -97.4 at the output.
        {"start", {{Target::IMLevel, false, true, false, -30, 0, 24.1, 13.6}, false},
         -97.4, copy(24.1), copy(-97.4), moved(-16.4), -81, {normal}},
        // The same read at the input: the intercept and the product move, the tone is copied.
        {"start at the input", {{Target::IMLevel, false, true, false, -30, 0, 24.1, 13.6}, true},
         -97.4, moved(10.5), moved(-111), copy(-30), -81, {normal}},
        // (3 (-10) + 70) / 2 = 20 at the output, 5 at the input.
        {"intercept", {{Target::IP3, false, false, false, -10, -70, 0, 15}, false},
         20, copy(20), copy(-70), copy(-10), -60, {normal}},
        {"intercept at the input", {{Target::IP3, true, false, false, -10, -70, 0, 15}, false},
         5, moved(20), copy(-70), copy(-10), -60, {normal}},
        // (2 x 21 - 70) / 3 = -28/3: the box and every later step hold 15 digits.
        {"tone of a third", {{Target::PsigLevel, false, false, false, 0, -70, 21, 15}, false},
         -28.0 / 3, copy(21), copy(-70), copy(-9.33333333333333), -60.6666666666667, {normal}},
        // (2 x 15.00000000000006) / 3 = 10.00000000000004 in the box's number,
        // which shows 10; the read-out moves the 10 that is shown: 10 - 9.9 is
        // 0.0999999999999996 in doubles (the full result would give 0.10000000000004).
        {"moved from the shown result", {{Target::PsigLevel, false, false, false, 0, 0, 15.00000000000006, 9.9}, true},
         10.00000000000004, moved(5.10000000000006), moved(-9.9), moved(0.0999999999999996), -10, {normal}},
        // (3 x 10 - 10.2) / 2 = 9.9 below the tone and the product above it:
        // the later caution stands. 10.2 - 10 is 0.19999999999999929 in
        // doubles, shown with 15 digits.
        {"both cautions", {{Target::IP3, false, false, false, 10, 10.2, 0, 0}, false},
         9.9, copy(9.9), copy(10.2), copy(10), 0.199999999999999, {imAboveSignal}},
        {"product equal to the tone", {{Target::IP3, false, false, false, 10, 10, 0, 0}, false},
         10, copy(10), copy(10), copy(10), 0, {normal}},
        // Tone 0 at the output, IIP3 -20, so -5 at the output: 3 x 0 + 10 = 10;
        // an intercept below the tone always puts the product above it.
        {"intercept below the tone", {{Target::IMLevel, true, false, false, 0, 0, -20, 15}, false},
         10, moved(-5), copy(10), copy(0), 10, {imAboveSignal}},
        // Moving a level across the gain overflows: that read-out is left as it
        // was, the caution that needs it is skipped, and the status is red.
        {"overflow", {{Target::IMLevel, true, false, false, 0, 0, 1e308, 1e308}, false},
         0, std::nullopt, copy(0), copy(0), 0, {{2, Lamp::Red, "Error IP2-6  Overflow   ", kLaser}}},
    };
    for (const Case& c : cases) {
        const IntermodRun r = RunIntermods(c.in);
        EXPECT_DOUBLE_EQ(r.result, c.result) << c.what;
        expectReadOut(r.graphIP3, c.ip3, c.what, "IP3");
        expectReadOut(r.graphIM, c.im, c.what, "IM");
        expectReadOut(r.graphPsig, c.psig, c.what, "Psig");
        EXPECT_EQ(r.graphIMdBc, c.dBc) << c.what;
        EXPECT_EQ(r.verdicts, c.verdicts) << c.what;
    }
}

}  // namespace
}  // namespace quobix::system
