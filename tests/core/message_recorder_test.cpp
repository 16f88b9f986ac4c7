// The message-box recorder fails a GoogleTest test that is shown a wrong text
// or a box it was not told of (through GTestHook.cpp), and only that test.
#include "TestPlatform.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using quobix::platform::MsgBox;
using quobix::platform::MsgResult;
using quobix::test::TestPlatform;

void showWrongText() {
    TestPlatform p;
    p.messages.expect(MsgResult::OK, "right text");
    MsgBox("a wrong text");
}

void showExtraBox() {
    TestPlatform p;
    p.messages.expect(MsgResult::OK, "right text");
    MsgBox("the right text");
    MsgBox("one box too many");
}

TEST(MessageRecorder, AWrongTextFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(showWrongText(), "message box text \"a wrong text\" lacks \"right text\"");
}

TEST(MessageRecorder, AnUnexpectedBoxFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(showExtraBox(), "unexpected message box \"Quobix\": one box too many");
}

TEST(MessageRecorder, TheExpectedBoxPasses) {
    TestPlatform p;
    p.messages.expect(MsgResult::OK, "right text");
    EXPECT_EQ(MsgBox("the right text"), MsgResult::OK);
    EXPECT_TRUE(p.messages.allExpectedShown());
}

}  // namespace
