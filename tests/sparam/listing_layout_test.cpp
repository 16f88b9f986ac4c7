// The frame of the tabular listing: rows, columns, separators, labels and
// cells read from interpolated data sets.
#include "TestPlatform.h"
#include "sparam/calc/Interpolation.h"
#include "sparam/calc/ListingLayout.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/SnpFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quobix;
using namespace quobix::sparam;

namespace {

// A two-port with S11 0.5, S21 2, S12 0.1, S22 0.4 (all real) at 1 and 6 GHz.
const char* kTwoPort = "# MHZ S MA R 50\n1000 0.5 0 2 0 0.1 0 0.4 0\n6000 0.5 0 2 0 0.1 0 0.4 0\n";
// The same with a noise block: NFmin 0.5 dB, Gopt 0.5/0, rn 0.2.
const char* kNoisy =
    "# MHZ S MA R 50\n1000 0.5 0 2 0 0.1 0 0.4 0\n6000 0.5 0 2 0 0.1 0 0.4 0\n"
    "1000 0.5 0.5 0 0.2\n6000 0.5 0.5 0 0.2\n";
const char* kOnePort = "# MHZ S MA R 50\n1000 0.5 0\n6000 0.5 0\n";

class ListingLayoutTest : public ::testing::Test {
protected:
    void load(int k, const char* text, const char* title) {
        TouchstoneResult r = ReadTouchstone(title, text);
        ASSERT_TRUE(r.Ok()) << r.Error.BoxText();
        StoreDataSet(data_, k, std::move(*r.Data), title, "/data");
        ticked_[k] = true;
    }
    void run(const char* start, const char* stop, const char* step) {
        ASSERT_TRUE(InterpolateDataSets(data_, {FrequencyMode::StartStop, false, start, stop, step}));
    }
    ListingLayout layout(const std::vector<std::string>& keys) {
        return LayOutListing(keys, ListingSetsOf(SparamView(data_), ticked_), data_.LastFreqIndex, data_.SingleFrequency);
    }
    std::string text(const ListingLayout& l, int row, int column) {
        return ListingGridCellAt(l, SparamView(data_), row, column).text;
    }

    test::TestPlatform platform_;
    SparamData data_;
    std::array<bool, MaxDataSets + 1> ticked_{};
};

}  // namespace

// 1000 to 6000 in steps of 200: 26 frequencies, 28 rows.
TEST_F(ListingLayoutTest, DefaultsWithOneKeyAndOneSet) {
    load(1, kTwoPort, "amplifier.s2p");
    run("1000", "6000", "200");
    const ListingLayout l = layout({pkey::GMSG});
    EXPECT_EQ(l.rows, 28);
    EXPECT_EQ(l.columns, 2);
    EXPECT_EQ(text(l, 0, 0), "Freq");
    EXPECT_TRUE(ListingGridCellAt(l, SparamView(data_), 0, 0).bold);
    EXPECT_EQ(text(l, 1, 0), "(MHz)");
    EXPECT_EQ(text(l, 2, 0), "1000.000");
    EXPECT_EQ(text(l, 3, 0), "1200.000");
    EXPECT_EQ(text(l, 27, 0), "6000.000");
    EXPECT_EQ(text(l, 0, 1), "MSG (dB)");
    EXPECT_EQ(text(l, 1, 1), " 1: amplif");
    EXPECT_EQ(ListingGridCellAt(l, SparamView(data_), 1, 1).labelSet, 1);
    EXPECT_EQ(text(l, 2, 1), "13.01");  // 10 log10 (2 / 0.1)
    EXPECT_EQ(l.rightLine, (std::vector<bool>{true, false}));
    EXPECT_EQ(text(l, 28, 0), "");  // beyond the listing
}

TEST_F(ListingLayoutTest, StartEqualToStopListsOneFrequency) {
    load(1, kTwoPort, "a.s2p");
    run("2000", "2000", "200");
    const ListingLayout l = layout({pkey::A11});
    EXPECT_EQ(l.rows, 3);
    EXPECT_EQ(text(l, 2, 0), "2000.000");
    EXPECT_EQ(text(l, 2, 1), "0.5000");
}

// Keys in their given order, sets 1 and 3 within each key; the differential
// column draws no separator; an unknown key writes nothing.
TEST_F(ListingLayoutTest, KeysInOrderAndSetsOneAndThree) {
    load(1, kTwoPort, "one.s2p");
    load(2, kTwoPort, "two.s2p");
    load(3, kTwoPort, "three.s2p");
    ticked_[2] = false;
    run("1000", "6000", "1000");
    const ListingLayout l = layout({pkey::K, "no such key", pkey::S2PToDifferentialPort, pkey::RLIn});
    ASSERT_EQ(l.columns, 7);
    EXPECT_EQ(text(l, 1, 1), " 1: one.s2");
    EXPECT_EQ(text(l, 1, 2), " 3: three.");
    EXPECT_EQ(text(l, 0, 3), "Diff Z (MA)");
    EXPECT_EQ(text(l, 0, 5), "RL In (dB)");
    EXPECT_EQ(ListingGridCellAt(l, SparamView(data_), 1, 5).labelSet, 0);  // RL In labels in the default colour
    EXPECT_EQ(ListingGridCellAt(l, SparamView(data_), 1, 3).labelSet, 1);
    EXPECT_EQ(l.rightLine, (std::vector<bool>{true, false, false, false, true, false, false}));
    EXPECT_EQ(l.skipMark[1], 0);
    EXPECT_EQ(l.skipMark[2], 999);
    EXPECT_EQ(l.skipMark[3], 1);
    EXPECT_EQ(text(l, 2, 5), "6.021");
}

// A noise key lists only the sets with noise data, and the grid has exactly
// the columns written.
TEST_F(ListingLayoutTest, NoiseKeysSkipSetsWithoutNoise) {
    load(1, kTwoPort, "plain.s2p");
    load(2, kNoisy, "noisy.s2p");
    run("1000", "6000", "1000");
    const ListingLayout l = layout({pkey::NnFZo, pkey::OnRn, pkey::Gt});
    ASSERT_EQ(l.columns, 5);
    EXPECT_EQ(text(l, 1, 1), " 2: noisy.");
    EXPECT_EQ(text(l, 2, 1), "0.83");
    EXPECT_EQ(text(l, 2, 2), "10.0");
    EXPECT_EQ(text(l, 1, 3), " 1: plain.");
    EXPECT_EQ(text(l, 2, 3), "6.02");
    // A noise key with no noisy set still draws its separator.
    ticked_[2] = false;
    const ListingLayout m = layout({pkey::NnFopt, pkey::A11});
    EXPECT_EQ(m.columns, 2);
    EXPECT_EQ(m.rightLine, (std::vector<bool>{true, false}));
}

TEST_F(ListingLayoutTest, TwoPortKeyOnAOnePortSetReadsUndefined) {
    load(1, kOnePort, "refl.s1p");
    run("1000", "6000", "1000");
    const ListingLayout l = layout({pkey::Gt, pkey::VSWRIn});
    ASSERT_EQ(l.columns, 3);
    for (int row = 2; row < l.rows; ++row) EXPECT_EQ(text(l, row, 1), "Undefined");
    EXPECT_EQ(text(l, 2, 2), "3.00");
}

TEST_F(ListingLayoutTest, NoFrequenciesGiveCaptionsOnly) {
    const ListingLayout l = LayOutListing({pkey::A11}, ListingSets{}, 0, false);
    EXPECT_EQ(l.rows, 2);
    EXPECT_EQ(l.columns, 1);  // no set selected: nothing written
}
