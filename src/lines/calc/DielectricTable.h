#pragma once
// Dielectric tables of the line windows. A table is plain data; each line
// window turns it into the rows of its dielectric drop-down, and from then on
// the Er of a chosen material is read back from the row's Er column as text.
#include <string>
#include <vector>

namespace quobix::lines {

// One material. Er is single precision, as the tables were compiled. Row 0 of
// every table is the custom entry: only its name is set.
struct DielectricEntry {
    std::string Name;
    float Er = 0.0f;
    std::string Supplier;  // planar table only
};

inline constexpr const char* kCustomErName = "-> Enter custom Er value   ";

// The single-precision Er in its shortest decimal form of at most seven
// significant digits, with the given decimal separator ("4.6", "10", "76.7").
std::string ErText(float er, const std::string& decimalSeparator);

// One drop-down row per entry, columns separated by TAB: name, Er and (when
// withSupplier) the supplier. Row 0 is its name alone.
std::vector<std::string> DielectricListRows(const std::vector<DielectricEntry>& table,
                                            bool withSupplier,
                                            const std::string& decimalSeparator);

}  // namespace quobix::lines
