// Loads that fail or just pass, through the analyser as a user drives it: a
// failed load takes its data set off every display that showed it, and the
// lamp and the stripes with it; a frequency beyond single precision, or one
// that falls, is refused with its line;
// the listing's marks start just beyond their limits.
#include "AnalyserClicks.h"
#include "AnalyserFixture.h"

#include "shell/StatusInfoBar.h"
#include "sparam/RectangularChartWidget.h"
#include "sparam/SmithPolarChart.h"
#include "sparam/TabularGrid.h"
#include "sparam/calc/ParameterKeyNames.h"

#include <qcustomplot.h>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace quobix;
using namespace quobix::sparam;
using quobix::test::child;
using quobix::test::kSmallAmplifier;
using quobix::test::MsgResult;

namespace {

// Values beyond single precision between two points: refused at line 1.
const QByteArray kOverflowing =
    "# MHz S RI R 50\n"
    "1000 1E308 1E308 1E308 -1E308 1E308 1E308 1E308 1E308\n"
    "2000 1E308 1E308 1E308 -1E308 1E308 1E308 1E308 1E308\n";
const char* const kOverflowLine1 = "File Load Error SP25 - 6  Overflow (line number: 1)";
// 1.8 GHz after 2.0 GHz: refused at line 4. Read as it stands, it would list
// |S11| 0.5800 at 1800 MHz and 0.8667 at 2000 MHz.
const QByteArray kFalling =
    "# GHZ S MA R 50\n"
    "1.0 0.50 10 2 20 0.1 30 0.4 40\n"
    "1.5 0.55 15 2 20 0.1 30 0.4 40\n"
    "2.0 0.60 20 2 20 0.1 30 0.4 40\n"
    "1.8 0.90 90 2 20 0.1 30 0.4 40\n"
    "2.4 0.80 80 2 20 0.1 30 0.4 40\n"
    "3.0 0.70 70 2 20 0.1 30 0.4 40\n";
const char* const kFallsAtLine4 =
    "File load error in line number: 4.  Frequencies must rise: this line's frequency is lower than that of the data "
    "line before it";
const char* const kNoFiles = "You must load at least one SnP data file";

}  // namespace

