#pragma once
// The number of the run-time error a piece of code raises, 0 when it raises none.
//
//   EXPECT_EQ(quobix::test::errorOf([] { quobix::rt::Div(1, 0); }), 11);
#include "core/RuntimeError.h"

#include <functional>

namespace quobix::test {

inline int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number;
    }
    return 0;
}

}  // namespace quobix::test
