/*
 * Turns math failures into reports: each one sets MathErrorFlag and ErrorDetail and marks every
 * live MathErrorWatch, innermost to outermost, with the text. Only then does it go through
 * ReportOrEndAction, so the record survives even when the action ends. Watches chain through one
 * pointer, as FirstFailureEnds scopes do.
 */
#include "core/MathError.h"

#include "core/FirstFailureEnds.h"
#include "core/Globals.h"
#include "core/platform/MessageBox.h"

namespace quobix {

namespace {
MathErrorWatch* innermostWatch = nullptr;
}

MathErrorWatch::MathErrorWatch() : outer_(innermostWatch) { innermostWatch = this; }
MathErrorWatch::~MathErrorWatch() { innermostWatch = outer_; }

void MathErrorWatch::record(const std::string& detail) {
    for (MathErrorWatch* w = innermostWatch; w; w = w->outer_) {
        w->reported_ = true;
        w->detail_ = detail;
    }
}

namespace {
void report(const std::string& detail, const RuntimeError& error) {
    MathErrorFlag = true;
    ErrorDetail = detail;
    MathErrorWatch::record(detail);
    std::optional<platform::MessageRequest> box;
    // Suppression drops only the box; ding.wav still plays.
    if (!SuppressMathErrors)
        box = platform::MessageRequest{detail, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                                       "Unexpected math error.", std::nullopt};
    ReportOrEndAction(error, {"ding.wav", box});
}
}  // namespace

void ReportMathErrorText(const std::string& detail) { report(detail, RuntimeError(rterr::InvalidCall, detail)); }

void ReportMathError(const std::string& code, const RuntimeError& error) {
    report("Sys Error " + code + "-" + std::to_string(error.number) + "  " + error.description, error);
}

void ReportCaughtFault(const std::string& code, const RuntimeError& error) {
    // The text reads like "Error SV0-6  Overflow". Unlike report, no sound plays, and the
    // math-error state and watches are left alone.
    const std::string text = "Error " + code + "-" + std::to_string(error.number) + "  " + error.description;
    ReportOrEndAction(error, {"", platform::MessageRequest{text, platform::MsgButtons::OK, platform::MsgIcon::None,
                                                           platform::kProgramTitle, std::nullopt}});
}

}  // namespace quobix
