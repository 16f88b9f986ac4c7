// The Smith, polar and circles display routines driven as the S-parameter
// window drives them: run() on an analysis model, the chart's contents, the
// status verdicts they return, the error box, the written-back circle count
// and the cursor read-out boxes.
#include "PolarForm.h"
#include "TestPlatform.h"
#include "WindowWaits.h"
#include "sparam/DisplayRoutines.h"
#include "sparam/SmithPolarChart.h"
#include "sparam/calc/AnalysisModel.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/SmithMath.h"

#include <QLineEdit>
#include <QTest>

#include <cmath>

using namespace quobix;
using namespace quobix::sparam;

namespace {

using quobix::test::polar;

// Data set 1 (two ports, noise data) at two analysis points, reference
// impedance refOhms; S of the potentially unstable device of the stability
// examples (S11 0.8/-90, S21 5/80, S12 0.1/20, S22 0.6/-40).
void fill(AnalysisModel& m, float refOhms, int ports = 2) {
    // Writes indices 0 to 2 after `Resize(2)`, matching `LastFreqIndex` 2. The loop below fills
    // the same three indices.
    SparamData& d = m.data();
    d.LastFreqIndex = 2;
    d.AnalysisFreqs.Resize(2);
    d.AnalysisFreqs(0) = 2000.0f;
    d.AnalysisFreqs(1) = 2100.0f;
    d.AnalysisFreqs(2) = 2200.0f;
    SnpDataSet& r = d.DataSets(1);
    r.Loaded = true;
    r.NumPorts = ports;
    r.RefImpedance = refOhms;
    r.HasNoise = true;
    d.SData(1).Resize(2, ports);
    d.NoiseData(1).NFmin.Resize(2);
    d.NoiseData(1).Rn.Resize(2);
    d.GammaOptData(1).Resize(2);
    for (int p = 0; p <= 2; ++p) {
        d.SData(1)(p, 1, 1) = polar(0.8, -90);
        // With one port, only S11 is set. `smithFailureShowsBoxAndRedLamp` relies on this to make
        // S22 out of range.
        if (ports == 2) {
            d.SData(1)(p, 1, 2) = polar(0.1, 20);
            d.SData(1)(p, 2, 1) = polar(5, 80);
            d.SData(1)(p, 2, 2) = polar(0.6, -40);
        }
        d.NoiseData(1).NFmin(p) = 0.5f;
        d.NoiseData(1).Rn(p) = 0.2f;
        // This is the point that `SnGammaOpt` plots.
        d.GammaOptData(1)(p) = polar(0.5, 45);
    }
}

void select(AnalysisModel& m, std::vector<std::string> keys) {
    Selection& s = m.selection();
    // Index 1 is data set 1, the only one ticked.
    s.Ticked = {false, true, false, false};
    s.NumSelectedDataSets = 1;
    s.NumSelectedParams = static_cast<int>(keys.size());
    // An empty key follows the selected ones. `NumSelectedParams` counts only the real keys.
    keys.push_back("");
    s.SelectedParamKeys = keys;
}

}  // namespace

class TstSmithPolarDisplay : public QObject {
    Q_OBJECT
private slots:
    void smithTracesAndGreenStatus();
    void smithFailureShowsBoxAndRedLamp();
    void circlesWriteBackCountAndStatus();
    void readOutFollowsTheCursorAndTheReferenceImpedance();
    void polarChartObjectName();
};

void TstSmithPolarDisplay::smithTracesAndGreenStatus() {
    test::TestPlatform platform;
    QWidget host;
    // The routine creates its chart inside `host`, named `peSmith`, and `run()` draws into that
    // same widget.
    auto routine = makeSmithDisplay();
    auto* area = qobject_cast<SmithPolarChart*>(routine->createArea(&host));
    QVERIFY(area);
    QCOMPARE(area->objectName(), QStringLiteral("peSmith"));
    AnalysisModel m;
    fill(m, 50.0f);
    select(m, {pkey::S11, pkey::SnGammaOpt});
    int count = 2;
    // An empty verdict list means neither a failure nor a caution.
    QVERIFY(routine->run(m, count).empty());
    QCOMPARE(area->model().subsets.size(), std::size_t(2));
    QCOMPARE(area->model().subsets[0].points.size(), std::size_t(2));
    // Frequency labels carry a leading space.
    QCOMPARE(area->model().subsets[0].points[1].label(), std::string(" 2100"));
    // Data set 1 is blue (&H00FF0000 in the window's BGR): 0x0000FF here.
    QCOMPARE(area->model().subsets[0].color, std::uint32_t(0x0000FF));
    // `run()` writes `SkipMark`: 0 for the selected set 1 and 999 for the unselected set 2.
    QCOMPARE(m.data().DataSets(1).SkipMark, 0);
    QCOMPARE(m.data().DataSets(2).SkipMark, 999);
    // A plot option or a colour changes the chart shown and keeps its traces.
    routine->setPlottingMethod(2);
    m.chart().ChartBackColor = Rgb(0, 0, 0);
    routine->applyColors(m);
    QCOMPARE(area->model().method, PlotMethod::LinesAndPoints);
    QCOMPARE(area->model().backColor, std::uint32_t(0x000000));
    QCOMPARE(area->model().subsets.size(), std::size_t(2));
    QCOMPARE(area->model().subsets[0].points[1].label(), std::string(" 2100"));
}

