/*
 * Builds the SmithChartModel for the Smith, polar and Smith-circles displays from three data sets.
 * plotTraces looks each requested key up in a TraceKey table whose value function gives one
 * reflection coefficient per point, then stores it as a normalised impedance (Smith) or an angle
 * and magnitude (polar); a RuntimeError ends that plot with its text in errorText.
 * plotSmithCircles drives a CirclesRun, which reads each marked set's first point and adds
 * circles, markers, stacked messages and a stability caution, recording a failure per set and
 * going on to the next. markDataSets runs before either loop, since skipMarks decides which sets
 * are drawn.
 */
#include "sparam/calc/SmithRoutines.h"

#include "core/MathFunctions.h"
#include "core/RuntimeError.h"
#include "sparam/calc/ParameterKeyNames.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace quobix::sparam {

// Only Value points count; in polar mode y is the magnitude, hence |y|.
double SmithChartModel::maxMagnitude() const {
    double m = 0.0;
    for (const ChartSubset& s : subsets)
        for (const ChartPoint& p : s.points)
            if (p.kind == PointKind::Value) m = std::max(m, static_cast<double>(std::fabs(p.y)));
    return m;
}

// "%.7g" keeps seven significant digits and drops trailing zeros; values that are not negative get
// a leading space, so 1500 gives " 1500" and -2.5 gives "-2.5".
std::string frequencyLabel(float mhz) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(mhz));
    std::string s = buf;
    return mhz >= 0.0f ? " " + s : s;
}

// From 1 up to 10,000,000 the text is the value rounded to seven significant
// digits, the trailing zeros of its fraction dropped: the digits kept follow
// from the rounded value scaled to a whole number of seven digits, taken
// either way where the scaled value lies too near a rounding boundary to
// tell. Outside that range the fewest any text there holds.
LabelFigures fewestLabelFigures(float mhz) {
    const double a = std::fabs(static_cast<double>(mhz));
    // Below 1, or NaN, gives the fixed minimum of one digit and no point.
    if (!(a >= 1.0)) return {1, false};
    if (!(a < 1e7)) return {3, false};  // "1e+07"
    static constexpr double kTens[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7};
    int e = 0;  // a lies in [10^e, 10^(e + 1))
    while (a >= kTens[e + 1]) ++e;
    // Scales a to a seven-digit whole number: 123.4567 has e = 2 and scales to 1234567.
    const double scaled = a * kTens[6 - e];
    LabelFigures fewest{7, true};
    // The candidates run from rounding down to rounding up; a scaled value within 1e-6 of a whole
    // number gives three (1234567.0 tries 1234566 to 1234568), otherwise two.
    for (double r = std::floor(scaled - 1e-6); r <= std::floor(scaled + 1e-6) + 1; ++r) {
        LabelFigures f;
        // For example, 99.9999996 (e = 1) rounds to 100, three whole digits; at e = 6 the rounded
        // value prints as "1e+07".
        if (r >= 1e7) {
            // Rounded up to the next power of ten: its whole digits, or "1e+07".
            f = e < 6 ? LabelFigures{e + 2, false} : LabelFigures{3, false};
        } else {
            auto whole = static_cast<long long>(r);
            int zeros = 0;  // trailing zeros of the fraction, dropped
            // Only the 6 - e fraction digits may be dropped: at e = 2, 1234500 keeps five digits
            // with a point (123.45) and 1230000 keeps three without one (123).
            while (zeros < 6 - e && whole % 10 == 0) {
                whole /= 10;
                ++zeros;
            }
            f = {7 - zeros, zeros < 6 - e};
        }
        // The answer is the smallest digit count over the candidates, with a point only if every
        // candidate has one.
        fewest.digits = std::min(fewest.digits, f.digits);
        fewest.point = fewest.point && f.point;
    }
    return fewest;
}

std::string ChartPoint::label() const { return labelled ? frequencyLabel(mhz) : std::string(); }

