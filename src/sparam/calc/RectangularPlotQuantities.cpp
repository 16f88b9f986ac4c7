// The quantity blocks of the rectangular plot, one per parameter key. Each
// follows the block pattern of RectangularPlotWriter::fill: head (label, line type,
// legend slot), one subset per plotted data set, tail (axis title, legend
// slot advanced, the block's flag).
#include "core/RuntimeError.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/RectangularPlotWriter.h"

namespace quobix::sparam {

namespace {
// Adapters from the trace helpers' results to BlockPoint: a TracePoint keeps its own labelled
// flag, a NotedValue is always labelled and passes its note on to writePoint (which adds a
// data-set note), and a bare float is labelled with no note.
BlockPoint fromTrace(TracePoint t) { return {t.y, t.labelled, nullptr}; }
BlockPoint labelledNoted(NotedValue v) { return {v.y, true, v.note}; }
BlockPoint labelled(float y) { return {y, true, nullptr}; }
constexpr const char* kGainAxis = "Gain (dB)";
constexpr const char* kNoiseAxis = "Noise Figure (db)";
constexpr const char* kResistanceAxis = "Resistance (ohms)";
constexpr const char* kStabilityAxis = "Stability Factor";
constexpr const char* kStableLine = "Unconditionally stable (u1, u2, K)";
}  // namespace

// The tests are separate ifs rather than else-if, so every comparison runs for each key; a key
// equal to none of the pkey constants writes nothing to the chart.
void RectangularPlotWriter::runKey(const std::string& key) {
    if (key == pkey::GMAG)
        gainBlock("MAG", true, 2,
                  [](const SetReader& set, int j) { return MagPoint(set.twoPort(j), set.magnitudes(j)); });
    if (key == pkey::GMSG)
        gainBlock("MSG", true, 2,
                  [](const SetReader& set, int j) { return MsgPoint(set.twoPort(j), set.magnitudes(j)); });
    if (key == pkey::Gt)
        gainBlock("Gt  [S21]", true, 2,
                  [](const SetReader& set, int j) { return GtPointOfMagnitude(set.magnitudes(j).s21); });
    if (key == pkey::Gtu)
        gainBlock("Gtumax", true, 2, [](const SetReader& set, int j) { return GtumaxPoint(set.magnitudes(j)); });
    if (key == pkey::GU)
        gainBlock("U", true, 2, [](const SetReader& set, int j) { return UPoint(set.twoPort(j), set.magnitudes(j)); });
    if (key == pkey::Isol)
        gainBlock("Isol  [S12]", true, 2,
                  [](const SetReader& set, int j) { return GtPointOfMagnitude(set.magnitudes(j).s12); });
    if (key == pkey::FGainFlatness) flatnessBlock();
    // MM Gain In reads only S11 through a one-port reader, so a one-port data set can show it. MM
    // Gain Out needs a two-port reader to reach S22's magnitude. Neither sets the gain flag, so
    // neither one moves a later Flatness block onto the right axis.
    if (key == pkey::GMMGainIn)
        gainBlock("MM Gain In", false, 1,
                  [](const SetReader& set, int j) { return MismatchGainPoint(set.at(j, 1, 1)); });
    if (key == pkey::GMMGainOut)
        gainBlock("MM Gain Out", false, 2,
                  [](const SetReader& set, int j) { return MismatchGainPointOfMagnitude(set.magnitudes(j).s22); });
    if (key == pkey::RLIn) returnLossBlock("RL In", 1);
    if (key == pkey::RLOut) returnLossBlock("RL Out", 2);
    // Each VSWR block gets its own flag to set and reads its sister's flag. Example: after RL In
    // and VSWR In, VSWR Out calls rightAxis with true.
    if (key == pkey::VSWRIn) vswrBlock("VSWR In", 1, vswrInPlotted_, vswrOutPlotted_);
    if (key == pkey::VSWROut) vswrBlock("VSWR Out", 2, vswrOutPlotted_, vswrInPlotted_);
    // K, µ1 and µ2 draw the stability reference line at 1.0; B1 does not.
    if (key == pkey::K) stabilityBlock("K", true, [](const SParams& s) { return labelledNoted(KTraceValue(s)); });
    if (key == pkey::KB1) stabilityBlock("B1", false, [](const SParams& s) { return labelled(B1TraceValue(s)); });
    if (key == pkey::KMu1) stabilityBlock("\u00B5 1", true, [](const SParams& s) { return labelled(Mu1Value(s)); });
    if (key == pkey::KMu2) stabilityBlock("\u00B5 2", true, [](const SParams& s) { return labelled(Mu2Value(s)); });
    if (key == pkey::NnFopt) noiseFigureBlock("NFopt", false);
    if (key == pkey::NnFZo) noiseFigureBlock("NF Zo", true);
    if (key == pkey::Onrn) resistanceBlock("rn", false);
    if (key == pkey::OnRn) resistanceBlock("Rn", true);
    if (key == pkey::DGroupDelay21) groupDelayBlock("Gp Dly 21", 2, 1);
    if (key == pkey::DGroupDelay12) groupDelayBlock("Gp Dly 12", 1, 2);
    if (key == pkey::LS21PhaseLinearity)
        linearityBlock("Ph 21 Lin", 2, 1, "##0.00", phaseLin21Plotted_, phaseLin12Plotted_);
    if (key == pkey::LS12PhaseLinearity)
        linearityBlock("Ph 12 Lin", 1, 2, "##0.0", phaseLin12Plotted_, phaseLin21Plotted_);
    if (key == pkey::PS21Phase) phaseBlock("Phase 21", 2, 1);
    if (key == pkey::PS12Phase) phaseBlock("Phase 12", 1, 2);
}

// Only a ports-2 block gets a reader from twoPortReader, which has the magnitudes attached. A
// ports-1 reader has none, so a ports-1 value must read only at().
template <class Value>
void RectangularPlotWriter::gainBlock(const char* label, bool setsGainFlag, int ports, Value value) {
    head(label);
    fill({label, "##0.0"}, [&](int k) {
        SetReader set = ports == 2 ? twoPortReader(k) : SetReader(m_.data(), k, ports, points());
        // The reader is copied into the point function because it is a local that ends when perSet
        // returns. value is taken by reference: it is this call's parameter and outlives every
        // call fill makes.
        return [&value, set](int j) { return fromTrace(value(set, j)); };
    });
    c_.YAxisLabel = kGainAxis;
    ++legendIndex_;
    // Only the traces named with true here put a later Flatness block on the right-hand axis.
    if (setsGainFlag) gainPlotted_ = true;
}

// Gain variation about the gain at the reference point k = R(N/2); the table
// line's midband point is m = R((N - 1)/2) (R: ties to even).
void RectangularPlotWriter::flatnessBlock() {
    // With a gain trace already on the chart, flatness moves to the right axis and takes the next
    // line style so the two stay apart. Otherwise it owns the left axis.
    head("Flatness");
    const bool right = gainPlotted_;
    if (right) {
        rightAxis(false);
        c_.YAxisLabel = kGainAxis;
        c_.RYAxisLabel = "Gt Gain Variation (dB)";
    } else {
        c_.YAxisLabel = "Gt Gain Variation (dB)";
    }
    c_.ShowAnnotations = true;
    c_.LineAnnotationTextSize = 100;
    // One table row per data set (row k - 1), one column, filled in with that set's FlatnessLine
    // below.
    c_.WorkingTable = 0;
    c_.setTableSize(MaxDataSets, 1);
    c_.ShowTableAnnotation = true;
    c_.TALocation = 9;
    c_.TABackColor = c_.GraphBackColor;

    const int n = points();
    // Example: n = 6 gives ref = R(3) = 3 and mid = R(2.5) = 2. n = 5 gives ref = R(2.5) = 2 and
    // mid = 2. n = 0 gives ref = 0, which fails ref < n, and mid = 0, which fails mid < n.
    const int ref = RoundHalfEven(n / 2.0);
    const int mid = RoundHalfEven((n - 1) / 2.0);
    // One buffer of Gt values in dB, refilled for each plotted data set.
    std::vector<double> gt(static_cast<std::size_t>(n));
    for (int k = 1; k <= MaxDataSets; ++k) {
        setDataSetIndex(k);
        if (!plotted(k)) continue;
        const int sIdx = subsetIndex_;
        c_.setSubsetLineType(sIdx, lineStyle(lineStyleIndex_ + (right ? 1 : 0)));
        c_.setSubsetColor(sIdx, opt_.DataSetColors[static_cast<std::size_t>(k)]);
        if (right) c_.addRightAxisSubset(sIdx);
        const SetReader set = twoPortReader(k);
        for (int j = 0; j < n; ++j) gt[static_cast<std::size_t>(j)] = TransducerGainDbOfMagnitude(set.magnitudes(j).s21);
        const FlatnessStats st = GainFlatnessStatsOfGt(gt);
        // With no Gt at the reference point, the trace shows absolute Gt instead of its deviation.
        // Example: Gt = 10.0, 10.4, 9.8 gives ref = R(1.5) = 2 and plots 0.2, 0.6, 0.0, while mid
        // = R(1) = 1 puts Midband = 10.40 in the table.
        const bool refValid = ref < n && HasGt(gt[static_cast<std::size_t>(ref)]);
        const double gtRef = refValid ? gt[static_cast<std::size_t>(ref)] : 0.0;
        for (int j = 0; j < n; ++j) {
            c_.setXData(sIdx, j, freq(j));
            const double gtj = gt[static_cast<std::size_t>(j)];
            // A point without Gt goes in as the null y with no label.
            if (!HasGt(gtj)) {
                c_.setYData(sIdx, j, NullY);
                continue;
            }
            const float y = rt::CSng(refValid ? gtj - gtRef : gtj);
            c_.setYDataLabelled(sIdx, j, y, PointLabel, "##0.00");
        }
        std::optional<double> midGt;
        if (mid >= 0 && mid < n && HasGt(gt[static_cast<std::size_t>(mid)])) midGt = gt[static_cast<std::size_t>(mid)];
        c_.setTAText(k - 1, 0, FlatnessLine(st, midGt));
        c_.setTAColor(k - 1, 0, opt_.DataSetColors[static_cast<std::size_t>(k)]);
        ++subsetIndex_;
    }
    // As in fill, the data-set index is left one past the last data set once the loop ends.
    setDataSetIndex(MaxDataSets + 1);
    ++legendIndex_;
}

void RectangularPlotWriter::returnLossBlock(const char* label, int port) {
    head(label);
    fill({label, "##0.0"}, [&](int k) {
        // The reader asks for `port` ports, so RL In works on a one-port data set while RL Out
        // needs two ports.
        return [port, set = SetReader(m_.data(), k, port, points())](int j) {
            return labelledNoted(ReturnLossValue(set.at(j, port, port)));
        };
    });
    c_.YAxisLabel = "Return Loss (dB)";
    ++legendIndex_;
    // A VSWR block that comes later sees this flag and goes onto the right-hand axis against
    // return loss.
    returnLossPlotted_ = true;
}

void RectangularPlotWriter::vswrBlock(const char* label, int port, bool& ownFlag, bool sisterFlag) {
    head(label);
    Block b{label, "##0.00"};
    if (returnLossPlotted_) {
        rightAxis(sisterFlag);
        b.rightAxis = true;
        c_.YAxisLabel = "Return Loss (dB)";
        c_.RYAxisLabel = "VSWR";
    } else {
        c_.YAxisLabel = "VSWR";
    }
    fill(b, [&](int k) {
        return [port, set = SetReader(m_.data(), k, port, points())](int j) {
            return labelledNoted(VswrValue(set.at(j, port, port)));
        };
    });
    ++legendIndex_;
    ownFlag = true;
}

template <class Value>
void RectangularPlotWriter::stabilityBlock(const char* label, bool line, Value value) {
    head(label);
    fill({label, "##0.00"}, [&](int k) {
        // The reader asks for two ports. A one-port data set therefore has no readable points, and
        // twoPort raises the subscript-range error that ends the plot.
        return [&value, set = SetReader(m_.data(), k, 2, points())](int j) { return value(set.twoPort(j)); };
    });
    // The line is drawn once per block, after every subset is written.
    if (line) horzLine(1.0, kStableLine);
    c_.YAxisLabel = kStabilityAxis;
    ++legendIndex_;
}

void RectangularPlotWriter::noiseFigureBlock(const char* label, bool atRefImpedance) {
    head(label);
    Block b{label, "##0.00"};
    b.noiseOnly = true;
    // noiseOnly makes fill skip data sets without noise data. The view indexes data sets from 0,
    // hence k - 1.
    fill(b, [&](int k) {
        return [&, k](int j) {
            const NoisePoint n = v_.noise(k - 1, j);
            const float nfMin = static_cast<float>(n.nfMinDb);
            if (!atRefImpedance) return labelled(nfMin);
            return labelled(NfZoValue(nfMin, n.gammaOpt, static_cast<float>(n.rnNormalised)));
        };
    });
    c_.YAxisLabel = kNoiseAxis;
    ++legendIndex_;
    noiseFigurePlotted_ = true;
}

void RectangularPlotWriter::resistanceBlock(const char* label, bool ohms) {
    head(label);
    Block b{label, "##0.00"};
    b.noiseOnly = true;
    if (noiseFigurePlotted_) {
        // The sister passed is the other resistance trace: rn passes the Rn flag and Rn passes the
        // rn flag.
        rightAxis(ohms ? rnNormPlotted_ : rnOhmsPlotted_);
        b.rightAxis = true;
        c_.YAxisLabel = kNoiseAxis;
        c_.RYAxisLabel = kResistanceAxis;
    } else {
        c_.YAxisLabel = kResistanceAxis;
    }
    fill(b, [&](int k) {
        return [&, k](int j) {
            const float rn = static_cast<float>(v_.noise(k - 1, j).rnNormalised);
            // Rn in ohms scales the normalised rn by the data set's reference impedance.
            return labelled(ohms ? RnOhmsValue(rn, static_cast<float>(v_.refImpedance(k - 1))) : rn);
        };
    });
    ++legendIndex_;
    (ohms ? rnOhmsPlotted_ : rnNormPlotted_) = true;
}

float RectangularPlotWriter::phase(int k, int j, int row, int column) const {
    // s() turns the 1-based data set, row and column into the view's 0-based ones. The angle is
    // returned in degrees, single precision.
    return static_cast<float>(CRectToPolarDeg(s(k, j, row, column)).AngleDeg);
}

// The first point has no neighbour before it: null in both coordinates.
void RectangularPlotWriter::groupDelayBlock(const char* label, int row, int column) {
    head(label);
    for (int k = 1; k <= MaxDataSets; ++k) {
        setDataSetIndex(k);
        if (!plotted(k)) continue;
        const int sIdx = subsetIndex_;
        c_.setSubsetLineType(sIdx, lineStyle(lineStyleIndex_));
        c_.setSubsetColor(sIdx, opt_.DataSetColors[static_cast<std::size_t>(k)]);
        for (int j = 0; j < points(); ++j) {
            c_.setXData(sIdx, j, freq(j));
            if (j == 0) {
                // The x written just above is replaced by 0 for the first point.
                c_.setXData(sIdx, 0, 0.0f);
                c_.setYData(sIdx, 0, NullY);
            } else {
                // Example: phase -10° at 1000 MHz, then -46° at 1010 MHz, gives a step of -36 and
                // τ = 36/(360·10)·1e-6 = 1e-8 s, labelled "10000.0 ps". A jump from -170° to 170°
                // counts as a step of -20°, not +340°.
                c_.setYData(sIdx, j, GroupDelayValue(phase(k, j - 1, row, column), phase(k, j, row, column), freq(j - 1), freq(j)));
            }
            c_.setDataPointLabel(
                sIdx, j, [](float tau, const char*) { return GroupDelayLabel(tau); }, c_.YData(sIdx, j));
        }
        ++subsetIndex_;
    }
    setDataSetIndex(MaxDataSets + 1);
    c_.YAxisLabel = "Group Delay (s)";
    ++legendIndex_;
}

void RectangularPlotWriter::phaseBlock(const char* label, int row, int column) {
    head(label);
    fill({label, "##0.0"}, [&](int k) { return [&, k](int j) { return labelled(phase(k, j, row, column)); }; });
    c_.YAxisLabel = "Phase (\u00B0)";
    ++legendIndex_;
}

// Deviation of the phase from its least-squares straight line against
// frequency; the chart shows points with their fitted line while the raw
// phase is in place, then the deviations.
void RectangularPlotWriter::linearityBlock(const char* label, int row, int column, const char* pattern, bool& ownFlag,
                                           bool sisterFlag) {
    // Each plotted data set is written twice. The raw phase goes in first, and the
    // points-plus-fit-line method is set for that data set. The deviations then overwrite it, and
    // the options' method is restored at the end of each pass.
    head(label);
    for (int k = 1; k <= MaxDataSets; ++k) {
        setDataSetIndex(k);
        c_.PlottingMethod = plotmethod::PointsPlusBestFitLine;
        if (plotted(k)) {
            const int sIdx = subsetIndex_;
            c_.setSubsetLineType(sIdx, lineStyle(lineStyleIndex_));
            std::vector<float> f, phi;
            for (int j = 0; j < points(); ++j) {
                c_.setXData(sIdx, j, freq(j));
                c_.setYData(sIdx, j, phase(k, j, row, column));
                // Only points whose frequency is not the chart's null x enter the fit.
                if (freq(j) != c_.NullDataValueX) {
                    f.push_back(freq(j));
                    phi.push_back(c_.YData(sIdx, j));
                }
            }
            c_.PEactions.push_back(2);
            c_.setSubsetColor(sIdx, opt_.DataSetColors[static_cast<std::size_t>(k)]);
            // Example: phases 10, 20, 31 at 1, 2, 3 MHz give c1 = 21/2 = 10.5 and c0 = 20.333 - 21
            // = -0.667. The deviations are then 0.167, -0.333 and 0.167.
            const LineFit fit = LeastSquaresLine(f, phi);
            for (int j = 0; j < points(); ++j) {
                c_.setXData(sIdx, j, freq(j));
                const double line = fit.c0 + fit.c1 * freq(j);
                c_.setYData(sIdx, j, rt::CSng(phase(k, j, row, column) - line));
                c_.setDataPointLabel(sIdx, j, PointLabel, c_.YData(sIdx, j), pattern);
            }
            ++subsetIndex_;
        }
        c_.PlottingMethod = opt_.RectPlottingMethod;
    }
    setDataSetIndex(MaxDataSets + 1);
    // Only the first of the 21/12 pair draws the zero reference line. The second finds its
    // sister's flag set and skips it.
    if (!sisterFlag) {
        c_.ShowAnnotations = true;
        c_.LineAnnotationTextSize = 100;
        horzLine(0.0, "   Linear phase reference");
    }
    c_.YAxisLabel = "Phase (\u00B0)";
    ++legendIndex_;
    ownFlag = true;
}

}  // namespace quobix::sparam
