#pragma once
// One action, one box. The procedures that report a failure of their own in a
// box (and perhaps a sound) and carry on do it through ReportOrEndAction. While
// a FirstFailureEnds lives (one calculation of a window that ends on its first
// failure), that call throws the failure instead: no box, no sound, and the
// calculation's own failure path is what the user sees. The math-error state
// is still recorded.
//
//   {
//       FirstFailureEnds oneBox;
//       try { run = RunVBias(in); } catch (const RuntimeError&) { ... the window's failure verdict }
//   }
//
// A calculation whose failure path is the procedure's own words (a key of the
// complex-number calculator, the balun's unit display) tells what the first
// failure withheld, once:
//
//   try { ... } catch (const RuntimeError&) { oneBox.tell(); }
#include "core/RuntimeError.h"
#include "core/platform/MessageBox.h"

#include <optional>
#include <string>

namespace quobix {

// What a reporting procedure tells of its failure: its sound (empty: none) and
// its box (none where its boxes are suppressed).
struct FailureReport {
    std::string sound;
    std::optional<platform::MessageRequest> box;
};

class FirstFailureEnds {
public:
    FirstFailureEnds();
    ~FirstFailureEnds();
    FirstFailureEnds(const FirstFailureEnds&) = delete;
    FirstFailureEnds& operator=(const FirstFailureEnds&) = delete;

    // The report of the first failure that ended the calculation, when a
    // reporting procedure ended it (not a failure of the calculation's own).
    const std::optional<FailureReport>& withheld() const { return withheld_; }
    // Plays the withheld sound and shows the withheld box, as the procedure
    // would have; nothing when nothing was withheld.
    void tell() const;

private:
    friend void ReportOrEndAction(const RuntimeError& error, const FailureReport& report);
    FirstFailureEnds* outer_;
    std::optional<FailureReport> withheld_;
};

// Tells the report (its sound, then its box) and returns, so that the caller
// carries on; or, while a FirstFailureEnds lives, ends the action: the
// innermost scope keeps the report if it holds none yet, and error is thrown.
void ReportOrEndAction(const RuntimeError& error, const FailureReport& report);

}  // namespace quobix
