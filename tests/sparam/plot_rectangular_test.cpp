// The rectangular plot on small injected data sets: what it writes into the
// chart model (subsets, legend, line types, colours, axes, notes, lines,
// right-axis subsets) and its failure path.
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/RectangularPlotFill.h"
#include "sparam/calc/RectangularTracePoints.h"

#include "PolarForm.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace quobix;
using namespace quobix::sparam;

namespace {

// Colours the subsets and notes are checked against: set 1 traces are blue, set 3 traces magenta,
// the infinite-K note red.
constexpr ChartColor kBlue = Rgb(0, 0, 255), kRed = Rgb(255, 0, 0), kMagenta = Rgb(255, 0, 255);

using quobix::test::polar;

// Defaults are real: S21 2 gives Gt 20 log10 2 = 6.02 dB, and S12 0.05 keeps the two-port
// unilateral enough for gain and stability keys.
struct SetPoint {
    Complex s11{0.2, 0}, s21{2, 0}, s12{0.05, 0}, s22{0.3, 0};
};

class RectPlot : public ::testing::Test {
protected:
    // Must come before twoPort, onePort and noise, since they size their arrays by LastFreqIndex;
    // frequencies are in MHz and indexed from 0.
    void freqs(std::vector<float> f) {
        data.LastFreqIndex = static_cast<int>(f.size());
        data.AnalysisFreqs.Resize(data.LastFreqIndex);
        for (std::size_t j = 0; j < f.size(); ++j) data.AnalysisFreqs(static_cast<int>(j)) = f[j];
    }
    // A two-port data set k with the given points (one per frequency).
    void twoPort(int k, const std::vector<SetPoint>& pts) {
        // S is indexed (frequency, row, column), so (2, 1) holds S21. pts needs at least
        // LastFreqIndex entries. Ticking the set is what makes plot count it.
        data.DataSets(k).Loaded = true;
        data.DataSets(k).NumPorts = 2;
        data.DataSets(k).RefImpedance = 50.0f;
        data.SData(k).Resize(data.LastFreqIndex, 2);
        for (int j = 0; j < data.LastFreqIndex; ++j) {
            const SetPoint& p = pts[static_cast<std::size_t>(j)];
            data.SData(k)(j, 1, 1) = p.s11;
            data.SData(k)(j, 2, 1) = p.s21;
            data.SData(k)(j, 1, 2) = p.s12;
            data.SData(k)(j, 2, 2) = p.s22;
        }
        model.selection().Ticked[static_cast<std::size_t>(k)] = true;
    }
    // Fills S11 only and leaves RefImpedance as it was; a one-port set under a two-port key
    // exercises the failure path below.
    void onePort(int k, const std::vector<Complex>& s11) {
        data.DataSets(k).Loaded = true;
        data.DataSets(k).NumPorts = 1;
        data.SData(k).Resize(data.LastFreqIndex, 1);
        for (int j = 0; j < data.LastFreqIndex; ++j) data.SData(k)(j, 1, 1) = s11[static_cast<std::size_t>(j)];
        model.selection().Ticked[static_cast<std::size_t>(k)] = true;
    }
    // Values are constant over frequency. HasNoise is the flag that lets noise keys write traces
    // for set k.
    void noise(int k, float nfMin, Complex gammaOpt, float rn) {
        data.DataSets(k).HasNoise = true;
        data.NoiseData(k).NFmin.Resize(data.LastFreqIndex);
        data.NoiseData(k).Rn.Resize(data.LastFreqIndex);
        data.GammaOptData(k).Resize(data.LastFreqIndex);
        for (int j = 0; j < data.LastFreqIndex; ++j) {
            data.NoiseData(k).NFmin(j) = nfMin;
            data.NoiseData(k).Rn(j) = rn;
            data.GammaOptData(k)(j) = gammaOpt;
        }
    }
    // Plots the keys; the outcome is the failure's box, which is shown
    // through the seam as the window shows it.
    std::optional<platform::MessageRequest> plot(std::vector<std::string> keys) {
        // The selection is rebuilt from the keys and the ticks: 2 ticked sets and 4 keys give 2 *
        // 4 = 8 as the subset count passed to PlotRectangular.
        Selection& sel = model.selection();
        sel.NumSelectedParams = static_cast<int>(keys.size());
        sel.SelectedParamKeys = keys;
        // Leaves one empty entry after the keys, so the key list holds NumSelectedParams + 1
        // strings.
        sel.SelectedParamKeys.emplace_back();
        sel.NumSelectedDataSets = 0;
        for (int k = 1; k <= MaxDataSets; ++k) sel.NumSelectedDataSets += sel.Ticked[static_cast<std::size_t>(k)];
        const auto failure = PlotRectangular(sel.NumSelectedDataSets * sel.NumSelectedParams, model, frame, chart);
        // Shows the failure through the platform seam, so platform.messages records it and tests
        // can set an expectation on its text.
        if (failure) platform::MsgBox(failure->text, failure->buttons, failure->icon, failure->title);
        return failure;
    }
    // Reads the label of every point of subset s. Each read forms the text, which LabelsFormed
    // counts.
    std::vector<std::string> labels(int s) const {
        std::vector<std::string> out;
        for (int j = 0; j < chart.Points(); ++j) out.push_back(chart.DataPointLabel(s, j));
        return out;
    }

