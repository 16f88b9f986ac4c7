// The data point labels of the Smith and polar charts are those that placing
// every point's label in turn, after the chart's other texts, gives: the same
// texts in the same boxes, whatever the chart leaves unmeasured. Each worked
// example's S11 and S22 at the start size and maximised. No trace runs
// through a label, and none stands on one of the chart's own texts.
#include "AnalyserFixture.h"
#include "QtTestSupport.h"

#include "sparam/SmithPolarChart.h"
#include "sparam/calc/LabelSpace.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterTrees.h"
#include "sparam/calc/PointLabels.h"
#include "sparam/frmSparam.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace quobix;
using namespace quobix::sparam;
using test::child;

namespace point_labels {

const QSize kLabelsStartSize(768, 537);
const QSize kLabelsMaximised(1280, 1000);  // a maximised window on a 1280 x 1024 screen

LabelBox boxOf(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }
bool isPointLabel(const SmithPolarChart::ShownText& t) { return !t.tick && !t.opaque; }
QString described(const QString& text, const QRectF& box) {
    return QString("%1 at %2,%3 %4x%5").arg(text).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
}

// Every labelled point inside the plot area measured and placed in turn, each
// at the first of its spots clear of the drawn lines and apart from the texts
// placed before it; the count of labelled points in *candidates.
QStringList everyPointPlaced(const SmithPolarChart& chart, int* candidates) {
    const QRectF plot = chart.plotFrame();
    LabelSpace space(boxOf(plot.adjusted(1, 1, -1, -1)), 2.0);
    for (const SmithPolarChart::ShownText& t : chart.shownTexts())
        if (!isPointLabel(t)) space.addObstacle(boxOf(t.box));
    for (const TraceLine& line : chart.drawnLines()) space.addLine(line);
    const QFontMetricsF fm(chart.font());
    const bool smith = chart.model().mode == ChartMode::Smith;
    QStringList placed;
    *candidates = 0;
    for (const ChartSubset& s : chart.model().subsets)
        for (const ChartPoint& p : s.points) {
            if (p.kind != PointKind::Value || !p.labelled) continue;
            const QPointF at = smith && p.infinite ? chart.planeToPixel({1, 0}) : chart.graphToPixel({p.x, p.y});
            if (!plot.contains(at)) continue;
            ++*candidates;
            const QString text = QString::fromStdString(p.label());
            const double w = fm.horizontalAdvance(text) + 2, h = fm.height();
            LabelWish wish;
            wish.spots = PointLabels::spots(at.x(), at.y(), w, h);
            const LabelPlace place = space.place(wish);
            if (place.shown) placed << described(text, {place.box.x, place.box.y, place.box.w, place.box.h});
        }
    return placed;
}

}  // namespace point_labels
using namespace point_labels;

