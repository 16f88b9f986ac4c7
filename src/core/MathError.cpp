#include "core/MathError.h"

#include "core/FirstFailureEnds.h"
#include "core/Globals.h"
#include "core/platform/MessageBox.h"

namespace quobix {

namespace {
bool firstFailureEnds = false;  // a FirstFailureEnds is alive
}

FirstFailureEnds::FirstFailureEnds() : outer_(firstFailureEnds) { firstFailureEnds = true; }
FirstFailureEnds::~FirstFailureEnds() { firstFailureEnds = outer_; }

void EndCalculationOnFailure(const RuntimeError& error) {
    if (firstFailureEnds) throw error;
}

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
    EndCalculationOnFailure(error);
    PlaySoundFile("ding.wav");
    if (!SuppressMathErrors)
        platform::MsgBox(ErrorDetail, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                         "Unexpected math error.");
}
}  // namespace

void ReportMathErrorText(const std::string& detail) { report(detail, RuntimeError(rterr::InvalidCall, detail)); }

void ReportMathError(const std::string& code, const RuntimeError& error) {
    report("Sys Error " + code + "-" + std::to_string(error.number) + "  " + error.description, error);
}

void ReportCaughtFault(const std::string& code, const RuntimeError& error) {
    EndCalculationOnFailure(error);
    platform::MsgBox("Error " + code + "-" + std::to_string(error.number) + "  " + error.description);
}

}  // namespace quobix
