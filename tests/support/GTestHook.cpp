// Routes unexpected message boxes in GoogleTest programs to a test failure.
#include "TestPlatform.h"

#include <gtest/gtest.h>

namespace {
struct InstallHook {
    InstallHook() {
        quobix::test::failureHook() = [](const std::string& what) { ADD_FAILURE() << what; };
    }
} installHook;
}  // namespace
