// Mixer spur search against an independent test: a pair (m, n) is a spur when
// m RF + n LO, over the open RF and LO ranges, overlaps the open IF band; the
// extremes of a linear function over a box lie at its corners, so the corner
// values decide it exactly, and RF = (IF - n LO) / m at the corners gives the
// producing RF range.
#include "system/calc/SpurSearch.h"

#include "core/Globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace quobix::system {
namespace {

// The literal fills the fields in this order: orders m and n, RF 600 to 1800, IF 200 to 600, LO
// 900 to 1300, then the fixed-LO flag. The numbers in DefaultRowsInSearchOrder and FixedLO can be
// traced from this layout.
SpurInputs spurDefaults() { return {3, 3, 600, 1800, 200, 600, 900, 1300, false}; }

std::vector<std::pair<int, int>> pairsOf(const SpurState& s) {
    std::vector<std::pair<int, int>> p;
    // The spur arrays are read from index 1 to SpurCount inclusive. Each pair comes out in the
    // order the search stored it, so the comparison with cornerSpurs also checks that order.
    for (int i = 1; i <= s.SpurCount; ++i) p.emplace_back(s.SpurM[i], s.SpurN[i]);
    return p;
}

// The corner test, in the search's order of pairs.
std::vector<std::pair<int, int>> cornerSpurs(const SpurInputs& in) {
    // With a fixed LO, loMin stands for both ends of the LO range and loMax is never read. FixedLO
    // relies on this when it sets loMax to -5.
    const double loMax = in.fixedLO ? in.loMin : in.loMax;
    std::vector<std::pair<int, int>> p;
    const int M = static_cast<int>(in.m), N = static_cast<int>(in.n);
    auto test = [&](int m) {
        for (int n = -N; n <= N; ++n) {
            // m RF + n LO is linear in RF and LO, so its minimum and maximum over the box are
            // among these four corner values.
            const double c[] = {m * in.rfMin + n * in.loMin, m * in.rfMin + n * loMax, m * in.rfMax + n * in.loMin,
                                m * in.rfMax + n * loMax};
            const double lo = *std::min_element(c, c + 4), hi = *std::max_element(c, c + 4);
            // Strict comparisons treat the ranges as open, so a product that only touches an IF
            // edge is not a spur.
            if (hi > in.ifMin && lo < in.ifMax) p.emplace_back(m, n);
        }
    };
    // m = 0 is skipped because an LO harmonic alone does not depend on RF. Negative m comes first,
    // matching the search's row order.
    for (int m = -M; m <= -1; ++m) test(m);
    for (int m = 1; m <= M; ++m) test(m);
    return p;
}

std::pair<double, double> cornerRange(const SpurInputs& in, int m, int n) {
    const double loMax = in.fixedLO ? in.loMin : in.loMax;
    // Dividing by a negative m reverses the order of the corners, so min and max are taken
    // afterwards. For example, (-1, 1) with the defaults gives 700, 1100, 300 and 700, so the
    // range is 300 to 1100, as in the default rows.
    const double c[] = {(in.ifMin - n * in.loMin) / m, (in.ifMin - n * loMax) / m, (in.ifMax - n * in.loMin) / m,
                        (in.ifMax - n * loMax) / m};
    return {*std::min_element(c, c + 4), *std::max_element(c, c + 4)};
}

TEST(SpurSearch, AgreesWithTheCornerTest) {
    const SpurInputs cases[] = {
        spurDefaults(),
        {3, 3, 600, 1800, 200, 600, 900, 1300, true},
        {1, 1, 100, 1800, 100, 2000, 900, 1300, false},
        {5, 4, 2000, 2400, 70, 140, 1800, 2300, false},
        {7, 7, 10, 50, 1, 5, 30, 31, false},
        {4, 6, 900, 900, 100, 110, 800, 1000, false},  // a fixed RF
    };
    for (const SpurInputs& in : cases) {
        SpurState s;
        const SpurSearchResult r = FindSpurs(in, s);
        // ASSERT stops this case so that pairs are not compared after a search error.
        ASSERT_EQ(r.errorText, "");
        const auto expected = cornerSpurs(in);
        // The streamed RF range shows which case failed.
        EXPECT_EQ(pairsOf(s), expected) << "RF " << in.rfMin << "-" << in.rfMax;
        for (int i = 1; i <= s.SpurCount; ++i) {
            const auto [lo, hi] = cornerRange(in, s.SpurM[i], s.SpurN[i]);
            // Single precision: 1e-6 relative plus the float step of the IF terms.
            EXPECT_NEAR(s.SpurRFlow[i], lo, 1e-3 + 1e-6 * std::fabs(lo));
            EXPECT_NEAR(s.SpurRFhigh[i], hi, 1e-3 + 1e-6 * std::fabs(hi));
        }
    }
}

TEST(SpurSearch, DefaultRowsInSearchOrder) {
    // DecimalSeparator is a global. Setting it here keeps the expected strings independent of what
    // another test left in it.
    DecimalSeparator = ".";
    SpurState s;
    const SpurSearchResult r = FindSpurs(spurDefaults(), s);
    EXPECT_EQ(r.end, SpurEnd::Listed);
    EXPECT_EQ(r.mText, "3");
    // The argument "1" asks for one decimal place.
    const SpurRows rows = FillSpurRows(s, "1");
    using Row = std::array<std::string, 4>;
    // Each row holds RF low, RF high, m and n, as text.
    const std::vector<Row> expected = {
        {"400.0", "800.0", "-3", "2"},    {"700.0", "1233.3", "-3", "3"},  {"600.0", "1200.0", "-2", "2"},
        {"1050.0", "1850.0", "-2", "3"},  {"300.0", "1100.0", "-1", "1"},  {"1200.0", "2400.0", "-1", "2"},
        {"1100.0", "1900.0", "1", "-1"},  {"1450.0", "2250.0", "2", "-3"}, {"1000.0", "1600.0", "2", "-2"},
        {"550.0", "950.0", "2", "-1"},    {"966.7", "1500.0", "3", "-3"},  {"666.7", "1066.7", "3", "-2"},
        {"366.7", "633.3", "3", "-1"},
    };
    EXPECT_EQ(rows.rows, expected);
    // The flag stays false because no RF low in the default rows is negative.
    EXPECT_FALSE(rows.negative);
    EXPECT_EQ(SpurVerdicts(false, rows.negative, r.errorText + rows.errorText), Verdicts{Verdict::normal(1)});
}

TEST(SpurSearch, FixedLO) {
    SpurInputs in = spurDefaults();
    in.fixedLO = true;
    in.loMax = -5;  // ignored
    SpurState s;
    FindSpurs(in, s);
    // Pinning the LO at 900 removes two of the default 13 pairs. For example, (-3, 2) needs RF =
    // (1800 - IF) / 3, which is 400 to 533, and that lies below the 600 RF minimum.
    EXPECT_EQ(s.SpurCount, 11);
    const auto p = pairsOf(s);
    EXPECT_EQ(std::count(p.begin(), p.end(), std::make_pair(-3, 2)), 0);
    EXPECT_EQ(std::count(p.begin(), p.end(), std::make_pair(3, -1)), 0);
    const auto it = std::find(p.begin(), p.end(), std::make_pair(-1, 1));
    ASSERT_NE(it, p.end());
    // One is added because the spur arrays start at index 1.
    const auto i = static_cast<std::size_t>(it - p.begin()) + 1;
    // Exact equality holds because 900 - 600 and 900 - 200 are exact in single precision.
    EXPECT_EQ(s.SpurRFlow[i], 300.0f);
    EXPECT_EQ(s.SpurRFhigh[i], 700.0f);
}

TEST(SpurSearch, NegativeFrequenciesAndZeroOrder) {
    DecimalSeparator = ".";
    SpurState s;
    // IF reaches 2000, beyond the whole LO range. For (-1, 1) that gives LO - IF down to 900 -
    // 2000 = -1100.
    FindSpurs({1, 1, 100, 1800, 100, 2000, 900, 1300, false}, s);
    const SpurRows rows = FillSpurRows(s, "1");
    using Row = std::array<std::string, 4>;
    EXPECT_EQ(rows.rows, (std::vector<Row>{{"-1100.0", "1200.0", "-1", "1"},
                                           {"1000.0", "3300.0", "1", "-1"},
                                           {"100.0", "2000.0", "1", "0"},  // IFmin/m to IFmax/m
                                           {"-1200.0", "1100.0", "1", "1"}}));
    EXPECT_TRUE(rows.negative);
    // A negative RF gives a yellow lamp in panel 3.
    EXPECT_EQ(SpurVerdicts(false, true, ""), (Verdicts{{3, Lamp::Yel, kSpursNegative, "ding.wav"}}));
}

TEST(SpurSearch, FourHundredLimitKeepsThePreviousSpurs) {
    SpurState s;
    FindSpurs(spurDefaults(), s);
    // The search goes over the limit, so it is refused, and the 13 spurs from the call above stay
    // in the state.
    const SpurSearchResult r = FindSpurs({20, 20, 1, 1000, 1, 1000, 1, 1000, false}, s);
    EXPECT_EQ(r.end, SpurEnd::TooMany);
    EXPECT_EQ(s.SpurCount, 13);
    EXPECT_EQ(s.SpurM[1], -3);
    EXPECT_EQ(SpurVerdicts(true, false, ""), (Verdicts{{1, Lamp::Org, kSpursTooMany, "ding.wav"}}));

    // Orders of 10 give 310 spurs, which is within the limit, so they are listed.
    const SpurSearchResult ten = FindSpurs({10, 10, 1, 1000, 1, 1000, 1, 1000, false}, s);
    EXPECT_EQ(ten.end, SpurEnd::Listed);
    EXPECT_EQ(s.SpurCount, 310);
}

TEST(SpurSearch, OrdersAreWholeMagnitudes) {
    SpurState s;
    SpurInputs in = spurDefaults();
    // 2.7 becomes 2 and -3.9 becomes 3. The orders are cut to whole magnitudes, and the sign of n
    // is dropped.
    in.m = 2.7;
    in.n = -3.9;
    const SpurSearchResult r = FindSpurs(in, s);
    EXPECT_EQ(r.mText, "2");
    EXPECT_EQ(r.nText, "3");
    EXPECT_EQ(s.RFharmonicM, 2);
    // An order of zero for either m or n ends the search with no spurs.
    in.m = 0;
    EXPECT_EQ(FindSpurs(in, s).end, SpurEnd::NoSpurs);
    in.m = 3;
    in.n = 0;
    EXPECT_EQ(FindSpurs(in, s).end, SpurEnd::NoSpurs);
}

TEST(SpurSearch, BeyondSinglePrecisionIsAnError) {
    SpurState s;
    SpurInputs in = spurDefaults();
    // 1e39 is above the largest single-precision value, about 3.4e38.
    in.rfMax = 1e39;
    const SpurSearchResult r = FindSpurs(in, s);
    EXPECT_EQ(r.errorText, "Error MS5/0-6  Overflow");
    const Verdicts v = SpurVerdicts(false, false, r.errorText);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].lamp, Lamp::Red);
    EXPECT_EQ(v[0].panel, 2);
    EXPECT_EQ(v[0].sound, "laser.wav");
}

