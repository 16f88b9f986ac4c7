#include "sparam/calc/Interpolation.h"

#include "core/RuntimeError.h"
#include "core/platform/MessageBox.h"
#include "sparam/calc/InterpolationRun.h"

#include <new>
#include <string>

namespace quobix::sparam {

void BracketValueX(const CheckedArray<float>& InArray, int N, float ValueX, int& Jlo) {
    if (N == 0) {
        Jlo = 0;
        return;
    }
    if (N < 0) rterr::raise(rterr::SubscriptRange);
    const CheckedArray<float>& a = InArray;
    const float v = ValueX;
    const bool rising = a(N) > a(1);
    int jhi = 0;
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
    while (jhi - Jlo != 1) {  // bisection; note the strict comparison here
        const int jm = Jlo + (jhi - Jlo) / 2;
        if ((v > a(jm)) == rising)
            Jlo = jm;
        else
            jhi = jm;
    }
}

float InterpolateLinear(float X1, float Y1, float X2, float Y2, float X, bool Extrapolate) {
    if (!Extrapolate) {
        const bool ordered = X2 > X1;
        const float xLo = ordered ? X1 : X2, yLo = ordered ? Y1 : Y2;
        const float xHi = ordered ? X2 : X1, yHi = ordered ? Y2 : Y1;
        if (X <= xLo) return yLo;
        if (X >= xHi) return yHi;
    }
    if (X2 == X1) rterr::raise(rterr::DivisionByZero);
    const double r = static_cast<double>(Y1) + (static_cast<double>(X) - X1) *
                                                   (static_cast<double>(Y2) - Y1) /
                                                   (static_cast<double>(X2) - X1);
    return rt::CSng(r);
}

bool InterpolateDataSets(SparamData& data, const FrequencyBoxes& boxes) {
    InterpolationRun run(data);
    try {
        if (std::optional<AnalysisList> list = BuildAnalysisFreqs(ReadFrequencyBoxes(boxes))) {
            data.AnalysisFreqs = std::move(list->Freqs);
            data.LastFreqIndex = list->LastFreqIndex;
            data.SingleFrequency = list->SingleFrequency;
        }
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
            run.SParameterStep(k);
            if (ds.HasNoise) run.NoiseStep(k);
        }
    } catch (const RuntimeError& e) {
        platform::MsgBox("Error SP08 - " + std::to_string(e.number) + "  " + e.description);
        return false;
    } catch (const std::bad_alloc&) {
        platform::MsgBox("Error SP08 - 7  Out of memory");
        return false;
    } catch (const UndeterminateData& e) {
        platform::MsgBox(e.text);
        return false;
    }
    data.DataChanged = false;
    run.ShowReport();
    return true;
}

void InterpolationRun::bracket(const CheckedArray<float>& table, int n, float x) {
    try {
        BracketValueX(table, n, x, jlo_);
    } catch (const RuntimeError& e) {
        record("Error SP09 - " + std::to_string(e.number) + "  " + e.description, platform::MsgIcon::None, {});
    }
}

float InterpolationRun::linear(float x1, float y1, float x2, float y2, float x) {
    try {
        return InterpolateLinear(x1, y1, x2, y2, x, true);
    } catch (const RuntimeError& e) {
        record(e.description, platform::MsgIcon::Exclamation, "Error:  SP10 " + std::to_string(e.number));
        // Two points at one frequency: either value is the value there.
        return e.number == rterr::DivisionByZero ? y1 : 0.0f;
    }
}

void InterpolationRun::record(std::string text, platform::MsgIcon icon, std::string title) {
    if (report_) return;
    report_.emplace();
    report_->text = std::move(text);
    report_->icon = icon;
    report_->title = std::move(title);
}

void InterpolationRun::ShowReport() {
    if (!report_) return;
    platform::MsgBox(report_->text, report_->buttons, report_->icon, report_->title);
    report_.reset();
}

}  // namespace quobix::sparam
