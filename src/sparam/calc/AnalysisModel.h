#pragma once
// The state of one S-parameter analysis window, in plain C++: the data sets
// and their interpolated arrays, the selection Calculate has collected, the
// chart options and colours and the circle settings. The window owns one
// AnalysisModel for as long as it is open; the listing and the charts read it
// (through view() for the numbers) and write only the data sets' SkipMark;
// what a display run says for the status bar it returns as verdicts.
#include "sparam/calc/AnalysisFrequencies.h"
#include "sparam/calc/SnpDataSet.h"
#include "sparam/calc/SparamView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quobix::sparam {

// A colour as the runtime's RGB function builds it: &H00BBGGRR (blue in the
// high byte, red in the low byte). 0xFF0000 is therefore blue, 0x0000FF red.
using BgrColor = std::uint32_t;
constexpr BgrColor Rgb(int red, int green, int blue) {
    return static_cast<BgrColor>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF));
}
constexpr int RedOf(BgrColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(BgrColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(BgrColor c) { return static_cast<int>((c >> 16) & 0xFF); }

inline constexpr BgrColor DataSetBlue = 0xFF0000;     // data set 1
inline constexpr BgrColor DataSetRed = 0x0000FF;      // data set 2
inline constexpr BgrColor DataSetMagenta = 0xFF00FF;  // data set 3

// What Calculate collected for the display routine that runs.
struct Selection {
    std::array<bool, MaxDataSets + 1> Ticked{};  // 1..MaxDataSets: box ticked and set loaded
    int NumSelectedDataSets = 0;
    int NumSelectedParams = 0;
    // ParameterKey of every ticked, enabled leaf of the visible tree, in tree
    // order; the element at NumSelectedParams is empty and matches no key.
    std::vector<std::string> SelectedParamKeys{std::string()};
    bool OnePortSelected = false;
    bool NoiseDataAvailable = true;

    // True when data set k (1..MaxDataSets) takes part in the running display.
    bool takesPart(int k) const { return k >= 1 && k <= MaxDataSets && Ticked[static_cast<std::size_t>(k)]; }
};

// Plotting methods and colours of the charts (set at load and by the plot
// options of the tool bar).
struct ChartOptions {
    int RectPlottingMethod = 0;   // 0 line, 1 points, 8 points plus line
    int SmithPlottingMethod = 0;  // 0 line, 1 points, 2 points plus line
    int FreqAxisScale = 0;        // 0 linear, 2 logarithmic
    bool LabelFrequencies = false;
    BgrColor ChartBackColor = 0xFFFFFF;
    BgrColor ChartForeColor = Rgb(140, 140, 140);
    std::array<BgrColor, MaxDataSets + 1> DataSetColors{0, DataSetBlue, DataSetRed, DataSetMagenta};
    // Line type per position of SelectedParamKeys (0 thin solid, 1 dash,
    // 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 medium solid, 6 thick solid,
    // 9 medium-thin solid); position 8 stays 0.
    std::array<int, 9> SubsetLineStyles{0, 1, 3, 2, 4, 5, 6, 9, 0};

    // White (true) or black (false) chart background; the data-set colours
    // stay blue, red and magenta on both.
    void setChartColors(bool whiteBackground) {
        DataSetColors = {0, DataSetBlue, DataSetRed, DataSetMagenta};
        ChartBackColor = whiteBackground ? 0xFFFFFF : 0x000000;
        ChartForeColor = whiteBackground ? Rgb(140, 140, 140) : Rgb(200, 200, 200);
    }
};

// Gain and noise circles of the circles display (tool-bar combos).
struct CircleSettings {
    int NumGainCircles = 3;           // 1..MaxCircles
    float GainCircleSpacing = 1.0f;   // dB, never negative
    int NumNoiseCircles = 3;          // 1..MaxCircles
    float NoiseCircleSpacing = 0.5f;  // dB, never negative
};
inline constexpr int MaxCircles = 10;

class AnalysisModel {
public:
    AnalysisModel() = default;

    SparamData& data() { return data_; }
    const SparamData& data() const { return data_; }
    SparamView view() const { return SparamView(data_); }

    Selection& selection() { return selection_; }
    const Selection& selection() const { return selection_; }
    ChartOptions& chart() { return chart_; }
    const ChartOptions& chart() const { return chart_; }
    CircleSettings& circles() { return circles_; }
    const CircleSettings& circles() const { return circles_; }

    bool dataChanged() const { return data_.DataChanged; }
    void setDataChanged(bool changed) { data_.DataChanged = changed; }

    // Whether a display whose frequencies the boxes give needs the data
    // interpolated first: they changed, or the arrays hold another list (the
    // circles' one frequency, say, where the boxes now ask for a sweep).
    bool needsInterpolation(const FrequencyBoxes& boxes) const {
        return data_.DataChanged || interpolatedFor_ != boxes;
    }
    // The boxes the arrays were last interpolated for; none while a run
    // rebuilds them or after one failed.
    void setInterpolatedFor(std::optional<FrequencyBoxes> boxes) { interpolatedFor_ = std::move(boxes); }

    // Writes every data set's SkipMark as the display routines do at their
    // start: 999 for a set that takes no part, otherwise its running number
    // among the taking part ones, from 0 in the order 1, 2, 3.
    void markSkippedDataSets() {
        int running = 0;
        for (int k = 1; k <= MaxDataSets; ++k)
            data_.DataSets(k).SkipMark = selection_.takesPart(k) ? running++ : 999;
    }

private:
    SparamData data_;
    std::optional<FrequencyBoxes> interpolatedFor_;
    Selection selection_;
    ChartOptions chart_;
    CircleSettings circles_;
};

}  // namespace quobix::sparam
