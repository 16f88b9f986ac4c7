// Amplifier efficiency against hand calculations. With the defaults
// (Pout 22.4 dBm, Pin 4 dBm, 3 V x 152 mA, theta 175 °C/W, Tc 85 °C):
//   10^2.24 = 173.7800829 mW, 10^0.4 = 2.5118864 mW, Pdc = 456 mW,
//   Pdiss = 456 + 2.5118864 - 173.7800829 = 284.7318 mW,
//   eta = 173.78/456 = 38.11 %, PAE = 171.2682/456 = 37.56 %,
//   Tj = 85 + 175 x 0.2847318 = 134.83 °C
// (eta and PAE as defined by Cripps, RF Power Amplifiers for Wireless
// Communications, sec. 1.3).
#include "system/calc/Efficiency.h"

#include "core/Globals.h"
#include "core/NumberText.h"

#include <gtest/gtest.h>

namespace quobix::system {
namespace {

// Returns the hand-calculated defaults from the file's opening comment. Width equal to period
// gives a duty of 100 %, and zero v2 and i2 leave the first supply as the only DC power: 3 V x 152
// mA = 456 mW. tjMaxTrip 150 is the limit that the caution tests cross.
EfficiencyInputs efficiencyDefaults() {
    EfficiencyInputs in;
    in.mode = EfficiencyMode::PoutPin;
    in.width = 1;
    in.period = 1;
    in.v1 = 3;
    in.i1 = 152;
    in.v2 = 0;
    in.i2 = 0;
    in.theta = 175;
    in.tcase = 85;
    in.pout = 22.4;
    in.pin = 4;
    in.tjMaxTrip = 150;
    in.tjMaxTripText = "150";
    return in;
}

// The texts the window shows, in its patterns.
struct Shown { std::string duty, open, pv1, pdiss, eff, pae, tj; };
// Dereferences every optional without checking, so it may only be called on a result whose values
// are present. Each text uses the window's pattern: duty with three decimals, Pdiss with two, both
// efficiencies as percent with one decimal, and Tj rounded to whole degrees with a trailing point.
Shown shown(const EfficiencyResult& r) {
    return {Format(*r.dutyPercent, "0.000"), *r.openBoxText, CStr(*r.pv1), Format(*r.pdiss, "0.00"),
            Format(*r.efficiency, "0.0%"), Format(*r.pae, "0.0%"), Format(*r.tj, "0.")};
}

class EfficiencyTest : public ::testing::Test {
protected:
    // The expected texts use a point as the decimal mark, so the separator is set before each
    // test.
    void SetUp() override { DecimalSeparator = "."; }
};

TEST_F(EfficiencyTest, TableOfHandCalculations) {
    struct Case {
        const char* what;
        EfficiencyInputs in;
        Shown expected;
    };
    // Starts each case from a fresh copy of the defaults and applies one edit, so every case
    // differs from the defaults only in the fields its lambda sets.
    auto with = [](auto change) {
        EfficiencyInputs in = efficiencyDefaults();
        change(in);
        return in;
    };
    // Mode 1 ignores the entered pin of 99 and shows 22.4 - 18.4 = 4 in the open box. Mode 2
    // ignores pout and shows 4 + 18.4 = 22.4. A negative v1 gives the same 456 mW. With theta 0,
    // Tj equals Tc. Pout 30 gives Tj = 85 + 175 x (-0.54149) = -9.76, shown as -10.
    const Case cases[] = {
        {"defaults", efficiencyDefaults(), {"100.000", "18.4", "456", "284.73", "38.1%", "37.6%", "135."}},
        // D = 0.1: Pdiss = 456 + 0.2511886 - 17.3780083 = 438.8732.
        {"period 10", with([](auto& i) { i.period = 10; }), {"10.000", "18.4", "456", "438.87", "3.8%", "3.8%", "162."}},
        // Po = 1000 mW: Pdiss = 456 + 2.5119 - 1000 = -541.49; Tj = 85 - 94.76.
        {"Pout 30", with([](auto& i) { i.pout = 30; }), {"100.000", "26", "456", "-541.49", "219.3%", "218.7%", "-10."}},
        {"V1 negative", with([](auto& i) { i.v1 = -3; }), {"100.000", "18.4", "456", "284.73", "38.1%", "37.6%", "135."}},
        {"mode 1", with([](auto& i) { i.mode = EfficiencyMode::PoutGain; i.gain = 18.4; i.pin = 99; }),
         {"100.000", "4", "456", "284.73", "38.1%", "37.6%", "135."}},
        {"mode 2", with([](auto& i) { i.mode = EfficiencyMode::PinGain; i.gain = 18.4; i.pout = -99; }),
         {"100.000", "22.4", "456", "284.73", "38.1%", "37.6%", "135."}},
        {"theta 0", with([](auto& i) { i.theta = 0; }), {"100.000", "18.4", "456", "284.73", "38.1%", "37.6%", "85."}},
    };
    for (const Case& c : cases) {
        const EfficiencyResult r = CalcEfficiency(c.in);
        // This guards the unchecked dereferences in shown().
        ASSERT_TRUE(r.tj.has_value()) << c.what;
        const Shown s = shown(r);
        EXPECT_EQ(s.duty, c.expected.duty) << c.what;
        EXPECT_EQ(s.open, c.expected.open) << c.what;
        EXPECT_EQ(s.pv1, c.expected.pv1) << c.what;
        EXPECT_EQ(s.pdiss, c.expected.pdiss) << c.what;
        EXPECT_EQ(s.eff, c.expected.eff) << c.what;
        EXPECT_EQ(s.pae, c.expected.pae) << c.what;
        EXPECT_EQ(s.tj, c.expected.tj) << c.what;
    }
}

TEST_F(EfficiencyTest, DefaultsAreNormal) {
    const EfficiencyResult r = CalcEfficiency(efficiencyDefaults());
    EXPECT_EQ(*r.pv2, 0);
    EXPECT_EQ(*r.pdc, 456);
    EXPECT_NEAR(*r.pdiss, 284.7318, 1e-4);
    EXPECT_EQ(r.verdicts, Verdicts{Verdict::normal(1)});
}

TEST_F(EfficiencyTest, VerdictsOfTheCautionAndTheWarning) {
    EfficiencyInputs in = efficiencyDefaults();
    in.period = 10;
    // Period 10 lifts Tj to 162, giving a yellow caution on panel 1. Pout 30 makes Pdiss negative,
    // giving an orange energy warning on panel 3, and Tj of -10 raises no caution. When both hold,
    // the caution comes before the warning.
    EXPECT_EQ(CalcEfficiency(in).verdicts, (Verdicts{{1, Lamp::Yel, "Caution: Tj > 150 \u00B0C. ", "ding.wav"}}));
    in = efficiencyDefaults();
    in.pout = 30;
    EXPECT_EQ(CalcEfficiency(in).verdicts, (Verdicts{{3, Lamp::Org, kEnergyWarning, "ding.wav"}}));
    // Pout 27: Pdiss = 456 + 2.5119 - 501.1872 = -42.68; Tj = 200 - 7.47 = 192.53.
    in.pout = 27;
    in.tcase = 200;
    const EfficiencyResult both = CalcEfficiency(in);
    EXPECT_EQ(Format(*both.pdiss, "0.00"), "-42.68");
    EXPECT_EQ(Format(*both.tj, "0."), "193.");
    EXPECT_EQ(both.verdicts, (Verdicts{{1, Lamp::Yel, "Caution: Tj > 150 \u00B0C. ", "ding.wav"},
                                       {3, Lamp::Org, kEnergyWarning, "ding.wav"}}));
}

TEST_F(EfficiencyTest, CautionJudgesTheShownTemperature) {
    // Tj = Tc + 49.8281: Tc 100.5 gives 150.33 (shows 150), Tc 101 gives 150.83 (shows 151).
    EfficiencyInputs in = efficiencyDefaults();
    in.tcase = 100.5;
    EXPECT_EQ(CalcEfficiency(in).verdicts, Verdicts{Verdict::normal(1)});
    in.tcase = 100.2;  // 150.03: above the limit, but shown as 150
    EXPECT_EQ(CalcEfficiency(in).verdicts, Verdicts{Verdict::normal(1)});
    in.tcase = 101;
    EXPECT_EQ(CalcEfficiency(in).verdicts.front().lamp, Lamp::Yel);
}

// Whichever step fails, the calculation ends red with no result at all.
TEST_F(EfficiencyTest, MathErrorsEndOnTheRedPathWithNoResult) {
    // Every failing step gives the same single red verdict on panel 3.
    const Verdicts red{{3, Lamp::Red, kEfficiencyMathError, "ding.wav"}};
    struct Case {
        const char* what;
        void (*change)(EfficiencyInputs&);
    };
    const Case cases[] = {
        {"a level whose power of ten overflows", [](EfficiencyInputs& in) { in.pout = 4000; }},
        {"a supply power beyond the double range", [](EfficiencyInputs& in) { in.v1 = in.i1 = 1e300; }},
        {"a supply power that underflows to 0", [](EfficiencyInputs& in) { in.v1 = in.i1 = 1e-200; }},
        {"a supply power too small to divide by", [](EfficiencyInputs& in) { in.v1 = 4.9e-324; }},
        {"an input level of 1E300", [](EfficiencyInputs& in) { in.pin = 1e300; }},
    };
    for (const Case& c : cases) {
        EfficiencyInputs in = efficiencyDefaults();
        c.change(in);
        const EfficiencyResult r = CalcEfficiency(in);
        EXPECT_EQ(r.verdicts, red) << c.what;
        // After a failure, none of the eleven result fields holds a value, including those
        // computed before the failing step.
        EXPECT_FALSE(r.dutyPercent || r.openBoxText || r.pv1 || r.pv2 || r.pdc || r.po || r.pi || r.pdiss ||
                     r.efficiency || r.pae || r.tj)
            << c.what;
    }
}

TEST_F(EfficiencyTest, DbmToMilliwatts) {
    EXPECT_DOUBLE_EQ(DbmToMilliwatts(0), 1.0);
    EXPECT_DOUBLE_EQ(DbmToMilliwatts(30), 1000.0);
    EXPECT_NEAR(DbmToMilliwatts(22.4), 173.7800829, 1e-6);
    // A level of -4000 dBm underflows to exactly 0 mW without failing, while +4000 dBm overflows
    // and takes the red path above.
    EXPECT_EQ(DbmToMilliwatts(-4000), 0.0);
}

}  // namespace
}  // namespace quobix::system
