#pragma once
// The Qt Test classes of one test program. Each tst_*.cpp of a subsystem ends
//
//   QUOBIX_QTEST(TstThermal)
//   #include "tst_thermal.moc"
//
// and the subsystem's program (qtests_<subsystem>, main in QtTestMain.cpp)
// runs it by the file's name: `qtests_tools tst_thermal [Qt Test options]`.
// Without a name it runs every class, each in a process of its own.
#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace quobix::test {

struct QtTestEntry {
    std::string name;                       // the file's base name, e.g. "tst_thermal"
    std::unique_ptr<QObject> (*make)();     // the test class, made once the application exists
    int screenWidth = 0, screenHeight = 0;  // an offscreen screen of this size; 0: the default
    bool runByDefault = true;               // false: run only when named (checks of this support)
};

std::vector<QtTestEntry>& qtTestRegistry();
// Adds a class; returns true so that a namespace-scope constant can call it
// before main.
bool registerQtTest(QtTestEntry entry);
// "tst_thermal" of ".../tests/tools/tst_thermal.cpp".
std::string qtTestNameOf(const char* sourceFile);

}  // namespace quobix::test

#define QUOBIX_QTEST_CONCAT2(a, b) a##b
#define QUOBIX_QTEST_CONCAT(a, b) QUOBIX_QTEST_CONCAT2(a, b)

// Registers a test class of this file with the program's shared main.
#define QUOBIX_QTEST(TestClass) QUOBIX_QTEST_ON_SCREEN(TestClass, 0, 0)

// The same for a class that needs an offscreen screen larger than the
// platform's 800 x 600, set before the application starts.
#define QUOBIX_QTEST_ON_SCREEN(TestClass, width, height)                                                    \
    namespace {                                                                                            \
    const bool QUOBIX_QTEST_CONCAT(quobixQtTestRegistered_, TestClass) =                                   \
        ::quobix::test::registerQtTest({::quobix::test::qtTestNameOf(__FILE__),                            \
                                        []() -> std::unique_ptr<QObject> { return std::make_unique<TestClass>(); }, \
                                        width, height});                                                  \
    }
