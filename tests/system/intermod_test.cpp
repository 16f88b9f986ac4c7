// Two-tone relations against hand calculations with the textbook forms
// IM = 3P - 2 IP3, P = (2 IP3 + IM)/3, IP3 = (3P - IM)/2 (output-referred,
// Pozar, Microwave and RF Design of Wireless Systems, eq. 10.24-10.26), and
// the 24 target/reference combinations of the calculator.
#include "system/calc/Intermod.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quobix::system {
namespace {

constexpr int T = RefTrue;
constexpr int F = RefFalse;

double ip3(int refIP, double s1, double s2, int refSig, double im1, double im2, int refIM, double g) {
    return IP3(refIP, s1, s2, refSig, im1, im2, refIM, g);
}
double imLarge(int refIM, double s1, double s2, int refSig, double ip, int refIP, double g) {
    return IMlarge(refIM, s1, s2, refSig, ip, refIP, g);
}
double sigLarge(int refSig, double ip, int refIP, double im1, double im2, int refIM, double g) {
    return SigLarge(refSig, ip, refIP, im1, im2, refIM, g);
}

TEST(IntermodRelations, TableOfHandCalculations) {
    struct Case { const char* what; double got, expected; };
    const Case cases[] = {
        // (3(-10) - (-70)) / 2 = 20; referred back to the input: 20 - 15 = 5.
        {"IP3 output", ip3(F, -10, -10, F, -70, -70, F, 15), 20},
        {"IP3 input", ip3(T, -10, -10, F, -70, -70, F, 15), 5},
        // Inputs -25 and -85 become -10 and -70 at the output.
        {"IP3 all input", ip3(T, -25, -25, T, -85, -85, T, 15), 5},
        // 3(-10) - 2(20) = -70.
        {"IM output", imLarge(F, -10, -10, F, 20, F, 15), -70},
        {"IM input", imLarge(T, -10, -10, F, 20, F, 15), -85},
        {"IM from IIP3", imLarge(F, -10, -10, F, 5, T, 15), -70},
        // (2(20) + (-70)) / 3 = -10.
        {"Sig output", sigLarge(F, 20, F, -70, -70, F, 15), -10},
        {"Sig input", sigLarge(T, 20, F, -70, -70, F, 15), -25},
        {"Sig, second product ignored", sigLarge(F, 20, F, -70, -40, F, 15), -10},
        // Unequal tones 0 and -6: Peff = (2*0 - 6)/3 = -2; IM1 > IM2 with the
        // first tone stronger: IMeff = -2 - 0 + (-40) = -42; (3(-2) + 42)/2 = 18.
        {"IP3 unequal tones", ip3(F, 0, -6, F, -40, -46, F, 0), 18},
        // The same with the tones and products swapped.
        {"IP3 unequal, swapped", ip3(F, -6, 0, F, -46, -40, F, 0), 18},
        // Products -40 < -46 false; IM1 < IM2 with the first tone stronger: IMeff = -2 + 6 + (-46) = -42.
        {"IP3 unequal, weak product first", ip3(F, 0, -6, F, -46, -40, F, 0), 18},
        // IM1 > IM2 with the second tone stronger: IMeff = -2 + 6 + (-46) = -42.
        {"IP3 unequal, IM1 > IM2, Sig1 < Sig2", ip3(F, -6, 0, F, -40, -46, F, 0), 18},
        // Equal tones, different products: IMeff 0, so 1.5 P.
        {"IP3 equal tones, products differ", ip3(F, -10, -10, F, -70, -60, F, 15), -15},
        {"IP3 equal tones, products differ, input", ip3(T, -10, -10, F, -70, -60, F, 15), -30},
        {"IMlarge unequal tones", imLarge(F, 0, -6, F, 20, F, 15), 0},
        {"IMsmall", [] { double a = 1, b = 2, c = 3, d = 4; return IMsmall(T, a, b, T, c, T, d); }(), 0},
        {"SigSmall",
         [] { double a = 1, b = 2, c = 3, d = 4, e = 5, f = 6; return SigSmall(T, a, b, c, T, d, e, T, f); }(), 0},
        // A result reference that is neither True nor False assigns nothing.
        {"IP3 ref 1", ip3(1, -10, -10, F, -70, -70, F, 15), 0},
        {"IMlarge ref 1", imLarge(1, -10, -10, F, 20, F, 15), 0},
        {"SigLarge ref 1", sigLarge(1, 20, F, -70, -70, F, 15), 0},
        // A level reference of 1 leaves its levels at the output side as given.
        {"IP3 sig ref 1", ip3(F, -10, -10, 1, -70, -70, F, 15), 20},
        {"gain 0, all input", ip3(T, -10, -10, T, -70, -70, T, 0), 20},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.got, c.expected) << c.what;
}

TEST(IntermodRelations, InputReferredLevelsAreMovedInPlace) {
    double s1 = -25, s2 = -25, ip = 5, g = 15;
    IMlarge(F, s1, s2, T, ip, T, g);
    EXPECT_EQ(s1, -10);
    EXPECT_EQ(s2, -10);
    EXPECT_EQ(ip, 20);
    double im1 = -85, im2 = -80, ip2 = 20;
    SigLarge(F, ip2, F, im1, im2, T, g);
    EXPECT_EQ(im1, -70);
    EXPECT_EQ(im2, -65);
    EXPECT_EQ(ip2, 20);
}

TEST(IntermodRelations, AnOverflowingStepIsSkipped) {
    // 3 x 1e308 overflows: the result keeps its last value, 0.
    EXPECT_EQ(imLarge(F, 1e308, 1e308, F, 0, F, 0), 0);
    // Sig1 + Gain overflows and is skipped, and so does Sig2 + Gain: the tones
    // stay equal and unmoved, and 3 Sig1 overflows as well: 0.
    double s1 = 1e308, s2 = 1e308, ip = 0, g = 1e308;
    EXPECT_EQ(IMlarge(F, s1, s2, T, ip, F, g), 0);
    EXPECT_EQ(s1, 1e308);
}

TEST(IntermodCases, AllTwentyFourCombinations) {
    // Levels chosen so every side differs: Pin -25, Pout -10, IMin -85,
    // IMout -70, IIP3 5, OIP3 20, G 15. Each combination must give the
    // wanted quantity at its own reference, by the closed forms above.
    const double G = 15;
    const double Pin = -25, Pout = -10, IMin = -85, IMout = -70, IIP3 = 5, OIP3 = 20;
    for (int t = 0; t < 3; ++t) {
        for (int mask = 0; mask < 8; ++mask) {
            const bool ipIn = mask & 4, sigIn = mask & 2, imIn = mask & 1;
            const auto target = static_cast<IntermodTarget>(t);
            IntermodCase c{target, ipIn, sigIn, imIn, sigIn ? Pin : Pout, imIn ? IMin : IMout,
                           ipIn ? IIP3 : OIP3, G};
            double expected = 0;
            switch (target) {
            case IntermodTarget::IP3: expected = ipIn ? IIP3 : OIP3; break;
            case IntermodTarget::IMLevel: expected = imIn ? IMin : IMout; break;
            case IntermodTarget::PsigLevel: expected = sigIn ? Pin : Pout; break;
            }
            EXPECT_NEAR(IntermodResult(c), expected, 1e-12) << "target " << t << " refs " << mask;
        }
    }
}

TEST(IntermodCases, FullDoubleOfAThird) {
    // (2 x 21 - 70) / 3 = -28/3.
    IntermodCase c{IntermodTarget::PsigLevel, false, false, false, 0, -70, 21, 15};
    EXPECT_DOUBLE_EQ(IntermodResult(c), -28.0 / 3);
}

TEST(IntermodCautions, StrictComparisonsLaterWins) {
    struct Case { double ip, sig, dbc; const char* text; };
    const Case cases[] = {
        {10, 10, -60, ""},
        {9.9, 10, -60, kCautionSignalAboveIntercept},
        {20, -10, 0, ""},
        {20, -10, 1, kCautionIMAboveSignal},
        {9, 10, 1, kCautionIMAboveSignal},
    };
    for (const Case& c : cases) EXPECT_STREQ(IntermodCaution(c.ip, c.sig, c.dbc), c.text);
}

TEST(IntermodVerdicts, LampsAndPanels) {
    EXPECT_EQ(IntermodVerdicts("", ""), Verdicts{Verdict::normal(1)});
    EXPECT_EQ(IntermodVerdicts("c", ""), (Verdicts{{1, Lamp::Yel, "c", "ding.wav"}}));
    EXPECT_EQ(IntermodVerdicts("c", "Error IP2-6  Overflow"),
              (Verdicts{{1, Lamp::Yel, "c", "ding.wav"}, {2, Lamp::Red, "Error IP2-6  Overflow   ", "laser.wav"}}));
}

}  // namespace
}  // namespace quobix::system