namespace {

// skipMarks value of a data set that is not checked.
constexpr int kNotMarked = 999;

std::string failureText(const char* prefix, const RuntimeError& e) {
    // The error number, then two spaces and the description, after the routine's prefix.
    return std::string(prefix) + std::to_string(e.number) + "  " + e.description;
}

// Reads the S-parameters of one point, refusing what a one-port set lacks.
const SParams& pointOf(const ChartDataSet& d, int p) {
    // An out-of-range point raises SubscriptRange, which the caller's handler turns into the
    // failure text.
    if (p < 0 || p >= static_cast<int>(d.s.size())) rterr::raise(rterr::SubscriptRange);
    return d.s[static_cast<std::size_t>(p)];
}
const SParams& twoPortOf(const ChartDataSet& d, int p) {
    // A one-port set refuses every two-port figure with the same error.
    if (d.ports < 2) rterr::raise(rterr::SubscriptRange);
    return pointOf(d, p);
}

void markDataSets(const ChartInput& in, ChartResult& r) {
    int n = 0;
    // Checked sets are numbered 0, 1, 2 in order into skipMarks[1..3]; with sets 1 and 3 checked
    // the marks are 0, 999, 1.
    for (int k = 1; k <= 3; ++k) r.skipMarks[k] = in.sets[k - 1].checked ? n++ : kNotMarked;
}

int checkedCount(const ChartInput& in) {
    return static_cast<int>(std::count_if(in.sets.begin(), in.sets.end(), [](const ChartDataSet& d) { return d.checked; }));
}

// ---- Smith and polar traces ------------------------------------------------

enum class Need { OnePort, TwoPort, Noise };
// One point of a trace: its kind, and the coefficient of a drawn point.
struct TracePoint {
    // Defaults to a drawn point.
    PointKind kind = PointKind::Value;
    Cplx gamma;
};
struct TraceKey {
    const char* key;
    const char* label;
    Need need;
    // Set for S12 and S21 only; plotting either makes the polar magnitude axis follow the data.
    bool transmission;  // S12 or S21: a magnitude axis that follows the data
    // The coefficient of point p, or a null / unwritten point.
    std::function<TracePoint(const ChartDataSet&, int)> value;
};

TracePoint plain(const Cplx& g) { return {PointKind::Value, g}; }

// A simultaneous match as the chart draws it: a written gap without
// transmission or below K = 1, nothing at all where B1 is not above 0.
TracePoint matchPoint(const ConjugateMatch& m) {
    switch (m.kind) {
    case MatchKind::NoTransmission:
    case MatchKind::KBelowOne: return {PointKind::Null, {}};
    case MatchKind::B1NotPositive: return {PointKind::Unwritten, {}};
    case MatchKind::Matched: return plain(m.gamma);
    }
    // A kind outside the enumerators is drawn as a written gap.
    return {PointKind::Null, {}};
}

// The differential port must stay first: polarKeys removes it by position.
std::vector<TraceKey> smithKeys() {
    return {
        {pkey::S2PToDifferentialPort, "Diff Z", Need::TwoPort, false,
         [](const ChartDataSet& d, int p) {
             // D = 0 reads as 0, the quotient a complex division by zero leaves.
             return plain(DifferentialPortW(twoPortOf(d, p)).value_or(Cplx{}));
         }},
        {pkey::SGammaMs, "Gamma Ms", Need::TwoPort, false,
         [](const ChartDataSet& d, int p) { return matchPoint(GammaMs(twoPortOf(d, p))); }},
        {pkey::SGammaMl, "Gamma Ml", Need::TwoPort, false,
         [](const ChartDataSet& d, int p) { return matchPoint(GammaMl(twoPortOf(d, p))); }},
        {pkey::S11Star, "S11*", Need::OnePort, false,
         [](const ChartDataSet& d, int p) { return plain(std::conj(pointOf(d, p).s11)); }},
        {pkey::S22Star, "S22*", Need::TwoPort, false,
         [](const ChartDataSet& d, int p) { return plain(std::conj(twoPortOf(d, p).s22)); }},
        {pkey::SnGammaOpt, "Gamma Opt", Need::Noise, false,
         [](const ChartDataSet& d, int p) {
             // Gamma Opt reads its own noise array, so it is bounds-checked separately from the
             // S-parameters.
             if (p < 0 || p >= static_cast<int>(d.gammaOpt.size())) rterr::raise(rterr::SubscriptRange);
             return plain(d.gammaOpt[static_cast<std::size_t>(p)]);
         }},
        {pkey::S11, "S11", Need::OnePort, false, [](const ChartDataSet& d, int p) { return plain(pointOf(d, p).s11); }},
        {pkey::S22, "S22", Need::TwoPort, false,
         [](const ChartDataSet& d, int p) { return plain(twoPortOf(d, p).s22); }},
    };
}

std::vector<TraceKey> polarKeys() {
    std::vector<TraceKey> all = smithKeys();
    all.erase(all.begin());  // no differential port on the polar chart
    all.push_back({pkey::S12, "S12", Need::TwoPort, true,
                   [](const ChartDataSet& d, int p) { return plain(twoPortOf(d, p).s12); }});
    all.push_back({pkey::S21, "S21", Need::TwoPort, true,
                   [](const ChartDataSet& d, int p) { return plain(twoPortOf(d, p).s21); }});
    return all;
}

ChartResult plotTraces(const ChartInput& in, ChartMode mode, const char* prefix) {
    ChartResult r;
    SmithChartModel& m = r.model;
    m.mode = mode;
    // A single-frequency plot always gets lines and points, whatever method was asked for.
    m.method = in.singleFrequency ? PlotMethod::LinesAndPoints : in.method;
    m.showLabels = in.labelFrequencies;
    m.backColor = in.backColor;
    m.foreColor = in.foreColor;
    // The planned count is checked sets times requested keys, so it can exceed the subsets added
    // when a key is unknown or a set lacks noise data.
    r.subsetCount = checkedCount(in) * static_cast<int>(in.keys.size());
    markDataSets(in, r);
    const std::vector<TraceKey> keys = mode == ChartMode::Smith ? smithKeys() : polarKeys();
    bool transmissionPlotted = false;
    try {
        for (std::size_t k = 0; k < in.keys.size(); ++k) {
            // A key that is not in this mode's table adds no legend entry and no subsets.
            const auto key = std::find_if(keys.begin(), keys.end(), [&](const TraceKey& t) { return in.keys[k] == t.key; });
            if (key == keys.end()) continue;
            // A key past the end of lineStyles reuses its last style.
            const int lineType = in.lineStyles[std::min<std::size_t>(k, in.lineStyles.size() - 1)];
            // The legend entry refers to the first subset this key is about to add.
            m.legend.push_back({key->label, static_cast<int>(m.subsets.size())});
            for (int d = 1; d <= 3; ++d) {
                const ChartDataSet& set = in.sets[d - 1];
                if (r.skipMarks[d] == kNotMarked) continue;
                // Noise traces skip sets without noise data, though the key's legend entry is
                // already in place.
                if (key->need == Need::Noise && !set.hasNoise) continue;
                m.subsets.push_back({set.color, lineType, {}});
                ChartSubset& sub = m.subsets.back();
                sub.points.reserve(static_cast<std::size_t>(std::max(0, in.lastFreqIndex)));
                if (key->transmission) transmissionPlotted = true;
                // Points run from 0 to lastFreqIndex - 1.
                for (int p = 0; p < in.lastFreqIndex; ++p) {
                    const TracePoint v = key->value(set, p);
                    ChartPoint pt;
                    // Unwritten and Null points keep their default coordinates and carry no
                    // frequency label.
                    if (v.kind == PointKind::Unwritten) {
                        sub.points.push_back(pt);
                        continue;
                    }
                    if (v.kind == PointKind::Null) {
                        pt.kind = PointKind::Null;
                        sub.points.push_back(pt);
                        continue;
                    }
                    pt.kind = PointKind::Value;
                    if (mode == ChartMode::Smith) {
                        const ZPoint z = zFromGamma(v.gamma);
                        pt.infinite = z.infinite;
                        pt.x = rt::CSng(z.r);
                        pt.y = rt::CSng(z.x);
                    } else {
                        const double mag = std::hypot(v.gamma.real(), v.gamma.imag());
                        double ang =
                            mag == 0.0 ? 0.0 : std::atan2(v.gamma.imag(), v.gamma.real()) * 180.0 / Pi;
                        // atan2 can return -180 (an imaginary part of -0); it is moved to +180 so
                        // angles lie in (-180, 180].
                        if (ang <= -180.0) ang += 360.0;
                        pt.x = rt::CSng(ang);
                        pt.y = rt::CSng(mag);
                    }
                    // Every drawn point needs an analysis frequency for its label.
                    if (p >= static_cast<int>(in.freqs.size())) rterr::raise(rterr::SubscriptRange);
                    pt.labelled = true;
                    pt.mhz = in.freqs[static_cast<std::size_t>(p)];
                    sub.points.push_back(pt);
                }
            }
        }
    } catch (const RuntimeError& e) {
        // The first failure stops all remaining keys and sets; the subsets built so far stay in
        // the model.
        r.errorText = failureText(prefix, e);
    }
    // The polar magnitude axis follows the data when S12 or S21 is plotted or any drawn magnitude
    // exceeds 1.
    if (mode == ChartMode::Polar) m.magnitudeFromData = transmissionPlotted || m.maxMagnitude() > 1.0;
    return r;
}

// ---- Circles -----------------------------------------------------------------

struct CirclesRun {
    const ChartInput& in;
    ChartResult& r;
    // The number of messages so far, which gives each new message its row.
    int messages = 0;

