#pragma once
// One calculation of the cascade window on checked inputs: the chain
// (Cascade.h), then the per-stage sensitivities (CascadeSensitivity.h), and the
// verdict the status bar shows: "Normal", or the red lamp with the last
// run-time failure of the chain. A failure of the sensitivity analysis does not
// change the lamp; the window reports it in its own box.
//
// The red text is the failure's text and three blanks. Behind the blanks the
// design puts the report of a math procedure (core/MathError.h) that failed in
// the same calculation, but the cascade calls none: every step is checked
// arithmetic, whose failures are the chain's own texts. That report is always
// empty, so nothing carries it; the blanks stay.
#include "core/Verdict.h"
#include "system/calc/Cascade.h"
#include "system/calc/CascadeSensitivity.h"

namespace quobix::system {

struct CascadeRun {
    CascadeState chain;
    SensitivityResult sensitivity;
    Verdicts verdicts;
};

// previous: the system figures the last calculation left, which a failing
// step keeps.
CascadeRun RunCascade(const CascadeInputs& inputs, const CascadeOptions& options, const SystemFigures& previous = {});

}  // namespace quobix::system