    test::TestPlatform platform;
    AnalysisModel model;
    SparamData& data = model.data();
    // The 9000 x 6000 frame gives a chart of 8900 x 5400 with one axis and 350 less width when a
    // right axis is shown.
    RectPlotFrame frame{9000, 6000};
    ChartModel chart;
};

TEST_F(RectPlot, OneDataSetOneKey) {
    freqs({1000, 2000});
    twoPort(1, {SetPoint{}, SetPoint{}});
    EXPECT_FALSE(plot({pkey::Gt}).has_value());
    EXPECT_EQ(chart.Subsets(), 1);
    EXPECT_EQ(chart.Points(), 2);
    EXPECT_EQ(chart.SubsetsToLegend(), (std::vector<int>{0}));
    EXPECT_EQ(chart.SubsetLabel(0), "Gt  [S21]");
    EXPECT_EQ(chart.SubsetLineType(0), linetype::ThinSolid);
    EXPECT_EQ(chart.SubsetColor(0), kBlue);
    EXPECT_FLOAT_EQ(chart.XData(0, 1), 2000.0f);
    EXPECT_NEAR(chart.YData(0, 0), 6.0206, 1e-4);  // 20 log10 2
    EXPECT_EQ(chart.DataPointLabel(0, 0), "6.0");
    EXPECT_EQ(chart.YAxisLabel, "Gain (dB)");
    EXPECT_EQ(chart.XAxisLabel, "Frequency (MHz)");
    EXPECT_EQ(chart.Width, 8900);
    EXPECT_EQ(chart.Height, 5400);
    EXPECT_EQ(chart.PlottingMethod, plotmethod::Line);
    EXPECT_TRUE(chart.RightAxisSubsets().empty());
    // After the plot, DataSetIndex is left one past the last set slot.
    EXPECT_EQ(data.DataSetIndex, MaxDataSets + 1);
}

// Set 2 is unticked and marked 999; sets 1 and 3 take marks 0 and 1, and their two subsets are
// blue and magenta.
TEST_F(RectPlot, DataSetsOneAndThreeTakeTheirColours) {
    freqs({1000});
    twoPort(1, {SetPoint{}});
    twoPort(3, {SetPoint{}});
    plot({pkey::GMSG});
    EXPECT_EQ(data.DataSets(1).SkipMark, 0);
    EXPECT_EQ(data.DataSets(2).SkipMark, 999);
    EXPECT_EQ(data.DataSets(3).SkipMark, 1);
    EXPECT_EQ(chart.SubsetColor(0), kBlue);
    EXPECT_EQ(chart.SubsetColor(1), kMagenta);
}

// The unknown key writes nothing, but Isol still takes DashDot, the third key position's type,
// while being the second subset written. The trailing subset stays unwritten, with null points,
// and is left out of the legend.
TEST_F(RectPlot, UnknownKeyTakesItsLineTypePosition) {
    freqs({1000, 2000});
    twoPort(1, {SetPoint{}, SetPoint{}});
    plot({pkey::Gt, "2key Nothing", pkey::Isol});
    EXPECT_EQ(chart.Subsets(), 3);
    EXPECT_EQ(chart.SubsetLineType(0), linetype::ThinSolid);
    EXPECT_EQ(chart.SubsetLineType(1), linetype::DashDot);  // third position
    EXPECT_EQ(chart.SubsetLabel(1), "Isol  [S12]");
    EXPECT_FALSE(chart.SubsetWritten(2));
    EXPECT_TRUE(chart.IsNullPoint(2, 0));
    EXPECT_EQ(chart.SubsetsToLegend(), (std::vector<int>{0, 1}));
}

// A single frequency is held as two copies of 1000 MHz with SingleFrequency set.
TEST_F(RectPlot, SingleFrequencyUsesPointsPlusLine) {
    freqs({1000, 1000});
    data.SingleFrequency = true;
    twoPort(1, {SetPoint{}, SetPoint{}});
    plot({pkey::Gt});
    EXPECT_EQ(chart.PlottingMethod, plotmethod::PointsPlusLine);
}

// A phase falling 36 degrees per 100 MHz: tau = 36 / (360 * 1e8) = 1 ns.
TEST_F(RectPlot, GroupDelayOfALinearPhase) {
    // Phase steps of -36 degrees per 100 MHz give tau = 36 / (360 * 1e8) = 1e-9 s at each point
    // after the first. The first has no earlier point, so it is null with X 0.
    freqs({1000, 1100, 1200, 1300});
    std::vector<SetPoint> pts(4);
    for (int j = 0; j < 4; ++j) pts[static_cast<std::size_t>(j)].s21 = polar(1, -36.0 * j);
    twoPort(1, pts);
    EXPECT_FALSE(plot({pkey::DGroupDelay21}).has_value());
    EXPECT_EQ(chart.SubsetLabel(0), "Gp Dly 21");
    EXPECT_EQ(chart.YAxisLabel, "Group Delay (s)");
    EXPECT_TRUE(chart.IsNullPoint(0, 0));
    EXPECT_FLOAT_EQ(chart.XData(0, 0), 0.0f);
    for (int j = 1; j < 4; ++j) {
        EXPECT_NEAR(chart.YData(0, j), 1e-9, 1e-14);
        EXPECT_EQ(chart.DataPointLabel(0, j), "1000.0 ps");
    }
}

// A fill formats no label: each text is formed when it is read, and reads the
// same as the value's text in its pattern.
TEST_F(RectPlot, LabelsAreFormedOnlyWhenRead) {
    // Four keys over one set give four subsets of four points. Nothing is formed by the plot
    // itself; the 16 later reads form 4 * 4 = 16 labels.
    freqs({1000, 1100, 1200, 1300});
    std::vector<SetPoint> pts(4);
    for (int j = 0; j < 4; ++j) pts[static_cast<std::size_t>(j)].s21 = polar(2, -36.0 * j);
    twoPort(1, pts);
    EXPECT_FALSE(plot({"2key Gt", "2key DGroup Delay 21", "2key FGain Flatness", "2key LS21 Phase Linearity"}).has_value());
    EXPECT_EQ(chart.LabelsFormed(), 0);
    const std::vector<std::string> gain = labels(0), delay = labels(1), flatness = labels(2), linearity = labels(3);
    EXPECT_EQ(gain, (std::vector<std::string>(4, "6.0")));
    EXPECT_EQ(delay[1], "1000.0 ps");
    EXPECT_EQ(delay[3], "1000.0 ps");
    EXPECT_EQ(flatness, (std::vector<std::string>(4, "0.00")));
    // The linearity labels must match the Y value formatted with the "##0.00" pattern.
    for (int j = 0; j < 4; ++j) EXPECT_EQ(linearity[static_cast<std::size_t>(j)], PointLabel(chart.YData(3, j), "##0.00"));
    EXPECT_EQ(chart.LabelsFormed(), 16);
}

// One frequency is held as copies of itself: every delay point is null, and
// the plot goes on without a box.
TEST_F(RectPlot, GroupDelayAtASingleFrequencyIsNull) {
    // Two equal frequencies leave no frequency step, so both delay keys give only null points.
    // Neither raises a message box, and both subsets still appear in the legend.
    freqs({1000, 1000});
    data.SingleFrequency = true;
    twoPort(1, {SetPoint{}, SetPoint{}});
    EXPECT_FALSE(plot({pkey::DGroupDelay21, pkey::DGroupDelay12}).has_value());
    EXPECT_EQ(platform.messages.count(), 0);
    for (int s = 0; s < 2; ++s)
        for (int j = 0; j < 2; ++j) EXPECT_TRUE(chart.IsNullPoint(s, j));
    EXPECT_EQ(chart.SubsetsToLegend(), (std::vector<int>{0, 1}));
}

// Phases -10, +1, +10 degrees at 1000, 1100, 1200 MHz: the least-squares line
// is 0.1 f - 110 + 1/3, the deviations -1/3, +2/3, -1/3.
TEST_F(RectPlot, PhaseLinearityDeviationsAndOneReferenceLine) {
    // Mean frequency 1100 and mean phase 1/3 give slope 0.1 deg/MHz. At 1000 MHz the line reads
    // -29/3, so the deviation is -10 + 29/3 = -1/3.
    freqs({1000, 1100, 1200});
    std::vector<SetPoint> pts(3);
    const double deg[] = {-10, 1, 10};
    for (int j = 0; j < 3; ++j) {
        pts[static_cast<std::size_t>(j)].s21 = polar(1, deg[j]);
        pts[static_cast<std::size_t>(j)].s12 = polar(0.1, deg[j]);
    }
    twoPort(1, pts);
    // The user's chosen method is set to Points, and the chart is expected to end with Points
    // again after the phase-linearity plot.
    model.chart().RectPlottingMethod = plotmethod::Points;
    EXPECT_FALSE(plot({pkey::LS21PhaseLinearity, pkey::LS12PhaseLinearity}).has_value());
    EXPECT_NEAR(chart.YData(0, 0), -1.0 / 3.0, 1e-5);
    EXPECT_NEAR(chart.YData(0, 1), 2.0 / 3.0, 1e-5);
    EXPECT_EQ(labels(0), (std::vector<std::string>{"-0.33", "0.67", "-0.33"}));
    // The S12 trace is labelled to one decimal while S21 uses two. Both keys share a single
    // reference line.
    EXPECT_EQ(labels(1), (std::vector<std::string>{"-0.3", "0.7", "-0.3"}));
    ASSERT_EQ(chart.HorzLines().size(), 1u);
    EXPECT_EQ(chart.HorzLines()[0].text, "   Linear phase reference");
    EXPECT_EQ(chart.HorzLines()[0].value, 0.0);
    EXPECT_EQ(chart.HorzLines()[0].type, linetype::ThickSolid);
    EXPECT_EQ(chart.HorzLines()[0].color, Rgb(200, 0, 0));
    EXPECT_EQ(chart.PlottingMethod, plotmethod::Points);  // the user's method again
    EXPECT_EQ(chart.YAxisLabel, "Phase (\u00B0)");
    EXPECT_EQ(chart.SubsetLabel(1), "Ph 12 Lin");
}

// |S11| 0.999 gives (1 + 0.999) / (1 - 0.999) = 1999, and |S11| 1 has no finite VSWR. Both are
// plotted as 1000, with a blue note and no message box.
TEST_F(RectPlot, VswrOfANearAndATotalReflection) {
    freqs({1000, 2000});
    onePort(1, {Complex{0.999, 0}, Complex{1, 0}});
    const auto out = plot({pkey::VSWRIn});
    EXPECT_FALSE(out.has_value());
    EXPECT_EQ(platform.messages.count(), 0);
    EXPECT_EQ(labels(0), (std::vector<std::string>{"1000.00", "1000.00"}));
    EXPECT_EQ(chart.TACell(0, 0).text, "Note: Out of bounds VSWR's not plotted; VSWR > 1000 plotted as 1000");
    EXPECT_EQ(chart.TACell(0, 0).color, kBlue);
    EXPECT_TRUE(chart.ShowTableAnnotation);
    EXPECT_EQ(chart.YAxisLabel, "VSWR");
}

// Subsets run key by key, two sets each: RLIn 0-1, RLOut 2-3, VSWRIn 4-5, VSWROut 6-7. The four
// VSWR subsets move to the right axis, and the chart loses 350 width.
TEST_F(RectPlot, ReturnLossThenVswrMovesVswrToTheRightAxis) {
    freqs({1000});
    twoPort(1, {SetPoint{}});
    twoPort(2, {SetPoint{}});
    plot({pkey::RLIn, pkey::RLOut, pkey::VSWRIn, pkey::VSWROut});
    EXPECT_EQ(chart.RightAxisSubsets(), (std::set<int>{4, 5, 6, 7}));
    EXPECT_EQ(chart.RYAxisComparisonSubsets, 4);
    EXPECT_EQ(chart.YAxisLabel, "Return Loss (dB)");
    EXPECT_EQ(chart.RYAxisLabel, "VSWR");
    EXPECT_EQ(chart.Width, 9000 - 350);
}

// With S11 = S22 = 0, S21 1 and S12 1e-4, K is about (1 + 1e-8) / 2e-4, close to 5000. MAG = 1e4
// (K - sqrt(K^2 - 1)) is about 1, so 0 dB. Set 2's second point has S12 0, which makes K infinite
// there; it is plotted as 20 with a red note in set 2's row only.
TEST_F(RectPlot, MagAndInfiniteK) {
    freqs({1000, 2000});
    SetPoint a;
    a.s11 = a.s22 = {0, 0};
    a.s21 = {1, 0};
    a.s12 = {1e-4, 0};
    SetPoint b = a;
    b.s12 = {0, 0};
    twoPort(1, {a, a});
    twoPort(2, {a, b});
    EXPECT_FALSE(plot({pkey::GMAG}).has_value());
    EXPECT_NEAR(chart.YData(0, 0), 0.0, 1e-5);
    EXPECT_EQ(chart.DataPointLabel(0, 0), "0.0");
    plot({pkey::K});
    EXPECT_FLOAT_EQ(chart.YData(1, 1), 20.0f);
    EXPECT_EQ(chart.DataPointLabel(1, 1), "20.00");
    EXPECT_EQ(chart.TACell(1, 0).text, "Note: K is infinite at some frequencies; plotted as K = 20");
    EXPECT_EQ(chart.TACell(1, 0).color, kRed);
    EXPECT_EQ(chart.TACell(0, 0).text, "");
    ASSERT_EQ(chart.HorzLines().size(), 1u);
    EXPECT_EQ(chart.HorzLines()[0].value, 1.0);
    EXPECT_EQ(chart.HorzLines()[0].text, "Unconditionally stable (u1, u2, K)");
    EXPECT_EQ(chart.YAxisLabel, "Stability Factor");
}

// Gains of 0, 6.02 and 12.04 dB give min 0, average and midband 6.02, max 12.04, and flatness
// (12.04 - 0) / 2 = 6.02. The variation subset goes to the right axis, reading 0 at the last point
// and -12.04 at the first.
TEST_F(RectPlot, GainThenFlatnessOnTheRightAxis) {
    freqs({1000, 1100, 1200});
    std::vector<SetPoint> pts(3);
    pts[0].s21 = {1, 0};    // 0 dB
    pts[1].s21 = {2, 0};    // 6.02 dB: the midband point R(1) = 1
    pts[2].s21 = {4, 0};    // 12.04 dB: the trace's reference R(1.5) = 2
    twoPort(1, pts);
    plot({pkey::Gt, pkey::FGainFlatness});
    EXPECT_EQ(chart.RightAxisSubsets(), (std::set<int>{1}));
    EXPECT_EQ(chart.SubsetLineType(1), linetype::DashDot);  // the next position's type
    EXPECT_EQ(chart.RYAxisLabel, "Gt Gain Variation (dB)");
    EXPECT_EQ(chart.YAxisLabel, "Gain (dB)");
    EXPECT_FLOAT_EQ(chart.YData(1, 2), 0.0f);
    EXPECT_NEAR(chart.YData(1, 0), -12.0412, 1e-3);
    EXPECT_EQ(chart.TACell(0, 0).text,
              "Gt:  Min = 0.00   Avg = 6.02   Midband = 6.02   Max = 12.04   Flatness = \u00B16.02 dB");
}

// NF at Zo with Gamma_opt 0.5 is F = 10^0.05 + 4 * 0.2 * 0.25 / 1.5^2, about 1.211, or 0.831 dB;
// Rn = 0.2 * 50 = 10 ohms. Set 2 has no noise, so set 1 writes subsets 0 to 2 in a row and the
// rest stay unwritten.
TEST_F(RectPlot, NoiseResistancesOnTheRightAxisSkipSetsWithoutNoise) {
    freqs({1000});
    twoPort(1, {SetPoint{}});
    twoPort(2, {SetPoint{}});
    noise(1, 0.5f, {0.5, 0}, 0.2f);
    plot({pkey::NnFZo, pkey::Onrn, pkey::OnRn});
    EXPECT_NEAR(chart.YData(0, 0), 0.831, 1e-3);
    EXPECT_EQ(chart.DataPointLabel(0, 0), "0.83");
    EXPECT_EQ(chart.SubsetLabel(1), "rn");
    EXPECT_EQ(chart.SubsetLabel(2), "Rn");
    EXPECT_EQ(chart.DataPointLabel(2, 0), "10.00");
    // The right axis holds exactly the two resistance subsets, whatever the
    // trailing unwritten subsets of the set without noise.
    EXPECT_EQ(chart.RightAxisSubsets(), (std::set<int>{1, 2}));
    EXPECT_EQ(chart.YAxisLabel, "Noise Figure (db)");
    EXPECT_EQ(chart.RYAxisLabel, "Resistance (ohms)");
    EXPECT_FALSE(chart.SubsetWritten(5));
}

// GMM gains on a one-port set 1 next to a two-port set 2 end in the SP03 - 9 box, with the program
// title and no icon. The first key's subsets 0 and 1 stay written, and subset 3 is never written.
TEST_F(RectPlot, AOnePortSetInATwoPortBlockTakesTheFailurePath) {
    freqs({1000, 2000});
    onePort(1, {Complex{0.5, 0}, Complex{0.5, 0}});
    twoPort(2, {SetPoint{}, SetPoint{}});
    platform.messages.expect(platform::MsgResult::OK, "Error SP03 - 9  Subscript out of range");
    const auto out = plot({pkey::GMMGainIn, pkey::GMMGainOut});
    EXPECT_TRUE(out.has_value());
    EXPECT_EQ(out->text, "Error SP03 - 9  Subscript out of range");
    EXPECT_EQ(platform.messages.last().title, platform::kProgramTitle);
    EXPECT_EQ(platform.messages.last().icon, platform::MsgIcon::None);
    EXPECT_TRUE(chart.SubsetWritten(0));  // the first key's traces stay
    EXPECT_TRUE(chart.SubsetWritten(1));
    EXPECT_FALSE(chart.SubsetWritten(3));
}

// All-zero S parameters make the mu denominator zero. The box text carries the "Division by zero"
// words after the error code.
TEST_F(RectPlot, AZeroMuDenominatorTakesTheFailurePath) {
    freqs({1000});
    SetPoint z;
    z.s11 = z.s21 = z.s12 = z.s22 = {0, 0};
    twoPort(1, {z});
    platform.messages.expect(platform::MsgResult::OK, "Error SP03 - 11");
    EXPECT_EQ(plot({pkey::KMu1})->text, "Error SP03 - 11  Division by zero");
}

}  // namespace
