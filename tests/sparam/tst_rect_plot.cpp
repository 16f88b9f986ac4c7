// peRectPlot draws its chart model: data-set colours at the mapped points,
// gaps, unwritten subsets, legend slots, right axis, notes, lines, labels,
// zoom undo, the full-screen view and the rectangular display routine.
#include "sparam/DisplayRoutines.h"
#include "sparam/RectangularChartWidget.h"
#include "sparam/calc/AnalysisModel.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/RectangularPlotFill.h"

#include "TestPlatform.h"
#include "WindowWaits.h"

#include <qcustomplot.h>
#include <QImage>
#include <QtTest>

#include <cmath>

using namespace quobix;
using namespace quobix::sparam;

namespace {

// Three data sets of one key, far apart in y, thick lines, plus a fourth
// subset never written.
ChartModel threeSets() {
    ChartModel m;
    m.setSubsets(4);
    m.setPoints(5);
    const ChartColor colors[] = {DataSetBlue, DataSetRed, DataSetMagenta};
    for (int s = 0; s < 3; ++s) {
        m.setSubsetColor(s, colors[s]);
        m.setSubsetLineType(s, linetype::ThickSolid);
        for (int j = 0; j < 5; ++j) {
            m.setXData(s, j, 1000.0f + 100.0f * j);
            m.setYData(s, j, 10.0f * s);
            m.setDataPointLabel(s, j, "p");
        }
    }
    m.setSubsetLabel(0, "Gt  [S21]");
    m.setSubsetsToLegend(0, 0);
    m.setYData(1, 2, NullY);  // a gap in the red trace
    m.YAxisLabel = "Gain (dB)";
    m.XAxisLabel = "Frequency (MHz)";
    return m;
}

bool colourNear(const QImage& img, QPointF at, QColor want) {
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            const QPoint p(static_cast<int>(std::lround(at.x())) + dx, static_cast<int>(std::lround(at.y())) + dy);
            if (img.rect().contains(p) && img.pixelColor(p) == want) return true;
        }
    return false;
}

}  // namespace

class TestRectPlot : public QObject {
    Q_OBJECT
private slots:
    void dataSetColoursAppearAtMappedPoints() {
        RectangularChartWidget chart;
        chart.resize(800, 500);
        chart.showModel(threeSets());
        const QImage img = chart.plot()->toPixmap(800, 500).toImage();
        const QColor want[] = {QColor(0, 0, 255), QColor(255, 0, 0), QColor(255, 0, 255)};
        for (int s = 0; s < 3; ++s) QVERIFY2(colourNear(img, chart.pixelOf(s, 1), want[s]), qPrintable(QString::number(s)));
        // No red across the gap at point 2 of the red trace.
        QVERIFY(!colourNear(img, chart.pixelOf(1, 2), want[1]));
        QVERIFY(std::isnan(chart.graphOf(1)->data()->at(2)->value));
    }

    // A redraw writes into the storage of the one before: a chart that drew
    // more traces of more points first draws the same picture and data as a
    // new one.
    void redrawOverALargerChartDrawsAsANewOne() {
        ChartModel larger;
        larger.setSubsets(5);
        larger.setPoints(40);
        for (int s = 0; s < 5; ++s)
            for (int j = 0; j < 40; ++j) {
                larger.setXData(s, j, 500.0f + 50.0f * j);
                larger.setYData(s, j, -20.0f + static_cast<float>((j * 7 + s) % 13));
            }
        ChartModel second = threeSets();
        second.setXData(2, 4, second.NullDataValueX);  // a point left out: fewer data than points
        RectangularChartWidget fresh, reused;
        for (RectangularChartWidget* chart : {&fresh, &reused}) chart->resize(800, 500);
        reused.showModel(larger);
        reused.showModel(second);
        fresh.showModel(second);
        for (int s = 0; s < 4; ++s) {
            QCOMPARE(reused.graphOf(s) != nullptr, fresh.graphOf(s) != nullptr);
            if (!fresh.graphOf(s)) continue;
            QCOMPARE(reused.graphOf(s)->dataCount(), fresh.graphOf(s)->dataCount());
        }
        QCOMPARE(reused.plot()->toPixmap(800, 500).toImage(), fresh.plot()->toPixmap(800, 500).toImage());
    }

