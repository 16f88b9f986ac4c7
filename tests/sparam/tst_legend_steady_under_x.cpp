// The rectangular chart's legend where a user sees it, on an X display with a
// window manager: the same input gives the same legend and plot area at every
// Calculate, with as many entries a row as the plot area's width holds.
#include "AnalyserClicks.h"
#include "AnalyserFixture.h"
#include "QtTestSupport.h"
#include "XServerInput.h"

#include "sparam/RectangularChartWidget.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterTrees.h"
#include "sparam/frmSparam.h"

#include <qcustomplot.h>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace quobix;
using namespace quobix::sparam;
using test::child;

namespace {

// What the user sees of the legend and the plot area after one Calculate.
struct LegendShape {
    int perRow = 0;
    int rows = 0;
    QRect plot;
    bool operator==(const LegendShape& o) const { return perRow == o.perRow && rows == o.rows && plot == o.plot; }
};

QString describe(const LegendShape& s) {
    return QString("%1 a row, %2 rows, plot %3x%4 at %5,%6")
        .arg(s.perRow)
        .arg(s.rows)
        .arg(s.plot.width())
        .arg(s.plot.height())
        .arg(s.plot.x())
        .arg(s.plot.y());
}

}  // namespace

class TstLegendSteadyUnderX : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    RectangularChartWidget* chart() const { return child<RectangularChartWidget>(window, "peRectPlot"); }
    // The legend's entries (its grid's last row may have empty cells).
    int entries() const {
        QCPLegend* legend = chart()->plot()->legend;
        int n = 0;
        for (int i = 0; i < legend->itemCount(); ++i) n += legend->item(i) ? 1 : 0;
        return n;
    }

    void clickCalculate() {
        test::clickCalculate(window);
        // The window system's answers (exposure, repaints) come in after.
        QVERIFY(test::xServerEventsTaken());
    }

    LegendShape shapeNow() const {
        QCPLegend* legend = chart()->plot()->legend;
        LegendShape s;
        s.perRow = legend->wrap();
        s.rows = legend->rowCount();
        s.plot = chart()->plot()->axisRect()->rect();
        return s;
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { QVERIFY(openAnalyser(QSize(768, 537))); }
    void cleanup() { QVERIFY(closeAnalyser()); }

    // Example 1 on the rectangular display with the nine gain keys.
    void sameLegendAtEveryCalculate() {
        window->RunExample(1);
        auto* rectangular = child<QRadioButton>(window, QStringLiteral("optDisplay(%1)").arg(TreeRectangular + 1));
        QTest::mouseClick(rectangular, Qt::LeftButton, Qt::NoModifier, QPoint(6, rectangular->height() / 2));
        QVERIFY(rectangular->isChecked());
        for (const char* key : {pkey::GMAG, pkey::GMSG, pkey::Gt, pkey::Gtu, pkey::GU, pkey::GMMGainIn,
                                pkey::GMMGainOut, pkey::FGainFlatness, pkey::Isol})
            frmSparam::setTicked(window->node(TreeRectangular, key), true);
        clickCalculate();
        QVERIFY(chart()->isVisible());
        QCOMPARE(entries(), 9);
        const LegendShape first = shapeNow();
        for (int i = 0; i < 4; ++i) {
            clickCalculate();
            const LegendShape again = shapeNow();
            QVERIFY2(again == first, qPrintable(describe(first) + " then " + describe(again)));
        }
        // As many entries a row as fit: the legend's entries as they stand
        // (each text whole) are no wider than the plot area, and one more a
        // row would be. At this size the nine never fit one row.
        QCPLegend* legend = chart()->plot()->legend;
        QVERIFY2(legend->minimumOuterSizeHint().width() <= first.plot.width(), qPrintable(describe(first)));
        QVERIFY2(first.perRow < entries(), qPrintable(describe(first)));
        legend->setWrap(first.perRow + 1);
        legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
        QVERIFY2(legend->minimumOuterSizeHint().width() > first.plot.width(), qPrintable(describe(first)));
    }
};

QUOBIX_QTEST(TstLegendSteadyUnderX)
#include "tst_legend_steady_under_x.moc"