    SmithChartModel& model() { return r.model; }

    // Each failure overwrites errorText, so only the last one is kept.
    void record(const RuntimeError& e) { r.errorText = failureText("Error SP06 -", e); }
    void message(int k, const char* text) {
        ChartAnnotation a;
        a.message = true;
        a.text = text;
        a.color = in.sets[k - 1].color;
        // For a message, y holds its row in the message column, not a coordinate.
        a.y = messages++;
        model().annotations.push_back(a);
    }
    void circle(int k, int lineType, const Cplx& centre, float radius) {
        ChartSubset sub{in.sets[k - 1].color, lineType, {}};
        for (const Cplx& g : circleGammaPoints(centre, radius)) {
            const ZPoint z = zFromGamma(g);
            ChartPoint p;
            p.kind = PointKind::Value;
            p.infinite = z.infinite;
            // An infinite point keeps x = y = 0 and is placed on the rim by its flag.
            p.x = z.infinite ? 0.0f : rt::CSng(z.r);
            p.y = z.infinite ? 0.0f : rt::CSng(z.x);
            sub.points.push_back(p);
        }
        model().subsets.push_back(std::move(sub));
    }
    void marker(int k, const Cplx& g, AnnotationSymbol symbol, std::string text) {
        const ZPoint z = zFromGamma(g);
        ChartAnnotation a;
        a.x = z.r;
        a.y = z.x;
        a.infinite = z.infinite;
        a.symbol = symbol;
        a.text = std::move(text);
        a.color = in.sets[k - 1].color;
        model().annotations.push_back(a);
    }
    void caution(int k, bool input) {
        std::string& caution = r.cautionText;
        const std::string side = input ? " : Input  " : " : Output  ";
        // The first unconditionally stable set starts the caution text; later ones are appended
        // after a comma, since the text then begins with 'D'. The input header has one more space
        // than the output one.
        if (!caution.empty() && caution[0] == 'D')
            caution += ", " + std::string(" ") + std::to_string(k) + side;
        else
            caution =
                std::string(input ? "Data sets unconditionally stable:   " : "Data sets unconditionally stable:  ") +
                " " + std::to_string(k) + side;
    }

