#include "core/MathError.h"

#include "core/Globals.h"
#include "core/platform/MessageBox.h"

namespace quobix {

void ReportMathErrorText(const std::string& detail) {
    MathErrorFlag = true;
    ErrorDetail = detail;
    PlaySoundFile("ding.wav");
    if (!SuppressMathErrors)
        platform::MsgBox(ErrorDetail, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                         "Unexpected math error.");
}

void ReportMathError(const std::string& code, const RuntimeError& error) {
    ReportMathErrorText("Sys Error " + code + "-" + std::to_string(error.number) + "  " + error.description);
}

void ReportCaughtFault(const std::string& code, const RuntimeError& error) {
    platform::MsgBox("Error " + code + "-" + std::to_string(error.number) + "  " + error.description);
}

}  // namespace quobix
