// Two-port figures at their edges, through the analyser as a user asks for
// them: a matched 40 dB attenuator (K 5000) lists MAG -40.00 and draws its
// gain circles marked with the same MAG; S11 = S22 = 0 with S12 = S21 = 1.5
// (K 1.35, B1 -4.06) has no MAG; a K below the single-precision range keeps
// its "< -1E6" mark.
#include "AnalyserClicks.h"
#include "AnalyserFixture.h"

#include "sparam/SmithPolarChart.h"
#include "sparam/TabularGrid.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterTrees.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <fstream>

using namespace quobix;
using namespace quobix::sparam;
using test::child;

namespace {

// A two-port file of one S-matrix (magnitude, angle) at 1 and 2 GHz.
void writeConstantTwoPort(const QString& path, const char* s11, const char* s21, const char* s12, const char* s22) {
    std::ofstream out(path.toStdString());
    out << "# GHz S MA R 50\n";
    for (const char* f : {"1", "2"}) out << f << ' ' << s11 << ' ' << s21 << ' ' << s12 << ' ' << s22 << '\n';
}

}  // namespace

class TstTwoPortFigures : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    QTemporaryDir folder;

    void tickOnly(int tree, std::initializer_list<const char*> keys) {
        for (QTreeWidgetItemIterator it(window->tree(tree)); *it; ++it) frmSparam::setTicked(*it, false);
        for (const char* k : keys) frmSparam::setTicked(window->node(tree, k), true);
    }
    // Files in data sets 1, 2, ... and the band 1000 to 2000 MHz in 500 MHz steps.
    void load(std::initializer_list<const char*> files) {
        frmSparam::setLibraryFolder(folder.path().toStdString());
        int k = 1;
        for (const char* f : files) window->loadLibraryFile(f, k++);
        test::typeInto(child<QLineEdit>(window, "txtStart"), "1000");
        test::typeInto(child<QLineEdit>(window, "txtStop"), "2000");
        test::typeInto(child<QLineEdit>(window, "txtStep"), "500");
    }

private slots:
    void initTestCase() {
        test::useQtTestFailures();
        QVERIFY(folder.isValid());
        writeConstantTwoPort(folder.filePath("atten40.s2p"), "0 0", "0.01 0", "0.01 0", "0 0");
        writeConstantTwoPort(folder.filePath("gain35.s2p"), "0 0", "1.5 0", "1.5 0", "0 0");
        writeConstantTwoPort(folder.filePath("tinyk.s2p"), "2 0", "1e-30 0", "1e-30 0", "0 0");
    }
    void init() { QVERIFY(openAnalyser(QSize(1024, 740))); }
    void cleanup() { QVERIFY(closeAnalyser()); }

    void listingMagAndK() {
        load({"atten40.s2p", "gain35.s2p", "tinyk.s2p"});
        test::chooseDisplay(window, 1);
        tickOnly(TreeTabular, {pkey::GMAG, pkey::K});
        test::clickCalculate(window);
        const TabularModel* listing = child<TabularGrid>(window, "grdTabular")->listing();
        QCOMPARE(listing->text(0, 1), QString("MAG (dB)"));
        QCOMPARE(listing->text(0, 4), QString("K"));
        for (const int row : {2, 4}) {  // 1000 and 2000 MHz
            QCOMPARE(listing->text(row, 1), QString("-40.00"));
            QCOMPARE(listing->text(row, 2), QString("Undefined"));  // B1 -4.06
            QCOMPARE(listing->text(row, 4), QString("5000.00"));
            QCOMPARE(listing->text(row, 5), QString("1.35"));
            QCOMPARE(listing->text(row, 6), QString("< -1E6"));  // K = -1.5E60
        }
    }

    void attenuatorGainCirclesCarryTheListedMag() {
        load({"atten40.s2p"});
        test::chooseDisplay(window, 5);
        tickOnly(TreeSmithCircles, {pkey::CGainCirclesIn});
        test::clickCalculate(window);  // no box: an overflow would be one
        const SmithChartModel& chart = child<SmithPolarChart>(window, "peSmithCircles")->model();
        QCOMPARE(chart.subsets.size(), std::size_t(3));
        QStringList texts;
        for (const ChartAnnotation& a : chart.annotations) texts << QString::fromStdString(a.text);
        QVERIFY2(texts.contains("MAG 1= -40.00"), qPrintable(texts.join(" | ")));
    }
};

QUOBIX_QTEST(TstTwoPortFigures)
#include "tst_two_port_figures.moc"