    // Reads the circles frequency's figures; a failure is recorded and the
    // data set counts as not defined.
    bool figures(int k, SParams& s) {
        try {
            // Circles use the first point of each set, the circles frequency.
            s = twoPortOf(in.sets[k - 1], 0);
            return true;
        } catch (const RuntimeError& e) {
            record(e);
            return false;
        }
    }

    void stability(bool input) {
        for (int k = 1; k <= 3; ++k) {
            if (r.skipMarks[k] == kNotMarked) continue;
            // The circles subtitle is set for every marked set, even one whose circle ends up not
            // defined.
            model().subtitle = kCirclesSubtitle;
            SParams s;
            if (!figures(k, s)) {
                message(k, kCirclesNotDefined);
                continue;
            }
            try {
                const StabilityCircle c = stabilityCircle(s, input);
                switch (c.kind) {
                case StabilityCase::NotDefined: message(k, kCirclesNotDefined); break;
                case StabilityCase::OutOfBounds: message(k, kCirclesOutOfBounds); break;
                case StabilityCase::UnconditionallyStable: caution(k, input); break;
                case StabilityCase::Drawn: {
                    // Input circles are thin solid (0), output circles thick solid (6).
                    circle(k, input ? 0 : 6, c.centre, c.radius);
                    ChartAnnotation a;
                    a.x = 0.65;
                    // The label sits at x = 0.65, stepped by set number: input at 0.05, 0.15, 0.25
                    // for sets 1 to 3, output at -0.15, -0.25, -0.35.
                    a.y = input ? k / 10.0 - 0.05 : -(k / 10.0 + 0.05);
                    a.text = input ? "Input Stable" : "Output Stable";
                    a.color = in.sets[k - 1].color;
                    model().annotations.push_back(a);
                    break;
                }
                }
            } catch (const RuntimeError& e) {
                record(e);
            }
        }
    }

