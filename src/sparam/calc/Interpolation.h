#pragma once
// Carrying the loaded data sets onto the analysis frequency list.
//
// InterpolateDataSets is what the S-parameter window's Calculate runs while
// DataChanged is set. It rebuilds the analysis list from the frequency boxes,
// then, for every loaded data set (ticked or not):
// - S-parameters: linear in frequency between the two neighbouring data
//   points, extrapolated linearly beyond either end. RI files interpolate real
//   and imaginary part; MA and DB files interpolate the linear magnitude (dB
//   turned linear first) and the angle along the shorter arc, then convert to
//   rectangular form. SData always holds real and imaginary part.
// - Noise parameters (files with a noise block): NFmin (dB) and rn linearly,
//   Gamma-opt as linear magnitude and angle along the shorter arc, in every
//   number format; held at the end values outside the noise block's range.
//
// Failures: the first failure that ends the run reports "Error SP08 - <number>
// <description>" and leaves DataChanged set, so the next Calculate tries
// again. Failures of single points (a result beyond single precision, a failed
// bracket search) are reported once per run ("Error:  SP10 ..." or "Error
// SP09 - ..."): the run goes on to its end, so the box comes once, but it
// failed all the same: DataChanged stays set and the data it left are no
// values to show. Only the frequencies a display shows can fail a run: the
// list's last, spare slot is interpolated but its failures are not reported.
// A network or noise block that repeats a frequency (two bands joined) is no
// failure: each band reads as it says. At a frequency of the block the value
// is the one given there (the later of the two points at the repeat); between
// two neighbouring frequencies the line runs from the lower one's later point
// to the upper one's earlier point; beyond the ends the S-parameters follow
// the line through the values at the two outermost frequencies (the noise
// parameters hold the value at the end). The first run without a failure
// after a file's load says so once, as information. A data set whose number
// format is none of RI, MA, DB ends the run with "Undeterminate error in S
// data". A run reports at most one box, which it returns for the window to
// show.
#include "core/platform/MessageBox.h"
#include "sparam/calc/AnalysisFrequencies.h"
#include "sparam/calc/CheckedArray.h"
#include "sparam/calc/SnpDataSet.h"

#include <optional>
#include <string>

namespace quobix::sparam {

// Finds the segment of the table InArray(1..N) that holds ValueX, hunting from
// the previous result Jlo and then bisecting (the "hunt" search of W. H. Press
// et al., Numerical Recipes in C, 2nd ed., Cambridge 1992, sec. 3.4). For a rising table the result is
// 0 below InArray(1), N above InArray(N), and otherwise an index with
// InArray(Jlo) <= ValueX <= InArray(Jlo + 1); a falling table (InArray(N) not
// above InArray(1)) is searched the other way. InArray(0) is never read; N = 0
// always gives 0. A bad index raises Subscript out of range (9).
void BracketValueX(const CheckedArray<double>& InArray, int N, double ValueX, int& Jlo);

// The straight line through (X1, Y1) and (X2, Y2) at X (linear
// interpolation, Y1 + (Y2 - Y1)(X - X1)/(X2 - X1), for X1 != X2): frequencies X1, X2, X
// in double precision, values and result in single precision.
// Without Extrapolate the result is held at the nearer end value outside
// [X1, X2]. Raises Division by zero (11) for X1 = X2 when extrapolating and
// Overflow (6) for a result beyond single precision.
float InterpolateLinear(double X1, float Y1, double X2, float Y2, double X, bool Extrapolate);

// What one run says: whether it completed without a failure (DataChanged then
// cleared), its one box, if it has one to show, and, for a failed run, its
// failure as the status bar names it ("Error SP08 - 6  Overflow", "Error:
// SP10 6  Overflow").
struct InterpolationOutcome {
    bool completed = false;
    std::optional<platform::MessageRequest> box;
    std::string failure;

    explicit operator bool() const { return completed; }
};

// The first frequency of the data set's network block, then of its noise
// block, that equals the one before it. Told once per load (RepeatTold).
std::optional<double> RepeatedFrequency(const SnpDataSet& ds);
// "The file repeats the frequency <f> MHz; ..." as an information box.
platform::MessageRequest RepeatedFrequencyNote(double mhz);

// Rebuilds AnalysisFreqs and interpolates every loaded data set onto it.
InterpolationOutcome InterpolateDataSets(SparamData& data, const FrequencyBoxes& boxes);

}  // namespace quobix::sparam
