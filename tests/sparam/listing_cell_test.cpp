// Cells of the S-parameter tabular listing: text and shade of each column
// family for hand-worked devices, the marks at and beyond each limit, and the
// cells that stand in for poles (no cell ever divides by zero).
#include "sparam/calc/ListingCell.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterTrees.h"

#include "PolarForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

using namespace quobix::sparam;

namespace {

using enum ListingKey;
// The one-letter aliases keep the shade column of the case tables short.
constexpr CellShade W = CellShade::White;
constexpr CellShade Y = CellShade::PaleYellow;

using quobix::test::exactPolar;

// Only the four S-parameters are set; every other field keeps its default.
ListingPoint point(Cplx s11, Cplx s12, Cplx s21, Cplx s22) {
    ListingPoint p;
    p.s = {s11, s12, s21, s22};
    return p;
}

// The worked amplifier (K = 1.4928, B1 = 0.9029, mu1 = 1.392, mu2 = 1.264).
const ListingPoint kWorked = point(exactPolar(0.6, -60), exactPolar(0.05, 40), exactPolar(4, 100), exactPolar(0.5, -30));
// Unilateral: S11 = S22 = 0.5, S21 = 3, S12 = 0 (Gtumax = 9 / 0.75^2 = 16).
const ListingPoint kUnilateral = point(0.5, 0, 3, 0.5);
// S21 = 0, S12 = 0.1; and both zero.
const ListingPoint kNoForward = point(0.5, 0.1, 0, 0.5);
const ListingPoint kNoTransfer = point(0.5, 0, 0, 0.5);
// S21 = 1, S12 = 1e-4, matched: K = 5000, MAG = 1e4 / (K + sqrt(K^2 - 1)) = 1.
const ListingPoint kLargeK = point(0, 1e-4, 1, 0);
// Matched lossless thru: K = 1, c = 1, r = 1.
const ListingPoint kThru = point(0, 1, 1, 0);
// |S12 S21| = 1e-60: K = 5e59, beyond the float range.
const ListingPoint kHugeK = point(0, 1e-30, 1e-30, 0);
// The same with |S11| = 2: K = -3 / 2e-60, beyond the float range below.
const ListingPoint kHugeNegativeK = point(2, 1e-30, 1e-30, 0);
// A matched 40 dB attenuator: K = 5000, MAG = |S21/S12| / (K + sqrt(K^2 - 1)) = 1e-4.
const ListingPoint kAttenuator = point(0, 0.01, 0.01, 0);
// Matched, S12 = S21 = 1.5: K = (1 + 5.0625) / 4.5 = 1.35 above 1, but
// B1 = 1 - 5.0625 = -4.06: no MAG.
const ListingPoint kNegativeB1 = point(0, 1.5, 1.5, 0);

// Each helper varies one parameter and pins the rest at 0.1, with S21 at 1 where it is not the
// varied one. This keeps the other columns away from their limits and poles.
ListingPoint s11Only(Cplx s11) { return point(s11, 0.1, 1, 0.1); }
ListingPoint s22Only(Cplx s22) { return point(0.1, 0.1, 1, s22); }
ListingPoint s12Only(Cplx s12) { return point(0.1, s12, 1, 0.1); }
ListingPoint s21Only(Cplx s21) { return point(0.1, 0.1, s21, 0.1); }

// The base point is matched, with S21 = 1 and S12 = 0.1. The reference impedance defaults to 50
// ohm, which scales rn into Rn.
ListingPoint noise(float nf, Cplx gopt, float rn, float z0 = 50.0f) {
    ListingPoint p = point(0, 0.1, 1, 0);
    p.hasNoise = true;
    p.nfMinDb = nf;
    p.gammaOpt = gopt;
    p.rn = rn;
    p.refImpedance = z0;
    return p;
}

// The shade defaults to white, so only the shaded cases spell it out.
struct Case {
    const char* name;
    ListingKey key;
    ListingPoint p;
    const char* text;
    CellShade shade = W;
};

class ListingCellTable : public ::testing::TestWithParam<Case> {};

TEST_P(ListingCellTable, TextAndShade) {
    const Case& c = GetParam();
    const ListingCell cell = ListingCellFor(c.key, c.p);
    // The column caption is streamed with each failure, so a mismatch names the column, not just
    // the key.
    EXPECT_EQ(cell.text, c.text) << ListingColumnOf(c.key).caption;
    EXPECT_EQ(cell.shade, c.shade) << ListingColumnOf(c.key).caption;
}

// S-parameter columns: magnitude (upper limit first), dB (lower first), angle.
const Case kSParameterCases[] = {
    {"zeroMag", A11, s11Only(0), "< 1E-6"},
    {"zeroDb", R11, s11Only(0), "< -120"},
    {"zeroAngle", P11, s11Only(0), "0.00"},
    {"lowLimitS11Mag", A11, s11Only(1e-6), "0.0000"},
    {"lowLimitS11Db", R11, s11Only(1e-6), "-120.000"},
    {"lowLimitS21Mag", A21, s21Only(1e-6), "< 1E-6"},
    {"lowLimitS21Db", R21, s21Only(1e-6), "< -120"},
    {"lowLimitS12Db", R12, s12Only(1e-6), "< -120"},
    {"lowLimitS12Mag", A12, s12Only(1e-6), "0.0000"},
    {"lowLimitS22Db", R22, s22Only(1e-6), "-120.000"},
    {"highLimitS11Mag", A11, s11Only(1e6), "1000000.0000"},
    {"highLimitS21Mag", A21, s21Only(1e6), "> 1E6"},
    {"highLimitS22Db", R22, s22Only(1e6), "120.000"},
    {"highLimitS12Db", R12, s12Only(1e6), "> 120"},
    {"beyondS22Mag", A22, s22Only(1.5e6), "> 1E6"},
    {"unitMag", A11, s11Only(1), "1.0000"},
    {"unitDb", R11, s11Only(1), "0.000"},
    {"halfMag", A22, s22Only(0.5), "0.5000"},
    {"halfDb", R21, s21Only(0.5), "-6.021"},  // 20 log10 0.5 = -6.0206
    {"angleNegativeReal", P11, s11Only(-1), "180.00"},
    {"angleMinusJ", P21, s21Only(Cplx{0, -1}), "-90.00"},
    {"anglePlusJ", P12, s12Only(Cplx{0, 1}), "90.00"},
    {"angleWorked", P22, kWorked, "-30.00"},
    // w = (z - 1)/(z + 1): all zero 1/3; thru -1; series 2 Z0 1/3.
    {"diffAllZero", DiffPort, point(0, 0, 0, 0), "0.333  0"},
    {"diffThru", DiffPort, kThru, "1.000  180"},
    {"diffSeries2Z0", DiffPort, point(0.5, 0.5, 0.5, 0.5), "0.333  0"},
    {"diffOpenPorts", DiffPort, point(1, 0, 0, 1), "Undefined"},
};
// The case name becomes the gtest name, so names must be unique valid identifiers within each
// suite.
INSTANTIATE_TEST_SUITE_P(SParameters, ListingCellTable, ::testing::ValuesIn(kSParameterCases),
                         [](const auto& i) { return std::string(i.param.name); });

// Gain columns.
const Case kGainCases[] = {
    {"workedMag", Mag, kWorked, "14.88"},
    {"workedMsg", Msg, kWorked, "19.03"},  // 10 log10 80
    {"workedGt", Gt, kWorked, "12.04"},    // 20 log10 4
    {"workedGtu", Gtu, kWorked, "15.23"},  // 10 log10 (16 / (0.64 * 0.75))
    {"workedU", U, kWorked, "16.00"},
    {"unilateralMag", Mag, kUnilateral, "Infinite"},
    {"unilateralMsg", Msg, kUnilateral, "9.54 *"},
    {"unilateralGt", Gt, kUnilateral, "9.54"},
    {"unilateralGtu", Gtu, kUnilateral, "12.04"},
    {"unilateralU", U, kUnilateral, "Infinite"},
    {"noForwardMag", Mag, kNoForward, "Undefined"},
    {"noForwardMsg", Msg, kNoForward, "< -120"},
    {"noForwardGt", Gt, kNoForward, "< -120"},
    {"noForwardGtu", Gtu, kNoForward, "Undefined"},
    {"noForwardU", U, kNoForward, "Undefined"},
    {"noTransferMag", Mag, kNoTransfer, "Infinite"},
    {"noTransferU", U, kNoTransfer, "Infinite"},
    {"largeKMag", Mag, kLargeK, "0.00"},
    {"largeKMsg", Msg, kLargeK, "40.00"},
    {"largeKGt", Gt, kLargeK, "0.00"},
    {"largeKGtu", Gtu, kLargeK, "0.00"},
    {"largeKU", U, kLargeK, "0.00"},
    {"thruMag", Mag, kThru, "Undefined"},
    {"thruMsg", Msg, kThru, "0.00"},
    {"thruGt", Gt, kThru, "0.00"},
    {"thruGtu", Gtu, kThru, "0.00"},
    {"thruU", U, kThru, "Undefined"},
    {"hugeKMag", Mag, kHugeK, "Undefined"},
    {"hugeKU", U, kHugeK, "Undefined"},
    {"gtAtLowLimit", Gt, s21Only(1e-6), "-120.00"},
    {"gtAtHighLimit", Gt, s21Only(1e6), "120.00"},
    {"gtBelowLow", Gt, s21Only(0.9e-6), "< -120"},
    {"gtAboveHigh", Gt, s21Only(1.1e6), "> 120"},
    {"msgClampOnS21Alone", Msg, point(0, 0.01, 1e6, 0), "80.00"},
    {"gtuActivePassive", Gtu, point(1.2, 0.1, 1, 0.5), "Undefined"},
    {"gtuBothActive", Gtu, point(2, 0.1, 3, 2), "0.00"},  // 9 / ((-3)(-3)) = 1
    {"gtuUnitS11", Gtu, point(1, 0.1, 1, 0.5), "Infinite"},
    {"gtuUnitS11NoGain", Gtu, point(1, 0.1, 0, 0.5), "Undefined"},
    {"magAtKOne", Mag, kThru, "Undefined"},
    {"attenuatorMag", Mag, kAttenuator, "-40.00"},
    {"negativeB1Mag", Mag, kNegativeB1, "Undefined"},
    {"negativeB1Msg", Msg, kNegativeB1, "0.00"},
};
// Traces for the unilateral point: Gt = |S21|^2 = 9, or 9.54 dB. Gtu = 9 / (0.75 * 0.75) = 16, or
// 12.04 dB. For the worked point, Msg is |S21/S12| = 80.
INSTANTIATE_TEST_SUITE_P(Gains, ListingCellTable, ::testing::ValuesIn(kGainCases),
                         [](const auto& i) { return std::string(i.param.name); });

// Isolation and matching columns.
const Case kMatchingCases[] = {
    {"isolZero", Isol, s12Only(0), "< -120"},
    {"isolLowLimit", Isol, s12Only(1e-6), "-120.00"},
    {"isolUnit", Isol, s12Only(1), "0.00"},
    {"isolTenth", Isol, s12Only(0.1), "-20.00"},
    {"isolHighLimit", Isol, s12Only(1e6), "120.00"},
    {"isolBeyond", Isol, s12Only(2e6), "> 120"},
    {"mmInZero", MmIn, s11Only(0), "0.00"},
    {"rlInZero", RlIn, s11Only(0), "> 120"},
    {"swrInZero", VswrIn, s11Only(0), "1.00"},
    {"mmInHalf", MmIn, s11Only(0.5), "-1.25"},  // 10 log10 0.75
    {"rlInHalf", RlIn, s11Only(0.5), "6.021"},
    {"swrInHalf", VswrIn, s11Only(0.5), "3.00"},
    {"mmOutHalf", MmOut, s22Only(0.5), "-1.25"},
    {"rlOutHalf", RlOut, s22Only(0.5), "6.02"},
    {"swrOutHalf", VswrOut, s22Only(0.5), "3.00"},
    {"mmInUnit", MmIn, s11Only(1), "< -120"},
    {"rlInUnit", RlIn, s11Only(1), "0.000"},
    {"swrInUnit", VswrIn, s11Only(1), "> 1000"},
    {"swrAtThreshold", VswrIn, s11Only(0.998), "999.00"},
    {"swrAboveThreshold", VswrOut, s22Only(0.9981), "> 1000"},
    {"mmInActive", MmIn, s11Only(1.2), "Undefined"},
    {"rlInActive", RlIn, s11Only(1.2), "-1.584"},
    {"swrInActive", VswrIn, s11Only(1.2), "> 1000"},
    {"rlInHuge", RlIn, s11Only(2e6), "< -120"},
    {"rlInLowLimit", RlIn, s11Only(1e-6), "120.000"},
    {"rlOutLowLimit", RlOut, s22Only(1e-6), "120.00"},
    {"mmOutUnitPhase", MmOut, s22Only(Cplx{0, -1}), "< -120"},
};
// Mismatch is 10 log10 (1 - |S|^2), return loss is -20 log10 |S|, and SWR is (1 + |S|) / (1 -
// |S|). For |S| = 0.5 these give -1.25, 6.021 and 3.00. For the active 1.2, return loss is -20
// log10 1.2 = -1.584, while mismatch is Undefined.
INSTANTIATE_TEST_SUITE_P(Matching, ListingCellTable, ::testing::ValuesIn(kMatchingCases),
                         [](const auto& i) { return std::string(i.param.name); });

// A magnitude given at a limit reaches the listing as the interpolation hands
// it on: rounded to a float (float(1E-6) = 9.99999997E-7, float(0.998) =
// 0.99800002575), or a few ulp off it from a rectangular pair (|0.998 at 1.1
// rad| = 0.9980000000000001). That is the limit itself: a number, or the mark
// of a column that counts the limit as beyond. The neighbouring floats lie on
// either side of it (the SWR of the next float up is 999.04).
float below(float x) { return std::nextafter(x, 0.0f); }
// Stepping toward 2.0 gives the next float up for both limits used here, since each lies below 2.
float above(float x) { return std::nextafter(x, 2.0f); }
const float kLowF = 1e-6f;
const float kSwrF = 0.998f;

// The float 0.998 gives SWR 1.99800002575 / 0.00199997425 = 999.013, printed as 999.01. The exact
// 0.998 from a polar pair gives 999.00. Both count as at the limit, while the next float up is
// already beyond it.
const Case kSinglePrecisionLimitCases[] = {
    {"isolAtLimit", Isol, s12Only(kLowF), "-120.00"},
    {"isolAtLimitFromPolar", Isol, s12Only(std::polar(1e-6, 1.1)), "-120.00"},
    {"isolBelowLimit", Isol, s12Only(below(kLowF)), "< -120"},
    {"isolAboveLimit", Isol, s12Only(above(kLowF)), "-120.00"},
    {"gtAtLimit", Gt, s21Only(kLowF), "-120.00"},
    {"msgAtLimit", Msg, point(0, 0.1, kLowF, 0), "-50.00"},
    {"s12DbAtLimit", R12, s12Only(kLowF), "< -120"},
    {"s22DbAtLimit", R22, s22Only(kLowF), "-120.000"},
    {"s22DbBelowLimit", R22, s22Only(below(kLowF)), "< -120"},
    {"s11MagAtLimit", A11, s11Only(kLowF), "0.0000"},
    {"s21MagAtLimit", A21, s21Only(kLowF), "< 1E-6"},
    {"s21MagAboveLimit", A21, s21Only(above(kLowF)), "0.0000"},
    {"rlOutAtLimit", RlOut, s22Only(kLowF), "120.00"},
    {"rlOutBelowLimit", RlOut, s22Only(below(kLowF)), "> 120"},
    {"swrOutAtLimit", VswrOut, s22Only(kSwrF), "999.01"},
    {"swrOutAtLimitFromPolar", VswrOut, s22Only(std::polar(0.998, 1.1)), "999.00"},
    {"swrOutAboveLimit", VswrOut, s22Only(above(kSwrF)), "> 1000"},
    {"swrOutBelowLimit", VswrOut, s22Only(below(kSwrF)), "998.98"},
    {"swrInAtLimit", VswrIn, s11Only(kSwrF), "999.01"},
};
INSTANTIATE_TEST_SUITE_P(SinglePrecisionLimits, ListingCellTable, ::testing::ValuesIn(kSinglePrecisionLimitCases),
                         [](const auto& i) { return std::string(i.param.name); });

// Stability columns: pale yellow where mu, K not above 1 or B1 not above 0.
const Case kStabilityCases[] = {
    {"workedMu1", KMu1, kWorked, "1.39", W},
    {"workedMu2", KMu2, kWorked, "1.26", W},
    {"workedK", K, kWorked, "1.49", W},
    {"workedB1", B1, kWorked, "0.90", W},
    {"unilateralK", K, kUnilateral, "Infinite", W},
    {"unilateralMu1", KMu1, kUnilateral, "2.00", W},  // 1 / |S22|
    {"unilateralMu2", KMu2, kUnilateral, "2.00", W},
    {"unilateralB1", B1, kUnilateral, "0.94", W},  // 1 - |Delta|^2 = 1 - 0.0625
    {"activeInputMu1", KMu1, point(2, 0, 3, 0.5), "-2.00", Y},  // -1 / |S22|
    {"noForwardK", K, kNoForward, "Infinite", W},
    {"thruK", K, kThru, "1.00", Y},
    {"thruMu1", KMu1, kThru, "1.00", Y},
    {"thruB1", B1, kThru, "0.00", Y},  // 1 - |Delta|^2 = 0
    {"largeK", K, kLargeK, "5000.00", W},
    {"hugeK", K, kHugeK, "> 1E6", W},
    {"hugeNegativeK", K, kHugeNegativeK, "< -1E6", Y},
    {"attenuatorK", K, kAttenuator, "5000.00", W},
    {"negativeB1K", K, kNegativeB1, "1.35", W},
    {"negativeB1", B1, kNegativeB1, "-4.06", Y},
    {"b1Zero", B1, point(0, 0.1, 0, 1), "0.00", Y},
    {"b1BelowMinusMillion", B1, point(0, 0, 0, 2000), "< -1E6", Y},
    {"b1AboveMillion", B1, point(2000, 0, 0, 0), "> 1E6", W},
    {"mu1ZeroDenominator", KMu1, point(0.5, 0, 1, 0), "Infinite", W},
    {"mu1ZeroOverZero", KMu1, point(1, 0, 1, 0.5), "Undefined", Y},
    {"mu2ZeroDenominator", KMu2, point(0, 0, 1, 0.5), "Infinite", W},
    {"mu1UnitS11", KMu1, point(1, 0.1, 1, 0.5), "0.00", Y},
};
// mu1 is (1 - |S11|^2) / (|S22 - Delta S11*| + |S12 S21|). For mu1ZeroDenominator, Delta = 0 and
// S12 = 0 leave 0.75 / 0, which is Infinite. For mu1ZeroOverZero, S11 = 1 gives numerator 0, and
// Delta = 0.5 cancels S22 to give denominator 0, which is Undefined. K at exactly 1 is shaded, as
// is any K below it, including "< -1E6".
INSTANTIATE_TEST_SUITE_P(Stability, ListingCellTable, ::testing::ValuesIn(kStabilityCases),
                         [](const auto& i) { return std::string(i.param.name); });

// Noise columns: F = 10^(NFmin/10) + 4 rn |Gopt|^2 / |1 + Gopt|^2.
const Case kNoiseCases[] = {
    {"nfOpt", NfOpt, noise(0.5f, 0.5, 0.2f), "0.50"},
    {"nfZo", NfZo, noise(0.5f, 0.5, 0.2f), "0.83"},  // F = 1.1220 + 0.0889
    {"rn", SmallRn, noise(0.5f, 0.5, 0.2f), "0.2"},
    {"bigRn", BigRn, noise(0.5f, 0.5, 0.2f), "10.0"},
    {"nfZoSecond", NfZo, noise(0.8f, Cplx{-0.3, 0.4}, 0.15f), "1.56"},
    {"nfZoGoptOne", NfZo, noise(0.0f, 1.0, 1.0f), "3.01"},  // F = 2
    {"nfZoGoptZero", NfZo, noise(0.7f, 0.0, 0.4f), "0.70"},
    {"nfZoRnZero", NfZo, noise(0.7f, 0.3, 0.0f), "0.70"},
    {"rnZero", SmallRn, noise(0.7f, 0.3, 0.0f), "0.0"},
    {"bigRnZero", BigRn, noise(0.7f, 0.3, 0.0f), "0.0"},
    {"nfOptNegative", NfOpt, noise(-0.2f, 0.3, 0.1f), "-0.20"},
    {"nfZoGoptMinusOne", NfZo, noise(0.5f, -1.0, 0.2f), "Undefined"},
    {"nfZoGoptMinusOneRnZero", NfZo, noise(0.5f, -1.0, 0.0f), "Undefined"},
    {"nfZoNegativeFactor", NfZo, noise(0.0f, 0.5, -3.0f), "Undefined"},
};
// For the first noise point, Rn = rn * 50 = 10.0 ohm. With Gopt = -1, |1 + Gopt| is zero, so NF at
// Zo is Undefined even when rn is zero.
INSTANTIATE_TEST_SUITE_P(Noise, ListingCellTable, ::testing::ValuesIn(kNoiseCases),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace

// A one-port point must leave exactly the two-port columns Undefined, while single-port columns
// such as A11 still show their value.
TEST(ListingCell, TwoPortKeysOnAOnePortSetAreUndefined) {
    ListingPoint p = point(0.5, 0, 0, 0);
    p.numPorts = 1;
    for (const ListingColumn& c : ListingColumns()) {
        const ListingCell cell = ListingCellFor(c.id, p);
        if (c.twoPort)
            EXPECT_EQ(cell.text, "Undefined") << c.key;
        else
            EXPECT_NE(cell.text, "Undefined") << c.key;
    }
    EXPECT_EQ(ListingCellFor(A11, p).text, "0.5000");
    // Without hasNoise, the noise columns have nothing to show.
    EXPECT_EQ(ListingCellFor(NfOpt, point(0, 0.1, 1, 0)).text, "Undefined");  // no noise data
}

// A plain number carries its value and pattern, so that the grid can fit it
// to its column; K has no lower clamp, a mark carries no number.
TEST(ListingCell, NumbersCarryTheirValueMarksDoNot) {
    const ListingCell k = ListingCellFor(K, point(1e6, 0.1, 0.1, 0));
    EXPECT_EQ(k.text, "-50000000188416.00");  // (1 - 1E12 + 1E-4) / 0.02 in single precision
    ASSERT_TRUE(k.number.has_value());
    // FLOAT_EQ tolerates the few ulp between the stored single-precision result and -5e13.
    EXPECT_FLOAT_EQ(static_cast<float>(*k.number), -5e13f);
    EXPECT_STREQ(k.pattern, "###0.00");
    // B1 = 1 + |S11|^2 - |S22|^2 - |Delta|^2 is about 1e12 here. That passes the upper clamp, so
    // the cell is a mark with no number.
    const ListingCell b1 = ListingCellFor(B1, point(1e6, 0.1, 0.1, 0));
    EXPECT_EQ(b1.text, "> 1E6");
    EXPECT_FALSE(b1.number.has_value());
    const ListingCell a11 = ListingCellFor(A11, point(0.5, 0, 0, 0));
    ASSERT_TRUE(a11.number.has_value());
    EXPECT_EQ(*a11.number, 0.5);
    EXPECT_FALSE(ListingCellFor(NfOpt, point(0, 0.1, 1, 0)).number.has_value());  // "Undefined"
}

// No cell of any column is empty (a non-finite number would format as "").
TEST(ListingCell, EveryColumnWritesTextForHostilePoints) {
    // The points mix zero, unit, infinite, NaN and extreme magnitudes, a Gopt at or just off -1,
    // and a negative noise resistance.
    const double inf = std::numeric_limits<double>::infinity();
    const ListingPoint points[] = {kWorked, kThru, kHugeK, point(0, 0, 0, 0), point(1, 0, 0, 1), point(1e300, 1e-300, 1e300, 1e-300),
                                   point(inf, 0, 0, 0), noise(1e30f, -1.0, -1e30f), noise(0, Cplx{-1, 1e-300}, 1),
                                   point(std::nan(""), 0.1, std::nan(""), 0.2), noise(std::nanf(""), std::nan(""), std::nanf(""))};
    for (const ListingPoint& p : points)
        for (const ListingColumn& c : ListingColumns()) {
            ListingPoint q = p;
            // hasNoise is forced on, so the noise columns are computed for every point rather than
            // short-circuiting to Undefined.
            q.hasNoise = true;
            EXPECT_FALSE(ListingCellFor(c.id, q).text.empty()) << c.key;
        }
}

TEST(ListingColumns, ThirtyThreeKeysComparedWithCase) {
    const auto columns = ListingColumns();
    ASSERT_EQ(columns.size(), 33u);
    std::set<std::string> keys;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Each column's id equals its position, so indexing the list by id finds that column.
        EXPECT_EQ(static_cast<std::size_t>(columns[i].id), i);
        keys.insert(columns[i].key);
    }
    // A set of the same size shows that no two columns share a key.
    EXPECT_EQ(keys.size(), 33u);
    // The two keys reach distinct columns, whose captions differ only in the case of "rn". The
    // literal lookups return nullptr, so near-miss strings match nothing.
    ASSERT_NE(FindListingColumn(pkey::Onrn), nullptr);
    ASSERT_NE(FindListingColumn(pkey::OnRn), nullptr);
    EXPECT_EQ(std::string(FindListingColumn(pkey::Onrn)->caption), "rn (ohms)");
    EXPECT_EQ(std::string(FindListingColumn(pkey::OnRn)->caption), "Rn (ohms)");
    EXPECT_EQ(FindListingColumn("2key onrn"), nullptr);
    EXPECT_EQ(FindListingColumn("2key GMAG "), nullptr);
    EXPECT_FALSE(FindListingColumn(pkey::S2PToDifferentialPort)->separator);
    EXPECT_FALSE(FindListingColumn(pkey::RLIn)->labelColour);
    EXPECT_TRUE(FindListingColumn(pkey::RLOut)->labelColour);
    EXPECT_EQ(std::string(FindListingColumn(pkey::VSWRIn)->caption), "SWR In");
}

// A Tabular leaf whose key no column answers would list nothing for it.
TEST(ListingColumns, EveryTabularLeafHasItsColumn) {
    // Level-3 nodes are the leaves of the Tabular tree. Their count, 33, equals the column count,
    // and each leaf's key must find a column.
    int leaves = 0;
    for (const TreeNode& n : TreeNodes(TreeTabular))
        if (NodeLevel(n) == 3) {
            ++leaves;
            EXPECT_NE(FindListingColumn(n.key), nullptr) << n.key;
        }
    EXPECT_EQ(leaves, 33);
}

TEST(ListingLabels, SetNumberAndSixCharacters) {
    // The label is the set number right-aligned in two places, then ": ", then at most six
    // characters of the file name.
    EXPECT_EQ(ListingLabel(1, "vkl208q.s2p"), " 1: vkl208");
    EXPECT_EQ(ListingLabel(3, "ab"), " 3: ab");
    // Characters are counted, not bytes: the two-byte UTF-8 letter counts as one, so seven bytes
    // are kept.
    EXPECT_EQ(ListingLabel(2, "\xCE\xA9mega_x.s2p"), " 2: \xCE\xA9mega_");  // six characters, seven bytes
    EXPECT_EQ(ListingLabel(2, ""), " 2: ");
    EXPECT_EQ(ListingFrequency(1000.0f), "1000.000");
    // Frequencies print with three decimals, so 1234.5678 rounds to 1234.568.
    EXPECT_EQ(ListingFrequency(1234.5678f), "1234.568");
}
