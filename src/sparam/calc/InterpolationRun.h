#pragma once
// One run of InterpolateDataSets: the bracketing index carried from call to
// call, the two interpolation steps, and the run's single report. Internal to
// the interpolation.
//
// Only the frequencies a display shows can fail a run: the list's last slot
// (the spare one at 0 MHz, or a third copy of a single frequency) is
// interpolated like the others, but a failure there is not reported.
#include "core/StepRunner.h"
#include "core/platform/MessageBox.h"
#include "sparam/calc/SnpDataSet.h"

#include <optional>
#include <string>
#include <string_view>

namespace quobix::sparam {

// A data set whose number format the S-parameter step does not know (the
// reader never stores one): the run ends with this text as its box. The noise
// step reads Gamma-opt alike in every format and runs after the S-parameter
// step, so it needs no such report of its own.
struct UndeterminateData {
    const char* text;
};
inline constexpr const char* UndeterminateSData = "Undeterminate error in S data";

// The number formats a loaded data set can hold.
inline bool KnownFormat(const std::string& format) { return format == "RI" || format == "MA" || format == "DB"; }

// The points whose line gives an interpolated value.
struct Segment {
    int lo = 0;
    int hi = 0;
};

// The first frequency of table(0..n) that equals the one before it.
std::optional<double> FirstRepeat(const CheckedArray<double>& table, int n);

class InterpolationRun {
public:
    explicit InterpolationRun(SparamData& data) : d_(data) {}

    // S-parameters of data set k onto every analysis frequency.
    void SParameterStep(int k);
    // Noise parameters of data set k (only when it has a noise block).
    void NoiseStep(int k);
    // The box of the first point failure of the run, if there was one.
    std::optional<platform::MessageRequest> Report();

private:
    // Tags of the two point steps; the run's one box is built from the first
    // failure and its tag.
    static constexpr std::string_view BracketStep = "SP09";
    static constexpr std::string_view LinearStep = "SP10";

    // Frequency slot f of the list is the next to be interpolated.
    void enterSlot(int f) { unshown_ = f == d_.LastFreqIndex; }
    // BracketValueX from the previous result, then Jlo corrected into 0..n-1
    // (n > 0). A failure is reported (SP09) and Jlo stays as the search left
    // it.
    void bracket(const CheckedArray<double>& table, int n, double x);
    // The two points of table(0..n) whose straight line gives the value at x
    // (lo == hi: that point itself; n = 0 gives point 0). An ordinary table
    // takes the segment the search finds, extrapolated beyond the ends. A
    // joined table (one that repeats a frequency) reads as each band says:
    // at one of its frequencies the value shown there (the later point at a
    // repeat); strictly between two neighbouring frequencies the line from
    // the lower one's later point to the upper one's earlier point; beyond
    // either end the line through the values shown at the two outermost
    // frequencies.
    Segment segment(const CheckedArray<double>& table, int n, bool joined, double x);
    // The value at x on the segment (x1, y1)-(x2, y2), extrapolated beyond
    // it. A zero-width segment (one point) gives y2. A result beyond single
    // precision gives 0, reported once (SP10).
    float along(double x1, float y1, double x2, float y2, double x);
    // The steps that record this slot's failures.
    StepRunner& steps() { return unshown_ ? unshownSteps_ : steps_; }

    SparamData& d_;
    int jlo_ = 0;
    bool unshown_ = false;                     // the current slot is the list's spare one
    StepRunner steps_{StepPolicy::KeepFirst};  // every point runs; the first failure is kept
    StepRunner unshownSteps_{StepPolicy::KeepFirst};  // failures no display would show
};

// Angle (degrees) at x between two angles of neighbouring data points, along
// the shorter arc: with opposite signs more than 180 degrees apart, the
// negative angle is raised by 360 (at exactly 180 apart, from positive to
// negative goes through 180, from negative to positive through 0).
template <class Linear>
float ShorterArcAngle(double a1, double a2, Linear&& along) {
    if (a1 > 0 && a2 < 0 && !(a2 - a1 > -180.0)) return along(a1, a2 + 360.0);
    if (a1 < 0 && a2 > 0 && a2 - a1 > 180.0) return along(a1 + 360.0, a2);
    return along(a1, a2);
}

}  // namespace quobix::sparam
