#pragma once
// The values of the rectangular S-parameter traces at one analysis point, as
// pure functions of the point's S-parameters (and noise parameters, phases,
// frequencies). Each returns the single-precision value the chart stores, or
// NullY (-9999) where the quantity does not exist there, plus whether the
// point carries a label and which note, if any, its data set gets.
//
// Arithmetic is checked (core/RuntimeError.h): a failure that is not a
// "does not exist" case below throws RuntimeError, which ends the plot through
// the display routine's failure path. No NaN or infinity is ever returned.
//
// Sources of the formulas:
//   - The two-port figures (K, B1, mu, MAG, MSG, Gt, Gtumax, U, mismatch
//     gain, return loss, VSWR, noise figure, Rn) are those of TwoPort.h, where each names its source
//     and range; this file only turns TwoPort's missing values (NaN,
//     +-infinity) into the chart's null y and adds the trace's own rounding
//     and marks.
//   - Group delay, tau = -d(phase)/d(omega) (Pozar 2012, ch. 8, linear-phase
//     filters), here as the finite difference of neighbouring points:
//     tau = -dphi / (360 df), phi in degrees, f in Hz. Valid while the phase
//     moves by less than 180 degrees between neighbouring points.
//   - Least-squares straight line: the normal equations of a linear fit,
//     c1 = Sxy / Sxx, c0 = mean(phi) - c1 mean(f) (W. H. Press et al.,
//     Numerical Recipes in C, 2nd ed., Cambridge 1992, sec. 15.2). Valid for
//     at least two distinct frequencies.
#include "core/Complex.h"
#include "sparam/calc/ChartModel.h"
#include "sparam/calc/TwoPort.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quobix::sparam {

// One point of a trace: the stored value and whether it is labelled.
struct TracePoint {
    float y = NullY;
    bool labelled = false;
    bool operator==(const TracePoint&) const = default;
};

// Data-set notes.
inline constexpr const char* NoteRL = "Note: Out of bounds RL's not plotted";
inline constexpr const char* NoteVswrClamped = "Note: Out of bounds VSWR's not plotted; VSWR > 1000 plotted as 1000";
inline constexpr const char* NoteVswrNull = "Note: Out of bounds VSWR's not plotted; VSWR > 1000 plotted as 1000.";
inline constexpr const char* NoteKInfinite = "Note: K is infinite at some frequencies; plotted as K = 20";

// A value with the data-set note it causes (nullptr: none).
struct NotedValue {
    float y = NullY;
    const char* note = nullptr;
};

// --- Gain traces, dB. A gain the point does not have is the null y; the
// traces differ in whether that point is labelled.
// Each from the point's S-parameters and their magnitudes (TwoPort.h).
// MAG (MaxAvailableGain), null (unlabelled) unless K > 1 and B1 > 0.
TracePoint MagPoint(const SParams& s, const TwoPortMagnitudes& m);
// MSG; with S12 = 0 the transducer gain 20 log10 |S21| instead.
TracePoint MsgPoint(const SParams& s, const TwoPortMagnitudes& m);
TracePoint GtPointOfMagnitude(double magnitude);  // |S21|, or |S12| for the isolation
TracePoint GtumaxPoint(const TwoPortMagnitudes& m);
TracePoint UPoint(const SParams& s, const TwoPortMagnitudes& m);
TracePoint MismatchGainPoint(Cplx s);  // S11 (in) or S22 (out)
TracePoint MismatchGainPointOfMagnitude(double magnitude);

// --- Stability traces.
// K as the stability trace shows it (TwoPort.h RollettK): an infinite K is 20
// with its note.
NotedValue KTraceValue(const SParams& s);
float B1TraceValue(const SParams& s);
float Mu1Value(const SParams& s);  // zero denominator: RuntimeError 11
float Mu2Value(const SParams& s);

// --- Match traces of a reflection S11 or S22.
NotedValue ReturnLossValue(Cplx gamma);
NotedValue VswrValue(Cplx gamma);

// --- Noise traces.
// NF at a source of the reference impedance, dB; NullY where Gamma_opt = -1
// or F is not above 0.
float NfZoValue(float nfMinDb, Cplx gammaOpt, float rn);
float RnOhmsValue(float rn, float z0);

// --- Group delay.
// The phase step B - A in degrees, kept within +-180 degrees across the
// +-180 degree seam.
double PhaseStep(float a, float b);
// Delay in seconds from the phases (degrees) and frequencies (MHz) of two
// neighbouring points; NullY where the two frequencies are equal.
float GroupDelayValue(float phiPrev, float phi, float fPrev, float f);
// The point label of a delay: picoseconds with one decimal and " ps".
std::string GroupDelayLabel(float tau);

// --- Phase linearity.
struct LineFit {
    double c0 = 0.0;  // value at 0 MHz, degrees
    double c1 = 0.0;  // slope, degrees per MHz
};
// Least-squares line through (f, phi). A single distinct frequency (or one
// point) gives c1 = 0 and c0 = the mean phase; no points give 0, 0.
LineFit LeastSquaresLine(const std::vector<float>& f, const std::vector<float>& phi);

// --- Gain flatness.
// Nearest integer, ties to the even one (2.5 -> 2, 3.5 -> 4).
int RoundHalfEven(double x);
struct FlatnessStats {
    int valid = 0;  // points with |S21| > 0
    float min = 0.0f, max = 0.0f, avg = 0.0f;
};
// Statistics of Gt = 20 log10 |S21| over the points whose |S21| is above 0.
FlatnessStats GainFlatnessStats(const std::vector<Complex>& s21);
// The same from each point's TransducerGainDb (TwoPort.h).
FlatnessStats GainFlatnessStatsOfGt(const std::vector<double>& gtDb);
// Whether a TransducerGainDb is a gain: |S21| above 0.
inline bool HasGt(double gtDb) { return gtDb > -std::numeric_limits<double>::infinity(); }
// The table line; midbandGt empty when |S21| is 0 at the midband point.
std::string FlatnessLine(const FlatnessStats& st, std::optional<double> midbandGt);

// The label text of a stored value: the single value read back, formatted.
std::string PointLabel(float y, const char* pattern);

}  // namespace quobix::sparam
