/*
 * Keeps the live FirstFailureEnds scopes as a chain through one pointer and each scope's saved
 * outer pointer, so scopes must end in the reverse order they began. ReportOrEndAction plays a
 * report at once when no scope lives; otherwise it stores the report in the innermost scope and
 * throws.
 */
#include "core/FirstFailureEnds.h"

#include "core/Globals.h"

namespace quobix {

namespace {

// The innermost FirstFailureEnds alive, if any: the scopes nest with the calls.
FirstFailureEnds* innermostScope = nullptr;

void play(const FailureReport& report) {
    if (!report.sound.empty()) PlaySoundFile(report.sound);
    if (const auto& b = report.box) platform::MsgBox(b->text, b->buttons, b->icon, b->title, b->defaultButton);
}

}  // namespace

FirstFailureEnds::FirstFailureEnds() : outer_(innermostScope) { innermostScope = this; }
FirstFailureEnds::~FirstFailureEnds() { innermostScope = outer_; }

void FirstFailureEnds::tell() const {
    if (withheld_) play(*withheld_);
}

void ReportOrEndAction(const RuntimeError& error, const FailureReport& report) {
    if (!innermostScope) {
        play(report);
        return;
    }
    // Only the first report is kept; later reports still throw.
    if (!innermostScope->withheld_) innermostScope->withheld_ = report;
    throw error;
}

}  // namespace quobix
