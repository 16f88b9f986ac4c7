// Files that join bands by repeating a frequency, listed in the analyser as a
// user drives it: each band reads as it says up to the repeated frequency,
// the later point is the value there, the network data are extrapolated
// beyond the ends through the values listed at the outermost frequencies,
// and the note on the repeat comes once for each file loaded.
#include "AnalyserClicks.h"
#include "AnalyserFixture.h"
#include "JoinedBands.h"

#include "shell/StatusInfoBar.h"
#include "sparam/TabularGrid.h"
#include "sparam/calc/ParameterKeyNames.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <cmath>

using namespace quobix;
using namespace quobix::sparam;
using quobix::test::child;
using quobix::test::MsgResult;

namespace {

// The file of the report: S21 is 1 at 1 GHz, then 3 and 5 at 3 GHz; the
// noise block repeats 3 GHz too (NFmin 0.9 then 0.95).
const char* kRepeatedEnd =
    "# GHz S MA R 50\n"
    "1 0.6 -70 1 0 0.05 45 0.5 -38\n"
    "3 0.6 -70 3 0 0.05 45 0.5 -38\n"
    "3 0.6 -70 5 0 0.05 45 0.5 -38\n"
    "1 0.5 0.5 40 0.3\n"
    "3 0.9 0.4 60 0.2\n"
    "3 0.95 0.4 60 0.2\n";
const char* kRepeatNote = "The file repeats the frequency 3000 MHz; the later point is used there.";

}  // namespace

class TstSparamJoinedBands : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    void calculate() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4); }
    // The file written, chosen in the file dialog after a click on the
    // tool-bar button "Open Data File #1".
    void open(const QByteArray& text) {
        QVERIFY(answerFileDialogWith(text, QStringLiteral("joined.s2p")));
        QWidget* button = nullptr;
        for (QToolBar* bar : window->findChildren<QToolBar*>())
            for (QAction* action : window->findChildren<QAction*>(QStringLiteral("id_OpenDataFile1")))
                if (QWidget* w = bar->widgetForAction(action)) button = w;
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(platform->files.answers.empty());
    }
    // The listing of S21 (Mag) and NFopt.
    void chooseListing() {
        test::chooseDisplay(window, 1);
        test::clickNode(window, 0, pkey::A21);
        test::clickNode(window, 0, pkey::NnFopt);
    }
    // The texts listed in a column, below its two caption rows.
    QStringList listed(int column) const {
        QStringList texts;
        for (int r = 2; r < listing()->rowCount() && column >= 0; ++r) texts << cellText(r, column);
        return texts;
    }
    QStringList listedColumn(const QString& caption) const { return listed(columnOf(caption)); }
    QStringList listedFrequencies() const { return listed(0); }  // MHz

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { QVERIFY(openAnalyser(QSize(1024, 768))); }
    void cleanup() { QVERIFY(closeAnalyser()); }

    // The report's case: up to 3 GHz the first band's line, 5 at 3 GHz, then
    // the line through (1 GHz, 1) and (3 GHz, 5); the noise block's first
    // band up to 3 GHz, the later point there and beyond.
    void aRepeatedLastFrequencyListsEachBand() {
        open(kRepeatedEnd);
        chooseListing();
        typeFrequencies("1000", "4000", "500");
        platform->messages.expect(MsgResult::OK, kRepeatNote);
        calculate();
        QCOMPARE(platform->messages.count(), 1);
        QVERIFY(green());
        QCOMPARE(listedFrequencies().size(), 7);
        QCOMPARE(listedColumn("S21"),
                 QStringList({"1.0000", "1.5000", "2.0000", "2.5000", "5.0000", "6.0000", "7.0000"}));
        QCOMPARE(listedColumn("NFopt"), QStringList({"0.50", "0.60", "0.70", "0.80", "0.95", "0.95", "0.95"}));
    }

    // Every table of JoinedTables in both blocks, listed beyond both ends at
    // a fine and a coarse step, against the plain reading of the table
    // (within half the last listed digit).
    void everyJoinedTableListsItsPlainReading_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("step");
        const auto& tables = test::JoinedTables();
        for (int t = 0; t < static_cast<int>(tables.size()); ++t)
            for (const char* step : {"20", "500"}) QTest::addRow("table %d, step %s", t, step) << t << QString(step);
    }
    void everyJoinedTableListsItsPlainReading() {
        QFETCH(int, table);
        QFETCH(QString, step);
        const std::vector<double>& ghz = test::JoinedTables()[static_cast<std::size_t>(table)];
        const test::JoinedFile file = test::MakeJoinedFile(ghz, ghz, "MA");
        open(QByteArray::fromStdString(file.text));
        chooseListing();
        typeFrequencies("500", "4000", step);
        platform->messages.allowAny();
        calculate();
        QVERIFY(green());
        const QStringList mhz = listedFrequencies(), s21 = listedColumn("S21"), nf = listedColumn("NFopt");
        QCOMPARE(mhz.size(), 3500 / step.toInt() + 1);
        QCOMPARE(s21.size(), mhz.size());
        QCOMPARE(nf.size(), mhz.size());
        for (int r = 0; r < mhz.size(); ++r) {
            const double f = mhz[r].toDouble();
            const double wantS21 = std::abs(test::BandValue(file.s21First, f, true));
            const double wantNf = test::BandValue(file.nfMin, f, false);
            QVERIFY2(std::abs(s21[r].toDouble() - wantS21) <= 0.5e-4 + 1e-6,
                     qPrintable(QString("S21 %1 at %2 MHz, not %3").arg(s21[r]).arg(f).arg(wantS21)));
            QVERIFY2(std::abs(nf[r].toDouble() - wantNf) <= 0.5e-2 + 1e-6,
                     qPrintable(QString("NFopt %1 at %2 MHz, not %3").arg(nf[r]).arg(f).arg(wantNf)));
        }
    }

    // The note comes with the first Calculate after the load; a new step
    // interpolates again without it; the file loaded again brings it back.
    void theRepeatIsToldOnceForEachFileLoaded() {
        open(kRepeatedEnd);
        chooseListing();
        typeFrequencies("1000", "4000", "20");
        platform->messages.expect(MsgResult::OK, kRepeatNote);
        calculate();
        QCOMPARE(platform->messages.count(), 1);
        QCOMPARE(listedFrequencies().size(), 151);
        typeFrequencies("1000", "4000", "500");
        calculate();
        QCOMPARE(platform->messages.count(), 1);
        QVERIFY(green());
        QCOMPARE(listedFrequencies().size(), 7);
        open(kRepeatedEnd);
        platform->messages.expect(MsgResult::OK, kRepeatNote);
        calculate();
        QCOMPARE(platform->messages.count(), 2);
        QVERIFY(green());
    }
};

QUOBIX_QTEST(TstSparamJoinedBands)
#include "tst_sparam_joined_bands.moc"
