// The charts' labels as the user reads them, at the start size and at one and
// a half times it: the circles display of every example with all its circle
// leaves ticked (no two labels meet, none on a circle's line or the rim, every
// marker's label shown); the rectangular data point labels (whole, inside the
// plot area, apart, off the traces, the axes and the ticks); the legend of
// the nine gain keys (within the plot area's width, every entry whole, no
// layout given up).
#include "AnalyserClicks.h"
#include "AnalyserFixture.h"
#include "QtTestSupport.h"

#include "sparam/RectangularChartWidget.h"
#include "sparam/SmithPolarChart.h"
#include "sparam/calc/LabelPlacement.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterTrees.h"
#include "sparam/frmSparam.h"

#include <qcustomplot.h>
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cmath>

using namespace quobix;
using namespace quobix::sparam;
using test::child;

namespace {

LabelBox labelBoxOf(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }

QRectF itemRect(QCPItemText* t) {
    return QRectF(t->topLeft->pixelPosition(), t->bottomRight->pixelPosition()).normalized();
}

// The plot library's complaints while a test runs.
QStringList& layoutComplaints() {
    static QStringList complaints;
    return complaints;
}
QtMessageHandler previousHandler = nullptr;
void catchComplaints(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("layouting aborted"))) layoutComplaints() << text;
    if (previousHandler) previousHandler(type, context, text);
}

// The plot area's four sides and the tick marks its shown axes draw into it,
// each from the side inwards.
std::vector<TraceLine> axisMarks(QCustomPlot& plot) {
    const QRect r = plot.axisRect()->rect();
    const double left = r.left(), right = r.right(), top = r.top(), bottom = r.bottom();
    std::vector<TraceLine> marks = {{{left, top}, {left, bottom}},
                                    {{right, top}, {right, bottom}},
                                    {{left, top}, {right, top}},
                                    {{left, bottom}, {right, bottom}}};
    for (QCPAxis* axis : plot.axisRect()->axes()) {
        if (!axis->visible() || !axis->ticks()) continue;
        QVector<double> ticks, subTicks;
        axis->ticker()->generate(axis->range(), plot.locale(), QLatin1Char('g'), axis->numberPrecision(), ticks,
                                 &subTicks, nullptr);
        auto add = [&](const QVector<double>& at, int length) {
            for (double t : at) {
                if (!axis->range().contains(t)) continue;
                const double p = axis->coordToPixel(t);
                switch (axis->axisType()) {
                case QCPAxis::atLeft: marks.push_back({{left, p}, {left + length, p}}); break;
                case QCPAxis::atRight: marks.push_back({{right, p}, {right - length, p}}); break;
                case QCPAxis::atTop: marks.push_back({{p, top}, {p, top + length}}); break;
                case QCPAxis::atBottom: marks.push_back({{p, bottom}, {p, bottom - length}}); break;
                }
            }
        };
        add(ticks, axis->tickLengthIn());
        if (axis->subTicks()) add(subTicks, axis->subTickLengthIn());
    }
    return marks;
}

const QSize kStartSize(768, 537);
const QSize kLarger(1152, 805);
const QSize kMaximised(1280, 994);  // a 1280 x 1024 screen less the title bar

}  // namespace

