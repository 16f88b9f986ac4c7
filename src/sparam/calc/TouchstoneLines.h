#pragma once
// The line-level pieces of the Touchstone reader (TouchstoneReader.h): what a
// line's failure records, the option line and the limits on value counts.
// Internal to the reader.
#include "core/RuntimeError.h"
#include "sparam/calc/TouchstoneReader.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace quobix::sparam::touchstone {

// Values (fields with the frequency) of a noise line.
constexpr int NoiseValues = 5;
// Fields a line may hand to the storing pass.
constexpr int MaxFields = 9;

// The failure of one line, before the line's number in the whole file is
// known. A file error carries the text after "File load error" (with
// " in line number: n." before it when AtLine); an unexpected failure its
// number and description (" (line number: n)" follows it).
struct LineFailure {
    bool FileError = false;
    bool AtLine = false;
    int Number = 0;
    std::string Text;
    long long Line = 0;  // within the chunk, then within the file

    TouchstoneError error() const;
};

// A file error with a text of its own, thrown by the line checks.
struct FileError {
    bool atLine;
    std::string text;
};

// What the latest option line says. Before any option line, data lines get
// the factor 0 (frequency 0) and the angle rule of RI files.
struct OptionState {
    std::string FreqUnit, ParamType, Format;
    float RefImpedance = 0.0f;
    double Factor = 0.0;
    bool Polar = false;
    bool Db = false;
};

// A line's frequency as stored, in MHz: the number the file gives times the
// factor of the option line in force for the line. Every comparison of one
// data line's frequency with another's is made on this product.
inline double StoredMHz(double value, double factor) { return value * factor; }

// Products of one frequency written in two units (2.007 GHz, 2007 MHz) may
// differ by the rounding of the written numbers and of the product, a few
// units in the last place at most.
constexpr double UnitRounding = 0x1p-50;

// A data line's stored frequency (mhz, from its factor) as compared with the
// data line before it (beforeMHz, from beforeFactor): under different factors
// one within the rounding of the conversions is that line's frequency, a
// repeat; under one factor it stands as it is.
inline double SnappedMHz(double mhz, double factor, double beforeMHz, double beforeFactor) {
    if (factor == beforeFactor) return mhz;
    return std::fabs(mhz - beforeMHz) <= UnitRounding * std::max(std::fabs(mhz), std::fabs(beforeMHz)) ? beforeMHz
                                                                                                        : mhz;
}

// Reads an option line by field position; a field left out at the end takes
// the format's default (GHZ, S, MA, R 50). Throws FileError or RuntimeError.
OptionState readOptionLine(const std::string_view* f, int count);

// Runs one line's work and turns what it throws into the line's failure.
template <class Work>
bool lineWork(long long line, std::optional<LineFailure>& failure, Work&& work) {
    try {
        work();
        return true;
    } catch (LineFailure& e) {
        e.Line = line;
        failure = std::move(e);
    } catch (const FileError& e) {
        failure = LineFailure{true, e.atLine, 0, e.text, line};
    } catch (const RuntimeError& e) {
        failure = LineFailure{false, true, e.number, e.description, line};
    } catch (const std::bad_alloc&) {
        failure = LineFailure{false, true, 7, "Out of memory", line};
    }
    return false;
}

inline LineFailure tooFewValues(long long line) {
    return LineFailure{false, true, rterr::SubscriptRange, "Too few values", line};
}

// A data line whose frequency is below that of the data line before it in its
// block: the interpolation searches each block's frequencies in order. It is
// the line's last fault: its own faults, of values and their count, come first.
inline LineFailure fallingFrequency(long long line) {
    return LineFailure{true, true, 0,
                       "  Frequencies must rise: this line's frequency is lower than that of the data line before it",
                       line};
}

inline LineFailure noiseValueCount(int count, long long line) {
    if (count < NoiseValues) return tooFewValues(line);
    return LineFailure{false, true, rterr::SubscriptRange,
                       "A noise line holds five values: frequency, NFmin, magnitude and angle of Gamma-opt, rn", line};
}

}  // namespace quobix::sparam::touchstone
