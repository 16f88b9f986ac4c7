// The Smith, polar and circles display routines: each reads the analysis
// model through its typed view, builds its chart model with the routines of
// calc/SmithRoutines.h and hands it to its SmithPolarChart. The Smith and
// circles charts drive the cursor read-out boxes.
#include "core/RuntimeError.h"
#include "core/VectorUnit.h"
#include "core/platform/MessageBox.h"
#include "sparam/DisplayRoutines.h"
#include "sparam/SmithPolarChart.h"
#include "sparam/calc/AnalysisModel.h"
#include "sparam/calc/DisplayRequest.h"
#include "sparam/calc/SmithMath.h"
#include "sparam/calc/SmithRoutines.h"

#include <QLineEdit>
#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>

namespace quobix::sparam {

namespace {

// The window keeps colours as &H00BBGGRR; the chart model as 0xRRGGBB.
std::uint32_t toRgb(BgrColor c) {
    // Red lands in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: red 0x12, green 0x34 and
    // blue 0x56 give 0x123456.
    return static_cast<std::uint32_t>(RedOf(c)) << 16 | static_cast<std::uint32_t>(GreenOf(c)) << 8 |
           static_cast<std::uint32_t>(BlueOf(c));
}

char localeDecimalPoint() {
    const QString d = QLocale().decimalPoint();
    // Only the first character of the locale's separator is used; an empty separator falls back to
    // '.'.
    return d.isEmpty() ? '.' : d.at(0).toLatin1();
}

// The routines' input from the window's model. Data sets that take no part
// are left unchecked and unread.
ChartInput chartInput(const AnalysisModel& model) {
    const SparamView v = model.view();
    const Selection& sel = model.selection();
    const ChartOptions& opt = model.chart();
    ChartInput in;
    const int points = v.pointCount();
    // max(0, points) keeps a negative count from turning into a huge size_t reserve.
    in.freqs.reserve(static_cast<std::size_t>(std::max(0, points)));
    for (int p = 0; p < points; ++p) in.freqs.push_back(static_cast<float>(v.frequencyMHz(p)));
    in.lastFreqIndex = points;
    in.singleFrequency = v.singleFrequency();
    // Both bounds apply, so a NumSelectedParams above the vector's size never reads past its end.
    for (int i = 0; i < sel.NumSelectedParams && i < static_cast<int>(sel.SelectedParamKeys.size()); ++i)
        in.keys.push_back(sel.SelectedParamKeys[static_cast<std::size_t>(i)]);
    // 1 means points, 2 lines and points, and any other value plain lines; setPlottingMethod maps
    // the same way.
    in.method = opt.SmithPlottingMethod == 1 ? PlotMethod::Points
                : opt.SmithPlottingMethod == 2 ? PlotMethod::LinesAndPoints
                                               : PlotMethod::Lines;
    in.labelFrequencies = opt.LabelFrequencies;
    in.backColor = toRgb(opt.ChartBackColor);
    in.foreColor = toRgb(opt.ChartForeColor);
    in.lineStyles = opt.SubsetLineStyles;
    // Circle counts are clamped to 1..MaxCircles (0 becomes 1), and spacings are made non-negative
    // (-2 becomes 2).
    in.numGainCircles = std::clamp(model.circles().NumGainCircles, 1, MaxCircles);
    in.numNoiseCircles = std::clamp(model.circles().NumNoiseCircles, 1, MaxCircles);
    in.gainSpacing = std::fabs(model.circles().GainCircleSpacing);
    in.noiseSpacing = std::fabs(model.circles().NoiseCircleSpacing);
    in.decimalPoint = localeDecimalPoint();
    // Data sets are numbered from 1: set k fills in.sets[k-1] and reads the view's set k-1, while
    // DataSetColors is indexed by k itself.
    for (int k = 1; k <= MaxDataSets; ++k) {
        ChartDataSet& d = in.sets[static_cast<std::size_t>(k - 1)];
        d.color = toRgb(opt.DataSetColors[static_cast<std::size_t>(k)]);
        d.checked = sel.takesPart(k);
        // A set that takes no part keeps only its colour; none of its data is read.
        if (!d.checked) continue;
        const int set = k - 1;
        d.ports = v.ports(set);
        d.refOhms = static_cast<float>(v.refImpedance(set));
        d.hasNoise = v.hasNoise(set);
        d.s.reserve(static_cast<std::size_t>(std::max(0, points)));
        for (int p = 0; p < points; ++p) {
            SParams s;
            s.s11 = v.s(set, p, 0, 0);
            // A one-port set fills only s11; the other three stay default.
            if (d.ports >= 2) {
                s.s12 = v.s(set, p, 0, 1);
                s.s21 = v.s(set, p, 1, 0);
                s.s22 = v.s(set, p, 1, 1);
            }
            d.s.push_back(s);
            // Noise values are pushed per point alongside s, so when present the noise vectors
            // have the same length as s.
            if (d.hasNoise) {
                const NoisePoint n = v.noise(set, p);
                d.nfMinDb.push_back(static_cast<float>(n.nfMinDb));
                d.rn.push_back(static_cast<float>(n.rnNormalised));
                d.gammaOpt.push_back(n.gammaOpt);
            }
        }
    }
    return in;
}

// One class serves the Smith, polar and circles displays; kind_ picks the chart name, the empty
// mode, the plotting routine, the error prefix and whether the read-out is wired.
class SmithPolarDisplay : public DisplayRoutine {
public:
    explicit SmithPolarDisplay(DisplayKind kind) : kind_(kind) {}
    // The read-out lambda captures this, and the chart belongs to the parent widget and may
    // outlive the routine, so the link is cut here.
    ~SmithPolarDisplay() override { QObject::disconnect(readOutLink_); }

