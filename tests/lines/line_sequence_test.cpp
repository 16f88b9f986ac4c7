#include "lines/calc/LineSequence.h"
#include "lines/calc/LineWarnings.h"
#include "RoundTrip.h"

#include "SeparatorScope.h"
#include "core/Globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace quobix::lines {
namespace {

TEST(LineSequence, DerivedQuantitiesOfTheDefaults) {
    // Air line, 1 GHz, 1000 mils: lambda = c / f = 299.792458 mm = 11802.853 mils.
    const LineDerived d = DeriveLineQuantities(1.0, 1e9, 1000, "mil", "deg");
    EXPECT_NEAR(d.PropVel, 1.0, 1e-15);
    EXPECT_NEAR(d.Wavelength, 11802.853, 0.0005);
    EXPECT_NEAR(d.FractLambda, 1000 / 11802.853, 1e-7);
    EXPECT_NEAR(d.ElectLength, 360 * 1000 / 11802.853, 1e-5);
    EXPECT_NEAR(DeriveLineQuantities(1.0, 1e9, 1000, "mil", "rad").ElectLength, 0.532, 0.0005);
    EXPECT_NEAR(DeriveLineQuantities(4.0, 1e9, 1000, "mil", "deg").PropVel, 0.5, 1e-15);
}

TEST(LineSequence, UnsetKeffSkipsTheStepsThatNeedIt) {
    const LineDerived d = DeriveLineQuantities(0.0, 1e9, 1000, "mil", "deg");
    EXPECT_EQ(d.PropVel, 0.0);
    EXPECT_EQ(d.Wavelength, 0.0);
    EXPECT_EQ(d.FractLambda, 0.0);
    EXPECT_EQ(d.ElectLength, 0.0);
}

// At 1E-300 Hz the wavelength c/f overflows: it and everything formed from it
// (length in wavelengths, electrical length) are no results and show nothing.
TEST(LineSequence, AnOverflowingWavelengthEndsTheChain) {
    const LineDerived d = DeriveLineQuantities(1.0, 1e-300, 1000, "mil", "deg");
    EXPECT_EQ(d.Valid, 1);
    const LineLabels l = FormatLineLabels({"  0.00", true, "  0.000"}, 50, 1, d, "deg");
    EXPECT_EQ(l.PropVel, "  1.000");
    EXPECT_EQ(l.Wavelength, "");
    EXPECT_EQ(l.FractLambda, "");
    EXPECT_EQ(l.ElectLength, "");
}

TEST(LineSequence, LabelTexts) {
    test::SeparatorScope separator(".");
    const LineFormats microstrip{"  0.00", true, "  0.000"};
    const LineDerived d{1.0, 11802.853, 0.0847, 30.5};
    LineLabels l = FormatLineLabels(microstrip, 80.3532, 1.0, d, "deg");
    EXPECT_EQ(l.Z0, "  80.35");
    EXPECT_EQ(l.Keff, "  1.000");
    EXPECT_EQ(l.PropVel, "  1.000");
    EXPECT_EQ(l.Wavelength, "  11802.853");
    EXPECT_EQ(l.FractLambda, "  0.085");
    EXPECT_EQ(l.ElectLength, "  30.5");
    EXPECT_TRUE(l.HasElectLength);
    EXPECT_EQ(FormatLineLabels(microstrip, 1721.02, 1.0, d, "deg").Z0, "1721.");
    EXPECT_EQ(FormatLineLabels(microstrip, 1000.0, 1.0, d, "deg").Z0, "  1000.00");
    EXPECT_EQ(FormatLineLabels(microstrip, 1.0, 1.0, {1, 1, 1, 0.532}, "rad").ElectLength, "  0.53");
    EXPECT_FALSE(FormatLineLabels(microstrip, 1.0, 1.0, d, "grad").HasElectLength);
    const LineFormats stripline{"  0.0", false, "  0.00"};
    EXPECT_EQ(FormatLineLabels(stripline, 108.41, 1.0, d, "deg").Z0, "  108.4");
    EXPECT_EQ(FormatLineLabels(stripline, 108.41, 1.0, d, "deg").Keff, "  1.00");
    EXPECT_EQ(FormatRatio(2.0), "  2.000");
    separator.set(",");
    EXPECT_EQ(FormatRatio(0.4286), "  0,429");
}

constexpr Lamp Y = Lamp::Yel, R = Lamp::Red;

TEST(LineWarnings, MicrostripRulesInOrder) {
    struct Case { double wh, er; std::vector<Lamp> lamps; };
    const Case cases[] = {
        {2.0, 1.0, {}}, {20.0, 1.0, {}}, {0.05, 1.0, {}}, {25.0, 1.0, {Y}},
        {150.0, 1.0, {Y, R}}, {0.005, 1.0, {Y, R}}, {150.0, 60.0, {Y, R, Y}},
        {2.0, 50.0, {}}, {2.0, 250.0, {Y, R}},
    };
    for (const auto& c : cases) {
        std::vector<Lamp> lamps;
        for (const auto& w : MicrostripWarnings(c.wh, c.er)) lamps.push_back(w.lamp);
        EXPECT_EQ(lamps, c.lamps) << "W/H " << c.wh << " Er " << c.er;
    }
    EXPECT_EQ(MicrostripWarnings(150.0, 60.0).back().text, "High dielectric constant may affect accuracy");
    EXPECT_EQ(MicrostripWarnings(2.0, 250.0).back().text, "Extreme dielectric constant may impair accuracy");
}

TEST(LineWarnings, StriplineRulesInOrder) {
    struct Case { double wh, th; std::vector<Lamp> lamps; };
    const Case cases[] = {
        {0.429, 0.0014, {}}, {0.5, 0.0, {}}, {0.05, 0.0, {}}, {1.0, 0.0, {Y}}, {5.0, 0.0, {Y}},
        {0.01, 0.0, {Y}}, {5.1, 0.0, {Y, R}}, {0.1, 0.3, {Y}}, {0.1, 0.25, {}},
        {6.0, 0.3, {Y, R, Y}},
    };
    for (const auto& c : cases) {
        std::vector<Lamp> lamps;
        for (const auto& w : StriplineWarnings(c.wh, c.th)) lamps.push_back(w.lamp);
        EXPECT_EQ(lamps, c.lamps) << "W/H " << c.wh << " T/H " << c.th;
    }
    EXPECT_EQ(StriplineWarnings(6.0, 0.3).back().text, "High T/H ratio may affect accuracy");
}

// Each rule that holds is one verdict in panel 1 with one warning sound: the
// sounds counted equal the rules that hold, and no rule's text comes twice.
TEST(LineWarnings, EveryWarningSoundsOnceInPanelOne) {
    struct Case {
        const char* name;
        Verdicts held;
        std::size_t rules;
    };
    const Case cases[] = {
        {"microstrip, every rule", MicrostripWarnings(150.0, 250.0), 4},
        {"microstrip, narrow line only", MicrostripWarnings(0.03, 1.0), 1},
        {"microstrip, high Er only", MicrostripWarnings(2.0, 60.0), 1},
        {"stripline, every rule", StriplineWarnings(6.0, 0.3), 3},
        {"stripline, thick strip only", StriplineWarnings(0.1, 0.3), 1},
    };
    for (const Case& c : cases) {
        std::size_t sounds = 0;
        std::set<std::string> texts;
        for (const Verdict& v : c.held) {
            EXPECT_EQ(v.panel, 1) << c.name;
            if (v.sound == kDing) ++sounds;
            texts.insert(v.text);
        }
        EXPECT_EQ(sounds, c.rules) << c.name;
        EXPECT_EQ(c.held.size(), c.rules) << c.name;
        EXPECT_EQ(texts.size(), c.rules) << c.name;
    }
}

// The verdicts of one calculation: a failure in panel 2 (one sound, however
// many steps failed), a refusal without sound, else "Normal" then the
// warnings in rule order.
TEST(LineVerdicts, FailuresRefusalsAndWarningsInOrder) {
    const Verdicts warn = StriplineWarnings(6.0, 0.3);
    LineResult ok;
    LineResult failedTwice;
    failedTwice.FailedSteps = 2;
    failedTwice.Failure = "B01";
    struct Case {
        const char* name;
        LineResult result;
        std::string refusal;
        Verdicts expected;
    };
    const Case cases[] = {
        {"normal, no warnings", ok, "", {Verdict::normal()}},
        {"normal, then each warning", ok, "",
         {Verdict::normal(), warn[0], warn[1], warn[2]}},
        {"two failed steps", failedTwice, "", {Verdict::warn(2, R, "B01")}},
        {"refused", ok, "Out of range", {{2, R, "Out of range", ""}}},
    };
    for (const Case& c : cases) {
        const bool withWarnings = c.expected.size() > 1 && c.expected[0] == Verdict::normal();
        EXPECT_EQ(LineVerdicts(c.result, LineDerived{}, c.refusal, withWarnings ? warn : Verdicts{}), c.expected)
            << c.name;
    }
    // Warnings never follow a failure: the failure is the verdict.
    EXPECT_EQ(LineVerdicts(failedTwice, LineDerived{}, "", warn).size(), 1u);
    // A good line result whose wavelength overflowed (1E-300 Hz) fails once,
    // with the window's text; after a failed line function it adds nothing.
    LineResult good;
    good.Failure = "B01";
    const LineDerived overflowed = DeriveLineQuantities(1.0, 1e-300, 1000, "mil", "deg");
    ASSERT_TRUE(overflowed.failed());
    EXPECT_EQ(LineVerdicts(good, overflowed, "", {}), (Verdicts{Verdict::warn(2, R, "B01")}));
    EXPECT_EQ(LineVerdicts(failedTwice, overflowed, "", {}).size(), 1u);
}

// A derived quantity that fails after a good line result shows the result's
// own text for it where it has one (the coax and wire windows' wavelength
// text); a failed line function keeps its own text, once.
TEST(LineVerdicts, DerivedFailureHasItsOwnText) {
    const LineDerived overflowed = DeriveLineQuantities(1.0, 1e-300, 1000, "mil", "deg");
    LineResult good;
    good.Failure = "C01";
    good.DerivedFailure = kWavelengthFailure;
    EXPECT_EQ(LineVerdicts(good, overflowed, "", {}, 1),
              (Verdicts{Verdict::warn(1, Lamp::Red, "Frequency or length out of range for the wavelength.")}));
    LineResult failed = good;
    failed.FailedSteps = 1;
    EXPECT_EQ(LineVerdicts(failed, overflowed, "", {}, 1), (Verdicts{Verdict::warn(1, Lamp::Red, "C01")}));
    EXPECT_EQ(LineVerdicts(good, DeriveLineQuantities(1.0, 1e9, 1000, "mil", "deg"), "", {}, 1),
              (Verdicts{Verdict::normal()}));
}

// The worse of two verdict lists is judged by the lamp each leaves lit (the
// last verdict of each panel); on a tie the first list stands.
TEST(WorseVerdicts, TheLampLeftLitDecides) {
    const Verdict normal = Verdict::normal();
    const Verdict yel = Verdict::warn(1, Lamp::Yel, "yellow");
    const Verdict red = Verdict::warn(1, Lamp::Red, "red");
    const Verdict org = Verdict::warn(1, Lamp::Org, "orange");
    const Verdict redTwo = Verdict::warn(2, Lamp::Red, "red in 2");
    struct Case {
        const char* name;
        Verdicts own, other;
        bool otherWins;
    };
    const Case cases[] = {
        {"both normal", {normal}, {normal}, false},
        {"red analysis over normal", {normal}, {normal, yel, red}, true},
        {"yellow analysis over normal", {normal}, {normal, yel}, true},
        {"red over yellow", {normal, yel}, {normal, yel, red}, true},
        {"orange over yellow", {normal, yel}, {org}, true},
        {"red over orange", {org}, {red}, true},
        {"a tie keeps the first: red", {normal, red}, {normal, yel, red}, false},
        {"a tie keeps the first: yellow", {normal, yel}, {normal, yel}, false},
        {"better analysis keeps the first", {normal, red}, {normal}, false},
        {"a later yellow replaces a red", {normal, yel}, {normal, red, yel}, false},
        {"the worst panel counts", {normal}, {normal, redTwo}, true},
        {"nothing against normal", {normal}, {}, false},
        {"normal against nothing", {}, {normal}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(WorseVerdicts(c.own, c.other), c.otherWins ? c.other : c.own) << c.name;
}

// The round-trip helper on a pair that is exactly inverse: the ideal air line
// Z0 = 59.9585 ln(D/d) (Ramo, Whinnery & Van Duzer, "Fields and Waves", coax
// section) and d/D = exp(-Z0 / 59.9585). Holds to rounding (1E-12).
TEST(RoundTrip, ExactInversePairsComeBack) {
    const double eta0over2pi = 59.9585;
    ExpectRoundTrip("ideal air coax", [&](double ratio) { return eta0over2pi * std::log(1.0 / ratio); },
                    [&](double z0) { return std::exp(-z0 / eta0over2pi); }, {0.01, 0.1, 0.4343, 0.9}, 1e-12);
}

}  // namespace
}  // namespace quobix::lines
