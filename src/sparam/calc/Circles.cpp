/*
 * Computes the stability, gain and noise circles of Circles.h at one frequency from the two-port
 * figures of TwoPort.h, rounding stored values and divisors to single precision with rt::CSng.
 * stabilityCircle and gainCircles return a NotDefined result when S12 or S21 is zero, and
 * noiseCircles does so also without noise data. Explicit divisors that round to zero in single
 * precision raise DivisionByZero. circleGammaPoints turns any centre and radius into the drawn
 * outline, and markerLabel forms the text shown beside a marker.
 */
#include "sparam/calc/Circles.h"

#include "core/MathFunctions.h"
#include "core/RuntimeError.h"

#include <cmath>
#include <cstdio>

namespace quobix::sparam {

namespace {

// 10^(dB/10) with the exponent rounded to single precision first.
double powerRatio(float db) {
    const float e = rt::CSng(static_cast<double>(db) / 10.0);
    return rt::checked(std::pow(10.0, static_cast<double>(e)));
}
}  // namespace

std::vector<Cplx> circleGammaPoints(const Cplx& centre, float radius) {
    std::vector<Cplx> pts;
    pts.reserve(CirclePointCount);
    float theta = 0.0f;
    // Two degrees in radians; 181 steps from angle 0 reach 360 degrees, so the last point returns
    // to C + r.
    const double step = (360.0 / 180.0) * (Pi / 180.0);
    for (int p = 0; p < CirclePointCount; ++p) {
        const double th = theta;
        pts.emplace_back(centre.real() + static_cast<double>(radius) * std::cos(th),
                         centre.imag() + static_cast<double>(radius) * std::sin(th));
        // The angle is kept as a float, so the final angle can differ from 2 pi by a rounding and
        // the closing point may sit a hair off the first.
        theta = static_cast<float>(static_cast<double>(theta) + step);
    }
    return pts;
}

StabilityCircle stabilityCircle(const SParams& s, bool inputSide) {
    StabilityCircle out;
    // A zero S12 or S21 leaves kind NotDefined with a zero centre and radius.
    if (std::abs(s.s12) == 0.0 || std::abs(s.s21) == 0.0) return out;
    const Cplx delta = Delta(s);
    const Cplx own = inputSide ? s.s11 : s.s22;
    const Cplx other = inputSide ? s.s22 : s.s11;
    const Cplx n = inputSide ? MatchC1(s) : MatchC2(s);
    const double d = std::pow(std::abs(own), 2) - std::pow(std::abs(delta), 2);
    out.d = d;
    out.radius = rt::CSng(rt::Div(std::abs(s.s12 * s.s21), std::abs(d)));
    // The zero test is on d rounded to single, so a d that underflows in single raises 11 here
    // even after the radius was formed, and the centre divides by that rounded value.
    const float dSingle = rt::CSng(d);
    if (dSingle == 0.0f) rterr::raise(rterr::DivisionByZero);
    out.centre = std::conj(n) / static_cast<double>(dSingle);
    // The centre of the chart is stable on this plane when the reflection of
    // the opposite port is below 1.
    out.rho = std::abs(other);
    out.e = std::fabs(std::abs(out.centre) - static_cast<double>(out.radius));
    // The port reflection is judged first: with |S22| = 1.2 on the input side the circle is
    // OutOfBounds even when it clears the unit circle.
    if (out.rho >= 1.0)
        out.kind = StabilityCase::OutOfBounds;
    else if (out.e > 1.0)
        out.kind = StabilityCase::UnconditionallyStable;
    else
        out.kind = StabilityCase::Drawn;
    return out;
}

GainCircleSet gainCircles(const SParams& s, bool inputSide, int count, float spacing) {
    GainCircleSet out;
    if (std::abs(s.s12) == 0.0 || std::abs(s.s21) == 0.0) return out;
    const StabilityFigures f = Stability(s);
    out.K = static_cast<float>(f.k);
    out.B1 = static_cast<float>(Single(f.b1));
    const float b2 = static_cast<float>(Single(StabilityB2(s)));
    const Cplx ci = inputSide ? MatchC1(s) : MatchC2(s);
    const double portReflectionSq = std::norm(inputSide ? s.s11 : s.s22);
    const double deltaSq = std::norm(Delta(s));
    const double s21mag = std::abs(s.s21);
    const RollettTerms kTerms = RollettKTerms(s);
    // K |S12 S21| as the radius takes it: from the single-precision K, or
    // from K's own numerator where K leaves the single range.
    const double kTimesProduct =
        std::isinf(out.K) ? kTerms.numerator / 2.0 : static_cast<double>(out.K) * kTerms.product;
    if (HasMaxAvailableGain(f)) {
        // The listing's MAG; a K beyond the single range has none.
        const double mag = MaxAvailableGain(s, f);
        // A NaN MAG returns with kind still NotDefined, though K and B1 are already filled in.
        if (std::isnan(mag)) return out;
        out.kind = GainCase::Mag;
        out.gmax = rt::checked(10.0 * std::log10(mag));
        out.marker = ConjugateMatchRoot(inputSide ? out.B1 : b2, ci);
    } else if (out.K <= 1.0f && out.B1 > 0.0f) {
        out.kind = GainCase::Msg;
        out.gmax = rt::checked(10.0 * std::log10(rt::checked(MaxStableGain(s))));
        // The marker uses the same g and D as the loop below at the level gmax, so it is the
        // centre of the circle at MSG itself.
        const double gm = powerRatio(rt::CSng(out.gmax)) / (s21mag * s21mag);
        out.marker = gm * std::conj(ci) / (1.0 + gm * (portReflectionSq - deltaSq));
    } else {
        out.kind = GainCase::NoCircles;
        return out;
    }
    float level = rt::CSng(out.gmax);
    for (int i = 0; i < count; ++i) {
        // The level drops before each circle, so the first lies one spacing below gmax: gmax 16.99
        // and spacing 1 give 15.99, 14.99 and so on; a count of 0 or less leaves no circles.
        level = rt::CSng(static_cast<double>(level) - spacing);
        const float g = rt::CSng(powerRatio(level) / (s21mag * s21mag));
        const double dd = 1.0 + g * (portReflectionSq - deltaSq);
        const double gp = static_cast<double>(g) * kTerms.product;
        const double radicand = 1.0 - 2.0 * kTimesProduct * g + gp * gp;
        GainCircle c;
        c.level = level;
        c.radius = rt::CSng(rt::Div(rt::Sqrt(radicand), std::fabs(dd)));
        const float dSingle = rt::CSng(dd);
        if (dSingle == 0.0f) rterr::raise(rterr::DivisionByZero);
        c.centre = static_cast<double>(g) * std::conj(ci) / static_cast<double>(dSingle);
        out.circles.push_back(c);
    }
    return out;
}

NoiseCircleSet noiseCircles(const SParams& s, bool hasNoise, float nfMinDb, const Cplx& gammaOpt, float rn, int count,
                            float spacing) {
    NoiseCircleSet out;
    if (!hasNoise || std::abs(s.s12) == 0.0 || std::abs(s.s21) == 0.0) return out;
    out.defined = true;
    out.marker = gammaOpt;
    const double fmin = powerRatio(nfMinDb);
    const double onePlus2 = std::norm(1.0 + gammaOpt);
    float level = nfMinDb;
    for (int i = 0; i < count; ++i) {
        // The level rises before each circle, so the first is at nfMin + spacing and never the
        // degenerate N = 0 point at Gopt.
        level = rt::CSng(static_cast<double>(level) + spacing);
        NoiseCircle c;
        c.level = level;
        c.N = rt::CSng(rt::Div((powerRatio(level) - fmin) * onePlus2, 4.0 * rn));
        const float onePlusN = rt::CSng(1.0 + c.N);
        if (onePlusN == 0.0f) rterr::raise(rterr::DivisionByZero);
        c.centre = gammaOpt / static_cast<double>(onePlusN);
        const double n = c.N;
        c.radius = rt::CSng(rt::Sqrt(n * n + n * (1.0 - std::norm(gammaOpt))) * (1.0 / onePlusN));
        out.circles.push_back(c);
    }
    return out;
}
std::string markerLabel(const std::string& name, int dataSet, double value, char decimalPoint) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    std::string v = buf;
    // Small negatives such as -0.004 print as "-0.00" and are shown as "0.00".
    if (v == "-0.00") v = "0.00";
    for (char& ch : v)
        if (ch == '.') ch = decimalPoint;
    // For example ("MAG", 1, 13.917, ',') gives "MAG 1= 13,92".
    return name + (dataSet >= 0 ? " " : "") + std::to_string(dataSet) + "= " + v;
}

}  // namespace quobix::sparam