class TstPointLabels : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    // The chart of the worked example's keys on the display, with
    // Plot Options > Show Data Point Labels, as a user asks for them.
    SmithPolarChart* showLabelled(int example, int display, const QStringList& keys, const QSize& size) {
        window->resize(size);
        window->RunExample(example);
        auto* option = child<QRadioButton>(window, qPrintable(QString("optDisplay(%1)").arg(display + 1)));
        QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(6, option->height() / 2));
        QTest::mouseClick(child<QPushButton>(window, "Command3"), Qt::LeftButton);  // Clear
        for (const QString& key : keys) frmSparam::setTicked(window->node(display, qPrintable(key)), true);
        child<QAction>(window, "ID_LabelFrequency(Smith)")->trigger();  // calculates
        QCoreApplication::processEvents();
        auto* chart = child<SmithPolarChart>(window, display == TreeSmith ? "peSmith" : "pePolar");
        return chart && chart->isVisible() ? chart : nullptr;
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { QVERIFY(openAnalyser(kLabelsStartSize)); }
    void cleanup() { QVERIFY(closeAnalyser()); }

    void labelsAsEveryPointPlaced_data() {
        QTest::addColumn<int>("example");
        QTest::addColumn<int>("display");
        QTest::addColumn<QSize>("size");
        for (int n = 1; n <= 6; ++n)
            for (int display : {int(TreeSmith), int(TreePolar)})
                for (const QSize& size : {kLabelsStartSize, kLabelsMaximised})
                    QTest::newRow(qPrintable(QString("example %1 %2 %3")
                                                 .arg(n)
                                                 .arg(display == TreeSmith ? "Smith" : "polar")
                                                 .arg(size == kLabelsStartSize ? "start size" : "maximised")))
                        << n << display << size;
    }
    void labelsAsEveryPointPlaced() {
        QFETCH(int, example);
        QFETCH(int, display);
        QFETCH(QSize, size);
        SmithPolarChart* chart = showLabelled(example, display, {pkey::S11, pkey::S22}, size);
        QVERIFY(chart);
        QStringList shown;
        for (const SmithPolarChart::ShownText& t : chart->shownTexts())
            if (isPointLabel(t)) shown << described(t.text, t.box);
        int candidates = 0;
        const QStringList expected = everyPointPlaced(*chart, &candidates);
        QVERIFY(!expected.isEmpty());
        QVERIFY(expected.size() < candidates);  // some points are left without a label
        QCOMPARE(shown, expected);
    }

    // Example 5's reflections on the Smith chart and its S11, S12 and S21 on
    // the polar chart: each point label shown is crossed by no trace and
    // meets none of the chart's scale texts.
    void labelsOffTheTraces_data() {
        QTest::addColumn<int>("display");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QSize>("size");
        const QStringList reflections = {pkey::S11, pkey::S22}, polar = {pkey::S11, pkey::S12, pkey::S21};
        for (const QSize& size : {kLabelsStartSize, kLabelsMaximised}) {
            const QString at = size == kLabelsStartSize ? "start size" : "maximised";
            QTest::newRow(qPrintable("Smith S11, S22 " + at)) << int(TreeSmith) << reflections << size;
            QTest::newRow(qPrintable("polar S11, S12, S21 " + at)) << int(TreePolar) << polar << size;
        }
    }
    void labelsOffTheTraces() {
        QFETCH(int, display);
        QFETCH(QStringList, keys);
        QFETCH(QSize, size);
        SmithPolarChart* chart = showLabelled(5, display, keys, size);
        QVERIFY(chart);
        const QVector<SmithPolarChart::ShownText> texts = chart->shownTexts();
        std::vector<TraceLine> traces;
        const bool smith = chart->model().mode == ChartMode::Smith;
        for (const ChartSubset& s : chart->model().subsets) {
            traces.emplace_back();
            for (const ChartPoint& p : s.points) {
                if (p.kind != PointKind::Value) {
                    traces.emplace_back();
                    continue;
                }
                const QPointF at = smith && p.infinite ? chart->planeToPixel({1, 0}) : chart->graphToPixel({p.x, p.y});
                traces.back().push_back({at.x(), at.y()});
            }
        }
        if (qEnvironmentVariableIsSet("LABEL_SHOT"))
            window->grab().save(qEnvironmentVariable("LABEL_SHOT") +
                                QString("/%1_%2.png").arg(smith ? "smith" : "polar").arg(size.width()));
        int labels = 0;
        for (const SmithPolarChart::ShownText& t : texts) {
            if (!isPointLabel(t)) continue;
            ++labels;
            const LabelBox box = boxOf(t.box);
            for (const TraceLine& line : traces)
                for (std::size_t k = 1; k < line.size(); ++k)
                    QVERIFY2(!crosses(line[k - 1], line[k], box), qPrintable(described(t.text, t.box)));
            for (const SmithPolarChart::ShownText& own : texts)
                if (own.tick)
                    QVERIFY2(!box.near(boxOf(own.box), 1.0), qPrintable(described(t.text, t.box) + " on " + own.text));
        }
        QVERIFY(labels >= 4);
    }
};

QUOBIX_QTEST(TstPointLabels)

#include "tst_point_labels.moc"
