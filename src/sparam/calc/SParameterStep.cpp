// S-parameters of one data set onto the analysis frequencies: linear in
// frequency, extrapolated beyond the data; polar data interpolated as linear
// magnitude and angle (shorter arc) and stored in rectangular form.
#include "core/Complex.h"
#include "core/RuntimeError.h"
#include "sparam/calc/InterpolationRun.h"

#include <algorithm>

namespace quobix::sparam {

namespace {

// Extrapolated polar magnitudes are held within this bound.
constexpr double MagnitudeLimit = 1000000.0;

double fromDb(double db) { return rt::Pow(10.0, db / 20.0); }

}  // namespace

void InterpolationRun::SParameterStep(int k) {
    const SnpDataSet& ds = d_.DataSets(k);
    const PortArray& raw = d_.RawSData(k);
    PortArray& out = d_.SData(k);
    const int n = ds.LastSIndex;
    if (!KnownFormat(ds.Format)) throw UndeterminateData{UndeterminateSData};
    const bool ri = ds.Format == "RI";
    const bool db = ds.Format == "DB";

    const bool joined = FirstRepeat(ds.SFreqs, n).has_value();

    const int last = d_.LastFreqIndex;
    for (int f = 0; f <= last; ++f) {
        enterSlot(f);
        const double x = d_.AnalysisFreqs(f);
        for (int i = 1; i <= ds.NumPorts; ++i) {
            for (int j = 1; j <= ds.NumPorts; ++j) {
                const Segment s = segment(ds.SFreqs, n, joined, x);

                if (n == 0) {  // one data point: every frequency gets it
                    const Complex& p = raw(0, i, j);
                    if (ri) {
                        out(f, i, j) = p;
                    } else {
                        PolarDeg w{db ? fromDb(p.Re) : p.Re, p.Im};
                        w.Mag = std::clamp(w.Mag, -MagnitudeLimit, MagnitudeLimit);
                        out(f, i, j) = CPolarDegToRect(w);
                    }
                    continue;
                }

                const double x1 = ds.SFreqs(s.lo);
                const double x2 = ds.SFreqs(s.hi);
                const Complex& p1 = raw(s.lo, i, j);
                const Complex& p2 = raw(s.hi, i, j);
                auto at = [&](double y1, double y2) { return along(x1, rt::CSng(y1), x2, rt::CSng(y2), x); };
                if (ri) {
                    out(f, i, j) = Complex{at(p1.Re, p2.Re), at(p1.Im, p2.Im)};
                    continue;
                }
                PolarDeg w;
                w.Mag = db ? at(rt::CSng(fromDb(p1.Re)), rt::CSng(fromDb(p2.Re))) : at(p1.Re, p2.Re);
                w.AngleDeg = ShorterArcAngle(p1.Im, p2.Im, at);
                w.Mag = std::clamp(w.Mag, -MagnitudeLimit, MagnitudeLimit);
                out(f, i, j) = CPolarDegToRect(w);
            }
        }
    }
}

}  // namespace quobix::sparam
