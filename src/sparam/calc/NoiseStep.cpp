// Noise parameters of one data set onto the analysis frequencies. NFmin (dB)
// and rn are interpolated linearly; Gamma-opt is a linear magnitude and an
// angle in degrees in every number format (the noise block is not affected by
// the option line's format) and its angle runs along the shorter arc. Outside
// the noise block's frequencies the end values are held, not extrapolated.
// Where the block repeats a frequency, the later point is the value there and
// each band's line runs up to its own point.
#include "core/Complex.h"
#include "core/RuntimeError.h"
#include "sparam/calc/InterpolationRun.h"

#include <cmath>

namespace quobix::sparam {

namespace {

// The same direction in (-180, 180], so angles stored raised by 360 and
// angles stored as read interpolate alike.
double principalDegrees(double a) {
    a = std::fmod(a, 360.0);
    if (a > 180.0) a -= 360.0;
    if (a <= -180.0) a += 360.0;
    return a;
}

}  // namespace

void InterpolationRun::NoiseStep(int k) {
    const SnpDataSet& ds = d_.DataSets(k);
    if (!ds.HasNoise) return;
    const SnpNoiseData& raw = d_.RawNoiseData(k);
    SnpNoiseData& out = d_.NoiseData(k);
    CheckedArray<Complex>& gammaOpt = d_.GammaOptData(k);
    const CheckedArray<double>& nf = ds.NoiseFreqs;
    const int n = ds.LastNoiseIndex;

    // Below the block the value at its lowest frequency is held: the later
    // point where the block repeats that frequency.
    int first = 0;
    while (first < n && nf(first + 1) == nf(0)) ++first;
    const bool joined = FirstRepeat(nf, n).has_value();

    const int last = d_.LastFreqIndex;
    for (int j = 0; j <= last; ++j) {
        enterSlot(j);
        const double x = d_.AnalysisFreqs(j);
        auto take = [&](int p) {
            PolarDeg w{raw.GammaOpt(p).Re, raw.GammaOpt(p).Im};
            out.NFmin(j) = raw.NFmin(p);
            out.Rn(j) = raw.Rn(p);
            gammaOpt(j) = CPolarDegToRect(w);
        };
        if (x < nf(0)) {
            take(first);
            continue;
        }
        if (x > nf(n)) {
            take(n);
            continue;
        }
        const Segment s = segment(nf, n, joined, x);
        if (n == 0) {
            take(s.lo);
            continue;
        }
        const double x1 = nf(s.lo);
        const double x2 = nf(s.hi);
        auto at = [&](double y1, double y2) { return along(x1, rt::CSng(y1), x2, rt::CSng(y2), x); };
        const Complex& g1 = raw.GammaOpt(s.lo);
        const Complex& g2 = raw.GammaOpt(s.hi);
        PolarDeg w;
        w.Mag = at(g1.Re, g2.Re);
        w.AngleDeg = ShorterArcAngle(principalDegrees(g1.Im), principalDegrees(g2.Im), at);
        out.NFmin(j) = at(raw.NFmin(s.lo), raw.NFmin(s.hi));
        out.Rn(j) = at(raw.Rn(s.lo), raw.Rn(s.hi));
        gammaOpt(j) = CPolarDegToRect(w);
    }
}

}  // namespace quobix::sparam
