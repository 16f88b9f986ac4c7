#include "core/MathError.h"

#include "core/FirstFailureEnds.h"
#include "core/Globals.h"
#include "core/platform/MessageBox.h"

namespace quobix {

namespace {
FirstFailureEnds* innermostScope = nullptr;  // the FirstFailureEnds alive, if any
}

FirstFailureEnds::FirstFailureEnds() : outer_(innermostScope) { innermostScope = this; }
FirstFailureEnds::~FirstFailureEnds() { innermostScope = outer_; }

void FirstFailureEnds::withhold(WithheldReport report) {
    if (innermostScope && !innermostScope->withheld_) innermostScope->withheld_ = std::move(report);
}

void FirstFailureEnds::tell() const {
    if (!withheld_) return;
    if (!withheld_->sound.empty()) PlaySoundFile(withheld_->sound);
    if (const auto& b = withheld_->box) platform::MsgBox(b->text, b->buttons, b->icon, b->title, b->defaultButton);
}

void EndCalculationOnFailure(const RuntimeError& error, WithheldReport report) {
    if (!innermostScope) return;
    FirstFailureEnds::withhold(std::move(report));
    throw error;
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
    std::optional<platform::MessageRequest> box;
    if (!SuppressMathErrors)
        box = platform::MessageRequest{detail, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                                       "Unexpected math error.", std::nullopt};
    EndCalculationOnFailure(error, {"ding.wav", box});
    PlaySoundFile("ding.wav");
    if (box) platform::MsgBox(box->text, box->buttons, box->icon, box->title);
}
}  // namespace

void ReportMathErrorText(const std::string& detail) { report(detail, RuntimeError(rterr::InvalidCall, detail)); }

void ReportMathError(const std::string& code, const RuntimeError& error) {
    report("Sys Error " + code + "-" + std::to_string(error.number) + "  " + error.description, error);
}

void ReportCaughtFault(const std::string& code, const RuntimeError& error) {
    const std::string text = "Error " + code + "-" + std::to_string(error.number) + "  " + error.description;
    EndCalculationOnFailure(error,
                            {"", platform::MessageRequest{text, platform::MsgButtons::OK, platform::MsgIcon::None,
                                                          platform::kProgramTitle, std::nullopt}});
    platform::MsgBox(text);
}

}  // namespace quobix
