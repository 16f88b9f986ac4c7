// The rectangular plot's frame: reset and set-up of the chart, the plotted
// data sets, the key loop, the block pattern and the shared mechanisms.
#include "sparam/calc/RectangularPlotFill.h"

#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/platform/MessageBox.h"
#include "sparam/calc/RectangularPlotWriter.h"

namespace quobix::sparam {

std::string PlotFailureText(int number, const std::string& description) {
    return "Error SP03 - " + std::to_string(number) + "  " + description;
}

std::optional<platform::MessageRequest> PlotRectangular(int SubsetCount, AnalysisModel& model,
                                                        const RectPlotFrame& frame, ChartModel& chart) {
    try {
        RectangularPlotWriter run(model, frame, chart);
        run.setUp(SubsetCount);
        run.markDataSets();
        // The keys in selection order; the empty element after the last key
        // matches no block.
        const std::vector<std::string> keys = model.selection().SelectedParamKeys;
        for (const std::string& key : keys) {
            run.runKey(key);
            run.nextKey();
        }
        return std::nullopt;
    } catch (const RuntimeError& e) {
        // Reported as an error of the run: the box, then a red lamp with the
        // same text when Calculate shows the status.
        return platform::MessageRequest{PlotFailureText(e.number, e.description), platform::MsgButtons::OK,
                                        platform::MsgIcon::None, platform::kProgramTitle, std::nullopt};
    }
}

void RectangularPlotWriter::setUp(int subsetCount) {
    c_.PEreset();
    c_.PlottingMethod = v_.singleFrequency() ? plotmethod::PointsPlusLine : opt_.RectPlottingMethod;
    c_.AllowZooming = true;
    c_.Top = 0;
    c_.Left = 0;
    c_.Width = frame_.PicGraphWidth - 100;
    c_.Height = frame_.PicGraphHeight - 600;
    c_.MainTitle.clear();
    c_.SubTitle.clear();
    c_.DeskColor = frame_.WindowBackColor;
    c_.GraphDataLabels = opt_.LabelFrequencies;
    c_.GraphBackColor = opt_.ChartBackColor;
    c_.GraphForeColor = opt_.ChartForeColor;
    c_.ShowAnnotations = false;
    c_.LineAnnotationTextSize = 100;
    c_.ManualScaleControlY = 0;
    c_.ManualScaleControlX = 0;
    c_.AutoMinMaxPadding = 0;
    c_.XAxisLabel = "Frequency (MHz)";
    c_.XAxisScaleControl = opt_.FreqAxisScale;
    c_.NullDataValueX = 0.0f;
    c_.NullDataValueY = NullY;
    c_.NullDataGaps = true;
    c_.PointSize = 0;
    c_.setSubsets(subsetCount);
    c_.setPoints(v_.pointCount());
    c_.PEactions.push_back(0);
    freqs_.resize(static_cast<std::size_t>(v_.pointCount()));
    for (int j = 0; j < v_.pointCount(); ++j)
        freqs_[static_cast<std::size_t>(j)] = static_cast<float>(v_.frequencyMHz(j));
}

void RectangularPlotWriter::markDataSets() { m_.markSkippedDataSets(); }

SetReader RectangularPlotWriter::twoPortReader(int k) {
    SetReader set(m_.data(), k, 2, points());
    std::vector<TwoPortMagnitudes>& found = magnitudes_[static_cast<std::size_t>(k)];
    if (found.empty()) {
        found.reserve(static_cast<std::size_t>(set.available()));
        for (int j = 0; j < set.available(); ++j) found.emplace_back(set.twoPort(j));
    }
    set.useMagnitudes(found.data());
    return set;
}

// A key position past the table draws thin solid, as its last, unassigned
// position does: a long selection is no failure.
int RectangularPlotWriter::lineStyle(int position) const {
    if (position < 0 || position >= static_cast<int>(opt_.SubsetLineStyles.size())) return linetype::ThinSolid;
    return opt_.SubsetLineStyles[static_cast<std::size_t>(position)];
}

void RectangularPlotWriter::head(const char* label) {
    const int sIdx = subsetIndex_;
    c_.setSubsetLineType(sIdx, lineStyle(lineStyleIndex_));
    c_.setSubsetsToLegend(legendIndex_, sIdx);
    c_.setSubsetLabel(sIdx, label);
}

void RectangularPlotWriter::startSubset(const Block& b, int sIdx, int k) {
    c_.setSubsetLineType(sIdx, lineStyle(lineStyleIndex_ + b.lineStyleOffset));
    c_.setSubsetColor(sIdx, opt_.DataSetColors[static_cast<std::size_t>(k)]);
    if (b.rightAxis) c_.addRightAxisSubset(sIdx);
}

void RectangularPlotWriter::dataSetNote(int k, const char* text) {
    c_.WorkingTable = 0;
    c_.setTableSize(MaxDataSets, 1);
    c_.ShowTableAnnotation = true;
    c_.TALocation = 9;
    c_.TABackColor = c_.GraphBackColor;
    c_.setTAText(k - 1, 0, text);
    c_.setTAColor(k - 1, 0, opt_.DataSetColors[static_cast<std::size_t>(k)]);
}

void RectangularPlotWriter::horzLine(double value, const char* text) {
    c_.ShowAnnotations = true;
    c_.setHorzLine(horzLineIndex_, {value, linetype::ThickSolid, Rgb(200, 0, 0), text});
    ++horzLineIndex_;
}

void RectangularPlotWriter::rightAxis(bool sisterPlotted) {
    c_.Width = frame_.PicGraphWidth - 350;
    c_.RYAxisComparisonSubsets = (sisterPlotted ? 2 : 1) * sel_.NumSelectedDataSets;
}

}  // namespace quobix::sparam
