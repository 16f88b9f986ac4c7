#pragma once
// The three display routines of the Smith, polar and circles charts, as pure
// functions from the interpolated data and the window's settings to a chart
// model and the status the window shows. The figures come from TwoPort.h,
// SmithMath.h and Circles.h, where their sources are given.
#include "sparam/calc/Circles.h"
#include "sparam/calc/SmithChartModel.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quobix::sparam {

// One data set as the charts read it, per analysis point 0..LastFreqIndex.
struct ChartDataSet {
    bool checked = false;
    int ports = 2;
    bool hasNoise = false;
    float refOhms = 50.0f;
    std::uint32_t color = 0;
    std::vector<SParams> s;      // S11 only for a one-port set
    std::vector<Cplx> gammaOpt;  // noise data, when hasNoise
    std::vector<float> nfMinDb;
    std::vector<float> rn;
};

struct ChartInput {
    std::array<ChartDataSet, 3> sets;  // data sets 1..3
    std::vector<float> freqs;          // analysis frequencies, MHz, 0..LastFreqIndex
    int lastFreqIndex = 0;
    bool singleFrequency = false;
    std::vector<std::string> keys;     // selected parameter keys, in tree order
    PlotMethod method = PlotMethod::Lines;
    bool labelFrequencies = false;
    std::uint32_t backColor = 0xFFFFFF;
    std::uint32_t foreColor = 0x000000;
    std::array<int, 9> lineStyles{0, 1, 3, 2, 4, 5, 6, 9, 0};
    int numGainCircles = 1;   // the window caps both at 10
    int numNoiseCircles = 1;
    float gainSpacing = 1.0f;
    float noiseSpacing = 0.5f;
    char decimalPoint = '.';
};

struct ChartResult {
    SmithChartModel model;
    // What the window's status says after the routine; empty for nothing.
    std::string errorText;     // "Error SP04 - 9  Subscript out of range" ...
    std::string cautionText;   // "Data sets unconditionally stable: ..."
    int subsetCount = 0;       // subsets reserved (circles: written back)
    std::array<int, 4> skipMarks{};  // index 1..3: 999 or the running number
};

// Frequency label: a blank, then the value with up to seven significant
// digits, "." as the decimal mark, no trailing zeros (" 1800", " 1812.5").
std::string frequencyLabel(float mhz);

// The fewest digits frequencyLabel's text of mhz can hold and whether it
// holds a decimal point for certain, found without forming the text.
struct LabelFigures {
    int digits = 1;
    bool point = false;
};
LabelFigures fewestLabelFigures(float mhz);

ChartResult plotSmith(const ChartInput& in);
ChartResult plotPolar(const ChartInput& in);
ChartResult plotSmithCircles(const ChartInput& in);

// Circle marker and note texts.
inline constexpr const char* kCirclesNotDefined = "Circles not defined at this frequency";
inline constexpr const char* kCirclesOutOfBounds = "Circles out of bounds";
inline constexpr const char* kCirclesSubtitle = "Input - Thin line    Output - Thick line";

}  // namespace quobix::sparam