    void gain(bool input) {
        // Between 1 and 10 circles; the spacing's sign is ignored.
        const int count = std::clamp(in.numGainCircles, 1, 10);
        for (int k = 1; k <= 3; ++k) {
            if (r.skipMarks[k] == kNotMarked) continue;
            SParams s;
            if (!figures(k, s)) {
                message(k, kCirclesNotDefined);
                continue;
            }
            try {
                const GainCircleSet g = gainCircles(s, input, count, std::fabs(in.gainSpacing));
                if (g.kind == GainCase::NotDefined) {
                    message(k, kCirclesNotDefined);
                    continue;
                }
                // NoCircles adds no circle, no marker and no message.
                if (g.kind == GainCase::NoCircles) continue;  // no circles, no marker
                for (const GainCircle& c : g.circles) {
                    model().subtitle = kCirclesSubtitle;
                    circle(k, input ? 0 : 6, c.centre, c.radius);
                }
                // The marker is a plus for input and a cross for output, labelled MAG or MSG after
                // the case gainCircles returns.
                marker(k, g.marker, input ? AnnotationSymbol::SmallPlus : AnnotationSymbol::SmallCross,
                       markerLabel(g.kind == GainCase::Mag ? "MAG" : "MSG", k, g.gmax, in.decimalPoint));
            } catch (const RuntimeError& e) {
                record(e);
            }
        }
    }

    void noise() {
        const int count = std::clamp(in.numNoiseCircles, 1, 10);
        for (int k = 1; k <= 3; ++k) {
            if (r.skipMarks[k] == kNotMarked) continue;
            const ChartDataSet& set = in.sets[k - 1];
            SParams s;
            if (!figures(k, s)) {
                message(k, kCirclesNotDefined);
                continue;
            }
            // Noise counts only when the flag is set and all three arrays hold a value; otherwise
            // zeros are passed and noiseCircles decides whether circles are defined.
            const bool hasNoise = set.hasNoise && !set.gammaOpt.empty() && !set.nfMinDb.empty() && !set.rn.empty();
            try {
                const NoiseCircleSet n =
                    noiseCircles(s, hasNoise, hasNoise ? set.nfMinDb[0] : 0.0f, hasNoise ? set.gammaOpt[0] : Cplx{},
                                 hasNoise ? set.rn[0] : 0.0f, count, std::fabs(in.noiseSpacing));
                if (!n.defined) {
                    message(k, kCirclesNotDefined);
                    continue;
                }
                // Noise circles are always thin solid.
                for (const NoiseCircle& c : n.circles) circle(k, 0, c.centre, c.radius);
                marker(k, n.marker, AnnotationSymbol::SmallSquare, markerLabel("NFmin", k, set.nfMinDb[0], in.decimalPoint));
            } catch (const RuntimeError& e) {
                record(e);
            }
        }
    }
};

}  // namespace

// Smith and polar traces differ only in their key table, coordinate mapping and failure prefix.
ChartResult plotSmith(const ChartInput& in) { return plotTraces(in, ChartMode::Smith, "Error SP04 - "); }

ChartResult plotPolar(const ChartInput& in) { return plotTraces(in, ChartMode::Polar, "Error SP05 - "); }

ChartResult plotSmithCircles(const ChartInput& in) {
    ChartResult r;
    SmithChartModel& m = r.model;
    m.mode = ChartMode::Smith;
    m.method = PlotMethod::Lines;
    m.showLabels = false;
    m.showLegend = false;
    m.backColor = in.backColor;
    m.foreColor = in.foreColor;
    const int gainCount = std::clamp(in.numGainCircles, 1, 10);
    const int noiseCount = std::clamp(in.numNoiseCircles, 1, 10);
    int perSet = 0;
    for (const std::string& key : in.keys) {
        if (key == pkey::CGainCirclesIn || key == pkey::CGainCirclesOut) perSet += gainCount;
        else if (key == pkey::CStabilityCircleIn || key == pkey::CStabilityCircleOut) perSet += 1;
        else if (key == pkey::CnNoiseCircles) perSet += noiseCount;
    }
    // A product, not a sum: two checked sets, the keys gain-in and stability-in, and 5 gain
    // circles give perSet 6 and a count of 2 × 2 × 6 = 24.
    r.subsetCount = checkedCount(in) * static_cast<int>(in.keys.size()) * perSet;
    markDataSets(in, r);
    CirclesRun run{in, r};
    // Keys run in the order requested, and annotations and message rows build up across them;
    // unknown keys are ignored.
    for (const std::string& key : in.keys) {
        if (key == pkey::CGainCirclesIn) run.gain(true);
        else if (key == pkey::CGainCirclesOut) run.gain(false);
        else if (key == pkey::CStabilityCircleIn) run.stability(true);
        else if (key == pkey::CStabilityCircleOut) run.stability(false);
        else if (key == pkey::CnNoiseCircles) run.noise();
    }
    return r;
}

}  // namespace quobix::sparam
