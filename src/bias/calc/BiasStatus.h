#pragma once
// The pending lamps of one bias calculation, decided by its run and turned
// into the verdicts of the window's status routine.
//
// Bipolar and FET windows (three panels): green "Normal" in panel 1 when
// nothing is pending; the caution (yellow) in panel 1, the warning (orange)
// in panel 3 and the error (red) in panel 2, in that order. A failure of the
// calculation stage shows "Unexpected math error (016) " red in panel 3
// instead, and the status routine does not run.
//
// The red text is the error text and three blanks. Behind the blanks the
// design puts the report of a math procedure (core/MathError.h) that failed
// in the same calculation, but none can: the bias calculations form their
// values with checked arithmetic, whose failures are their own error texts,
// and the only reporting procedures they reach are those of the
// standard-value display, which cannot fail on the finite part values they
// are given. A procedure that did fail inside a run would end it on the
// math-error lamp (FirstFailureEnds), where no red text is shown. So that
// report is always empty and no field carries it; the blanks stay.
//
// RFIC windows (two panels): green "Normal " in panel 1 when neither warning
// nor caution is pending; the warning (orange) in panel 1 and the caution
// (yellow) in panel 2. A math error shows "Unexpected math error (015). " red
// in panel 2 instead.
#include "core/Verdict.h"

#include <string>

namespace quobix::bias {

inline constexpr const char* kBiasMathError = "Unexpected math error (016) ";

// Named as the windows' design names the state it replaces.
struct BiasStatus {
    bool ErrorFlag = false;  // red lamp pending (RFIC: the math-error path ran)
    std::string ErrorText;
    bool WarningFlag = false;  // orange lamp pending
    std::string WarningText;
    bool CautionFlag = false;  // yellow lamp pending
    std::string CautionText;
    bool MathErrorShown = false;  // the calculation stage failed (bipolar, FET)
};

// Bipolar and FET: the verdict of a calculation stage that failed.
Verdicts MathErrorVerdicts();
// Bipolar and FET: the math-error verdict, or the pending lamps in order.
Verdicts BiasVerdicts(const BiasStatus& status);

// RFIC: the verdict of a calculation that failed.
Verdicts RficMathErrorVerdicts();
// RFIC: the math-error verdict, or the pending lamps in order.
Verdicts RficBiasVerdicts(const BiasStatus& status);

}  // namespace quobix::bias
