// One action, one box: inside a FirstFailureEnds the procedures that report
// their own failures in a box throw the failure instead; outside it they
// report as before.
#include "core/Display.h"
#include "core/FirstFailureEnds.h"
#include "core/Globals.h"
#include "core/MathFunctions.h"
#include "core/Reactance.h"
#include "core/Units.h"

#include "ProgramStateTest.h"

#include <gtest/gtest.h>

#include <functional>

using namespace quobix;

namespace {

class FirstFailureEndsTest : public test::ProgramStateTest {};

struct Case {
    const char* what;
    std::function<void()> call;
    int number;  // the error number thrown
};

const Case kCases[] = {
    {"reactance rule", [] { CalcXC(0, 1e-12); }, rterr::DivisionByZero},
    {"math convention", [] { Log10(-1.0); }, rterr::InvalidCall},
    {"caught fault", [] { ConvertUnits(1e300, "GHz", true); }, rterr::Overflow},
    {"unit prefix", [] { EngUnits(1e300, "F", false); }, rterr::Overflow},
};

TEST_F(FirstFailureEndsTest, InsideTheScopeAFailureThrowsWithoutBoxOrSound) {
    p.messages.allowAny();
    for (const Case& c : kCases) {
        p.messages.clear();
        p.sounds.played.clear();
        const FirstFailureEnds oneBox;
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, c.number) << c.what;
        }
        EXPECT_EQ(p.messages.count(), 0) << c.what;
        EXPECT_TRUE(p.sounds.played.empty()) << c.what;
    }
}

TEST_F(FirstFailureEndsTest, OutsideTheScopeEachProcedureReportsAndCarriesOn) {
    p.messages.allowAny();
    {
        const FirstFailureEnds oneBox;  // ends with its block
    }
    for (const Case& c : kCases) {
        p.messages.clear();
        EXPECT_NO_THROW(c.call()) << c.what;
        EXPECT_EQ(p.messages.count(), 1) << c.what;
    }
}

}  // namespace
