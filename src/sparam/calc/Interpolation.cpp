/*
 * Interpolates every loaded data set onto the analysis frequency list and turns what fails into at
 * most one box. InterpolateDataSets rebuilds the list and hands each set to an InterpolationRun,
 * whose steps pick a segment of the set's table for each frequency and draw the line along it. A
 * thrown error ends the run with an SP08 box; a failed point is recorded by the step runner and
 * named by Report after the loop. jlo_ survives between searches, so each bracket hunts from the
 * previous result.
 */
#include "sparam/calc/Interpolation.h"

#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "sparam/calc/InterpolationRun.h"

#include <new>
#include <string>

namespace quobix::sparam {

void BracketValueX(const CheckedArray<double>& InArray, int N, double ValueX, int& Jlo) {
    if (N == 0) {
        Jlo = 0;
        return;
    }
    if (N < 0) rterr::raise(rterr::SubscriptRange);
    const CheckedArray<double>& a = InArray;
    const double v = ValueX;
    const bool rising = a(N) > a(1);
    int jhi = 0;
    // Rising table 1, 2, 4, 8 (N = 4), Jlo = 1, v = 5: the hunt moves Jlo to 2 and stops at jhi =
    // 4; bisection tries 3 (5 > 4) and ends at Jlo = 3.
    if (Jlo > 0 && Jlo <= N) {
        int inc = 1;
        if ((v >= a(Jlo)) == rising) {
            for (;;) {  // hunt upwards, doubling the step
                jhi = Jlo + inc;
                if (jhi > N) {
                    jhi = N + 1;
                    break;
                }
                if ((v >= a(jhi)) != rising) break;
                Jlo = jhi;
                inc += inc;
            }
        } else {
            jhi = Jlo;
            for (;;) {  // hunt downwards
                Jlo = jhi - inc;
                if (Jlo < 1) {
                    Jlo = 0;
                    break;
                }
                if ((v < a(Jlo)) != rising) break;
                jhi = Jlo;
                inc += inc;
            }
        }
    } else {
        Jlo = 0;
        jhi = N + 1;
    }
    // With v equal to an entry the upper bound moves onto it, so v = 4 gives 2, not 3, and v = 1
    // gives 0. jm stays strictly between the bounds, so entries 0 and N + 1 are never read.
    while (jhi - Jlo != 1) {  // bisection; note the strict comparison here
        const int jm = Jlo + (jhi - Jlo) / 2;
        if ((v > a(jm)) == rising)
            Jlo = jm;
        else
            jhi = jm;
    }
}

float InterpolateLinear(double X1, float Y1, double X2, float Y2, double X, bool Extrapolate) {
    if (!Extrapolate) {
        const bool ordered = X2 > X1;
        const double xLo = ordered ? X1 : X2, xHi = ordered ? X2 : X1;
        const float yLo = ordered ? Y1 : Y2, yHi = ordered ? Y2 : Y1;
        if (X <= xLo) return yLo;
        if (X >= xHi) return yHi;
    }
    // Without Extrapolate equal ends never get here: every X lies at or below xLo or at or above
    // xHi.
    if (X2 == X1) rterr::raise(rterr::DivisionByZero);
    // From (1, 2) and (3, 6) at X = 4: 2 + 3 * 4 / 2 = 8, computed in double before the
    // single-precision conversion.
    const double r = static_cast<double>(Y1) + (X - X1) * (static_cast<double>(Y2) - Y1) / (X2 - X1);
    return rt::CSng(r);
}

namespace {

// A box with the OK button and the program's title.
platform::MessageRequest box(std::string text, platform::MsgIcon icon = platform::MsgIcon::None,
                             std::string title = platform::kProgramTitle) {
    return {std::move(text), platform::MsgButtons::OK, icon, std::move(title), std::nullopt};
}

// A failed run: its box, and the failure as the status bar names it (the
// SP10 box puts its code in the title and the description in the text).
InterpolationOutcome failed(platform::MessageRequest report) {
    std::string failure = report.title == platform::kProgramTitle ? report.text : report.title + "  " + report.text;
    return {false, std::move(report), std::move(failure)};
}

}  // namespace

std::optional<double> FirstRepeat(const CheckedArray<double>& table, int n) {
    // The table starts at index 0, so each entry from 1 to n is compared with the one before; n =
    // 0 finds nothing.
    for (int p = 1; p <= n; ++p)
        if (table(p) == table(p - 1)) return table(p);
    return std::nullopt;
}

std::optional<double> RepeatedFrequency(const SnpDataSet& ds) {
    if (std::optional<double> f = FirstRepeat(ds.SFreqs, ds.LastSIndex)) return f;
    // The noise block is searched only when the network block repeats nothing, so one frequency is
    // told per set.
    if (ds.HasNoise) return FirstRepeat(ds.NoiseFreqs, ds.LastNoiseIndex);
    return std::nullopt;
}

platform::MessageRequest RepeatedFrequencyNote(double mhz) {
    return box("The file repeats the frequency " + CStr(mhz) + " MHz; the later point is used there.",
               platform::MsgIcon::Information);
}

InterpolationOutcome InterpolateDataSets(SparamData& data, const FrequencyBoxes& boxes) {
    InterpolationRun run(data);
    // The first repeated frequency of a file not yet told of since its load,
    // and its data set.
    std::optional<double> repeated;
    int repeatedIn = 0;
    try {
        // When the boxes give no list, the previous list and its counts stay.
        if (std::optional<AnalysisList> list = BuildAnalysisFreqs(ReadFrequencyBoxes(boxes))) {
            data.AnalysisFreqs = std::move(list->Freqs);
            data.LastFreqIndex = list->LastFreqIndex;
            data.SingleFrequency = list->SingleFrequency;
        }
        // The loop counts with data.DataSetIndex itself, which is left at the set that threw or
        // one past MaxDataSets.
        for (data.DataSetIndex = 1; data.DataSetIndex <= MaxDataSets; ++data.DataSetIndex) {
            const int k = data.DataSetIndex;
            const SnpDataSet& ds = data.DataSets(k);
            if (!(ds.Loaded && ds.LoadAttempted)) continue;
            data.SData(k).Resize(data.LastFreqIndex, ds.NumPorts);
            if (ds.HasNoise) {
                data.NoiseData(k).NFmin.Resize(data.LastFreqIndex);
                data.NoiseData(k).Rn.Resize(data.LastFreqIndex);
                data.GammaOptData(k).Resize(data.LastFreqIndex);
            }
            // Only the first untold repeat of a run is kept. RepeatTold is set only when the run
            // completes, so a failed run tells nothing and a later set's repeat waits for a later
            // run.
            if (!repeated && !ds.RepeatTold && (repeated = RepeatedFrequency(ds))) repeatedIn = k;
            run.SParameterStep(k);
            if (ds.HasNoise) run.NoiseStep(k);
        }
    } catch (const RuntimeError& e) {
        return failed(box("Error SP08 - " + std::to_string(e.number) + "  " + e.description));
    } catch (const std::bad_alloc&) {
        return failed(box("Error SP08 - 7  Out of memory"));
    } catch (const UndeterminateData& e) {
        return failed(box(e.text));
    }
    // A point that failed was stored as a stand-in: the run failed, and the
    // next Calculate tries again.
    if (std::optional<platform::MessageRequest> report = run.Report()) return failed(std::move(*report));
    data.DataChanged = false;
    if (repeated) {
        data.DataSets(repeatedIn).RepeatTold = true;
        return {true, RepeatedFrequencyNote(*repeated), {}};
    }
    return {true, std::nullopt, {}};
}

void InterpolationRun::bracket(const CheckedArray<double>& table, int n, double x) {
    // Run as a tagged step: a failure is recorded under BracketStep, which Report turns into SP09.
    steps()(BracketStep, [&] { BracketValueX(table, n, x, jlo_); });
    // Above the last entry the search gives n; the segment is then the last one, n - 1 to n, and
    // the line is extrapolated.
    if (jlo_ == n) jlo_ = n - 1;
    if (jlo_ == -1) jlo_ = 0;
}

namespace {

// The last and the first point of table(0..n) at the frequency of point p.
int lastAt(const CheckedArray<double>& table, int n, int p) {
    while (p < n && table(p + 1) == table(p)) ++p;
    return p;
}
int firstAt(const CheckedArray<double>& table, int p) {
    while (p > 0 && table(p - 1) == table(p)) --p;
    return p;
}

}  // namespace

Segment InterpolationRun::segment(const CheckedArray<double>& table, int n, bool joined, double x) {
    if (!joined) {
        bracket(table, n, x);
        return {jlo_, n == 0 ? jlo_ : jlo_ + 1};
    }
    // Table 1, 2, 2, 3 (n = 3), x = 0.5: the segment runs from point 0 to point 2, the later point
    // at frequency 2; above 3 it runs from point 2 to point 3.
    if (x < table(0)) {
        const int lo = lastAt(table, n, 0);
        return {lo, lo < n ? lastAt(table, n, lo + 1) : lo};
    }
    if (x > table(n)) {
        const int top = firstAt(table, n);
        return {top > 0 ? top - 1 : n, n};
    }
    bracket(table, n, x);
    // Entries 1..n all at one frequency: the search cannot tell which way
    // such a table runs, and only the first segment lies below that frequency.
    if (!(table(n) > table(1))) jlo_ = 0;
    const int lo = jlo_, hi = jlo_ + 1;
    // On that table x = 2 brackets to 0 and hits point 1, and the repeat gives {2, 2}, the later
    // point alone; x = 2.5 gives {2, 3} and x = 1.5 gives {0, 1}.
    const int at = x == table(lo) ? lo : x == table(hi) ? hi : -1;
    if (at >= 0 && (firstAt(table, at) != at || lastAt(table, n, at) != at)) {
        const int later = lastAt(table, n, at);
        return {later, later};
    }
    return {lo, hi};
}

float InterpolationRun::along(double x1, float y1, double x2, float y2, double x) {
    // Equal ends are a single point, from an exact hit or a one-point table, and return its value
    // without dividing.
    if (x1 == x2) return y2;
    float y = 0.0f;
    if (steps()(LinearStep, [&] { y = InterpolateLinear(x1, y1, x2, y2, x, true); })) return y;
    return 0.0f;
}

std::optional<platform::MessageRequest> InterpolationRun::Report() {
    const std::optional<RuntimeError> e = steps_.firstFailure();
    if (!e) return std::nullopt;
    const std::string number = std::to_string(e->number);
    const bool bracketing = steps_.firstTag() == BracketStep;
    // A fresh runner keeps the next run from reporting this one's failure again.
    steps_ = StepRunner(StepPolicy::KeepFirst);
    if (bracketing) return box("Error SP09 - " + number + "  " + e->description);
    return box(e->description, platform::MsgIcon::Exclamation, "Error:  SP10 " + number);
}

}  // namespace quobix::sparam
