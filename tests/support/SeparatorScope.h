#pragma once
// Sets the locale's decimal separator for one test and restores it however the
// test ends, so that a failing check cannot leave it changed for later tests.
//
//   quobix::test::SeparatorScope comma(",");
#include "core/Globals.h"

#include <string>

namespace quobix::test {

class SeparatorScope {
public:
    explicit SeparatorScope(const char* separator) : saved_(DecimalSeparator) { DecimalSeparator = separator; }
    ~SeparatorScope() { DecimalSeparator = saved_; }
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

    // Switches to another separator within the same scope.
    void set(const char* separator) { DecimalSeparator = separator; }

private:
    std::string saved_;
};

}  // namespace quobix::test
