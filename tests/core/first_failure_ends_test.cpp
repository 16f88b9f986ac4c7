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

// Told, the withheld report is exactly what the procedure would have shown
// outside the scope: the same box (text, icon, title) and the same sounds,
// once; with math-error boxes suppressed, the sound alone.
TEST_F(FirstFailureEndsTest, ToldTheWithheldReportIsTheProceduresOwn) {
    p.messages.allowAny();
    for (bool suppressed : {false, true}) {
        SuppressMathErrors = suppressed;
        for (const Case& c : kCases) {
            p.messages.clear();
            p.sounds.played.clear();
            c.call();
            const std::vector<platform::MessageRequest> boxes = p.messages.shown;
            const std::vector<std::string> sounds = p.sounds.played;
            p.messages.clear();
            p.sounds.played.clear();
            const FirstFailureEnds oneBox;
            try {
                c.call();
            } catch (const RuntimeError&) {
                ASSERT_TRUE(oneBox.withheld()) << c.what;
                oneBox.tell();
            }
            ASSERT_EQ(p.messages.count(), static_cast<int>(boxes.size())) << c.what;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                EXPECT_EQ(p.messages.shown[i].text, boxes[i].text) << c.what;
                EXPECT_EQ(p.messages.shown[i].icon, boxes[i].icon) << c.what;
                EXPECT_EQ(p.messages.shown[i].title, boxes[i].title) << c.what;
            }
            EXPECT_EQ(p.sounds.played, sounds) << c.what;
        }
    }
    SuppressMathErrors = false;
}

// The innermost scope alive keeps the first failure's report; an outer one
// withholds nothing.
TEST_F(FirstFailureEndsTest, TheInnermostScopeKeepsTheFirstReport) {
    const FirstFailureEnds outer;
    {
        const FirstFailureEnds inner;
        EXPECT_THROW(EngUnits(1e300, "F", false), RuntimeError);
        EXPECT_THROW(Log10(-1.0), RuntimeError);
        ASSERT_TRUE(inner.withheld() && inner.withheld()->box);
        EXPECT_EQ(inner.withheld()->box->text, "Error 201: Internal math over/underflow on Units");
    }
    EXPECT_FALSE(outer.withheld());
}

}  // namespace
