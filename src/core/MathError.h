#pragma once
// The math-error convention: a math procedure that fails records the failure in
// MathErrorFlag and ErrorDetail ("Sys Error <code>-<number>  <description>"),
// plays "ding.wav" (even when boxes are suppressed), shows the text in an
// exclamation box titled "Unexpected math error." unless SuppressMathErrors,
// and carries on with its next step; inside a FirstFailureEnds it ends the
// action instead (ReportOrEndAction, core/FirstFailureEnds.h).
// Steps run under this convention through StepRunner's ReportMathError policy:
//
//   StepRunner math(StepPolicy::ReportMathError);
//   math("M00", [&] { r = rt::Log(x) / std::log(10.0); });
#include "core/RuntimeError.h"

#include <string>

namespace quobix {

// Reports a failure with the code's standard text.
void ReportMathError(const std::string& code, const RuntimeError& error);
// Reports a failure whose whole text is fixed (e.g. "Sys Error M128-1  ...").
void ReportMathErrorText(const std::string& detail);

// The other convention, of the display, standard-value and unit procedures that
// catch their own faults: an OK box with no icon and the program's title,
// "Error <code>-<number>  <description>" (code "SV0" ... "SV9"), or the end of
// the action inside a FirstFailureEnds. The math-error state is left alone.
void ReportCaughtFault(const std::string& code, const RuntimeError& error);

// What the math procedures reported while a calculation ran, so that the
// calculation can return it with its results. This is the only way the program
// reads a report: every report also writes MathErrorFlag and ErrorDetail
// (core/Globals.h), but the program reads neither. Every watch alive sees
// every report (watches nest).
//
//   MathErrorWatch watch;
//   const double v = BesselI0(x);
//   if (watch.reported()) out.errorDetail = watch.detail();
class MathErrorWatch {
public:
    MathErrorWatch();
    ~MathErrorWatch();
    MathErrorWatch(const MathErrorWatch&) = delete;
    MathErrorWatch& operator=(const MathErrorWatch&) = delete;

    bool reported() const { return reported_; }
    // The text of the last report ("Sys Error M132-6  Overflow").
    const std::string& detail() const { return detail_; }

    // Called by the reporting procedures for each report.
    static void record(const std::string& detail);

private:
    MathErrorWatch* outer_;
    bool reported_ = false;
    std::string detail_;
};

}  // namespace quobix