void TstSmithPolarDisplay::smithFailureShowsBoxAndRedLamp() {
    test::TestPlatform platform;
    // The test platform answers this box with OK. `allExpectedShown()` confirms it appeared.
    platform.messages.expect(platform::MsgResult::OK, "Error SP04 - 9");
    QWidget host;
    auto routine = makeSmithDisplay();
    routine->createArea(&host);
    AnalysisModel m;
    fill(m, 50.0f, 1);  // one port, but a two-port key reaches the routine
    select(m, {pkey::S22});
    int count = 1;
    const Verdicts reported = routine->run(m, count);
    QVERIFY(platform.messages.allExpectedShown());
    QCOMPARE(reported.size(), std::size_t(1));
    QVERIFY(reported[0].lamp == Lamp::Red);
    // The verdict text is exact: the code, two spaces, the runtime error text, then trailing
    // spaces.
    QCOMPARE(reported[0].text, std::string("Error SP04 - 9  Subscript out of range   "));
}

void TstSmithPolarDisplay::circlesWriteBackCountAndStatus() {
    test::TestPlatform platform;
    QWidget host;
    auto routine = makeSmithCirclesDisplay();
    auto* area = qobject_cast<SmithPolarChart*>(routine->createArea(&host));
    AnalysisModel m;
    fill(m, 50.0f);
    m.circles().NumNoiseCircles = 3;
    select(m, {pkey::CStabilityCircleIn, pkey::CnNoiseCircles});
    int count = 2;
    const Verdicts reported = routine->run(m, count);
    // `count` goes in as the number of keys and comes back rewritten as 1 × 2 × (1 + 3) = 8 for
    // one set, two keys and three noise circles.
    QCOMPARE(count, 1 * 2 * (1 + 3));
    QVERIFY(reported.empty());  // neither a failure nor a caution
    // Four subsets: one more than the three noise circles requested.
    QCOMPARE(area->model().subsets.size(), std::size_t(4));
    QCOMPARE(area->model().annotations.at(0).text, std::string("Input Stable"));
    // NFmin 0.50 comes from `fill`'s `NFmin` of 0.5.
    QCOMPARE(area->model().annotations.at(1).text, std::string("NFmin 1= 0.50"));
    QCOMPARE(platform.messages.count(), 0);
}

void TstSmithPolarDisplay::readOutFollowsTheCursorAndTheReferenceImpedance() {
    test::TestPlatform platform;
    QWidget host;
    host.resize(700, 500);
    auto routine = makeSmithCirclesDisplay();
    auto* area = qobject_cast<SmithPolarChart*>(routine->createArea(&host));
    area->resize(600, 450);
    QLineEdit gamma(&host), z(&host), y(&host);
    // The order is Γ, Z, Y. The routine writes each box as the cursor moves over its area.
    routine->attachReadOuts({&gamma, &z, &y});
    AnalysisModel m;
    // A 25-ohm reference halves Z0 relative to the chart test, which doubles Y at the same
    // normalised impedance.
    fill(m, 25.0f);
    select(m, {pkey::CStabilityCircleIn});
    int count = 1;
    routine->run(m, count);
    host.show();
    QVERIFY(test::waitForWindowExposed(&host));
    const QPoint px = area->graphToPixel({1.0, 1.0}).toPoint();
    QTest::mouseMove(area, px);
    // As in the chart test, the expectation uses the rounded pixel's graph value.
    const QPointF g = area->pixelToGraph(QPointF(px));
    const ReadOut expected = readOut(g.x(), g.y(), 25.0);
    // `QTRY` waits for the asynchronous mouse event to reach the Y box. The other boxes are filled
    // by then.
    QTRY_COMPARE(y.text(), QString::fromStdString(expected.yText));
    QCOMPARE(gamma.text(), QString::fromStdString(expected.gammaText));
    QCOMPARE(z.text(), QString::fromStdString(expected.zText));
    // 25-ohm data: about 0.02 and -0.02 S at zn = 1 + j1.
    const double yRe = y.text().mid(5).section(' ', 0, 0).toDouble();
    QVERIFY2(std::abs(yRe - 0.02) < 0.001, qPrintable(y.text()));
    // Outside the rim: bare labels.
    QTest::mouseMove(area, area->planeToPixel({-1.08, 1.08}).toPoint());
    QTRY_COMPARE(z.text(), QStringLiteral("Zn = "));
    QCOMPARE(gamma.text(), QString::fromUtf8("\u0393 = "));
}

void TstSmithPolarDisplay::polarChartObjectName() {
    QWidget host;
    auto routine = makePolarDisplay();
    // No test platform is needed, since `run()` is never called.
    QCOMPARE(routine->createArea(&host)->objectName(), QStringLiteral("pePolar"));
}

QUOBIX_QTEST(TstSmithPolarDisplay)
#include "tst_smith_polar_display.moc"
