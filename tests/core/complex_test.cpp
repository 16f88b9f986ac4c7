// Complex arithmetic: values against std::complex, principal values, and the
// failure paths of the math-error convention.
#include "core/Complex.h"
#include "core/Globals.h"
#include "core/MathFunctions.h"

#include "ProgramStateTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <string>
#include <vector>

using namespace quobix;
using cd = std::complex<double>;

namespace {

// The inherited p gives access to the messages and sounds the code under test produces.
class ComplexTest : public test::ProgramStateTest {
protected:

    // Each shown text is cut at its first '-'. For example, "Sys Error M35-6  Overflow" becomes
    // "Sys Error M35". A text with no '-' makes find return npos, and substr then keeps the whole
    // text.
    std::vector<std::string> reportCodes() const {
        std::vector<std::string> codes;
        for (const auto& m : p.messages.shown) codes.push_back(m.text.substr(0, m.text.find('-')));
        return codes;
    }
};

cd toStd(const Complex& z) { return {z.Re, z.Im}; }

// Relative agreement with the standard library; the program's pi differs from
// the exact one by 3.2E-15, far inside the tolerance.
void expectNear(const Complex& got, cd expected, const std::string& what) {
    // Above a magnitude of 1 the tolerance is relative, and below it is absolute. An expected
    // value of magnitude 5 allows 5E-12.
    const double tol = 1e-12 * std::max(1.0, std::abs(expected));
    EXPECT_NEAR(got.Re, expected.real(), tol) << what;
    EXPECT_NEAR(got.Im, expected.imag(), tol) << what;
}

TEST_F(ComplexTest, FunctionsAgreeWithTheStandardLibraryOffTheirCuts) {
    // The standard library has no cot, coth or acot, so their references are built from tan, tanh
    // and atan of 1/z.
    struct Fn { const char* name; std::function<Complex(const Complex&)> ours; std::function<cd(cd)> reference; };
    const Fn fns[] = {
        {"CConj", CConj, [](cd z) { return std::conj(z); }},
        {"CInv", CInv, [](cd z) { return 1.0 / z; }},
        {"CSqrt", CSqrt, [](cd z) { return std::sqrt(z); }},
        {"CExp", CExp, [](cd z) { return std::exp(z); }},
        {"CLn", CLn, [](cd z) { return std::log(z); }},
        {"CSin", CSin, [](cd z) { return std::sin(z); }},
        {"CCos", CCos, [](cd z) { return std::cos(z); }},
        {"CTan", CTan, [](cd z) { return std::tan(z); }},
        {"CCot", CCot, [](cd z) { return 1.0 / std::tan(z); }},
        {"CSinh", CSinh, [](cd z) { return std::sinh(z); }},
        {"CCosh", CCosh, [](cd z) { return std::cosh(z); }},
        {"CTanh", CTanh, [](cd z) { return std::tanh(z); }},
        {"CCoth", CCoth, [](cd z) { return 1.0 / std::tanh(z); }},
        {"CAsin", CAsin, [](cd z) { return std::asin(z); }},
        {"CAcos", CAcos, [](cd z) { return std::acos(z); }},
        {"CAtan", CAtan, [](cd z) { return std::atan(z); }},
        {"CAcot", CAcot, [](cd z) { return std::atan(1.0 / z); }},
        {"CAtanh", CAtanh, [](cd z) { return std::atanh(z); }},
    };
    // None of the five arguments lies on either axis, which keeps them off the branch cuts where
    // the principal values of the two libraries could differ.
    const Complex args[] = {{0.5, 0.25}, {-0.3, 0.7}, {1.5, -2.0}, {-2.0, -0.5}, {0.1, 3.0}};
    for (const auto& f : fns)
        for (const auto& z : args)
            expectNear(f.ours(z), f.reference(toStd(z)), std::string(f.name) + "(" + std::to_string(z.Re) +
                                                            ", " + std::to_string(z.Im) + ")");
    // 18 functions over 5 arguments make 90 calls, and none of them may report an error or set the
    // flag.
    EXPECT_EQ(p.messages.count(), 0);
    EXPECT_FALSE(MathErrorFlag);
}

TEST_F(ComplexTest, ArithmeticAndMagnitude) {
    // The results are exact in doubles. For example, (3+4j)(1-2j) = 3 + 8 - 2j = 11 - 2j, and
    // (3+4j)/(1-2j) = (3+4j)(1+2j)/5 = (-5+10j)/5 = -1 + 2j.
    const Complex a{3, 4}, b{1, -2};
    EXPECT_EQ(CAdd(a, b), (Complex{4, 2}));
    EXPECT_EQ(CSub(a, b), (Complex{2, 6}));
    EXPECT_EQ(CMul(a, b), (Complex{11, -2}));
    EXPECT_EQ(CDiv(a, b), (Complex{-1, 2}));
    EXPECT_EQ(CAbs(a), 5);
    EXPECT_EQ(CInv(Complex{0, 2}), (Complex{0, -0.5}));
    EXPECT_EQ(CReal(2.5f), (Complex{2.5, 0}));
}

// Numbers whose squares leave the double range: magnitude, quotient and polar
// form are still right, with no report. Expected values are exact closed forms
// (|a + ja| = a·√2, 1/b), to 1E-15 relative.
TEST_F(ComplexTest, ExtremeMagnitudesNeitherUnderflowNorOverflow) {
    struct Case { Complex z; double modulus; };
    // In the first, second and fourth cases the components square to values below the smallest
    // subnormal, and 1E200 squared overflows. A plain sqrt(x² + y²) would therefore give 0, a
    // wrong value or infinity.
    const Case cases[] = {
        {{1e-170, 1e-170}, 1e-170 * std::sqrt(2.0)},
        {{3e-200, 4e-200}, 5e-200},
        {{1e200, -1e200}, 1e200 * std::sqrt(2.0)},
        {{0, 1.6e-162}, 1.6e-162},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CAbs(c.z), c.modulus, 1e-15 * c.modulus);
        EXPECT_NEAR(CRectToPolarDeg(c.z).Mag, c.modulus, 1e-15 * c.modulus);
    }
    // Dividing through |b|², which is 2.56E-324, would lose the quotient. The expected result is
    // 1/1.6E-162 = 6.25E161.
    const Complex q = CDiv(Complex{1, 0}, Complex{1.6e-162, 0});
    EXPECT_NEAR(q.Re, 6.25e161, 1e-15 * 6.25e161);
    EXPECT_EQ(q.Im, 0);
    const Complex big = CDiv(Complex{2e200, 2e200}, Complex{1e200, 1e200});  // = 2 exactly
    EXPECT_NEAR(big.Re, 2, 1e-15);
    EXPECT_NEAR(big.Im, 0, 1e-15);
    EXPECT_FALSE(MathErrorFlag) << ErrorDetail;
    EXPECT_EQ(p.messages.count(), 0);
}

