#pragma once
// Runs the statements of a collector-current evaluation: a failing statement is
// skipped (its value stays 0) and the next one runs; the failures are added to
// the caller's record when the evaluation ends.
#include "bias/calc/BjtBiasModel.h"
#include "core/StepRunner.h"

namespace quobix::bias {

class CurrentSteps {
public:
    explicit CurrentSteps(CurrentFailures& failures) : failures_(failures) {}
    ~CurrentSteps() {
        failures_.count += step_.failures();
        if (step_.lastFailure()) failures_.last = step_.lastFailure();
    }
    template <class F>
    void operator()(F&& f) { step_(std::forward<F>(f)); }

private:
    CurrentFailures& failures_;
    StepRunner step_{StepPolicy::CountAndContinue};
};

// Ib, rb and Vbe' at gain hfe (BjtBiasModel.h) as three statements of an
// evaluation: a failed one leaves its value 0 and the next runs.
inline BaseOperatingPoint BaseSteps(const BjtInputs& in, double hfe, CurrentSteps& step) {
    BaseOperatingPoint b;
    step([&] { b.ib = DesignBaseCurrent(in, hfe); });
    step([&] { b.rb = rt::Div(1, 40 * b.ib); });
    step([&] { b.vbeP = rt::checked(in.vbe - b.rb * b.ib); });
    return b;
}

}  // namespace quobix::bias
