// The Smith/polar chart widget: exact pixel round trips with and without zoom,
// the read-out at the pixel of a known impedance, the rubber-band zoom and its
// undo, and a drawn circle's first point in its data set's colour.
#include "sparam/SmithPolarChart.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/SmithMath.h"
#include "sparam/calc/SmithRoutines.h"
#include "PolarForm.h"
#include "WindowWaits.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace quobix;
using namespace quobix::sparam;

namespace {
using quobix::test::chartPolar;
const SParams Unstable{chartPolar(0.8, -90), chartPolar(0.1, 20), chartPolar(5, 80), chartPolar(0.6, -40)};

ChartInput oneSet(const std::vector<std::string>& keys, std::uint32_t color) {
    ChartInput in;
    in.freqs = {2000.0f, 2000.0f, 2000.0f};
    in.lastFreqIndex = 2;
    in.keys = keys;
    in.sets[0].checked = true;
    in.sets[0].color = color;
    in.sets[0].s = {Unstable, Unstable, Unstable};
    return in;
}
}  // namespace

class TstSmithPolarChart : public QObject {
    Q_OBJECT
private slots:
    void pixelRoundTripSmith();
    void pixelRoundTripPolar();
    void readOutAtKnownImpedance();
    void rubberBandZoomAndUndo();
    void circleFirstPointInItsColour();
    void polarAxisFollowsTransmission();
    void pngRendering();
};

// Checks both passes of the loop: the first runs unzoomed and the second after one `zoomTo`.
void TstSmithPolarChart::pixelRoundTripSmith() {
    SmithPolarChart chart;
    chart.resize(640, 480);
    chart.setModel(plotSmith(oneSet({pkey::S11}, 0xFF0000)).model);
    for (int zoom = 0; zoom < 2; ++zoom) {
        for (QPointF px : {QPointF(100, 100), QPointF(250.5, 300.25), QPointF(400, 220), QPointF(17, 450)}) {
            // `pixelToGraph` and `graphToPixel` must be exact inverses, to within 1e-7 pixel, at
            // fractional and edge pixels alike.
            const QPointF back = chart.graphToPixel(chart.pixelToGraph(px));
            QVERIFY2(std::abs(back.x() - px.x()) < 1e-7 && std::abs(back.y() - px.y()) < 1e-7,
                     qPrintable(QString("%1,%2 -> %3,%4").arg(px.x()).arg(px.y()).arg(back.x()).arg(back.y())));
        }
        // z = 1 lies at the chart centre, G = 0.
        const QPointF c = chart.pixelToPlane(chart.graphToPixel({1.0, 0.0}));
        QVERIFY(std::abs(c.x()) < 1e-12 && std::abs(c.y()) < 1e-12);
        // The zoom comes last in each pass, so the second pass checks the zoomed mapping. Both
        // calls are counted, which gives the depth of 2 below.
        chart.zoomTo(QRectF(0.1, -0.3, 0.5, 0.4));
    }
    QCOMPARE(chart.zoomDepth(), 2);
}

void TstSmithPolarChart::pixelRoundTripPolar() {
    SmithPolarChart chart;
    chart.resize(500, 400);
    chart.setModel(plotPolar(oneSet({pkey::S21}, 0x0000FF)).model);
    // |S21| is 5 at every point, and the outer ring comes out at exactly that magnitude.
    QCOMPARE(chart.magnitudeScale(), 5.0);
    for (int zoom = 0; zoom < 2; ++zoom) {
        for (QPointF px : {QPointF(120, 90), QPointF(333.3, 250.7)}) {
            const QPointF back = chart.graphToPixel(chart.pixelToGraph(px));
            QVERIFY(std::abs(back.x() - px.x()) < 1e-7 && std::abs(back.y() - px.y()) < 1e-7);
        }
        // 90 degrees is straight up from the centre (counter-clockwise angles).
        const QPointF up = chart.graphToPixel({90.0, 2.5});
        const QPointF centre = chart.graphToPixel({0.0, 0.0});
        QVERIFY(std::abs(up.x() - centre.x()) < 1e-9);
        // Pixel y grows downward, so "up" means a smaller y than the centre.
        QVERIFY(up.y() < centre.y());
        chart.zoomTo(QRectF(-0.2, -0.2, 0.6, 0.6));
    }
}

void TstSmithPolarChart::readOutAtKnownImpedance() {
    SmithPolarChart chart;
    chart.resize(600, 450);
    chart.setModel(plotSmithCircles(oneSet({pkey::CStabilityCircleIn}, 0xFF0000)).model);
    chart.show();
    QVERIFY(test::waitForWindowExposed(&chart));
    // The spy is set up before the move so that the signal it triggers is caught; `cursorMoved`
    // carries the graph r and x.
    QSignalSpy spy(&chart, &SmithPolarChart::cursorMoved);
    // Exact pixel of zn = 1 + j1; the event carries it rounded to whole pixels.
    const QPointF px = chart.graphToPixel({1.0, 1.0});
    QTest::mouseMove(&chart, px.toPoint());
    QTRY_VERIFY(spy.count() >= 1);
    const double r = spy.last().at(0).toDouble(), x = spy.last().at(1).toDouble();
    // The expected values come from the rounded pixel, not from (1, 1). That is why exact
    // comparison holds.
    const QPointF exact = chart.pixelToGraph(QPointF(px.toPoint()));
    QCOMPARE(r, exact.x());
    QCOMPARE(x, exact.y());
    // The read-out of the exact point.
    const ReadOut o = readOut(1.0, 1.0, 50.0);
    QCOMPARE(QString::fromStdString(o.gammaText), QString::fromUtf8("\u0393 = 0.447   \u2220 63.4\u00B0"));
    QCOMPARE(QString::fromStdString(o.yText), QStringLiteral("Yn = 0.01   -0.01"));
    // Outside the rim (a corner of the plot area): the bare labels.
    const QPointF corner = chart.pixelToGraph(chart.planeToPixel({-1.1, 1.1}));
    QCOMPARE(QString::fromStdString(readOut(corner.x(), corner.y(), 50.0).zText), QStringLiteral("Zn = "));
}