TEST_F(ComplexTest, PrincipalValues) {
    EXPECT_EQ(CSqrt(Complex{-4, 0}), (Complex{0, 2}));
    EXPECT_EQ(CSqrt(Complex{-4, -0.0}), (Complex{0, 2}));  // a zero y of either sign is not negative
    // (2 - j)² = 4 - 4j - 1 = 3 - 4j, so the root with a positive real part is 2 - j.
    EXPECT_EQ(CSqrt(Complex{3, -4}), (Complex{2, -1}));
    EXPECT_EQ(CLn(Complex{-1, 0}), (Complex{0, Pi}));
    const Complex e = CExp(Complex{0, Pi});
    EXPECT_EQ(e.Re, -1);
    EXPECT_NEAR(e.Im, 3.2e-15, 0.1e-15);  // sin of the 15-digit pi
}

TEST_F(ComplexTest, RectangularToPolarInDegrees) {
    // This local p hides the fixture's p for the rest of the test.
    const PolarDeg p = CRectToPolarDeg(Complex{-1, 0});
    EXPECT_EQ(p.Mag, 1);
    EXPECT_NEAR(p.AngleDeg, 180, 1e-12);
    // The origin gets the angle 0 instead of an undefined one.
    EXPECT_EQ(CRectToPolarDeg(Complex{0, 0}), (PolarDeg{0, 0}));
    EXPECT_NEAR(CRectToPolarDeg(Complex{0, -2}).AngleDeg, -90, 1e-12);
}