    QWidget* createArea(QWidget* parent) override {
        chart_ = new SmithPolarChart(parent);
        chart_->setObjectName(kind_ == DisplayKind::Smith   ? "peSmith"
                              : kind_ == DisplayKind::Polar ? "pePolar"
                                                            : "peSmithCircles");
        // Only the Smith and circles charts feed the read-out boxes; with chart_ as context the
        // link also ends when the chart is deleted.
        if (kind_ != DisplayKind::Polar)
            readOutLink_ = QObject::connect(chart_, &SmithPolarChart::cursorMoved, chart_,
                             [this](double r, double x) { showReadOut(r, x); });
        // createArea has no model, so the first grid uses the default colours.
        chart_->setModel(emptyChart());
        return chart_;
    }

    Verdicts run(AnalysisModel& model, int& traceCount) override {
        model.markSkippedDataSets();
        // The chart shown gives its model up first: the new one takes its
        // memory instead of as much again.
        if (chart_) chart_->setModel(emptyChart(model));
        // A run that fails before its routine returns a chart leaves it empty.
        ChartResult result;
        result.model = emptyChart(model);
        try {
            const ChartInput in = chartInput(model);
            // The read-out uses the first set taking part with a positive reference impedance,
            // else 50 ohms: set 1 unticked and set 2 at 75 give 75.
            refOhms_ = 50.0;
            for (const ChartDataSet& d : in.sets)
                if (d.checked && d.refOhms > 0.0f) {
                    refOhms_ = d.refOhms;
                    break;
                }
            result = FormNumbers([&] {
                return kind_ == DisplayKind::Smith   ? plotSmith(in)
                       : kind_ == DisplayKind::Polar ? plotPolar(in)
                                                     : plotSmithCircles(in);
            });
        } catch (const RuntimeError& e) {
            // A throw leaves result.model as the empty chart set above. For the Smith chart,
            // number 5 with description d gives "Error SP04 - 5  d".
            result.errorText = std::string(prefix()) + std::to_string(e.number) + "  " + e.description;
        }
        if (chart_) chart_->setModel(std::move(result.model));
        // Only the circles display writes traceCount back, as result.subsetCount.
        if (kind_ == DisplayKind::SmithCircles) traceCount = result.subsetCount;
        Verdicts reported;
        // A caution, when present, comes before the failure in the verdicts.
        if (!result.cautionText.empty()) reported.push_back(DisplayCaution(result.cautionText));
        if (!result.errorText.empty()) {
            reported.push_back(DisplayFailure(result.errorText));
            // The Smith and polar charts stop at their failure and say so in a
            // box; the circles chart only records it and draws on.
            if (kind_ != DisplayKind::SmithCircles) platform::MsgBox(result.errorText);
        }
        return reported;
    }

