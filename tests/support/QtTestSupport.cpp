#include "QtTestSupport.h"

namespace quobix::test {

void useQtTestFailures() {
    failureHook() = [](const std::string& what) {
        QTest::qFail(what.c_str(), __FILE__, __LINE__);
    };
}

}  // namespace quobix::test
