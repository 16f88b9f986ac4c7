/*
 * Implements the doubles a TestPlatform installs: a message recorder that answers boxes from a
 * queue of scripted answers, a file chooser and random source fed from queues, and the failure
 * hook they report through. The constructor points each platform service at its own member and the
 * destructor sets each back to null, so a TestPlatform must outlive every call the code under test
 * makes to them.
 */
#include "TestPlatform.h"

#include <cstdlib>
#include <iostream>

namespace quobix::test {

// Until a test framework takes the reports, a wrong or unexpected box ends the
// program with a failure: a report only printed would let the test pass.
std::function<void(const std::string&)>& failureHook() {
    static std::function<void(const std::string&)> hook = [](const std::string& what) {
        std::cerr << "TEST FAILURE: " << what << '\n';
        std::abort();
    };
    return hook;
}

// Every request is kept in shown first, so a test can inspect it even when the box fails the test.
MsgResult MessageRecorder::show(const MessageRequest& request) {
    shown.push_back(request);
    if (!script_.empty()) {
        Scripted s = script_.front();
        script_.pop_front();
        // An empty textContains accepts any text; a mismatch reports a failure but still returns
        // the scripted answer.
        if (!s.textContains.empty() && request.text.find(s.textContains) == std::string::npos)
            failureHook()("message box text \"" + request.text + "\" lacks \"" + s.textContains + "\"");
        return s.answer;
    }
    if (!allowAny_) failureHook()("unexpected message box \"" + request.title + "\": " + request.text);
    // Unscripted, the box's default button wins, else a fixed answer per button set: YesNoCancel
    // gives Yes.
    if (request.defaultButton) return *request.defaultButton;
    switch (request.buttons) {
    case platform::MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    case platform::MsgButtons::YesNo:
    case platform::MsgButtons::YesNoCancel: return MsgResult::Yes;
    case platform::MsgButtons::RetryCancel: return MsgResult::Retry;
    default: return MsgResult::OK;
    }
}

void MessageRecorder::expect(MsgResult answer, std::string textContains) {
    script_.push_back({answer, std::move(textContains)});
}

std::optional<std::string> ScriptedFileChooser::chooseOpenFile(const platform::FileChoiceRequest& r) {
    requests.push_back(r);
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
}

// An empty queue gives lo; a queued 15 for randomInt(1, 10) is clamped to 10.
int ScriptedRandom::randomInt(int lo, int hi) {
    if (values.empty()) return lo;
    int v = values.front();
    values.pop_front();
    return v < lo ? lo : (v > hi ? hi : v);
}

TestPlatform::TestPlatform() {
    platform::setMessageBoxService(&messages);
    platform::setSoundService(&sounds);
    platform::setDocumentOpener(&documents);
    platform::setHelpService(&help);
    platform::setFileChooser(&files);
    platform::setRandomSource(&random);
    platform::setTimerPolicy(&timers);
    platform::setClock(&clock);
}

TestPlatform::~TestPlatform() {
    platform::setMessageBoxService(nullptr);
    platform::setSoundService(nullptr);
    platform::setDocumentOpener(nullptr);
    platform::setHelpService(nullptr);
    platform::setFileChooser(nullptr);
    platform::setRandomSource(nullptr);
    platform::setTimerPolicy(nullptr);
    platform::setClock(nullptr);
}

}  // namespace quobix::test
