// The typed read view and the analysis model of the S-parameter window.
#include "sparam/calc/AnalysisModel.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterKeys.h"
#include "sparam/calc/SparamView.h"

#include "RuntimeErrorOf.h"

#include <gtest/gtest.h>

using namespace quobix;
using namespace quobix::sparam;
using test::errorOf;

namespace {

// One two-port set (data set 2) with two analysis points and noise data.
AnalysisModel twoPointModel() {
    AnalysisModel m;
    SparamData& d = m.data();
    d.LastFreqIndex = 2;
    d.AnalysisFreqs.Resize(2);
    d.AnalysisFreqs(0) = 1000.0f;
    d.AnalysisFreqs(1) = 1500.0f;
    SnpDataSet& s = d.DataSets(2);
    s.Loaded = true;
    s.NumPorts = 2;
    s.HasNoise = true;
    s.RefImpedance = 50.0f;
    d.SData(2).Resize(2, 2);
    d.SData(2)(1, 2, 1) = Complex{3.0, -4.0};  // S21 at point 1
    d.NoiseData(2).NFmin.Resize(2);
    d.NoiseData(2).Rn.Resize(2);
    d.NoiseData(2).NFmin(1) = 0.5f;
    d.NoiseData(2).Rn(1) = 0.25f;
    d.GammaOptData(2).Resize(2);
    d.GammaOptData(2)(1) = Complex{0.1, 0.2};
    return m;
}

}  // namespace

TEST(SparamView, ReadsZeroBasedSetsPointsAndPorts) {
    const AnalysisModel m = twoPointModel();
    const SparamView v = m.view();
    EXPECT_EQ(v.dataSetCount(), 3);
    EXPECT_FALSE(v.loaded(0));
    EXPECT_TRUE(v.loaded(1));
    EXPECT_EQ(v.ports(1), 2);
    EXPECT_EQ(v.pointCount(), 2);
    EXPECT_DOUBLE_EQ(v.frequencyHz(1), 1.5e9);
    EXPECT_EQ(v.s(1, 1, 1, 0), (std::complex<double>(3.0, -4.0)));  // S21
    const NoisePoint n = v.noise(1, 1);
    EXPECT_DOUBLE_EQ(n.nfMinDb, 0.5);
    EXPECT_DOUBLE_EQ(n.rnNormalised, 0.25);
    EXPECT_EQ(n.gammaOpt, (std::complex<double>(0.1, 0.2)));
}

TEST(SparamView, EveryWrongIndexIsSubscriptOutOfRange) {
    const AnalysisModel m = twoPointModel();
    const SparamView v = m.view();
    EXPECT_EQ(errorOf([&] { v.loaded(3); }), 9);
    EXPECT_EQ(errorOf([&] { v.loaded(-1); }), 9);
    EXPECT_EQ(errorOf([&] { v.frequencyHz(2); }), 9);  // the spare slot is not a point
    EXPECT_EQ(errorOf([&] { v.s(1, 0, 2, 0); }), 9);
    EXPECT_EQ(errorOf([&] { v.s(1, 0, 0, -1); }), 9);
    EXPECT_EQ(errorOf([&] { v.noise(0, 0); }), 9);     // set 1 has no noise data
}

TEST(AnalysisModel, ColoursFollowTheBlueGreenRedByteOrder) {
    // &H00BBGGRR: blue in the high byte.
    EXPECT_EQ(Rgb(0, 0, 255), DataSetBlue);
    EXPECT_EQ(Rgb(255, 0, 0), DataSetRed);
    EXPECT_EQ(Rgb(255, 0, 255), DataSetMagenta);
    EXPECT_EQ(RedOf(Rgb(140, 20, 30)), 140);
    EXPECT_EQ(GreenOf(Rgb(140, 20, 30)), 20);
    EXPECT_EQ(BlueOf(Rgb(140, 20, 30)), 30);
    ChartOptions c;
    c.setChartColors(false);
    EXPECT_EQ(c.ChartBackColor, 0u);
    EXPECT_EQ(c.ChartForeColor, Rgb(200, 200, 200));
    c.setChartColors(true);
    EXPECT_EQ(c.ChartBackColor, 0xFFFFFFu);
    EXPECT_EQ(c.ChartForeColor, Rgb(140, 140, 140));
    EXPECT_EQ(c.DataSetColors[1], DataSetBlue);
    EXPECT_EQ(c.SubsetLineStyles[8], 0);
}

TEST(AnalysisModel, SkipMarksNumberTheSetsTakingPart) {
    AnalysisModel m = twoPointModel();
    m.selection().Ticked = {false, true, false, true};
    m.markSkippedDataSets();
    EXPECT_EQ(m.data().DataSets(1).SkipMark, 0);
    EXPECT_EQ(m.data().DataSets(2).SkipMark, 999);
    EXPECT_EQ(m.data().DataSets(3).SkipMark, 1);
}

TEST(ParameterKeys, PositionsOfTheKey) {
    EXPECT_TRUE(KeyNeedsNoise(pkey::NnFopt));
    EXPECT_FALSE(KeyNeedsNoise(pkey::K));  // six characters, no seventh
    EXPECT_TRUE(KeyIsOnePort(pkey::RLIn));
    EXPECT_TRUE(KeyNeedsTwoPort(pkey::GMAG));
    EXPECT_FALSE(KeyNeedsTwoPort("key Gain"));
    EXPECT_EQ(KeyPlotCategory(pkey::FGainFlatness), PlotCategory::Gain);
    EXPECT_EQ(KeyPlotCategory(pkey::VSWRIn), PlotCategory::Matching);
    EXPECT_EQ(KeyPlotCategory(pkey::LS21PhaseLinearity), PlotCategory::Phase);
    EXPECT_EQ(KeyPlotCategory(pkey::Isol), PlotCategory::None);
    EXPECT_EQ(KeyPlotCategory(""), PlotCategory::None);
}
