// Every display shows what its own Calculate gave, for the frequencies and
// the circle count it shows, driven as a user drives the analyser: the
// listing through the runs of the other displays and back, the circles after
// a Center-BW run of the rectangular plot, a circle count typed and not
// committed before Calculate, and the full-screen view of a chart, which
// never outlives its chart nor the window.
#include "AnalyserClicks.h"
#include "AnalyserFixture.h"

#include "sparam/SmithPolarChart.h"
#include "sparam/TabularGrid.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterTrees.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace quobix;
using namespace quobix::sparam;
using quobix::test::child;
using quobix::test::typeInto;

namespace {

// An amplifier with a noise block, at 1000 and 2000 MHz.
const QByteArray kAmplifier =
    "! amplifier\n"
    "# MHZ S MA R 50\n"
    "1000 0.62 -95 6.10 105 0.05 40 0.45 -38\n"
    "2000 0.55 -140 3.60 80 0.07 35 0.38 -55\n"
    "! noise parameters\n"
    "1000 0.9 0.42 60 0.22\n"
    "2000 1.1 0.35 95 0.18\n";

}  // namespace

class TstSparamOwnCalculate : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    void calculate() { test::clickCalculate(window); }
    void chooseDisplay(int index) { test::chooseDisplay(window, index); }
    void clickNode(int tree, const char* key) { test::clickNode(window, tree, key); }
    void loadAmplifier() {
        QVERIFY(answerFileDialogWith(kAmplifier, QStringLiteral("amp.s2p")));
        child<QAction>(window, "id_OpenDataFile1")->trigger();
        QVERIFY(window->model().data().DataSets(1).Loaded);
    }
    void chooseMode(int index) {
        auto* b = child<QRadioButton>(window, QStringLiteral("optFreq(%1)").arg(index));
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        QVERIFY(b->isChecked());
    }
    void tickSet(int k, bool ticked) {
        auto* box = child<QCheckBox>(window, QStringLiteral("chkDataSets(%1)").arg(k));
        if (box->isChecked() != ticked) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QCOMPARE(box->isChecked(), ticked);
    }
    // Every cell of the listing as shown: text, background and text colour.
    QStringList listingCells() const {
        QStringList cells;
        for (int r = 0; r < listing()->rowCount(); ++r)
            for (int c = 0; c < listing()->columnCount(); ++c) {
                const QModelIndex at = listing()->index(r, c);
                cells << QStringLiteral("%1|%2|%3")
                             .arg(at.data().toString(), at.data(Qt::BackgroundRole).value<QColor>().name(),
                                  listing()->textColour(r, c).name());
            }
        return cells;
    }
    QStringList frequencyColumn() const {
        QStringList rows;
        for (int r = 2; r < listing()->rowCount(); ++r) rows << cellText(r, 0);
        return rows;
    }
    const SmithChartModel& circles() const { return child<SmithPolarChart>(window, "peSmithCircles")->model(); }
    QString annotationStartingWith(const QString& start) const {
        for (const ChartAnnotation& a : circles().annotations)
            if (QString::fromStdString(a.text).startsWith(start)) return QString::fromStdString(a.text);
        return QStringLiteral("(none)");
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { QVERIFY(openAnalyser(QSize(1024, 768))); }
    void cleanup() { QVERIFY(closeAnalyser()); }

    // 1000/2000/500 lists S11 in dB for both sets; the rectangular plot at a
    // step of 250, the circles at 1500 MHz and a Smith chart of set 1 alone,
    // each calculated, leave it as it was; its own Calculate lists anew.
    void listingKeepsWhatItListed() {
        loadAmplifier();
        window->loadLibraryFile("bqx214.s2p", 2);
        chooseDisplay(1);
        clickNode(TreeTabular, pkey::R11);
        typeFrequencies("1000", "2000", "500");
        calculate();
        QVERIFY(green());
        QCOMPARE(frequencyColumn(), (QStringList{"1000.000", "1500.000", "2000.000"}));
        // |S11| 0.62, 0.585 and 0.55: 20 log10 of each.
        QCOMPARE((QStringList{cellText(2, 1), cellText(3, 1), cellText(4, 1)}),
                 (QStringList{"-4.152", "-4.657", "-5.193"}));
        const QStringList listed = listingCells();

        chooseDisplay(2);
        clickNode(TreeRectangular, pkey::Gt);
        typeInto(box("txtStep"), "250");
        calculate();
        QVERIFY(green());
        chooseDisplay(5);
        clickNode(TreeSmithCircles, pkey::CGainCirclesIn);
        typeInto(box("txtStart"), "1500");
        calculate();
        chooseDisplay(3);
        clickNode(TreeSmith, pkey::S11);
        tickSet(2, false);
        calculate();
        QVERIFY(green());

        chooseDisplay(1);
        QCOMPARE(listingCells(), listed);

        // Its own Calculate: 1500/2000/250, set 1 alone.
        calculate();
        QCOMPARE(frequencyColumn(), (QStringList{"1500.000", "1750.000", "2000.000"}));
        QCOMPARE(listing()->columnCount(), 2);
        QCOMPARE(cellText(2, 1), QString("-4.657"));
    }

    // Center 1500, BW 1000, 5 points drawn on the rectangular plot; the
    // circles then read 1500 in their box and are drawn there: MSG is
    // |S21| / |S12| = 4.85 / 0.06 there, 19.08 dB (20.86 dB at 1000 MHz).
    void circlesAtTheFrequencyOfTheirBox() {
        loadAmplifier();
        chooseDisplay(2);
        chooseMode(2);
        clickNode(TreeRectangular, pkey::Gt);
        typeFrequencies("1500", "1000", "5");
        calculate();
        QVERIFY(green());
        chooseDisplay(5);
        QCOMPARE(box("txtStart")->text(), QString("1500"));
        clickNode(TreeSmithCircles, pkey::CGainCirclesIn);
        calculate();
        QCOMPARE(annotationStartingWith("MSG"), QString("MSG 1= 19.08"));
        // The same chart as a Calculate with the box typed afresh.
        const SmithChartModel drawn = circles();
        typeInto(box("txtStart"), "1500");
        calculate();
        QCOMPARE(circles().annotations.size(), drawn.annotations.size());
        for (std::size_t i = 0; i < drawn.annotations.size(); ++i)
            QCOMPARE(circles().annotations[i].text, drawn.annotations[i].text);
        QCOMPARE(circles().subsets.size(), drawn.subsets.size());
        for (std::size_t s = 0; s < drawn.subsets.size(); ++s)
            QCOMPARE(circles().subsets[s].points.size(), drawn.subsets[s].points.size());
    }

    // "1" typed into the number of gain circles, without Enter: Alt+C, or a
    // plot option, calculates with one circle, as Enter and Calculate do.
    void typedCircleCountIsDrawn_data() {
        QTest::addColumn<bool>("byPlotOption");
        QTest::newRow("Alt+C") << false;
        QTest::newRow("White Background") << true;
    }
    void typedCircleCountIsDrawn() {
        QFETCH(bool, byPlotOption);
        loadAmplifier();
        chooseDisplay(5);
        typeInto(box("txtStart"), "1500");
        clickNode(TreeSmithCircles, pkey::CGainCirclesIn);
        calculate();
        const std::size_t threeCircles = circles().subsets.size();
        auto* count = child<QComboBox>(window, "ID_NumberGainCircles");
        typeInto(count->lineEdit(), "1");
        if (byPlotOption)
            child<QAction>(window, "ID_WhiteBackground")->trigger();
        else
            QTest::keyClick(count->lineEdit(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(circles().subsets.size() < threeCircles);
        QCOMPARE(count->currentText(), QString("1"));
        QCOMPARE(window->model().circles().NumGainCircles, 1);
        const std::size_t typed = circles().subsets.size();
        QTest::keyClick(count->lineEdit(), Qt::Key_Return);
        calculate();
        QCOMPARE(circles().subsets.size(), typed);
        QCOMPARE(threeCircles - typed, std::size_t(2));
    }

    // F9 shows the chart full screen, holding the user; a new Calculate
    // closes it, and so does closing the analyser (F8).
    void fullScreenViewGoesWithItsChart_data() {
        QTest::addColumn<int>("display");
        QTest::addColumn<QString>("key");
        QTest::newRow("rectangular") << 2 << QString(pkey::Gt);
        QTest::newRow("Smith") << 3 << QString(pkey::S11);
    }
    void fullScreenViewGoesWithItsChart() {
        QFETCH(int, display);
        QFETCH(QString, key);
        loadAmplifier();
        chooseDisplay(display);
        clickNode(display - 1, key.toLatin1().constData());
        calculate();
        QTest::keyClick(box("txtStart"), Qt::Key_F9);
        QPointer<QWidget> view = test::fullScreenWindow();
        QVERIFY(view && view->isVisible() && view->isWindow());
        QCOMPARE(view->windowModality(), Qt::ApplicationModal);
        calculate();
        QTRY_VERIFY(view.isNull());
        QTest::keyClick(box("txtStart"), Qt::Key_F9);
        view = test::fullScreenWindow();
        QVERIFY(view && view->isVisible());
        QTest::keyClick(box("txtStart"), Qt::Key_F8);
        QTRY_VERIFY(window.isNull());
        QVERIFY(view.isNull());
    }
};

QUOBIX_QTEST(TstSparamOwnCalculate)
#include "tst_sparam_own_calculate.moc"