void TstSmithPolarChart::rubberBandZoomAndUndo() {
    SmithPolarChart chart;
    chart.resize(600, 450);
    chart.setModel(plotSmith(oneSet({pkey::S11}, 0xFF0000)).model);
    chart.show();
    QVERIFY(test::waitForWindowExposed(&chart));
    // Kept so that undo can be checked to restore exactly this rectangle.
    const QRectF before = chart.view();
    const QPoint a = chart.planeToPixel({-0.5, 0.5}).toPoint();
    // The drag spans plane −0.5 to 0.5 on both axes, half the width of the unit-radius chart,
    // hence the 0.6 bound below.
    const QPoint b = chart.planeToPixel({0.5, -0.5}).toPoint();
    QTest::mousePress(&chart, Qt::LeftButton, Qt::NoModifier, a);
    QTest::mouseMove(&chart, b);
    QTest::mouseRelease(&chart, Qt::LeftButton, Qt::NoModifier, b);
    QCOMPARE(chart.zoomDepth(), 1);
    QVERIFY(chart.view().width() < before.width() * 0.6);
    // Backspace pops one zoom level.
    QTest::keyClick(&chart, Qt::Key_Backspace);
    QCOMPARE(chart.zoomDepth(), 0);
    QCOMPARE(chart.view(), before);
}

void TstSmithPolarChart::circleFirstPointInItsColour() {
    // First output gain circle (thick line) of an unconditionally stable
    // device; its first point, C + r, lies inside the chart.
    const std::uint32_t green = 0x00C000;
    SmithPolarChart chart;
    chart.resize(640, 480);
    ChartInput in = oneSet({pkey::CGainCirclesOut}, green);
    const SParams stable{chartPolar(0.5, -60), chartPolar(0.05, 60), chartPolar(4, 90), chartPolar(0.4, -30)};
    in.sets[0].s = {stable, stable, stable};
    const ChartResult r = plotSmithCircles(in);
    QCOMPARE(r.model.subsets.size(), std::size_t(1));
    // The first point is confirmed to land inside the widget before its pixel is sampled below.
    QVERIFY(QRect(QPoint(0, 0), chart.size()).contains(chart.graphToPixel({r.model.subsets[0].points[0].x, r.model.subsets[0].points[0].y}).toPoint()));
    chart.setModel(r.model);
    const ChartPoint& first = r.model.subsets[0].points[0];
    // The image is rendered at widget size, so its pixels line up with `graphToPixel`.
    const QImage img = chart.renderImage(chart.size());
    const QPoint at = chart.graphToPixel({first.x, first.y}).toPoint();
    bool found = false;
    // A 3×3 neighbourhood allows for rounding to whole pixels. The match must be exact to the
    // set's colour.
    for (int dx = -1; dx <= 1 && !found; ++dx)
        for (int dy = -1; dy <= 1 && !found; ++dy)
            found = img.pixelColor(at + QPoint(dx, dy)) == QColor(0x00, 0xC0, 0x00);
    // On failure, the message shows the colour actually found at the centre pixel.
    QVERIFY2(found, qPrintable(img.pixelColor(at).name()));
}

void TstSmithPolarChart::polarAxisFollowsTransmission() {
    // S21 = 3/0 and S22 = 0.5/0, S22 ticked last: the outer ring lies past 3.
    ChartInput in = oneSet({pkey::S21, pkey::S22}, 0x0000FF);
    // SParams are ordered S11, S12, S21, S22. The scale must still fit S21 = 3 even though S22 =
    // 0.5 is ticked last.
    const SParams s{{0, 0}, {0.1, 0}, {3, 0}, {0.5, 0}};
    in.sets[0].s = {s, s, s};
    SmithPolarChart chart;
    chart.setModel(plotPolar(in).model);
    QVERIFY(chart.magnitudeScale() > 3.0);
}

void TstSmithPolarChart::pngRendering() {
    SmithPolarChart chart;
    chart.resize(400, 300);
    chart.setModel(plotSmith(oneSet({pkey::S11, pkey::S22}, 0xFF0000)).model);
    QTemporaryDir dir;
    const QString path = dir.filePath("chart.png");
    // The file lives in the temporary directory, which is removed when `dir` goes out of scope.
    QVERIFY(chart.savePng(path));
    QImage back(path);
    QCOMPARE(back.size(), QSize(400, 300));
}

QUOBIX_QTEST(TstSmithPolarChart)
#include "tst_smith_polar_chart.moc"
