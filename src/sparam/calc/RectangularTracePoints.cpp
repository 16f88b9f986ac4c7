#include "sparam/calc/RectangularTracePoints.h"

#include "core/NumberText.h"
#include "core/RuntimeError.h"

#include <cmath>
#include <limits>

namespace quobix::sparam {

namespace {

// ln x / ln 10, checked: x <= 0 raises error 5.
double log10c(double x) { return rt::Div(rt::Log(x), std::log(10.0)); }

// A two-port figure of TwoPort.h on the chart: NaN and +-infinity (TwoPort's
// "no value") become the null y. A value to plot in dB is 10 log10 of a
// positive power ratio, held in single precision.
TracePoint dbPoint(double ratio) {
    if (!std::isfinite(ratio) || !(ratio > 0.0)) return {NullY, true};
    return {rt::CSng(10.0 * log10c(ratio)), true};
}

}  // namespace

TracePoint MagPoint(const SParams& s, const TwoPortMagnitudes& m) {
    if (s.s12 == Cplx{} || s.s21 == Cplx{}) return {};
    const StabilityFigures f = Stability(m);
    static_cast<void>(rt::CSng(f.b1));  // B1 beyond the single range: Overflow, whatever K is
    // The listing's and the circles' one test of where MAG exists, on K as
    // it stands: a K beyond the single range counts by its sign. Where MAG
    // exists with no finite K, the point is labelled with no gain to plot.
    if (!HasMaxAvailableGain(f)) return {};
    if (!std::isfinite(f.k)) return {NullY, true};
    // |S21/S12| beyond the double range: Overflow.
    return dbPoint(rt::checked(MaxAvailableGain(s, f)));
}

TracePoint MsgPoint(const SParams& s, const TwoPortMagnitudes& m) {
    // A unilateral device (S12 = 0) shows its transducer gain |S21|^2.
    if (s.s12 == Cplx{}) {
        const TracePoint gt = GtPointOfMagnitude(m.s21);
        return gt.labelled ? gt : TracePoint{NullY, true};
    }
    return dbPoint(rt::checked(MaxStableGain(m)));  // a ratio beyond the double range: Overflow
}

TracePoint GtPointOfMagnitude(double magnitude) {
    const double db = TransducerGainDbOfMagnitude(magnitude);
    if (std::isnan(db) || db == -std::numeric_limits<double>::infinity()) return {};  // no transmission
    return {rt::CSng(db), true};
}

TracePoint GtumaxPoint(const TwoPortMagnitudes& m) { return dbPoint(MaxUnilateralGain(m)); }

TracePoint UPoint(const SParams& s, const TwoPortMagnitudes& m) {
    if (s.s12 == Cplx{} || s.s21 == Cplx{}) return {NullY, true};
    const MasonTerms t = UnilateralGainTerms(s, m);
    if (!std::isfinite(t.k)) return {NullY, true};  // an infinite K: U goes to 0
    // The trace's arithmetic is checked: r beyond the single range is an
    // Overflow, and r = 0 a division by zero in 1/r.
    if (std::isinf(t.r)) rterr::raise(rterr::Overflow);
    const double den = 2.0 * (t.k - t.c);
    if (den == 0.0) return {NullY, true};  // K = c: U does not exist
    return dbPoint(rt::CSng(rt::Div(t.r - 2.0 * t.c + rt::Div(1.0, t.r), den)));
}

TracePoint MismatchGainPoint(Cplx s) { return MismatchGainPointOfMagnitude(Magnitude(s)); }

TracePoint MismatchGainPointOfMagnitude(double magnitude) {
    const double g = MismatchGainOfMagnitude(magnitude);
    if (!(g > 0.0)) return {};  // |S| at or above 1: no power reaches the port
    return dbPoint(g);
}

NotedValue KTraceValue(const SParams& s) {
    const double k = RollettK(s);
    if (!std::isfinite(k)) return {20.0f, NoteKInfinite};
    return {static_cast<float>(k), nullptr};
}

float B1TraceValue(const SParams& s) { return rt::CSng(StabilityB1(s)); }

namespace {

// mu as the trace holds it: a zero denominator is a division by zero.
float muTrace(const MuTerms& t) { return rt::CSng(rt::Div(t.numerator, t.denominator)); }

}  // namespace

float Mu1Value(const SParams& s) { return muTrace(Mu1Terms(s)); }
float Mu2Value(const SParams& s) { return muTrace(Mu2Terms(s)); }

NotedValue ReturnLossValue(Cplx gamma) {
    const double rl = ReturnLossDb(gamma);
    if (std::isnan(rl) || rl == std::numeric_limits<double>::infinity()) return {NullY, NoteRL};  // a perfect match
    return {rt::CSng(rl), nullptr};
}

NotedValue VswrValue(Cplx gamma) {
    const double v = Vswr(gamma);  // infinite at a total reflection
    if (v > 1000.0) return {1000.0f, NoteVswrClamped};
    if (!(v >= 1.0)) return {NullY, NoteVswrNull};  // an active port
    return {rt::CSng(v), nullptr};
}

float NfZoValue(float nfMinDb, Cplx gammaOpt, float rn) {
    const double nf = NoiseFigureZoDb(nfMinDb, gammaOpt, rn);
    if (std::isnan(nf)) return NullY;  // Gamma_opt = -1, or F not above 0
    return rt::CSng(rt::checked(nf));  // a noise factor beyond the double range: Overflow
}

float RnOhmsValue(float rn, float z0) { return rt::CSng(NoiseResistance(rn, z0)); }

double PhaseStep(float a, float b) {
    double step = static_cast<double>(b) - a;
    const float across = static_cast<float>(std::fabs(static_cast<double>(b) - a));
    const float apart = static_cast<float>(std::fabs(std::fabs(static_cast<double>(a)) - std::fabs(static_cast<double>(b))));
    if (across != apart) {  // opposite signs
        const float s = static_cast<float>(std::fabs(static_cast<double>(a)) + std::fabs(static_cast<double>(b)));
        if (s > 180.0f) {
            if (a > b) step += 360.0;
            else if (a < b) step -= 360.0;
        }
    }
    return step;
}

float GroupDelayValue(float phiPrev, float phi, float fPrev, float f) {
    const double df = static_cast<double>(f) - fPrev;
    if (df == 0.0) return NullY;  // equal neighbouring frequencies: no slope
    return rt::CSng(rt::Div(-PhaseStep(phiPrev, phi), 360.0 * df) * 1e-6);
}

std::string GroupDelayLabel(float tau) { return Format(static_cast<double>(tau) * 1e12, "##0.0") + " ps"; }

LineFit LeastSquaresLine(const std::vector<float>& f, const std::vector<float>& phi) {
    const std::size_t n = std::min(f.size(), phi.size());
    if (n == 0) return {};
    double mf = 0.0, mp = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        mf += f[i];
        mp += phi[i];
    }
    mf /= static_cast<double>(n);
    mp /= static_cast<double>(n);
    double sxx = 0.0, sxy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sxx += (f[i] - mf) * (f[i] - mf);
        sxy += (f[i] - mf) * (phi[i] - mp);
    }
    if (sxx == 0.0) return {mp, 0.0};
    const double c1 = sxy / sxx;
    return {rt::checked(mp - c1 * mf), rt::checked(c1)};
}

