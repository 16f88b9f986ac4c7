// The rectangular display routine: PlotRectangular fills the chart model,
// peRectPlot draws it.
#include "core/VectorUnit.h"
#include "core/platform/MessageBox.h"
#include "sparam/DisplayRoutines.h"
#include "sparam/RectangularChartWidget.h"
#include "sparam/calc/AnalysisModel.h"
#include "sparam/calc/DisplayRequest.h"
#include "sparam/calc/RectangularPlotFill.h"

#include <QPointer>

#include <utility>

namespace quobix::sparam {

namespace {

class RectangularDisplay : public DisplayRoutine {
public:
    QWidget* createArea(QWidget* parent) override {
        chart_ = new RectangularChartWidget(parent);
        return chart_;
    }

    Verdicts run(AnalysisModel& model, int& traceCount) override {
        RectPlotFrame frame;
        if (QWidget* pic = chart_ ? chart_->parentWidget() : nullptr) {
            frame.PicGraphWidth = pic->width() * 15;
            frame.PicGraphHeight = pic->height() * 15;
            const QColor bg = pic->palette().color(QPalette::Window);
            frame.WindowBackColor = Rgb(bg.red(), bg.green(), bg.blue());
        }
        // The chart shown gives its points up first: a new chart of the same
        // size then takes their memory instead of as much again.
        if (chart_) chart_->releasePoints();
        ChartModel chart;
        const std::optional<platform::MessageRequest> failure =
            FormNumbers([&] { return PlotRectangular(traceCount, model, frame, chart); });
        // A failure: its box first, then the red lamp with the same text.
        if (failure) platform::MsgBox(failure->text, failure->buttons, failure->icon, failure->title);
        // What was written is shown, also after a failure.
        if (chart_) chart_->showModel(std::move(chart));
        if (failure) return {DisplayFailure(failure->text)};
        return {};
    }

    void undoZoom() override {
        if (chart_) chart_->undoZoom();
    }
    void launchMaximized() override {
        if (chart_) chart_->launchMaximize();
    }
    void setPlottingMethod(int method) override {
        if (chart_) chart_->setPlottingMethod(method);
    }
    void applyColors(const AnalysisModel& model) override {
        if (chart_) chart_->setChartColors(model.chart().ChartBackColor, model.chart().ChartForeColor);
    }
    void emptyArea(const AnalysisModel& model) override {
        if (!chart_) return;
        chart_->showModel(ChartModel{});
        applyColors(model);
    }

private:
    QPointer<RectangularChartWidget> chart_;
};

}  // namespace

std::unique_ptr<DisplayRoutine> makeRectangularDisplay() { return std::make_unique<RectangularDisplay>(); }

}  // namespace quobix::sparam
