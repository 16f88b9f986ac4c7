// A Calculate whose interpolation fails, through the analyser with its own
// displays, typed and pressed as a user does: one box, the red lamp with the
// failure, and no display showing values of the failed run or of an earlier
// one, at every Calculate until one succeeds.
#include "AnalyserClicks.h"
#include "AnalyserFixture.h"

#include "shell/StatusInfoBar.h"
#include "sparam/RectangularChartWidget.h"
#include "sparam/SmithPolarChart.h"
#include "sparam/TabularGrid.h"
#include "sparam/calc/ParameterKeyNames.h"

#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <qcustomplot.h>

using namespace quobix;
using namespace quobix::sparam;
using quobix::test::child;
using quobix::test::MsgResult;

namespace {

constexpr const char* kTooManyPoints = "Error SP08 - 6  More than 32767 analysis frequencies";

}  // namespace

class TstSparamFailedRun : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    void press(int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); }
    void calculate() { press(Qt::Key_F4); }
    void chooseDisplay(int index) { test::chooseDisplay(window, index); }
    void clickNode(int t, const char* key) { test::clickNode(window, t, key); }
    void typeStep(const QString& step) { test::typeInto(box("txtStep"), step); }
    // A two-port file listed at 1000/6000/200 MHz: 26 rows.
    void listTheTwoPort() {
        window->loadLibraryFile("bqx214.s2p", 1);
        chooseDisplay(1);
        clickNode(0, pkey::A11);
        box("txtStart")->setFocus();
        calculate();
    }
    // A file whose S11 is +-3E38, beyond what the interpolation may form.
    void openHugeFile(const QTemporaryDir& dir) {
        const QString path = dir.filePath(QStringLiteral("huge.s1p"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("# MHZ S RI R 50\n1000 3E38 0\n1001 -3E38 0\n");
        f.close();
        platform->files.answers.push_back(path.toStdString());
        child<QAction>(window, "id_OpenDataFile1")->trigger();
    }
    int listedRows() const { return listing()->rowCount() - 2; }  // below the two caption rows
    std::size_t smithSubsets() const { return child<SmithPolarChart>(window, "peSmith")->model().subsets.size(); }
    // What a chart draws: traces, and on the circles display its markers and
    // messages too.
    int drawnOn(int display) const {
        if (display == 2) return child<RectangularChartWidget>(window, "peRectPlot")->plot()->graphCount();
        const SmithChartModel& m =
            child<SmithPolarChart>(window, display == 4 ? "pePolar" : "peSmithCircles")->model();
        return static_cast<int>(m.subsets.size() + m.annotations.size());
    }
    // The polar display as drawn: the polar grid's angles at its rim, none of
    // the Smith chart's values.
    void showsThePolarGrid() {
        auto* chart = child<SmithPolarChart>(window, "pePolar");
        QVERIFY(chart->isVisible());
        QStringList ticks;
        for (const SmithPolarChart::ShownText& t : chart->shownTexts())
            if (t.tick) ticks << t.text;
        QVERIFY2(ticks.contains("80") && ticks.contains("-160") && !ticks.contains("0.5"), qPrintable(ticks.join(' ')));
    }
    QString panelText(int p) const { return window->statusBar()->panelText(p); }
    bool panelShown(int p) const { return window->statusBar()->isPanelShown(p); }
    shell::Lamp panelLamp(int p) const { return window->statusBar()->panelLamp(p); }

    // The red lamp with the failure, and no "Normal".
    void redWith(const QString& failure) {
        QVERIFY(panelShown(3));
        QCOMPARE(panelText(3), failure + "   ");
        QCOMPARE(panelLamp(3), shell::Lamp::Red);
        QVERIFY(!panelShown(1));
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { QVERIFY(openAnalyser(QSize(1024, 768))); }
    void cleanup() { QVERIFY(closeAnalyser()); }

    // 1000/6000/200 lists 26 rows; step 0.1 asks for 50001 points.
    void listingEmptiesUnderTheRedLamp() {
        listTheTwoPort();
        QCOMPARE(listedRows(), 26);
        QCOMPARE(panelText(1), QString("Normal"));
        typeStep("0.1");
        for (int i = 0; i < 2; ++i) {  // and again at the next Calculate
            platform->messages.expect(MsgResult::OK, kTooManyPoints);
            calculate();
            QCOMPARE(platform->messages.count(), i + 1);
            redWith(kTooManyPoints);
            QCOMPARE(listedRows(), 0);
            QCOMPARE(platform->sounds.played.back(), std::string("laser.wav"));
        }
        // A good step lists again, under the green lamp.
        typeStep("200");
        calculate();
        QCOMPARE(listedRows(), 26);
        QCOMPARE(panelText(1), QString("Normal"));
        QVERIFY(!panelShown(3));
    }

    // Every chart drawn before shows nothing after the failure, read from
    // each display itself; the polar display its grid. The listing, which
    // holds the data its own run listed, keeps its rows.
    void everyChartEmpties() {
        listTheTwoPort();
        QCOMPARE(listedRows(), 26);
        chooseDisplay(3);
        clickNode(2, pkey::S11);
        box("txtStart")->setFocus();
        calculate();
        QCOMPARE(smithSubsets(), std::size_t(1));
        const struct {
            int display, tree;
            const char* key;
        } charts[] = {{2, 1, pkey::Gt}, {4, 3, pkey::S21}, {5, 4, pkey::CGainCirclesIn}};
        for (const auto& c : charts) {
            chooseDisplay(c.display);
            clickNode(c.tree, c.key);
            box("txtStart")->setFocus();
            calculate();
            QVERIFY2(drawnOn(c.display) > 0, c.key);
        }
        chooseDisplay(3);
        typeStep("0.1");
        platform->messages.expect(MsgResult::OK, kTooManyPoints);
        calculate();
        redWith(kTooManyPoints);
        QCOMPARE(smithSubsets(), std::size_t(0));
        for (const auto& c : charts) QVERIFY2(drawnOn(c.display) == 0, c.key);
        chooseDisplay(4);
        showsThePolarGrid();
        chooseDisplay(1);
        QCOMPARE(listedRows(), 26);
        QCOMPARE(cellText(2, 0), QString("1000.000"));
        QCOMPARE(cellText(27, 0), QString("6000.000"));
    }

    // An empty polar display, fresh or after a failed run, shows the polar grid.
    void emptyPolarDisplayShowsThePolarGrid() {
        chooseDisplay(4);
        showsThePolarGrid();
        QTemporaryDir dir;
        openHugeFile(dir);
        clickNode(3, pkey::S11);
        box("txtStart")->setFocus();
        platform->messages.expect(MsgResult::OK, "Overflow");
        calculate();
        redWith(QStringLiteral("Error:  SP10 6  Overflow"));
        QCOMPARE(drawnOn(4), 0);
        showsThePolarGrid();
    }

    // S11 of +-3E38 at 1000 and 1001 MHz: the points beyond single precision
    // were stored as 0; the listing shows none of them ("< 1E-6", "> 120",
    // SWR 1.00 under "Normal" before).
    void pointFailureEmptiesTheListing() {
        QTemporaryDir dir;
        openHugeFile(dir);
        chooseDisplay(1);
        for (const char* key : {pkey::A11, pkey::RLIn, pkey::VSWRIn}) clickNode(0, key);
        box("txtStart")->setFocus();
        platform->messages.expect(MsgResult::OK, "Overflow");
        calculate();
        QCOMPARE(platform->messages.count(), 1);
        QCOMPARE(platform->messages.last().title, std::string("Error:  SP10 6"));
        redWith(QStringLiteral("Error:  SP10 6  Overflow"));
        QCOMPARE(listedRows(), 0);
        // The failed run left DataChanged set: the next Calculate tries again
        // and fails again.
        platform->messages.expect(MsgResult::OK, "Overflow");
        calculate();
        QCOMPARE(platform->messages.count(), 2);
        QCOMPARE(listedRows(), 0);
    }
};

QUOBIX_QTEST(TstSparamFailedRun)
#include "tst_sparam_failed_run.moc"
