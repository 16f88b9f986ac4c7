#include "sparam/calc/RectangularTracePoints.h"

#include "core/NumberText.h"
#include "core/RuntimeError.h"

#include <cmath>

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

// 20 log10 of a magnitude m > 0, held in single precision.
TracePoint amplitudeDbPoint(double m) { return {rt::CSng(20.0 * log10c(m)), true}; }

}  // namespace

TracePoint MagPoint(const SParams& s) {
    const double s12 = Magnitude(s.s12), s21 = Magnitude(s.s21);
    if (s12 == 0.0 || s21 == 0.0) return {};
    const double k = RollettK(s);  // no finite K (beyond the single range) counts as above 1
    const float b1 = rt::CSng(StabilityB1(s));  // beyond the single range: Overflow, whatever K is
    if (!((!std::isfinite(k) || k > 1.0) && b1 > 0.0f)) return {};
    if (!std::isfinite(k)) return {NullY, true};  // an infinite K leaves no available gain to plot
    // The root in single precision, as the trace holds it: above K = 4096 it
    // equals K and MAG is |S21/S12| / 2K.
    const double root = static_cast<float>(rt::Sqrt(k * k - 1.0));
    return dbPoint(rt::Div(rt::Div(s21, s12), k + root));
}

TracePoint MsgPoint(const SParams& s) {
    // A unilateral device (S12 = 0) shows its transducer gain |S21|^2.
    if (Magnitude(s.s12) == 0.0) {
        const double m = Magnitude(s.s21);
        return m > 0.0 ? amplitudeDbPoint(m) : TracePoint{NullY, true};
    }
    return dbPoint(rt::checked(MaxStableGain(s)));  // a ratio beyond the double range: Overflow
}

TracePoint GtPoint(Cplx s21) {
    const double m = Magnitude(s21);
    if (!(m > 0.0)) return {};
    return amplitudeDbPoint(m);
}

TracePoint GtumaxPoint(const SParams& s) { return dbPoint(MaxUnilateralGain(s)); }

TracePoint UPoint(const SParams& s) {
    if (Magnitude(s.s12) == 0.0 || Magnitude(s.s21) == 0.0) return {NullY, true};
    const MasonTerms t = UnilateralGainTerms(s);
    if (!std::isfinite(t.k)) return {NullY, true};  // an infinite K: U goes to 0
    // The trace's arithmetic is checked: r beyond the single range is an
    // Overflow, and r = 0 a division by zero in 1/r.
    if (std::isinf(t.r)) rterr::raise(rterr::Overflow);
    const double den = 2.0 * (t.k - t.c);
    if (den == 0.0) return {NullY, true};  // K = c: U does not exist
    return dbPoint(rt::CSng(rt::Div(t.r - 2.0 * t.c + rt::Div(1.0, t.r), den)));
}

TracePoint MismatchGainPoint(Cplx s) {
    if (!(Magnitude(s) < 1.0)) return {};
    return dbPoint(MismatchGain(s));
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

NotedValue ReturnLossValue(double m) {
    if (m > 0.0) return {rt::CSng(-20.0 * log10c(m)), nullptr};
    return {NullY, NoteRL};
}

NotedValue VswrValue(double m) {
    if (m == 1.0) return {1000.0f, NoteVswrClamped};  // total reflection: infinite VSWR
    const double v = rt::Div(m + 1.0, 1.0 - m);
    if (v > 1000.0) return {1000.0f, NoteVswrClamped};
    if (v < 1.0) return {NullY, NoteVswrNull};
    return {rt::CSng(v), nullptr};
}

// TwoPort.h's NoiseFigureZoDb in the trace's own order of operations: the
// product a^2 (4 rn) over h^2, and the logarithm as ln F / ln 10.
float NfZoValue(float nfMinDb, Cplx gammaOpt, float rn) {
    const double a = Magnitude(gammaOpt);
    const double h = Magnitude(1.0 + gammaOpt);
    const float x = rt::CSng(nfMinDb / 10.0);
    const double fMin = rt::checked(std::pow(10.0, static_cast<double>(x)));
    if (h == 0.0) return NullY;  // Gamma_opt = -1: a short-circuit optimum source
    const double f = fMin + rt::Div(a * a * (4.0 * rn), h * h);
    if (!(f > 0.0)) return NullY;
    return rt::CSng(10.0 * log10c(f));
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

double GtDb(const Complex& s21) { return 20.0 * log10c(CRectToPolarDeg(s21).Mag); }

FlatnessStats GainFlatnessStats(const std::vector<Complex>& s21) {
    FlatnessStats st;
    float sum = 0.0f;
    for (const Complex& s : s21) {
        if (!(CAbs(s) > 0.0)) continue;
        const float gt = rt::CSng(GtDb(s));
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
