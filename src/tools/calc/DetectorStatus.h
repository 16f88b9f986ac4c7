#pragma once
// The status of a detector calculation or plot: the flags raised while it ran
// and the lamps they give. Panel 1 carries the busy and the green lamp, panel
// 2 the red lamp (errors), panel 3 the orange lamp (warnings), so that with
// both shown the error stands left of the warning.
#include "core/Verdict.h"

#include <string>

namespace quobix::tools {

inline constexpr int kStatusPanel = 1;
inline constexpr int kErrorPanel = 2;
inline constexpr int kWarningPanel = 3;

struct DetectorFlags {
    bool error = false;       // red lamp pending
    bool warning = false;     // orange lamp pending
    bool mathError = false;   // a math procedure failed during this run
    std::string errorText;    // the latest error; empty when none in this run
    std::string warningText;  // the latest warning
    std::string errorDetail;  // the math procedures' text, kept only with mathError

    void raiseError(std::string text) {
        error = true;
        errorText = std::move(text);
    }
    void raiseWarning(std::string text) {
        warning = true;
        warningText = std::move(text);
    }
    bool clean() const { return !error && !warning && !mathError; }
};

// The busy lamp shown while a sweep or a plot runs; the other panels emptied.
Verdicts DetectorBusy();
// The final lamps: green "Normal" when nothing was raised, else the orange
// lamp ("ding.wav") and then the red lamp ("laser.wav"). The red text is the
// error text, followed by three blanks and the math procedures' detail only
// when a math error happened in this run.
Verdicts DetectorVerdicts(const DetectorFlags& flags);
// A run-time error outside the root finders: the warning panel turns red with
// "Unexpected math error (016) " and the busy lamp goes.
Verdicts DetectorUnexpected();

// "Error <code>-<number>  <description>", the text of a caught run-time error.
std::string DetectorErrorText(const char* code, int number, const std::string& description);

}  // namespace quobix::tools