    // Hidden while another display shows, the chart gives its pixels back;
    // shown again it paints the same picture.
    void aChartShownAgainPaintsAsBefore() {
        QWidget window;
        auto* chart = new RectangularChartWidget(&window);
        window.resize(800, 500);
        chart->resize(800, 500);
        window.show();
        QVERIFY(test::waitForWindowExposed(&window));
        chart->showModel(threeSets());
        const QImage before = chart->grab().toImage();
        chart->hide();
        chart->show();
        QCOMPARE(chart->grab().toImage(), before);
    }

    void unwrittenSubsetsLegendAndLabels() {
        RectangularChartWidget chart;
        ChartModel m = threeSets();
        chart.showModel(m);
        QVERIFY(chart.graphOf(3) == nullptr);
        QCOMPARE(chart.plot()->legend->itemCount(), 1);
        QCOMPARE(chart.graphOf(0)->name(), QStringLiteral("Gt  [S21]"));
        QCOMPARE(chart.graphOf(0)->pen().width(), 3);
        QCOMPARE(chart.plot()->itemCount(), 0);  // labels written but not shown
        m.GraphDataLabels = true;
        chart.showModel(m);
        QCOMPARE(chart.plot()->itemCount(), 14);  // 15 points, one a gap
        QCOMPARE(chart.plot()->yAxis->label(), QStringLiteral("Gain (dB)"));
    }

    void rightAxisNotesAndLines() {
        RectangularChartWidget chart;
        ChartModel m = threeSets();
        m.addRightAxisSubset(2);
        m.RYAxisLabel = "VSWR";
        m.setTableSize(3, 1);
        m.ShowTableAnnotation = true;
        m.setTAText(2, 0, "Note: K is infinite at some frequencies; plotted as K = 20");
        m.setTAColor(2, 0, DataSetMagenta);
        m.ShowAnnotations = true;
        m.setHorzLine(0, {1.0, linetype::ThickSolid, Rgb(200, 0, 0), "Unconditionally stable (u1, u2, K)"});
        chart.showModel(m);
        QVERIFY(chart.plot()->yAxis2->visible());
        QCOMPARE(chart.plot()->yAxis2->label(), QStringLiteral("VSWR"));
        QCOMPARE(chart.graphOf(2)->valueAxis(), chart.plot()->yAxis2);
        QCOMPARE(chart.graphOf(0)->valueAxis(), chart.plot()->yAxis);
        QCOMPARE(static_cast<int>(chart.noteRows().size()), 1);
        QCOMPARE(chart.noteRows()[0]->color(), QColor(255, 0, 255));
        QCOMPARE(chart.plot()->itemCount(), 3);  // the line, its text, the note row

        // In a narrow chart the caption wraps within the plot area and the
        // note, above it, within the chart, at blanks (a word wider than the
        // room stays whole); in a wide one they keep one line.
        const QString note = chart.noteRows()[0]->text();
        chart.show();
        for (int width : {200, 900}) {
            chart.resize(width, 300);
            QCoreApplication::sendPostedEvents();
            chart.plot()->replot();
            const int plotRoom = chart.plot()->axisRect()->width();
            for (int i = 0; i < chart.plot()->itemCount(); ++i) {
                auto* text = qobject_cast<QCPItemText*>(chart.plot()->item(i));
                if (!text) continue;
                const QFontMetrics fm(text->font());
                const int room = text == chart.noteRows()[0] ? chart.width() : plotRoom;
                for (const QString& line : text->text().split('\n'))
                    QVERIFY2(fm.horizontalAdvance(line) <= room || !line.contains(' '),
                             qPrintable(QString::number(width) + ": " + line));
                QCOMPARE(text->text().simplified(), (text == chart.noteRows()[0] ? note : QStringLiteral(
                                                         "Unconditionally stable (u1, u2, K)")));
                QCOMPARE(text->text().contains('\n'), width < 400);
            }
        }
    }