TEST(SpurSearch, AnLORangeThatRoundsToZeroIsAnError) {
    // 1E-300 passes the box's check but is 0 in single precision.
    SpurState s;
    SpurInputs in = spurDefaults();
    in.loMin = 1e-300;
    // The error code differs from the overflow case, so the two failures can be told apart.
    EXPECT_EQ(FindSpurs(in, s).errorText, "Error MS5/0-11  Division by zero");
}

TEST(SpurRows, Decimals) {
    DecimalSeparator = ".";
    SpurState s;
    FindSpurs(spurDefaults(), s);
    // With no decimals, 1233.3 shows as "1233".
    EXPECT_EQ(FillSpurRows(s, "0").rows[1][1], "1233");
    EXPECT_EQ(FillSpurRows(s, "6").rows[10][0], "966.666687");  // 2900/3 in single precision
    // Spaces around the count are ignored.
    EXPECT_EQ(FillSpurRows(s, " 2 ").rows[0][0], "400.00");
    // Empty, non-numeric, negative and too-large counts are all refused. Each returns no rows and
    // an error starting with the MS5a prefix.
    for (const char* bad : {"", "x", "-1", "16"}) {
        const SpurRows r = FillSpurRows(s, bad);
        EXPECT_TRUE(r.rows.empty()) << bad;
        // rfind with position 0 only matches at the start, so this is a prefix test.
        EXPECT_EQ(r.errorText.rfind("Error MS5a/0-", 0), 0u) << bad;
    }
    EXPECT_EQ(FillSpurRows(s, "x").errorText, "Error MS5a/0-13  Type mismatch");
}

}  // namespace
}  // namespace quobix::system
