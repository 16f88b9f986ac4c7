#include "tools/calc/DetectorSweep.h"

#include "core/MathError.h"
#include "core/RuntimeError.h"
#include "core/Units.h"
#include "tools/calc/DetectorRootFinder.h"

#include <cmath>

namespace quobix::tools {

// Both roots are solved to the finder's relative precision (kRootEps, 1E-15
// of the root: a few units of a double's last place) with a floor of 1E-15 V:
// at low drive the output is a small difference between the driven root and
// Vo(0), and the sensitivity divides it by a tiny power, so a tolerance of
// fixed volts would show wrong digits there.
DetectorTolerances TolerancesOf(DetectorKind kind) {
    if (kind == DetectorKind::Large) return {kRootFloor, 14.0, kRootFloor, 1e-4, 2};
    return {kRootFloor, 15.0, kRootFloor, 1e-7, 5};
}

long long NumPoints(double start, double stop, double step) {
    const double n = std::floor(rt::Div(rt::Sub(stop, start), step)) + 1.0;
    if (n > 1e9) return 1000000000LL;
    return static_cast<long long>(n);
}

ListSize DetectorListSize(int numPoints) {
    if (numPoints < 11) return {260 * numPoints + 300, 5020};
    return {2600, 5250};
}

namespace {

// The texts of one root finder's failures.
struct FinderTexts {
    const char* stepCode;      // run-time error inside a step
    const char* residualCode;  // run-time error in the residual
    const char* iterations;    // out of iterations
    const char* noBracket;     // no sign change up to the cap
};

constexpr FinderTexts kZeroSignalTexts{"LS01", "LS02", "Error LS07 Root extraction exceeded maximum iterations ",
                                       "Error LS08 Root not bracketed within +/-10000 V "};
constexpr FinderTexts kSignalTexts{"LS04", "LS05", "Error LS06 Root extraction exceeded maximum iterations ",
                                   "Error LS09 Root not bracketed within +/-10000 V "};

// Raises the flags of one finder run; the root when there is one.
std::optional<double> takeOutcome(const RootOutcome& r, const FinderTexts& t, DetectorFlags& flags) {
    if (r.stepError) flags.raiseError(DetectorErrorText(t.stepCode, r.stepError->number, r.stepError->description));
    switch (r.status) {
    case RootStatus::Converged: return r.root;
    case RootStatus::IterationsExhausted: flags.raiseWarning(t.iterations); return r.root;
    case RootStatus::NoBracket: flags.raiseWarning(t.noBracket); return std::nullopt;
    case RootStatus::ResidualFailed:
        if (r.residualError)
            flags.raiseError(DetectorErrorText(t.residualCode, r.residualError->number, r.residualError->description));
        else
            flags.raiseError(DetectorErrorText(t.residualCode, rterr::Overflow, rterr::describe(rterr::Overflow)));
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

DetectorSweep CalcVout(const DetectorInputs& in) {
    DetectorSweep out;
    const MathErrorWatch math;
    const DetectorTolerances tol = TolerancesOf(in.kind);
    DetectorState& s = out.state;
    try {
        s.Ideality = in.ideality;
        s.Rl = in.rl;
        s.Rs = in.rs;
        s.Io = ConvertUnits(in.ioMicroA, "uA", true);
        const double iso = ConvertUnits(in.isoMicroA, "uA", true);
        out.tempK = ConvertUnits(in.tempC, "degC", true);
        const double t = out.tempK;
        // The matching resistor in parallel with the source impedance.
        s.Rg = in.kind == DetectorKind::Large ? rt::Div(rt::Mul(in.rm, in.z0), rt::Add(in.rm, in.z0)) : in.z0;
        s.QoverKT = rt::Div(kElectronCharge, rt::Mul(kBoltzmann, t));
        const double x = -rt::Mul(rt::Mul(12000.0, in.eg), rt::Sub(rt::Div(1.0, t), rt::Div(1.0, kT0)));
        s.Isat = rt::Mul(rt::Mul(iso, rt::Pow(rt::Div(t, kT0), rt::Div(2.0, in.ideality))), rt::Pow(kDetectorE, x));

        const long long n = NumPoints(in.pinStart, in.pinStop, in.pinStep);
        // Refused before the sweep, not after it.
        if (n > kMaxDetectorPoints || n < 1) rterr::raise(rterr::Overflow);
        out.numPoints = static_cast<int>(n);
        out.points.assign(out.numPoints, DetectorPoint{});

        out.vo0 = takeOutcome(SolveVout0(s, -10.0, 10.0, tol.vo0Tol), kZeroSignalTexts, out.flags);
        s.Vo0 = out.vo0.value_or(0.0);
        for (int i = 0; i < out.numPoints; ++i) {
            DetectorPoint& p = out.points[i];
            p.pinDbm = rt::Add(in.pinStart, rt::Mul(i, in.pinStep));
            p.pinWatts = ConvertUnits(p.pinDbm, "dBm", true);
            // Without Vo(0) the driven equation has no reference: no point is solved.
            if (!out.vo0) continue;
            p.vout = takeOutcome(SolveVout(s, p.pinWatts, 0.0, tol.voutUpper, tol.voutTol), kSignalTexts, out.flags);
            if (p.vout) p.sensitivity = rt::Div(*p.vout, rt::Mul(1000.0, p.pinWatts));
        }
        out.rv = rt::Div(rt::Mul(rt::Mul(8.33e-5, in.ideality), t), rt::Add(s.Io, s.Isat));
    } catch (const RuntimeError&) {
        out.unexpected = true;
        out.resultsValid = false;
        out.verdicts = DetectorUnexpected();
        return out;
    }
    out.flags.mathError = math.reported();
    if (out.flags.mathError) out.flags.errorDetail = math.detail();
    out.resultsValid = out.flags.clean();
    out.verdicts = DetectorVerdicts(out.flags);
    return out;
}

}  // namespace quobix::tools
