// The analyser read at the start size (768 x 537) and maximised: every tree
// caption whole and the units in line, the chart given at least half the
// width, tick labels apart, the notes and the legend above the traces (each
// note whole, with its runs of blanks), the reference line's caption clear of
// the traces, the Smith and polar charts' labels inside their frame and apart,
// the listing's headers whole, and the examples' notes whole.
#include "AnalyserClicks.h"
#include "AnalyserFixture.h"
#include "QtTestSupport.h"

#include "core/Globals.h"
#include "sparam/RectangularChartWidget.h"
#include "sparam/SmithPolarChart.h"
#include "sparam/calc/LabelPlacement.h"
#include "sparam/TabularGrid.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <qcustomplot.h>
#include <QAbstractItemDelegate>
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <memory>

using namespace quobix;
using namespace quobix::sparam;
using test::child;

namespace {


// The rectangle of an item text in widget pixels.
QRectF rectOf(QCPItemText* t) {
    return QRectF(t->topLeft->pixelPosition(), t->bottomRight->pixelPosition()).normalized();
}

// The tick labels of an axis as drawn, one rectangle each.
std::vector<QRectF> tickLabelRects(QCPAxis* axis) {
    std::vector<QRectF> rects;
    const QFontMetrics fm(axis->tickLabelFont());
    const QVector<double> ticks = axis->tickVector();
    const QVector<QString> labels = axis->tickVectorLabels();
    for (int i = 0; i < ticks.size() && i < labels.size(); ++i) {
        if (!axis->range().contains(ticks[i])) continue;
        const double p = axis->coordToPixel(ticks[i]);
        const QSizeF size(fm.horizontalAdvance(labels[i]), fm.height());
        const QPointF centre = axis->orientation() == Qt::Horizontal ? QPointF(p, 0) : QPointF(0, p);
        rects.emplace_back(centre - QPointF(size.width() / 2, size.height() / 2), size);
    }
    return rects;
}

}  // namespace

class TstSparamStartSize : public QObject, public test::AnalyserFixture {
    Q_OBJECT


