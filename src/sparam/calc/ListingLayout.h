#pragma once
// The frame of the S-parameter tabular listing: which grid column shows which
// key and data set, where the separator lines go, how many rows and columns
// there are, and the text of any cell (row, column) read straight from the
// interpolated data. Nothing is kept per cell or per row, so setting up a
// listing of 32,767 frequencies costs no more than one of three, and a view
// asks for the cells it shows.
//
// Grid layout: row 0 captions ("Freq", then each column's caption), row 1
// units and labels ("(MHz)", then " <set>: <six characters of the file
// name>"), rows 2.. one listed frequency each; column 0 the frequencies
// ("###0.000"), then for each selected key in order one column per listed
// data set in set order 1..3. A key lists the selected data sets (the noise
// keys only those with noise data); a key that matches no column kind lists
// nothing. The column count is the number of columns written.
#include "sparam/calc/ListingCell.h"
#include "sparam/calc/SnpDataSet.h"
#include "sparam/calc/SparamView.h"

#include <array>
#include <string>
#include <vector>

namespace quobix::sparam {

// What the layout needs of each data set 1..MaxDataSets (index 0 unused).
struct ListingSetInfo {
    bool selected = false;  // its box ticked
    bool hasNoise = false;
    std::string fileName;
};
using ListingSets = std::array<ListingSetInfo, MaxDataSets + 1>;

struct ListingValueColumn {
    ListingKey key;
    int dataSet;  // 1..MaxDataSets
};

struct ListingLayout {
    int rows = 2;
    int columns = 1;
    int listedFrequencies = 0;
    std::vector<ListingValueColumn> values;  // grid column c >= 1 is values[c - 1]
    std::vector<bool> rightLine;             // per grid column: separator on its right edge
    std::array<int, MaxDataSets + 1> skipMark{};  // 999, or the set's place among the selected ones
    std::array<std::string, MaxDataSets + 1> labels;  // row-1 label of each set, as at set-up
};

// lastFreqIndex: the number of analysis frequencies (with singleFrequency
// only the first is listed). Keys are compared whole and with case.
ListingLayout LayOutListing(const std::vector<std::string>& keys, const ListingSets& sets, int lastFreqIndex,
                            bool singleFrequency);

// The layout's sets from the data and the ticked boxes (ticked[ds], 1..3;
// a set takes part when ticked and loaded).
ListingSets ListingSetsOf(const SparamView& view, const std::array<bool, MaxDataSets + 1>& ticked);

// Data set ds (1..3) at analysis index f, every index tested before it is
// read: ports or noise data the set lacks read as a one-port set or a set
// without noise data, so its two-port or noise cells show "Undefined" instead
// of failing.
ListingPoint ReadListingPoint(const SparamView& view, int ds, int f);

// One grid cell as the listing shows it.
struct ListingGridCell {
    std::string text;
    CellShade shade = CellShade::White;
    bool bold = false;
    int labelSet = 0;  // row 1: the data set whose colour the text takes (0: default colour)
    std::optional<double> number;  // a plain number: its value and pattern (ListingCell)
    const char* pattern = nullptr;
};
ListingGridCell ListingGridCellAt(const ListingLayout& layout, const SparamView& view, int row, int column);

}  // namespace quobix::sparam
