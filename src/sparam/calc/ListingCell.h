#pragma once
// The S-parameter tabular listing's columns and the text of one value cell.
//
// Every selectable quantity has one column kind: its parameter key (compared
// whole, exactly and with case), its caption, its number pattern and how the
// frame treats it. ListingCellFor turns one data set's point (S-parameters,
// noise data, reference impedance) into the cell's text and shade; nothing is
// carried from one cell to the next, so a view can ask for any cell in any
// order. The figures themselves come from TwoPort.h.
//
// Marks, decided on linear magnitudes before any logarithm (limits 1E-6, 1E6
// and, for the SWR, 0.998, compared in single precision; each column's
// comparisons as listed in ListingCell.cpp):
// "> 1E6", "< 1E-6", "> 120", "< -120", "> 1000", "< -1E6", "Infinite"
// (a nonzero numerator over a zero denominator), "Undefined" (0/0, a figure
// that does not exist there, or a quantity the data set lacks), "* * *"
// (MAG not positive) and " *" after MSG where |S12| = 0 (|S21| in dB shown).
// No cell divides by zero or takes the logarithm of a non-positive value.
#include "sparam/calc/TwoPort.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quobix::sparam {

// The 33 column kinds, in the order in which the listing compares the keys.
enum class ListingKey {
    A11, R11, P11, A12, R12, P12, A21, R21, P21, A22, R22, P22,
    DiffPort,
    Mag, Msg, Gt, Gtu, U,
    Isol, MmIn, MmOut, RlIn, RlOut, VswrIn, VswrOut,
    KMu1, KMu2, K, B1,
    NfOpt, NfZo, SmallRn, BigRn,
};

struct ListingColumn {
    ListingKey id;
    const char* key;      // parameter key, e.g. pkey::GMAG
    const char* caption;  // row 0, e.g. "MAG (dB)"
    const char* pattern;  // number pattern of its values
    bool twoPort;         // needs S12, S21 or S22
    bool noise;           // listed only for data sets with noise data
    bool separator;       // a line right of the column before this key's columns
    bool labelColour;     // row-1 label written in the data set's colour
};

// All 33, in compare order.
std::span<const ListingColumn> ListingColumns();
// The column of a key (exact, case-sensitive); nullptr when none.
const ListingColumn* FindListingColumn(std::string_view key);
const ListingColumn& ListingColumnOf(ListingKey id);

// One data set at one analysis frequency.
struct ListingPoint {
    SParams s;
    int numPorts = 2;          // 1: S12, S21, S22 do not exist
    bool hasNoise = false;
    float nfMinDb = 0.0f;      // minimum noise figure, dB
    Cplx gammaOpt;             // optimum source reflection
    float rn = 0.0f;           // noise resistance over the reference impedance
    float refImpedance = 50.0f;
};

enum class CellShade { White, PaleYellow };

struct ListingCell {
    std::string text;
    CellShade shade = CellShade::White;
    // A cell that is a plain number: the value its text shows in pattern, so
    // that a column narrower than that text shows it by the fitting rule
    // (scientific form) rather than cut off.
    std::optional<double> number;
    const char* pattern = nullptr;
    friend bool operator==(const ListingCell&, const ListingCell&) = default;
};

ListingCell ListingCellFor(ListingKey id, const ListingPoint& p);

// Row-1 label of a data set: a blank, its number, ": " and the first six
// characters (not bytes) of the UTF-8 file name.
std::string ListingLabel(int dataSet, std::string_view fileName);
// Column-0 text of a frequency in MHz ("###0.000").
std::string ListingFrequency(float mhz);

}  // namespace quobix::sparam