class TstSparamFailedLoad : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    void calculate() {
        box("txtStart")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    }
    void chooseDisplay(int index) { test::chooseDisplay(window, index); }
    void clickNode(int t, const char* key) { test::clickNode(window, t, key); }
    // Opens a file into data set k through the tool's file chooser.
    void open(int k, const QByteArray& text, const QString& name) {
        QVERIFY(answerFileDialogWith(text, name));
        child<QAction>(window, k == 1 ? "id_OpenDataFile1" : QStringLiteral("ID_OpenDataFile%1").arg(k))->trigger();
    }
    int listedRows() const { return listing()->rowCount() - 2; }  // below the two caption rows
    RectangularChartWidget* rect() const { return child<RectangularChartWidget>(window, "peRectPlot"); }
    // What each display shows: rows, traces with their legend, or on the
    // circles display its curves, markers and messages too.
    int shownOn(int display) const {
        if (display == 1) return listedRows();
        if (display == 2)
            return rect()->plot()->graphCount() + static_cast<int>(rect()->model().SubsetsToLegend().size());
        const char* names[] = {"peSmith", "pePolar", "peSmithCircles"};
        const SmithChartModel& m = child<SmithPolarChart>(window, names[display - 3])->model();
        return static_cast<int>(m.subsets.size() + m.annotations.size());
    }
    bool stripeShown(int k) const { return child<QFrame>(window, QStringLiteral("Line1(%1)").arg(k - 1))->isVisible(); }
    bool noLamp() const {
        auto* bar = window->statusBar();
        return !bar->isPanelShown(1) && !bar->isPanelShown(2) && !bar->isPanelShown(3);
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { QVERIFY(openAnalyser(QSize(1024, 768))); }
    void cleanup() { QVERIFY(closeAnalyser()); }

    // Data set 1 on all five displays, the rectangular plot calculated last
    // (Gt 12.04 dB under "Normal"). A failed load into data set 2, which no
    // display shows, changes none of them; one into data set 1 empties every
    // display and the lamp. Calculate then refuses with no lamp, also after a
    // change of display type has shown "Normal".
    void aFailedLoadTakesItsSetOffEveryDisplay() {
        open(1, kSmallAmplifier, QStringLiteral("amp.s2p"));
        const struct {
            int display, tree;
            const char* key;
        } runs[] = {
            {1, 0, pkey::A21}, {3, 2, pkey::S11}, {4, 3, pkey::S21}, {5, 4, pkey::CGainCirclesIn}, {2, 1, pkey::Gt}};
        for (const auto& r : runs) {
            chooseDisplay(r.display);
            clickNode(r.tree, r.key);
            calculate();
            QVERIFY2(shownOn(r.display) > 0, r.key);
        }
        QCOMPARE(rect()->plot()->graphCount(), 1);
        QCOMPARE(qRound(rect()->plot()->graph(0)->data()->at(0)->value * 100), 1204);
        QVERIFY(green());

        platform->messages.expect(MsgResult::OK, kOverflowLine1);
        open(2, kOverflowing, QStringLiteral("huge.s2p"));
        for (int display : {2, 3, 4, 5}) QVERIFY2(shownOn(display) > 0, qPrintable(QString::number(display)));
        QVERIFY(green());

        platform->messages.expect(MsgResult::OK, kOverflowLine1);
        open(1, kOverflowing, QStringLiteral("huge.s2p"));
        QCOMPARE(platform->messages.count(), 2);
        QCOMPARE(child<QLabel>(window, "lblChkDataSets(1)")->text(), QString("[no file loaded]"));
        for (int display = 1; display <= 5; ++display)
            QVERIFY2(shownOn(display) == 0, qPrintable(QString::number(display)));
        QVERIFY(noLamp());

        platform->messages.expect(MsgResult::OK, kNoFiles);
        calculate();
        QVERIFY(noLamp());
        chooseDisplay(3);
        QVERIFY(green());  // a change of display type shows "Normal"
        platform->messages.expect(MsgResult::OK, kNoFiles);
        calculate();
        QCOMPARE(platform->messages.count(), 4);
        QVERIFY(noLamp());
        for (int display = 1; display <= 5; ++display)
            QVERIFY2(shownOn(display) == 0, qPrintable(QString::number(display)));
    }

    // Data sets 1 and 2 listed under their stripes. A file whose frequency
    // falls, loaded into data set 1, is refused with its line: the listing
    // empties, and the stripes of both sets go with it. Calculate then lists
    // data set 2 alone, under its stripe, and no value of the refused file.
    void aFallingFrequencyIsRefusedAndItsListingGoesWithTheStripes() {
        open(1, kSmallAmplifier, QStringLiteral("amp.s2p"));
        open(2, kSmallAmplifier, QStringLiteral("amp2.s2p"));
        chooseDisplay(1);
        clickNode(0, pkey::A11);
        typeFrequencies("1000", "3000", "100");
        calculate();
        QVERIFY(green());
        QCOMPARE(listedRows(), 21);
        QVERIFY(stripeShown(1) && stripeShown(2));

        platform->messages.expect(MsgResult::OK, kFallsAtLine4);
        open(1, kFalling, QStringLiteral("falls.s2p"));
        QVERIFY(platform->messages.allExpectedShown());
        QCOMPARE(child<QLabel>(window, "lblChkDataSets(1)")->text(), QString("[no file loaded]"));
        QCOMPARE(listedRows(), 0);
        QVERIFY(noLamp());
        QVERIFY(!stripeShown(1) && !stripeShown(2));

        calculate();
        QVERIFY(green());
        QCOMPARE(listedRows(), 21);
        QVERIFY(!stripeShown(1) && stripeShown(2));
        for (int row = 2; row < listing()->rowCount(); ++row)
            for (int c = 1; c < listing()->columnCount(); ++c)
                QVERIFY2(cellText(row, c) == QLatin1String("0.5000"), qPrintable(cellText(row, c)));
    }

    // A point at 1E39 MHz (beyond single precision) is refused as an S-value
    // of 1E39 is: the box names the overflow and the line, the set is empty.
    void aFrequencyBeyondSinglePrecisionIsRefused() {
        const struct {
            const char* name;
            QByteArray point;
        } points[] = {{"frequency", "1E39 0.5 0 4 0 0.05 0 0.4 0\n"}, {"S-value", "8000 0.5 0 1E39 0 0.05 0 0.4 0\n"}};
        for (const auto& p : points) {
            platform->messages.expect(MsgResult::OK, "File Load Error SP25 - 6  Overflow (line number: 5)");
            open(1, kSmallAmplifier + p.point, QStringLiteral("far.s2p"));
            QVERIFY2(platform->messages.allExpectedShown(), p.name);
            QCOMPARE(child<QLabel>(window, "lblChkDataSets(1)")->text(), QString("[no file loaded]"));
        }
    }

    // |S12| and |S22| at the isolation's and the SWR's limits (1E-6, 0.998).
    // Data set 1 holds them at 1000 MHz, just beyond at 2000 MHz and just
    // within at 3000 MHz, listed at its own frequencies (rounded to single
    // precision on the way); data set 2 holds them at its one point (a few
    // ulp off them as magnitudes at these angles), listed at every row.
    void theListingMarksBeginBeyondTheLimits() {
        open(1,
             "# MHz S MA R 50\n"
             "1000 0.5 -50 4 130 1E-6 100 0.998 -10\n"
             "2000 0.5 -50 4 130 0.9999E-6 100 0.9981 -10\n"
             "3000 0.5 -50 4 130 1.0001E-6 100 0.9979 -10\n",
             QStringLiteral("edges.s2p"));
        open(2, "# MHz S MA R 50\n1000 0.5 -50 4 130 1E-6 100 0.998 -10\n", QStringLiteral("point.s2p"));
        chooseDisplay(1);
        clickNode(0, pkey::Isol);
        clickNode(0, pkey::VSWROut);
        typeFrequencies("1000", "3000", "1000");
        calculate();
        QVERIFY(green());
        QCOMPARE(listedRows(), 3);
        const QStringList captions = {"Isol (dB)", "Isol (dB)", "SWR Out", "SWR Out"};
        for (int c = 0; c < 4; ++c) QCOMPARE(cellText(0, c + 1), captions[c]);
        const QStringList expected[3] = {{"-120.00", "-120.00", "999.01", "999.00"},
                                         {"< -120", "-120.00", "> 1000", "999.00"},
                                         {"-120.00", "-120.00", "951.39", "999.00"}};
        for (int row = 0; row < 3; ++row)
            for (int c = 0; c < 4; ++c) QCOMPARE(cellText(row + 2, c + 1), expected[row][c]);
    }
};

QUOBIX_QTEST(TstSparamFailedLoad)
#include "tst_sparam_failed_load.moc"