int RoundHalfEven(double x) { return static_cast<int>(std::nearbyint(x)); }

FlatnessStats GainFlatnessStats(const std::vector<Complex>& s21) {
    std::vector<double> gt;
    gt.reserve(s21.size());
    for (const Complex& s : s21) gt.push_back(TransducerGainDb({s.Re, s.Im}));
    return GainFlatnessStatsOfGt(gt);
}

FlatnessStats GainFlatnessStatsOfGt(const std::vector<double>& gtDb) {
    FlatnessStats st;
    float sum = 0.0f;
    for (const double db : gtDb) {
        if (!HasGt(db)) continue;
        const float gt = rt::CSng(db);
        if (st.valid == 0) {
            st.min = st.max = sum = gt;
        } else {
            if (gt > st.max) st.max = gt;
            if (gt < st.min) st.min = gt;
            sum = rt::CSng(static_cast<double>(sum) + gt);
        }
        ++st.valid;
    }
    if (st.valid > 0) st.avg = rt::CSng(static_cast<double>(sum) / st.valid);
    return st;
}

std::string FlatnessLine(const FlatnessStats& st, std::optional<double> midbandGt) {
    const bool any = st.valid > 0;
    auto num = [&](double v) { return any ? Format(v, "##0.00") : std::string("* * *"); };
    std::string line = "Gt:  Min = " + num(st.min) + "   Avg = " + num(st.avg);
    if (midbandGt && any)
        line += "   Midband = " + Format(*midbandGt, "##0.00");
    else
        line += "   Midband = * * * ";
    line += "   Max = " + num(st.max);
    const float half = any ? rt::CSng((static_cast<double>(st.max) - st.min) / 2.0) : 0.0f;
    line += "   Flatness = \u00B1" + num(half) + " dB";
    return line;
}

std::string PointLabel(float y, const char* pattern) { return Format(static_cast<double>(y), pattern); }

}  // namespace quobix::sparam
