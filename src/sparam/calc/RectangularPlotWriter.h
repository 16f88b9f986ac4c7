#pragma once
// The writer of one rectangular plot into its chart model (one run of
// PlotRectangular): the counters and flags its quantity blocks share, the
// block pattern and the shared mechanisms (data-set note, horizontal line,
// right-hand axis). Internal to the rectangular plot.
#include "core/Complex.h"
#include "sparam/calc/SparamView.h"
#include "sparam/calc/RectangularPlotFill.h"
#include "sparam/calc/RectangularTracePoints.h"

#include <algorithm>
#include <array>
#include <complex>
#include <string>
#include <vector>

namespace quobix::sparam {

// What a block computes at one point of one data set.
struct BlockPoint {
    float y = NullY;
    bool labelled = false;
    const char* note = nullptr;
};

// The S-parameters of one data set read straight from its storage, with the
// view's checks made once for the data set: a point the set does not hold
// (a port it lacks, a point past its arrays) raises error 9 when that point
// is read, as a read through the view does.
class SetReader {
public:
    // ports: the highest port number the block reads (1 or 2).
    SetReader(const SparamData& d, int k, int ports, int points) {
        const SnpDataSet& set = d.DataSets(k);
        const PortArray& a = d.SData(k);
        if (set.NumPorts >= ports && a.Ports() >= ports) {
            data_ = a.Data();
            ports_ = a.Ports();
            available_ = std::min(points, a.Upper() + 1);
        }
    }
    // S(row, column), rows and columns from 1, at point j.
    Cplx at(int j, int row, int column) const {
        const Complex& c = data_[index(j, row, column)];
        return {c.Re, c.Im};
    }
    // The four S-parameters at point j (a reader of ports 2).
    SParams twoPort(int j) const {
        const Complex* p = data_ + index(j, 1, 1);
        return {{p[0].Re, p[0].Im}, {p[1].Re, p[1].Im}, {p[2].Re, p[2].Im}, {p[3].Re, p[3].Im}};
    }
    // The points it can read: 0 to available() - 1.
    int available() const { return available_; }
    // The magnitudes of point j, from those found for every point it can
    // read (a reader of ports 2 given them).
    void useMagnitudes(const TwoPortMagnitudes* all) { magnitudes_ = all; }
    const TwoPortMagnitudes& magnitudes(int j) const {
        if (j < 0 || j >= available_) rterr::raise(rterr::SubscriptRange);
        return magnitudes_[j];
    }

private:
    std::size_t index(int j, int row, int column) const {
        if (j < 0 || j >= available_) rterr::raise(rterr::SubscriptRange);
        return (static_cast<std::size_t>(j) * ports_ + (row - 1)) * ports_ + (column - 1);
    }
    const Complex* data_ = nullptr;
    const TwoPortMagnitudes* magnitudes_ = nullptr;
    int ports_ = 0;
    int available_ = 0;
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
    float freq(int j) const { return freqs_[static_cast<std::size_t>(j)]; }
    // S with row and column from 1 (S21: row 2, column 1) of data set k (1..3).
    Complex s(int k, int j, int row, int column) const {
        const std::complex<double> z = v_.s(k - 1, j, row - 1, column - 1);
        return {z.real(), z.imag()};
    }
    void setDataSetIndex(int k) { m_.data().DataSetIndex = k; }

    void head(const char* label);
    // The per-data-set loop of the block pattern: perSet(k) gives data set
    // k's point function, BlockPoint(int j), called once per point in order.
    template <class PerSet>
    void fill(const Block& b, PerSet&& perSet);
    // The subset of data set k takes its line type, colour and axis.
    void startSubset(const Block& b, int sIdx, int k);
    void writePoint(int sIdx, int j, int k, const BlockPoint& p, const char* pattern);
    void dataSetNote(int k, const char* text);
    void horzLine(double value, const char* text);
    void rightAxis(bool sisterPlotted);

    // A reader of data set k's two ports, with the magnitudes of its points
    // found at the first call for the set.
    SetReader twoPortReader(int k);
    // value(reader, j): the point's TracePoint; ports as for SetReader.
    template <class Value>
    void gainBlock(const char* label, bool setsGainFlag, int ports, Value value);
    void flatnessBlock();
    void returnLossBlock(const char* label, int port);
    void vswrBlock(const char* label, int port, bool& ownFlag, bool sisterFlag);
    // value(four S-parameters): the point's BlockPoint.
    template <class Value>
    void stabilityBlock(const char* label, bool line, Value value);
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
    std::vector<float> freqs_;  // the analysis frequencies, MHz, as the chart stores them
    // By data set: the magnitudes of its points, which most gain traces read.
    std::array<std::vector<TwoPortMagnitudes>, MaxDataSets + 1> magnitudes_;
    int subsetIndex_ = 0, legendIndex_ = 0, lineStyleIndex_ = 0, horzLineIndex_ = 0;
    bool gainPlotted_ = false, returnLossPlotted_ = false, vswrInPlotted_ = false, vswrOutPlotted_ = false;
    bool noiseFigurePlotted_ = false, rnNormPlotted_ = false, rnOhmsPlotted_ = false;
    bool phaseLin21Plotted_ = false, phaseLin12Plotted_ = false;
};

inline void RectangularPlotWriter::writePoint(int sIdx, int j, int k, const BlockPoint& p, const char* pattern) {
    c_.setYDataLabelled(sIdx, j, p.y, p.labelled ? PointLabel : nullptr, pattern);
    if (p.note) dataSetNote(k, p.note);
}

template <class PerSet>
void RectangularPlotWriter::fill(const Block& b, PerSet&& perSet) {
    for (int k = 1; k <= MaxDataSets; ++k) {
        setDataSetIndex(k);
        if (!plotted(k) || (b.noiseOnly && !v_.hasNoise(k - 1))) continue;
        const int sIdx = subsetIndex_;
        startSubset(b, sIdx, k);
        auto value = perSet(k);
        for (int j = 0; j < points(); ++j) {
            c_.setXData(sIdx, j, freq(j));
            writePoint(sIdx, j, k, value(j), b.pattern);
        }
        ++subsetIndex_;
    }
    setDataSetIndex(MaxDataSets + 1);
}

}  // namespace quobix::sparam
