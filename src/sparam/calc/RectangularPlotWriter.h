#pragma once
// The writer of one rectangular plot into its chart model (one run of
// PlotRectangular): the counters and flags its quantity blocks share, the
// block pattern and the shared mechanisms (data-set note, horizontal line,
// right-hand axis). Internal to the rectangular plot.
#include "core/Complex.h"
#include "sparam/calc/SparamView.h"
#include "sparam/calc/RectangularPlotFill.h"
#include "sparam/calc/RectangularTracePoints.h"

#include <complex>
#include <functional>
#include <string>

namespace quobix::sparam {

// What a block computes at one point of one data set.
struct BlockPoint {
    float y = NullY;
    bool labelled = false;
    const char* note = nullptr;
};

class RectangularPlotWriter {
public:
    RectangularPlotWriter(AnalysisModel& model, const RectPlotFrame& frame, ChartModel& chart)
        : m_(model), v_(model.view()), sel_(model.selection()), opt_(model.chart()), frame_(frame), c_(chart) {}

    void setUp(int subsetCount);
    void markDataSets();
    // Runs the block of one key (nothing for a key no block knows).
    void runKey(const std::string& key);
    void nextKey() { ++lineStyleIndex_; }

private:
    using PointFn = std::function<BlockPoint(int k, int j)>;
    struct Block {
        const char* label;
        const char* pattern;  // point-label format
        bool rightAxis = false;
        int lineStyleOffset = 0;
        bool noiseOnly = false;  // only data sets with noise data
    };

    int lineStyle(int position) const;
    int points() const { return v_.pointCount(); }
    bool plotted(int k) const { return m_.data().DataSets(k).SkipMark != SkipNotPlotted; }
    float freq(int j) const { return static_cast<float>(v_.frequencyMHz(j)); }
    // S with row and column from 1 (S21: row 2, column 1) of data set k (1..3).
    Complex s(int k, int j, int row, int column) const {
        const std::complex<double> z = v_.s(k - 1, j, row - 1, column - 1);
        return {z.real(), z.imag()};
    }
    // The same S as a TwoPort.h value.
    Cplx sp(int k, int j, int row, int column) const { return v_.s(k - 1, j, row - 1, column - 1); }
    void setDataSetIndex(int k) { m_.data().DataSetIndex = k; }
    SParams twoPort(int k, int j) const;

    void head(const char* label);
    // The per-data-set loop of the block pattern with a value per point.
    void fill(const Block& b, const PointFn& value);
    void dataSetNote(int k, const char* text);
    void horzLine(double value, const char* text);
    void rightAxis(bool sisterPlotted);

    void gainBlock(const char* label, bool setsGainFlag, std::function<TracePoint(int, int)> value);
    void flatnessBlock();
    void returnLossBlock(const char* label, int port);
    void vswrBlock(const char* label, int port, bool& ownFlag, bool sisterFlag);
    void stabilityBlock(const char* label, bool line, std::function<BlockPoint(int, int)> value);
    void noiseFigureBlock(const char* label, bool atRefImpedance);
    void resistanceBlock(const char* label, bool ohms);
    void groupDelayBlock(const char* label, int row, int column);
    void phaseBlock(const char* label, int row, int column);
    void linearityBlock(const char* label, int row, int column, const char* pattern, bool& ownFlag, bool sisterFlag);
    float phase(int k, int j, int row, int column) const;

    AnalysisModel& m_;
    SparamView v_;
    const Selection& sel_;
    const ChartOptions& opt_;
    const RectPlotFrame& frame_;
    ChartModel& c_;
    int subsetIndex_ = 0, legendIndex_ = 0, lineStyleIndex_ = 0, horzLineIndex_ = 0;
    bool gainPlotted_ = false, returnLossPlotted_ = false, vswrInPlotted_ = false, vswrOutPlotted_ = false;
    bool noiseFigurePlotted_ = false, rnNormPlotted_ = false, rnOhmsPlotted_ = false;
    bool phaseLin21Plotted_ = false, phaseLin12Plotted_ = false;
};

}  // namespace quobix::sparam