class TstChartLabels : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() {
        test::useQtTestFailures();
        previousHandler = qInstallMessageHandler(catchComplaints);
    }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void init() {
        layoutComplaints().clear();
        QVERIFY(openAnalyser(kStartSize));
    }
    void cleanup() { QVERIFY(closeAnalyser()); }

    void circleLabelsApartAndOffTheCircles_data() {
        QTest::addColumn<int>("example");
        QTest::addColumn<QSize>("size");
        for (int n = 1; n <= 6; ++n) {
            QTest::newRow(qPrintable(QString("example %1 at the start size").arg(n))) << n << kStartSize;
            QTest::newRow(qPrintable(QString("example %1 at 1.5").arg(n))) << n << kLarger;
        }
    }
    void circleLabelsApartAndOffTheCircles() {
        QFETCH(int, example);
        QFETCH(QSize, size);
        window->resize(size);
        window->RunExample(example);
        test::chooseDisplay(window, TreeSmithCircles + 1);
        for (const char* key : {pkey::CGainCirclesIn, pkey::CGainCirclesOut, pkey::CStabilityCircleIn,
                                pkey::CStabilityCircleOut, pkey::CnNoiseCircles})
            frmSparam::setTicked(window->node(TreeSmithCircles, key), true);
        test::clickCalculate(window);
        settle();
        auto* chart = child<SmithPolarChart>(window, "peSmithCircles");
        QVERIFY(chart && chart->isVisible());
        const SmithChartModel& model = chart->model();
        QVERIFY(!model.subsets.empty());

        // The circles as drawn, and the rim.
        std::vector<TraceLine> circles;
        for (const ChartSubset& s : model.subsets) {
            TraceLine line;
            for (const ChartPoint& p : s.points) {
                if (p.kind != PointKind::Value) continue;
                const QPointF px = chart->graphToPixel({p.x, p.y});
                line.push_back({px.x(), px.y()});
            }
            circles.push_back(line);
        }
        TraceLine rim;
        for (int deg = 0; deg <= 360; ++deg) {
            const QPointF px = chart->planeToPixel({std::cos(deg * M_PI / 180), std::sin(deg * M_PI / 180)});
            rim.push_back({px.x(), px.y()});
        }
        circles.push_back(rim);

        const QRectF frame = chart->plotFrame();
        const QVector<SmithPolarChart::ShownText> texts = chart->shownTexts();
        QStringList shown;
        for (const auto& t : texts) shown << t.text;
        for (int i = 0; i < texts.size(); ++i) {
            const QString what = texts[i].text + " in " + shown.join('|');
            QVERIFY2(frame.contains(texts[i].box), qPrintable(what));
            const LabelBox box = labelBoxOf(texts[i].box);
            for (int j = i + 1; j < texts.size(); ++j)
                QVERIFY2(!box.near(labelBoxOf(texts[j].box), 1.0), qPrintable(what + " / " + texts[j].text));
            for (const TraceLine& c : circles)
                for (std::size_t k = 1; k < c.size(); ++k)
                    QVERIFY2(!crosses(c[k - 1], c[k], box), qPrintable(what + " on a circle"));
        }
        // Every marker's label and every bare caption is read.
        QStringList wanted;
        for (const ChartAnnotation& a : model.annotations)
            if (!a.message && !a.text.empty()) wanted << QString::fromStdString(a.text);
        for (const QString& w : wanted)
            QVERIFY2(shown.count(w) >= wanted.count(w), qPrintable(w + " in " + shown.join('|')));
        if (qEnvironmentVariableIsSet("LABEL_SHOT"))
            window->grab().save(qEnvironmentVariable("LABEL_SHOT") + QString("/circles%1_%2.png").arg(example).arg(size.width()));
    }

    // Example 4 with Plot Options > Show Data Point Labels: each label whole
    // inside the plot area (nothing cut at its left edge), no two meeting;
    // the first point's label among them.
    void dataPointLabelsWholeAndApart_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("start size") << kStartSize;
        QTest::newRow("1.5") << kLarger;
    }
    void dataPointLabelsWholeAndApart() {
        QFETCH(QSize, size);
        window->resize(size);
        child<QAction>(window, "ID_Example4:StabilityAnalysis")->trigger();
        child<QAction>(window, "ID_LabelFrequency(Smith)")->trigger();
        settle();
        auto* chart = child<RectangularChartWidget>(window, "peRectPlot");
        QVERIFY(chart && chart->isVisible());
        chart->plot()->replot();
        const QRectF plot = chart->plot()->axisRect()->rect();
        const std::vector<QCPItemText*>& labels = chart->pointLabels();
        QVERIFY(labels.size() >= 10);
        bool first = false;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const QRectF r = itemRect(labels[i]);
            const QFontMetricsF fm(labels[i]->font());
            QVERIFY2(r.width() >= fm.horizontalAdvance(labels[i]->text()), qPrintable(labels[i]->text()));
            QVERIFY2(plot.contains(r), qPrintable(labels[i]->text()));
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                QVERIFY2(!labelBoxOf(r).near(labelBoxOf(itemRect(labels[j])), 1.0),
                         qPrintable(labels[i]->text() + " / " + labels[j]->text()));
            first = first || std::abs(r.center().x() - chart->pixelOf(0, 0).x()) < r.width();
        }
        QVERIFY(first);
    }

    // The data point labels of examples 1 (on the rectangular display, with
    // its four stability traces), 4 (then its VSWR In and Out) and 5 (its
    // gains, then the three B1 traces): no label stands on a drawn line, its own trace's or another's,
    // nor within a pixel of an axis or a tick mark, and a third of the points
    // or more keep theirs.
    void dataPointLabelsOffTheTraces_data() {
        QTest::addColumn<int>("example");
        QTest::addColumn<QStringList>("keys");  // ticked on the rectangular display instead
        QTest::addColumn<QSize>("size");
        const QStringList stability = {pkey::K, pkey::KMu1, pkey::KMu2, pkey::KB1};
        const struct {
            int example;
            QStringList keys;
            const char* what;
        } rows[] = {{1, stability, "example 1"}, {4, {}, "example 4"},
                    {4, {pkey::VSWRIn, pkey::VSWROut}, "example 4, VSWR"}, {5, {}, "example 5"},
                    {5, {pkey::KB1}, "example 5, B1"}};
        for (const auto& r : rows) {
            QTest::newRow(qPrintable(QString("%1 at the start size").arg(r.what))) << r.example << r.keys << kStartSize;
            QTest::newRow(qPrintable(QString("%1 maximised").arg(r.what))) << r.example << r.keys << kMaximised;
        }
    }
    void dataPointLabelsOffTheTraces() {
        QFETCH(int, example);
        QFETCH(QStringList, keys);
        QFETCH(QSize, size);
        window->resize(size);
        window->RunExample(example);
        if (!keys.isEmpty()) {
            test::chooseDisplay(window, TreeRectangular + 1);
            QTest::mouseClick(child<QPushButton>(window, "Command3"), Qt::LeftButton);  // Clear
            for (const QString& key : keys) frmSparam::setTicked(window->node(TreeRectangular, qPrintable(key)), true);
        }
        child<QAction>(window, "ID_LabelFrequency(Smith)")->trigger();
        settle();
        auto* chart = child<RectangularChartWidget>(window, "peRectPlot");
        QVERIFY(chart && chart->isVisible());
        chart->plot()->replot();
        std::vector<TraceLine> lines;
        int labelled = 0;
        for (int s = 0; s < chart->model().Subsets(); ++s) {
            if (!chart->graphOf(s)) continue;
            TraceLine line;
            for (int j = 0; j < chart->model().Points(); ++j) {
                if (chart->model().Kind(s, j) != PointKind::Value) {
                    if (!line.empty()) lines.push_back(line);
                    line.clear();
                    continue;
                }
                const QPointF p = chart->pixelOf(s, j);
                line.push_back({p.x(), p.y()});
                labelled += chart->model().HasDataPointLabel(s, j) ? 1 : 0;
            }
            lines.push_back(line);
        }
        const std::vector<TraceLine> marks = axisMarks(*chart->plot());
        const std::vector<QCPItemText*>& labels = chart->pointLabels();
        QVERIFY2(3 * static_cast<int>(labels.size()) >= labelled,
                 qPrintable(QString("%1 of %2 shown").arg(labels.size()).arg(labelled)));
        for (QCPItemText* label : labels) {
            const LabelBox box = labelBoxOf(itemRect(label));
            const QString where = label->text() + QString(" at %1,%2").arg(box.x).arg(box.y);
            for (const TraceLine& line : lines)
                for (std::size_t k = 1; k < line.size(); ++k)
                    QVERIFY2(!crosses(line[k - 1], line[k], box), qPrintable(where));
            const LabelBox around{box.x - 1, box.y - 1, box.w + 2, box.h + 2};
            for (const TraceLine& mark : marks)
                QVERIFY2(!crosses(mark[0], mark[1], around),
                         qPrintable(where + QString(" by the axis mark at %1,%2").arg(mark[0].x).arg(mark[0].y)));
        }
        if (qEnvironmentVariableIsSet("LABEL_SHOT"))
            window->grab().save(qEnvironmentVariable("LABEL_SHOT") +
                                QString("/points%1_%2_%3.png").arg(example).arg(keys.join('_')).arg(size.width()));
    }

    // Example 5 with all nine gain keys: the legend lies within the plot
    // area's width, every entry shows its whole name, and the plot library
    // gives up no layout.
    void legendWithinThePlotArea_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("example");
        QTest::newRow("one key at the start size") << kStartSize << 1 << 5;
        QTest::newRow("nine keys at the start size") << kStartSize << 9 << 5;
        QTest::newRow("nine keys at 1.5") << kLarger << 9 << 5;
        // The window's first rectangular plot, after the file's text.
        QTest::newRow("nine keys first") << QSize(1024, 740) << 9 << 6;
    }
    void legendWithinThePlotArea() {
        QFETCH(QSize, size);
        QFETCH(int, keys);
        QFETCH(int, example);
        window->resize(size);
        window->RunExample(example);
        if (example != 5) test::chooseDisplay(window, TreeRectangular + 1);
        QTest::mouseClick(child<QPushButton>(window, "Command3"), Qt::LeftButton);  // Clear
        const std::vector<const char*> gain = {pkey::GMAG, pkey::GMSG, pkey::Gt, pkey::Gtu, pkey::GU,
                                               pkey::GMMGainIn, pkey::GMMGainOut, pkey::FGainFlatness, pkey::Isol};
        for (int k = 0; k < keys; ++k) frmSparam::setTicked(window->node(TreeRectangular, gain[static_cast<std::size_t>(k)]), true);
        test::clickCalculate(window);
        settle();
        auto* chart = child<RectangularChartWidget>(window, "peRectPlot");
        QVERIFY(chart && chart->isVisible());
        chart->plot()->replot();
        QCPLegend* legend = chart->plot()->legend;
        const QRect plot = chart->plot()->axisRect()->rect();
        const QRect outer = legend->outerRect();
        QVERIFY2(outer.left() >= plot.left() && outer.right() <= plot.right(),
                 qPrintable(QString("legend %1..%2, plot %3..%4").arg(outer.left()).arg(outer.right()).arg(plot.left()).arg(plot.right())));
        QStringList names;
        for (int i = 0; i < legend->itemCount(); ++i) {
            // A grid of entries: the last row may have empty cells.
            auto* item = qobject_cast<QCPPlottableLegendItem*>(legend->item(i));
            if (!item) continue;
            const QString name = item->plottable()->name();
            names << name;
            // The entry is given all it needs to show its name whole.
            const QFontMetrics fm(item->font());
            QVERIFY2(item->rect().width() >= legend->iconSize().width() + legend->iconTextPadding() +
                                                  fm.horizontalAdvance(name),
                     qPrintable(name));
            QVERIFY2(outer.contains(item->outerRect()), qPrintable(name));
        }
        QCOMPARE(names.size(), keys);
        if (keys == 9)
            for (const char* name : {"MAG", "MSG", "Gt  [S21]", "Gtumax", "U", "Flatness", "Isol  [S12]", "MM Gain In", "MM Gain Out"})
                QVERIFY2(names.contains(QString::fromUtf8(name)), name);
        QVERIFY2(layoutComplaints().isEmpty(), qPrintable(layoutComplaints().join('\n')));
    }
};

QUOBIX_QTEST(TstChartLabels)

#include "tst_chart_labels.moc"