TEST_F(ComplexTest, PolarToRectangularNormalisesTheCallersRecord) {
    // The record passed in is rewritten. A negative magnitude becomes positive with π added to the
    // angle, and AngleDeg afterwards holds radians, as the 90 becoming Pi/2 shows. For example, -2
    // at 30° is (-√3, -1).
    struct Case { PolarDeg in; Complex out; PolarDeg after; };
    const Case cases[] = {
        {{-2, 30}, {-std::sqrt(3.0), -1}, {2, 30 * Pi / 180 + Pi}},
        {{0, 45}, {0, 0}, {0, 0}},
        {{1, 900}, {-1, 0}, {1, Pi}},   // 5 pi reduced by two turns
        {{1, -900}, {-1, 0}, {1, -Pi}},  // the reduction keeps the sign
        {{2, 90}, {0, 2}, {2, Pi / 2}},
    };
    for (const auto& c : cases) {
        PolarDeg p = c.in;
        const Complex z = CPolarDegToRect(p);
        EXPECT_NEAR(z.Re, c.out.Re, 1e-12) << c.in.Mag << " " << c.in.AngleDeg;
        EXPECT_NEAR(z.Im, c.out.Im, 1e-12) << c.in.Mag << " " << c.in.AngleDeg;
        EXPECT_EQ(p.Mag, c.after.Mag);
        EXPECT_NEAR(p.AngleDeg, c.after.AngleDeg, 1e-14);
    }
}

// The fixture is cleared for each case, so its list of codes belongs to one call. Each report
// needs its own expect, and the codes are compared in order.
TEST_F(ComplexTest, SingularPointsReportEachFailedStepAndGiveZero) {
    struct Case { const char* what; std::function<Complex()> f; std::vector<std::string> codes; };
    const Case cases[] = {
        {"CDiv by 0", [] { return CDiv(Complex{1, 0}, Complex{0, 0}); }, {"Sys Error M35", "Sys Error M35"}},
        {"CInv of 0", [] { return CInv(Complex{0, 0}); }, {"Sys Error M35", "Sys Error M35"}},
        {"CLn of 0", [] { return CLn(Complex{0, 0}); }, {"Sys Error M39"}},
        {"CExp overflow", [] { return CExp(Complex{710, 1}); }, {"Sys Error M38"}},
        {"CCot pole", [] { return CCot(Complex{0, 0}); }, {"Sys Error M35", "Sys Error M35"}},
        {"CCoth pole", [] { return CCoth(Complex{0, 0}); }, {"Sys Error M35", "Sys Error M35"}},
        {"CAtanh(1)", [] { return CAtanh(Complex{1, 0}); },
         {"Sys Error M35", "Sys Error M35", "Sys Error M39"}},
        {"CSinh overflow", [] { return CSinh(Complex{800, 0}); }, {"Sys Error M14", "Sys Error M16"}},
    };
    for (const auto& c : cases) {
        p.messages.clear();
        for (std::size_t i = 0; i < c.codes.size(); ++i) p.messages.expect();
        EXPECT_EQ(c.f(), (Complex{0, 0})) << c.what;
        EXPECT_EQ(reportCodes(), c.codes) << c.what;
    }
}

// The program's pi/2 is not a pole of tan: tan(pi/2 - d) = cot d = 1/d - d/3
// with d = pi/2 - Pi/2 = 1.6E-15, taken from pi/2 as the sum of two doubles.
TEST_F(ComplexTest, NearPolesGiveTheirLargeValueWithoutReports) {
    const double halfPi = Pi / 2;
    // The bracket is the rounding error of the 17-digit literal against the program's Pi/2. Adding
    // the low part gives d ≈ 1.6E-15, so the expected value is about 6.2E14.
    const double d = (1.5707963267948966 - halfPi) + 6.123233995736766e-17;
    const double expected = 1 / d - d / 3;
    const Complex t = CTan(Complex{halfPi, 0});
    EXPECT_NEAR(t.Re, expected, 1e-15 * expected);
    EXPECT_EQ(t.Im, 0);
    const Complex th = CTanh(Complex{0, halfPi});  // tanh(jy) = j tan y
    EXPECT_EQ(th.Re, 0);
    EXPECT_NEAR(th.Im, expected, 1e-15 * expected);
    EXPECT_EQ(p.messages.count(), 0);
}

TEST_F(ComplexTest, SuppressedDivisionByZeroSoundsTwiceWithoutBoxes) {
    // With suppression on, each failed step plays a ding instead of showing a box, and ErrorDetail
    // keeps the text of the last step.
    SuppressMathErrors = true;
    EXPECT_EQ(CDiv(Complex{1, 0}, Complex{0, 0}), (Complex{0, 0}));
    EXPECT_EQ(p.sounds.played, (std::vector<std::string>{"ding.wav", "ding.wav"}));
    EXPECT_EQ(ErrorDetail, "Sys Error M35-6  Overflow");  // the imaginary step divides 0 by 0
    EXPECT_EQ(p.messages.count(), 0);
}

}  // namespace
