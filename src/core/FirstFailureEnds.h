#pragma once
// One action, one box. While a FirstFailureEnds lives (one calculation of a
// window that ends on its first failure), a procedure that would report a
// failure in a box of its own and carry on throws the failure instead: no box,
// no sound, and the calculation's own failure path is what the user sees. The
// math-error state is still recorded.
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

// What a reporting procedure would have told of its failure: its sound (empty:
// none) and its box (none where its boxes are suppressed).
struct WithheldReport {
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
    const std::optional<WithheldReport>& withheld() const { return withheld_; }
    // Plays the withheld sound and shows the withheld box, as the procedure
    // would have; nothing when nothing was withheld.
    void tell() const;

    // Called by EndCalculationOnFailure: the innermost scope keeps the first report.
    static void withhold(WithheldReport report);

private:
    FirstFailureEnds* outer_;
    std::optional<WithheldReport> withheld_;
};

// Throws error while a FirstFailureEnds lives; the reporting procedures call it
// before their box, with what they would tell.
void EndCalculationOnFailure(const RuntimeError& error, WithheldReport report = {});

}  // namespace quobix