    QAction* tool(const char* id) const { return child<QAction>(window, id); }
    RectangularChartWidget* chart() const { return child<RectangularChartWidget>(window, "peRectPlot"); }
    void tick(int t, const char* key, bool on) {
        QTreeWidgetItem* n = window->node(t, key);
        QVERIFY(n);
        frmSparam::setTicked(n, on);
    }
    void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        if (RectangularChartWidget* c = chart(); c && c->isVisible()) c->plot()->replot();
    }
    void checkTicksApart() {
        RectangularChartWidget* c = chart();
        for (QCPAxis* axis : {c->plot()->xAxis, c->plot()->yAxis, c->plot()->yAxis2}) {
            if (!axis->visible()) continue;
            const std::vector<QRectF> rects = tickLabelRects(axis);
            QVERIFY(rects.size() >= 2);
            for (std::size_t i = 0; i < rects.size(); ++i)
                for (std::size_t j = i + 1; j < rects.size(); ++j)
                    QVERIFY2(!rects[i].intersects(rects[j]),
                             qPrintable(axis->label() + ": " + axis->tickVectorLabels().join(' ')));
        }
    }
    // Nothing that is not a trace lies over the plot area.
    void checkPlotAreaClear() {
        RectangularChartWidget* c = chart();
        const QRect plot = c->plot()->axisRect()->rect();
        for (QCPItemText* row : c->noteRows()) QVERIFY2(!rectOf(row).intersects(plot), qPrintable(row->text()));
        if (c->plot()->legend->visible()) QVERIFY(!c->plot()->legend->outerRect().intersects(plot));
    }

    SmithPolarChart* shownChart() const {
        for (const char* name : {"peSmith", "pePolar", "peSmithCircles"})
            if (auto* c = child<SmithPolarChart>(window, name); c && c->isVisible()) return c;
        return nullptr;
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }

    void init() { QVERIFY(openAnalyser(QSize(768, 537))); }

    void cleanup() { QVERIFY(closeAnalyser()); }

    void treeCaptionsWholeAndChartHalfTheWidth_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("start size") << QSize(768, 537);
        QTest::newRow("maximised") << QSize(1280, 1000);
    }
    void treeCaptionsWholeAndChartHalfTheWidth() {
        QFETCH(QSize, size);
        window->resize(size);
        settle();
        auto* graph = child<QWidget>(window, "picGraph");
        QVERIFY2(graph->width() * 2 >= window->client()->width(), qPrintable(QString::number(graph->width())));
        for (int t = 0; t < 6; ++t) {
            QTreeWidget* tree = window->tree(t);
            QAbstractItemDelegate* delegate = tree->itemDelegate();
            // Nothing to scroll to sideways.
            QVERIFY2(tree->horizontalScrollBar()->maximum() == 0, qPrintable(QString::number(t)));
            QStyleOptionViewItem option;
            option.initFrom(tree);
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                QTreeWidgetItem* item = *it;
                const QString what = QString::number(t) + ": " + item->text(0);
                const QModelIndex caption = tree->indexFromItem(item, 0);
                QVERIFY2(delegate->sizeHint(option, caption).width() <= tree->visualRect(caption).width(),
                         qPrintable(what));
                if (!item->isFirstColumnSpanned()) {
                    const QModelIndex unit = tree->indexFromItem(item, 1);
                    QVERIFY2(delegate->sizeHint(option, unit).width() <= tree->visualRect(unit).width(),
                             qPrintable(what));
                    QVERIFY2(tree->visualRect(unit).right() < tree->viewport()->width(), qPrintable(what));
                }
            }
        }
    }

    // Example 5 with the gain variation beside Gt: three summary lines, whole
    // and in their own form, above the traces; tick labels apart.
    void flatnessNotesWholeAboveTheTraces() {
        tool("ID_Example5:RFICatthreebiases")->trigger();
        tick(1, pkey::FGainFlatness, true);
        test::clickCalculate(window);
        settle();
        RectangularChartWidget* c = chart();
        QVERIFY(c->isVisible());
        QCOMPARE(static_cast<int>(c->noteRows().size()), 3);
        for (int r = 0; r < 3; ++r) {
            const QString full = QString::fromStdString(c->model().TACell(r, 0).text);
            QVERIFY(full.startsWith("Gt:  Min = "));
            QVERIFY(full.contains("   Avg = ") && full.contains("   Flatness = \u00B1"));
            const QStringList lines = c->noteRows()[static_cast<std::size_t>(r)]->text().split('\n');
            QVERIFY2(lines.size() <= 2, qPrintable(lines.join('|')));
            // Broken, if at all, at a run of blanks, which is all that is left out.
            QVERIFY(full.startsWith(lines.first()));
            QVERIFY(full.endsWith(lines.last()));
            if (lines.size() == 2)
                QVERIFY(full.mid(lines[0].size(), full.size() - lines[0].size() - lines[1].size()).trimmed().isEmpty());
            QVERIFY(rectOf(c->noteRows()[static_cast<std::size_t>(r)]).right() <= c->width());
        }
        checkPlotAreaClear();
        checkTicksApart();
        // A picture for a look by eye: SPARAM_SHOT=file.png.
        if (qEnvironmentVariableIsSet("SPARAM_SHOT")) window->grab().save(qEnvironmentVariable("SPARAM_SHOT"));
    }

    // Example 4: the legend and the notes leave every trace in view, the
    // reference line's caption keeps one line, and tick labels keep apart.
    void stabilityTracesUnhidden() {
        tool("ID_Example4:StabilityAnalysis")->trigger();
        settle();
        RectangularChartWidget* c = chart();
        QVERIFY(c->isVisible());
        QCOMPARE(c->plot()->legend->itemCount(), 3);
        checkPlotAreaClear();
        checkTicksApart();
        for (int i = 0; i < c->plot()->itemCount(); ++i)
            if (auto* text = qobject_cast<QCPItemText*>(c->plot()->item(i)))
                QVERIFY2(!text->text().contains('\n'), qPrintable(text->text()));
    }

    // Example 4 at both sizes: the stable line's caption where no trace
    // crosses it; the frequency axis ends at the last point, and the plot
    // keeps off the window's right edge.
    void stabilityCaptionClearAndAxisEnds_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("start size") << QSize(768, 537);
        QTest::newRow("maximised") << QSize(1280, 1000);
    }
    void stabilityCaptionClearAndAxisEnds() {
        QFETCH(QSize, size);
        window->resize(size);
        tool("ID_Example4:StabilityAnalysis")->trigger();
        settle();
        RectangularChartWidget* c = chart();
        QCPItemText* caption = nullptr;
        for (int i = 0; i < c->plot()->itemCount(); ++i)
            if (auto* text = qobject_cast<QCPItemText*>(c->plot()->item(i));
                text && text->text().startsWith("Unconditionally"))
                caption = text;
        QVERIFY(caption);
        const QRectF r = rectOf(caption);
        QVERIFY(QRectF(c->plot()->axisRect()->rect()).contains(r));
        const LabelBox box{r.x(), r.y(), r.width(), r.height()};
        for (int s = 0; s < 3; ++s)
            for (int j = 1; j < c->model().Points(); ++j) {
                const QPointF a = c->pixelOf(s, j - 1), b = c->pixelOf(s, j);
                QVERIFY2(!crosses({a.x(), a.y()}, {b.x(), b.y()}, box), qPrintable(QString("%1 %2").arg(s).arg(j)));
            }
        const QPointF last = c->pixelOf(0, c->model().Points() - 1);
        QVERIFY2(std::abs(last.x() - c->plot()->axisRect()->rect().right()) <= 1,
                 qPrintable(QString::number(last.x())));
        QVERIFY(c->plot()->axisRect()->rect().right() <= c->width() - 8);
    }

    // The Smith, polar and circles charts of examples 1 and 2: every tick
    // label inside the frame, no two texts on each other, the rim's end
    // labels shown.
    void chartLabelsInsideAndApart_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("example");
        QTest::addColumn<bool>("polar");
        QTest::addColumn<QStringList>("shown");
        for (const QSize size : {QSize(768, 537), QSize(1280, 1000)}) {
            const QString at = size.width() < 1000 ? " at the start size" : " maximised";
            QTest::newRow(qPrintable("smith" + at)) << size << 1 << false << QStringList{"1", "-1", "0.2", "5"};
            QTest::newRow(qPrintable("polar" + at)) << size << 1 << true << QStringList{"0", "180", "80", "-100", "1"};
            QTest::newRow(qPrintable("circles" + at))
                << size << 2 << false << QStringList{"1", "-1", "MAG 1= 16.65", "NFmin 1= 1.23"};
        }
    }
    void chartLabelsInsideAndApart() {
        QFETCH(QSize, size);
        QFETCH(int, example);
        QFETCH(bool, polar);
        QFETCH(QStringList, shown);
        window->resize(size);
        window->RunExample(example);
        if (polar) {
            child<QRadioButton>(window, "optDisplay(4)")->setChecked(true);
            tick(3, "1key S11", true);
            test::clickCalculate(window);
        }
        settle();
        SmithPolarChart* c = shownChart();
        QVERIFY(c);
        const QRectF frame = c->plotFrame();
        const QVector<SmithPolarChart::ShownText> texts = c->shownTexts();
        QStringList all;
        for (const auto& t : texts) all << t.text;
        for (const QString& want : shown) QVERIFY2(all.contains(want), qPrintable(want + " in " + all.join('|')));
        for (int i = 0; i < texts.size(); ++i) {
            QVERIFY2(frame.contains(texts[i].box), qPrintable(texts[i].text));
            for (int j = i + 1; j < texts.size(); ++j)
                QVERIFY2(!texts[i].box.intersects(texts[j].box), qPrintable(texts[i].text + " / " + texts[j].text));
        }
    }

    // Example 1 at the start size: the Smith chart as tall as the display
    // area below the read-outs allows.
    void smithChartTakesTheHeight() {
        window->RunExample(1);
        settle();
        SmithPolarChart* c = shownChart();
        QVERIFY(c);
        auto* readOut = child<QWidget>(window, "txtSmithGamma");
        auto* graph = child<QWidget>(window, "picGraph");
        QVERIFY2(c->height() >= graph->height() - readOut->height() - 14, qPrintable(QString::number(c->height())));
        QVERIFY2(c->plotFrame().height() >= c->height() - 13, qPrintable(QString::number(c->plotFrame().height())));
    }

    // The Smith and polar trees: every unit in one column, as in the others.
    void unitsLineUp() {
        for (int t : {2, 3}) {
            QTreeWidget* tree = window->tree(t);
            window->ShowParameterTree(t == 2 ? "Smith" : "Polar");
            settle();
            int left = -1;
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                QTreeWidgetItem* item = *it;
                if (!QString::fromStdString(frmSparam::captionOf(item)).endsWith("(Mag, Ang)")) continue;
                QCOMPARE(item->text(1), QStringLiteral("(Mag, Ang)"));
                const int at = tree->visualRect(tree->indexFromItem(item, 1)).left();
                if (left < 0) left = at;
                QCOMPARE(at, left);
            }
        }
        QCOMPARE(QString::fromStdString(frmSparam::captionOf(window->node(2, "2key SGamma ml"))),
                 QStringLiteral("Gamma Ml    (Mag, Ang)"));
    }

    // Every example's note shows its heading and its text whole.
    void exampleNotesWhole_data() {
        QTest::addColumn<int>("example");
        for (int n = 1; n <= 6; ++n) QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void exampleNotesWhole() {
        QFETCH(int, example);
        window->RunExample(example);
        frmInfo* note = frmInfo::instance();
        QVERIFY(note && note->isVisible());
        QCoreApplication::processEvents();
        for (const char* name : {"lblFrmHeaderText", "lblFrmInfoText"}) {
            auto* label = child<QLabel>(note, name);
            const int needed = label->heightForWidth(label->width());
            QVERIFY2(needed <= label->height(), qPrintable(QString("%1: %2 > %3").arg(name).arg(needed).arg(label->height())));
            QVERIFY(note->rect().contains(label->mapTo(note, label->rect().bottomRight())));
        }
        QVERIFY(note->screen()->availableGeometry().size().height() >= note->height());
        // A picture for a look by eye: NOTE_SHOT=folder.
        if (qEnvironmentVariableIsSet("NOTE_SHOT"))
            note->grab().save(qEnvironmentVariable("NOTE_SHOT") + QString("/note%1.png").arg(example));
    }

    // The listing of example 5's three data sets: every column in view with
    // its caption and data-set label whole.
    void listingHeadersWhole() {
        tool("ID_Example5:RFICatthreebiases")->trigger();
        child<QRadioButton>(window, "optDisplay(1)")->setChecked(true);
        tick(0, pkey::Gt, true);
        test::clickCalculate(window);
        settle();
        auto* grid = child<TabularGrid>(window, "grdTabular");
        QVERIFY(grid->isVisible());
        TabularModel* cells = grid->listing();
        QCOMPARE(cells->columnCount(), 4);
        int width = 0;
        for (int c = 0; c < cells->columnCount(); ++c) {
            width += grid->columnWidth(c);
            for (int r = 0; r < 2; ++r) {
                QFont f = grid->font();
                f.setBold(r == 0 && c == 0);
                QVERIFY2(QFontMetrics(f).horizontalAdvance(cells->text(r, c)) < grid->columnWidth(c),
                         qPrintable(cells->text(r, c)));
            }
        }
        QVERIFY2(width <= grid->viewport()->width(), qPrintable(QString::number(grid->viewport()->width())));
    }
};

QUOBIX_QTEST(TstSparamStartSize)
#include "tst_sparam_start_size.moc"