    // Millimetre-wave frequencies in a chart 150 pixels wide: fewer ticks,
    // whose labels never run together; a flat trace of rounding noise keeps
    // the axis at least 0.1 dB tall.
    void narrowChartTickLabelsKeepApart() {
        RectangularChartWidget chart;
        ChartModel m = threeSets();
        for (int s = 0; s < 3; ++s)
            for (int j = 0; j < 5; ++j) {
                m.setXData(s, j, 500000.0f + 25000.0f * j);
                m.setYData(s, j, j % 2 ? 3e-7f : -3e-7f);
            }
        chart.showModel(m);
        chart.show();
        chart.resize(150, 300);
        QCoreApplication::sendPostedEvents();
        chart.plot()->replot();
        QVERIFY(chart.plot()->yAxis->range().size() >= 0.1);
        const QFontMetrics fm(chart.plot()->xAxis->tickLabelFont());
        double lastRight = -1e9;
        int shown = 0;
        const QVector<double> ticks = chart.plot()->xAxis->tickVector();
        const QVector<QString> labels = chart.plot()->xAxis->tickVectorLabels();
        for (int i = 0; i < ticks.size(); ++i) {
            if (!chart.plot()->xAxis->range().contains(ticks[i])) continue;
            const double centre = chart.plot()->xAxis->coordToPixel(ticks[i]),
                         half = fm.horizontalAdvance(labels[i]) / 2.0;
            QVERIFY2(centre - half > lastRight, qPrintable(labels.join(' ')));
            lastRight = centre + half;
            ++shown;
        }
        QVERIFY(shown >= 2);
    }

    void logAxisAndZoomUndo() {
        RectangularChartWidget chart;
        chart.resize(600, 400);
        ChartModel m = threeSets();
        m.XAxisScaleControl = AxisLog;
        chart.showModel(m);
        QCOMPARE(chart.plot()->xAxis->scaleType(), QCPAxis::stLogarithmic);
        const QCPRange home = chart.plot()->xAxis->range();
        chart.show();
        QVERIFY(test::waitForWindowExposed(&chart));
        const QRect r = chart.plot()->axisRect()->rect();
        QTest::mousePress(chart.plot(), Qt::LeftButton, {}, r.center() - QPoint(60, 40));
        QTest::mouseMove(chart.plot(), r.center() + QPoint(60, 40));
        QTest::mouseRelease(chart.plot(), Qt::LeftButton, {}, r.center() + QPoint(60, 40));
        QCOMPARE(chart.zoomDepth(), 1);
        QVERIFY(chart.plot()->xAxis->range().size() < home.size());
        QTest::keyClick(chart.plot(), Qt::Key_Escape);
        QCOMPARE(chart.plot()->xAxis->range().lower, home.lower);
        QCOMPARE(chart.plot()->xAxis->range().upper, home.upper);
    }

    // On screen the plot covers the whole chart, and the plot area is
    // framed in the fore colour also where no axis is drawn (top, right).
    void plotFillsTheChartAndItsAreaIsFramed() {
        RectangularChartWidget chart;
        chart.showModel(threeSets());
        chart.resize(600, 400);
        chart.show();
        QVERIFY(test::waitForWindowExposed(&chart));
        QCOMPARE(chart.plot()->geometry(), chart.rect());
        const QImage img = chart.grab().toImage();
        const QRect r = chart.plot()->axisRect()->rect();
        const ChartColor f = chart.model().GraphForeColor;
        const QColor fore(RedOf(f), GreenOf(f), BlueOf(f));
        for (int x = r.left(); x <= r.right(); ++x)
            QVERIFY2(img.pixelColor(x, r.top()) == fore, qPrintable(QString::number(x)));
        for (int y = r.top(); y <= r.bottom(); ++y)
            QVERIFY2(img.pixelColor(r.right(), y) == fore, qPrintable(QString::number(y)));
        // The legend's frame is whole: its right side is drawn inside the chart.
        const QRect legend = chart.plot()->legend->outerRect();
        QVERIFY2(legend.right() + 1 < chart.width(), qPrintable(QString::number(legend.right())));
        for (int y = legend.top() + 1; y < legend.bottom(); ++y)
            QVERIFY2(img.pixelColor(legend.right() + 1, y) == fore || img.pixelColor(legend.right(), y) == fore,
                     qPrintable(QString::number(y)));
    }

