#include "QtTestSupport.h"

#include <cstdlib>
#include <iostream>

namespace quobix::test {

void useQtTestFailures() {
    failureHook() = [](const std::string& what) {
        // Outside a test function (a box while the program ends) Qt Test has
        // nothing to fail: the program fails instead.
        if (!QTest::currentTestFunction()) {
            std::cerr << "TEST FAILURE outside a test function: " << what << '\n';
            std::abort();
        }
        QTest::qFail(what.c_str(), __FILE__, __LINE__);
    };
}

}  // namespace quobix::test