    void undoZoom() override {
        if (chart_) chart_->undoZoom();
    }
    void launchMaximized() override {
        if (chart_) chart_->openFullScreen();
    }
    void setPlottingMethod(int method) override {
        if (!chart_) return;
        // The model is taken out, changed and put back, so the chart redraws without a new run.
        SmithChartModel m = chart_->takeModel();
        m.method = method == 1 ? PlotMethod::Points : method == 2 ? PlotMethod::LinesAndPoints : PlotMethod::Lines;
        chart_->setModel(std::move(m));
    }
    void applyColors(const AnalysisModel& model) override {
        if (!chart_) return;
        // This uses the same take-and-put pattern: only the colours change, and the drawn traces
        // stay.
        SmithChartModel m = chart_->takeModel();
        m.backColor = toRgb(model.chart().ChartBackColor);
        m.foreColor = toRgb(model.chart().ChartForeColor);
        chart_->setModel(std::move(m));
    }
    void emptyArea(const AnalysisModel& model) override {
        if (chart_) chart_->setModel(emptyChart(model));
    }
    void attachReadOuts(const ReadOutBoxes& boxes) override {
        // The QPointer fields go null if a box is deleted, and showReadOut then skips that box.
        gamma_ = boxes.gamma;
        zNorm_ = boxes.zNorm;
        yNorm_ = boxes.yNorm;
    }

private:
    // A chart with nothing on it but its grid: the polar display's is polar.
    SmithChartModel emptyChart() const {
        SmithChartModel m;
        if (kind_ == DisplayKind::Polar) m.mode = ChartMode::Polar;
        return m;
    }
    // This is the empty grid with the window's current colours, as run and emptyArea use it.
    SmithChartModel emptyChart(const AnalysisModel& model) const {
        SmithChartModel m = emptyChart();
        m.backColor = toRgb(model.chart().ChartBackColor);
        m.foreColor = toRgb(model.chart().ChartForeColor);
        return m;
    }

    const char* prefix() const {
        return kind_ == DisplayKind::Smith ? "Error SP04 - " : kind_ == DisplayKind::Polar ? "Error SP05 - " : "Error SP06 -";
    }

    // Cheap: a handful of arithmetic operations and three texts per move.
    void showReadOut(double r, double x) {
        // This uses refOhms_ from the latest run, or 50 before any run; the separator is read from
        // the locale on every move.
        const ReadOut o = readOut(r, x, refOhms_, localeDecimalPoint());
        if (gamma_) gamma_->setText(QString::fromStdString(o.gammaText));
        if (zNorm_) zNorm_->setText(QString::fromStdString(o.zText));
        if (yNorm_) yNorm_->setText(QString::fromStdString(o.yText));
    }

    DisplayKind kind_;
    QPointer<SmithPolarChart> chart_;
    QPointer<QLineEdit> gamma_, zNorm_, yNorm_;
    // The reference impedance in ohms for the read-out, set at each run.
    double refOhms_ = 50.0;
    // Held so the destructor can disconnect the read-out lambda.
    QMetaObject::Connection readOutLink_;
};

}  // namespace

std::unique_ptr<DisplayRoutine> makeSmithDisplay() { return std::make_unique<SmithPolarDisplay>(DisplayKind::Smith); }
std::unique_ptr<DisplayRoutine> makePolarDisplay() { return std::make_unique<SmithPolarDisplay>(DisplayKind::Polar); }
// Each factory builds the shared class with its own kind.
std::unique_ptr<DisplayRoutine> makeSmithCirclesDisplay() {
    return std::make_unique<SmithPolarDisplay>(DisplayKind::SmithCircles);
}

}  // namespace quobix::sparam
