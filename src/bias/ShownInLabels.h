#pragma once
// Writing a bias calculation's results into labels so that every number fits
// its label (the fitting rule of core/ui/FittedText.h), and running one
// calculation so that its first failure ends it (core/FirstFailureEnds.h).
#include "bias/calc/PartDisplay.h"
#include "core/Verdict.h"

#include <QString>

#include <functional>
#include <optional>

class QLabel;

namespace quobix::bias {

// A designed part in its two labels; a number in a pattern is fitted.
void showPart(const ShownPart& part, QLabel* value, QLabel* units);
// A number in its pattern fitted to the label, or the empty text when the run
// did not form it.
QString fittedOrEmpty(const QLabel* label, const std::optional<double>& value, const char* pattern);

// Runs one calculation and its display, and gives its verdicts. A failure of
// any procedure inside ends it at once, without a box of its own: the verdicts
// are then failureVerdicts.
Verdicts RunOneAction(const std::function<Verdicts()>& action, const Verdicts& failureVerdicts);

}  // namespace quobix::bias
