#pragma once
// A GoogleTest fixture for code that reads or writes the program-wide state.
// The platform doubles are installed, and every setting and the math-error
// state hold their start-up values ("." as the decimal separator) when a test
// begins and again when it ends, so no test hands a separator, a suppression
// flag or a stale error on to the next, in whatever order they run.
//
//   class Display : public quobix::test::ProgramStateTest {};
//   TEST_F(Display, ...) { p.messages.expect(); ... }
#include "TestPlatform.h"

#include "core/Globals.h"

#include <gtest/gtest.h>

namespace quobix::test {

class ProgramStateTest : public ::testing::Test {
protected:
    ProgramStateTest() { ResetProgramState("."); }
    ~ProgramStateTest() override { ResetProgramState("."); }

    TestPlatform p;
};

}  // namespace quobix::test
