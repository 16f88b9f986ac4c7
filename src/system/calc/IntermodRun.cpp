#include "system/calc/IntermodRun.h"

#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/StepRunner.h"

#include <array>
#include <string>

namespace quobix::system {

namespace {

// The number a box gives back when it shows v as general text: v with 15
// significant digits. A text that reads as no number is a type mismatch.
double readBack(double v) { return rt::Required(ParseNumber(CStr(v))); }

// Steps that go on after a failure. A type mismatch (a shown text that is no
// number) passes silently and never clears an error found earlier; any other
// failure is the red verdict, the last one's text standing.
class IntermodSteps {
public:
    template <class Step>
    bool operator()(Step&& step) {
        if (runner_(std::forward<Step>(step))) return true;
        const RuntimeError& e = *runner_.lastFailure();
        if (e.number != rterr::TypeMismatch)
            errorText_ = "Error IP2-" + std::to_string(e.number) + "  " + e.description;
        return false;
    }
    const std::string& errorText() const { return errorText_; }

private:
    StepRunner runner_{StepPolicy::CountAndContinue};
    std::string errorText_;
};

int index(IntermodTarget q) { return static_cast<int>(q); }

}  // namespace

IntermodRun RunIntermods(const IntermodInputs& in) {
    const IntermodCase& c = in.levels;
    IntermodRun r;
    IntermodSteps step;
    r.result = IntermodResult(c);

    // Each quantity as its shown box reads: the given level, or the result as written.
    std::array<std::optional<double>, 3> shown{c.IP, c.IM, c.P};
    shown[index(c.target)].reset();
    step([&] { shown[index(c.target)] = readBack(r.result); });
    const std::array<bool, 3> refInput{c.ip3RefInput, c.imRefInput, c.sigRefInput};

    auto readOut = [&](IntermodTarget q) {
        std::optional<IntermodReadOut> out;
        const std::optional<double>& level = shown[index(q)];
        if (!level) return out;
        if (refInput[index(q)] == in.graphRefInput) return std::optional(IntermodReadOut{true, *level});
        step([&] {
            const double moved = refInput[index(q)] ? rt::Add(*level, c.G) : rt::Sub(*level, c.G);
            out = IntermodReadOut{false, readBack(moved)};
        });
        return out;
    };
    r.graphIP3 = readOut(IntermodTarget::IP3);
    r.graphIM = readOut(IntermodTarget::IMLevel);
    r.graphPsig = readOut(IntermodTarget::PsigLevel);
    if (r.graphIM && r.graphPsig) step([&] { r.graphIMdBc = readBack(rt::Sub(r.graphIM->value, r.graphPsig->value)); });

    std::string caution;
    if (r.graphIP3 && r.graphPsig && r.graphIMdBc)
        caution = IntermodCaution(r.graphIP3->value, r.graphPsig->value, *r.graphIMdBc);
    r.verdicts = IntermodVerdicts(caution, step.errorText());
    return r;
}

}  // namespace quobix::system
