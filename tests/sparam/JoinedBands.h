#pragma once
// Two-port files whose network and noise tables repeat frequencies (bands
// joined into one table), and a plain reading of such a table that does not
// use the program's interpolation: the tests compare the two.
//
// The reading, table by table: every frequency of the table with the value
// of its first point and of its last point there (the same point when the
// frequency is not repeated).
// - At one of those frequencies: its last point's value.
// - Strictly between two neighbouring frequencies: the straight line from the
//   lower one's last point to the upper one's first point.
// - Below the lowest or above the highest frequency: the network table
//   follows the straight line through the last points of the two outermost
//   frequencies at that end; the noise table keeps the last point's value of
//   its end frequency. A table of one frequency gives its last point's value
//   everywhere.
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace quobix::test {

struct BandPoint {
    double mhz;
    double value;
};

inline double BandValue(const std::vector<BandPoint>& table, double mhz, bool extrapolate) {
    struct Frequency {
        double mhz, first, last;
    };
    std::vector<Frequency> fs;
    for (const BandPoint& p : table) {
        if (fs.empty() || fs.back().mhz != p.mhz)
            fs.push_back({p.mhz, p.value, p.value});
        else
            fs.back().last = p.value;
    }
    auto line = [mhz](double x1, double y1, double x2, double y2) { return y1 + (mhz - x1) * (y2 - y1) / (x2 - x1); };
    for (const Frequency& f : fs)
        if (f.mhz == mhz) return f.last;
    const std::size_t m = fs.size();
    if (m == 1) return fs[0].last;
    if (mhz < fs[0].mhz) return extrapolate ? line(fs[0].mhz, fs[0].last, fs[1].mhz, fs[1].last) : fs[0].last;
    if (mhz > fs[m - 1].mhz)
        return extrapolate ? line(fs[m - 2].mhz, fs[m - 2].last, fs[m - 1].mhz, fs[m - 1].last) : fs[m - 1].last;
    for (std::size_t i = 0; i + 1 < m; ++i)
        if (fs[i].mhz < mhz && mhz < fs[i + 1].mhz) return line(fs[i].mhz, fs[i].last, fs[i + 1].mhz, fs[i + 1].first);
    return 0.0;  // not reached for a rising table
}

// A two-port file with the network frequencies and the noise frequencies
// given (GHz), and the tables the tests read back. Every point has values of
// its own (multiples of 1/16, written exactly), so a point taken in place of
// another shows. "RI" files give S21 as (s21First, s21Second); "MA" files give
// S21 the magnitude s21First at 0 degrees.
struct JoinedFile {
    std::string text;
    std::vector<BandPoint> s21First, s21Second, nfMin, rn;
};

inline JoinedFile MakeJoinedFile(const std::vector<double>& networkGhz, const std::vector<double>& noiseGhz,
                                 const std::string& format) {
    JoinedFile file;
    std::ostringstream out;
    out << "# GHZ S " << format << " R 50\n";
    for (std::size_t p = 0; p < networkGhz.size(); ++p) {
        const double first = 0.5 + static_cast<double>((p * 7) % 11) * 0.25;
        const double second = format == "RI" ? static_cast<double>((p * 5) % 9) * 0.25 - 1.0 : 0.0;
        out << networkGhz[p] << " 0.5 0 " << first << ' ' << second << " 0.0625 0 0.25 0\n";
        file.s21First.push_back({networkGhz[p] * 1000, first});
        file.s21Second.push_back({networkGhz[p] * 1000, second});
    }
    for (std::size_t p = 0; p < noiseGhz.size(); ++p) {
        const double nf = 0.5 + static_cast<double>((p * 3) % 7) * 0.125;
        const double rn = 0.25 + static_cast<double>((p * 4) % 5) * 0.0625;
        out << noiseGhz[p] << ' ' << nf << " 0.5 30 " << rn << '\n';
        file.nfMin.push_back({noiseGhz[p] * 1000, nf});
        file.rn.push_back({noiseGhz[p] * 1000, rn});
    }
    file.text = out.str();
    return file;
}

// The tables of the tests: three frequencies repeated at no place, at each
// place, at two places, three times over; two frequencies with the repeat at
// either end; one frequency given twice.
inline const std::vector<std::vector<double>>& JoinedTables() {
    static const std::vector<std::vector<double>> tables = {
        {1, 2, 3},          {1, 1, 2, 3},    {1, 2, 2, 3}, {1, 2, 3, 3}, {1, 1, 2, 3, 3},
        {1, 1, 2, 2, 3, 3}, {1, 2, 2, 2, 3}, {1, 3, 3},    {1, 1, 3},    {2, 2},
    };
    return tables;
}

}  // namespace quobix::test
