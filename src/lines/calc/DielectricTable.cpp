#include "lines/calc/DielectricTable.h"

#include <charconv>
#include <cstdlib>

namespace quobix::lines {

std::string ErText(float er, const std::string& decimalSeparator) {
    // The fewest significant digits (up to seven) that give the same single
    // value back; plain positional form, as the table is written.
    std::string best;
    for (int digits = 1; digits <= 7; ++digits) {
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, er, std::chars_format::general, digits);
        std::string text(buf, res.ptr);
        if (std::strtof(text.c_str(), nullptr) != er) continue;
        if (text.find('e') != std::string::npos) {
            // Prefer the positional spelling of the same digits ("600", not "6e+02").
            res = std::to_chars(buf, buf + sizeof buf, er, std::chars_format::fixed);
            std::string fixed(buf, res.ptr);
            if (std::strtof(fixed.c_str(), nullptr) == er && fixed.size() <= 12) text = fixed;
        }
        best = text;
        break;
    }
    if (best.empty()) {
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, er, std::chars_format::general, 7);
        best.assign(buf, res.ptr);
    }
    if (auto dot = best.find('.'); dot != std::string::npos) best.replace(dot, 1, decimalSeparator);
    return best;
}

std::vector<std::string> DielectricListRows(const std::vector<DielectricEntry>& table,
                                            bool withSupplier,
                                            const std::string& decimalSeparator) {
    std::vector<std::string> rows;
    rows.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const DielectricEntry& e = table[i];
        if (i == 0) {
            rows.push_back(e.Name);
            continue;
        }
        std::string row = e.Name + '\t' + ErText(e.Er, decimalSeparator);
        if (withSupplier) row += '\t' + e.Supplier;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace quobix::lines