    void fullScreenView() {
        RectangularChartWidget chart;
        chart.showModel(threeSets());
        chart.launchMaximize();
        QVERIFY(chart.fullScreenView() != nullptr);
        QCOMPARE(chart.fullScreenView()->model().Subsets(), 4);
        QTest::keyClick(chart.fullScreenView(), Qt::Key_Escape);
        QTRY_VERIFY(chart.fullScreenView() == nullptr);
    }

    void rectangularDisplayRoutineDrawsAndReportsFailure() {
        test::TestPlatform platform;
        AnalysisModel model;
        SparamData& d = model.data();
        d.LastFreqIndex = 2;
        d.AnalysisFreqs.Resize(2);
        d.AnalysisFreqs(0) = 1000;
        d.AnalysisFreqs(1) = 2000;
        d.DataSets(1).Loaded = true;
        d.DataSets(1).NumPorts = 1;
        d.SData(1).Resize(2, 1);
        d.SData(1)(0, 1, 1) = {0.5, 0};
        d.SData(1)(1, 1, 1) = {1.0, 0};
        model.selection().Ticked[1] = true;
        model.selection().NumSelectedDataSets = 1;
        model.selection().NumSelectedParams = 1;
        model.selection().SelectedParamKeys = {pkey::VSWRIn, ""};

        QWidget pic;
        pic.resize(700, 500);
        auto routine = makeRectangularDisplay();
        QWidget* area = routine->createArea(&pic);
        auto* chart = qobject_cast<RectangularChartWidget*>(area);
        QVERIFY(chart);
        QCOMPARE(chart->objectName(), QStringLiteral("peRectPlot"));
        // A chart shown before gives up its points ahead of the next run, and
        // lays out and paints meanwhile (the run's box may stand over it).
        int shown = 1;
        QVERIFY(routine->run(model, shown).empty());
        QVERIFY(chart->graphOf(0) != nullptr);
        pic.show();
        QVERIFY(test::waitForWindowExposed(&pic));
        chart->releasePoints();
        chart->resize(600, 400);
        QCOMPARE(chart->grab().size(), QSize(600, 400));
        QVERIFY(chart->graphOf(0) != nullptr);
        model.selection().NumSelectedParams = 2;
        model.selection().SelectedParamKeys = {pkey::VSWRIn, pkey::RLOut, ""};  // no S22 in a one-port set
        platform.messages.expect(platform::MsgResult::OK, "Error SP03 - 9  Subscript out of range");
        int traces = 2;
        const Verdicts reported = routine->run(model, traces);
        QVERIFY(platform.messages.allExpectedShown());
        QCOMPARE(reported.size(), std::size_t(1));
        QVERIFY(reported[0].lamp == Lamp::Red);
        QCOMPARE(QString::fromStdString(reported[0].text), QStringLiteral("Error SP03 - 9  Subscript out of range   "));
        QCOMPARE(chart->model().Width, 700 * 15 - 100);
        QVERIFY(chart->graphOf(0) != nullptr);  // the VSWR trace drawn before the failure
        QCOMPARE(chart->model().DataPointLabel(0, 1), std::string("1000.00"));
    }
};

QUOBIX_QTEST(TestRectPlot)
#include "tst_rect_plot.moc"
