#pragma once
// The detector sweep: from the diode and circuit values, the saturation
// current and q/kT at the operating temperature, the zero-signal output
// Vo(0), and for each input power of the sweep the output voltage and the
// voltage sensitivity.
//
//   Is(T) = Is(T0)·(T/T0)^(2/n)·e^(−12000·Eg·(1/T − 1/T0)),  T0 = 298.15 K
//     the saturation-current temperature law of the diode model with the
//     temperature exponent 2 of a Schottky barrier (P. Antognetti and
//     G. Massobrio, "Semiconductor Device Modeling with SPICE", 2nd ed.,
//     McGraw-Hill 1993, ch. 1, with XTI = 2). The activation factor 12000 K/eV
//     is q/k (11604.5 K/eV) rounded, without the 1/n; kept as the calculator's
//     constant.
//   q/kT with q = 1.60217733e-19 C, k = 1.380658e-23 J/K (CODATA 1986).
//   Rv = 8.33e-5·n·T/(Io + Is), the video resistance n·kT/(q·(Io + Is)) with
//     k/q rounded to 8.33e-5 V/K (k/q = 8.617e-5 V/K).
//   Sensitivity = Vout/(1000·P): volts per milliwatt, that is mV/uW.
//
// Valid for finite inputs inside the windows' checks. The number of points
// is limited to 32767 (kMaxDetectorPoints); more are refused before the
// sweep. A run-time error outside the root finders ends the calculation on
// the unexpected-error path (DetectorUnexpected); failures of the root
// finders are flagged per point and the sweep goes on.
#include "core/Verdict.h"
#include "tools/calc/DetectorModel.h"
#include "tools/calc/DetectorStatus.h"

#include <optional>
#include <string>
#include <vector>

namespace quobix::tools {

enum class DetectorKind { Small, Large };

inline constexpr double kElectronCharge = 1.60217733e-19;  // C
inline constexpr double kBoltzmann = 1.380658e-23;        // J/K
inline constexpr double kT0 = 273.15 + 25;                // K
inline constexpr int kMaxDetectorPoints = 32767;

// What differs between the two detector windows' calculations.
// The absolute tolerance of the output roots, volts (below the finder's
// relative precision for any output a list shows).
inline constexpr double kRootFloor = 1e-15;

struct DetectorTolerances {
    double vo0Tol;      // volts, zero-signal root
    double voutUpper;   // volts, upper end of the first search interval
    double voutTol;     // volts, driven root
    double zeroPlotValue;  // an output of exactly 0 V on the log axis
    int manyDecadesMinor;  // minor divisions beyond six decades
};
DetectorTolerances TolerancesOf(DetectorKind kind);

struct DetectorInputs {
    DetectorKind kind = DetectorKind::Small;
    double tempC = 25.0;      // degrees C
    double ioMicroA = 0.0;    // bias current, uA
    double isoMicroA = 0.06;  // saturation current at 25 degrees C, uA
    double rs = 6.0;          // ohm
    double eg = 0.35;         // eV
    double ideality = 1.15;
    double z0 = 50.0;         // ohm
    double rm = 68.0;         // ohm, large-signal window only
    double rl = 100000.0;     // ohm
    double pinStart = -50.0;  // dBm
    double pinStop = 0.0;     // dBm
    double pinStep = 2.0;     // dB
};

struct DetectorPoint {
    double pinDbm = 0.0;
    double pinWatts = 0.0;
    std::optional<double> vout;         // volts; empty when the point has no root
    std::optional<double> sensitivity;  // mV/uW
};

struct DetectorSweep {
    bool unexpected = false;  // ended on the unexpected-error path: nothing below is shown
    int numPoints = 0;
    DetectorState state;      // Io, Isat, Rs, Rl, Rg, QoverKT, Ideality, Vo0
    std::optional<double> vo0;  // empty when the zero-signal root was not found
    double tempK = 0.0;
    double rv = 0.0;          // video resistance, ohm
    std::vector<DetectorPoint> points;
    DetectorFlags flags;
    bool resultsValid = false;
    Verdicts verdicts;  // DetectorVerdicts, or the unexpected-error lamps
};

// Int((stop − start)/step) + 1 without rounding before Int; may exceed
// kMaxDetectorPoints (the caller refuses such a sweep).
long long NumPoints(double start, double stop, double step);

// Runs the sweep; flags.mathError tells whether a math procedure it called
// (BesselI0, the unit conversions) reported a failure meanwhile.
DetectorSweep CalcVout(const DetectorInputs& in);

// The size of the result list for n points, in twips.
struct ListSize {
    int height;
    int width;
    bool operator==(const ListSize&) const = default;
};
ListSize DetectorListSize(int numPoints);

}  // namespace quobix::tools
