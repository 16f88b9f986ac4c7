#pragma once
// One action, one box. While a FirstFailureEnds lives (one calculation of a
// window that ends on its first failure), a procedure that would report a
// failure in a box of its own and carry on throws the failure instead: no box,
// no sound, and the calculation's own failure path (its lamp and sound) is
// what the user sees. The math-error state is still recorded.
//
//   {
//       FirstFailureEnds oneBox;
//       try { run = RunVBias(in); } catch (const RuntimeError&) { ... the window's failure verdict }
//   }
#include "core/RuntimeError.h"

namespace quobix {

class FirstFailureEnds {
public:
    FirstFailureEnds();
    ~FirstFailureEnds();
    FirstFailureEnds(const FirstFailureEnds&) = delete;
    FirstFailureEnds& operator=(const FirstFailureEnds&) = delete;

private:
    bool outer_;
};

// Throws error while a FirstFailureEnds lives; the reporting procedures call it
// before their box.
void EndCalculationOnFailure(const RuntimeError& error);

}  // namespace quobix
