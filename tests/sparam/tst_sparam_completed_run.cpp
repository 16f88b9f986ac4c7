// Calculates that complete although their file holds what once failed them:
// a noise block that repeats a frequency, and a value that only the list's
// spare slot (no display shows it) carries beyond single precision. Driven
// through the analyser as a user does: the listing under the green lamp.
#include "AnalyserClicks.h"
#include "AnalyserFixture.h"

#include "shell/StatusInfoBar.h"
#include "sparam/TabularGrid.h"
#include "sparam/calc/ParameterKeyNames.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace quobix;
using namespace quobix::sparam;
using quobix::test::child;
using quobix::test::MsgResult;

namespace {

// An amplifier whose noise table joins two bands; {noise} is its noise block.
const char* kNetwork =
    "# GHz S MA R 50\n"
    "1 0.6 -70 4 135 0.05 45 0.5 -38\n"
    "1.5 0.6 -75 4 127.5 0.05 47.5 0.5 -42\n"
    "2 0.6 -80 4 120 0.05 50 0.5 -46\n"
    "2.5 0.6 -85 4 112.5 0.05 52.5 0.5 -50\n"
    "3 0.6 -90 4 105 0.05 55 0.5 -54\n"
    "! noise\n";
const char* kLowerBand = "1 0.5 0.6 40 0.3\n1.5 0.6 0.55 50 0.28\n2 0.7 0.5 60 0.25\n";
const char* kUpperBand = "2.5 0.8 0.45 70 0.22\n3 0.9 0.4 80 0.2\n";

}  // namespace

class TstSparamCompletedRun : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    void calculate() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4); }
    void chooseListing() { test::chooseDisplay(window, 1); }
    void clickNode(int t, const char* key) { test::clickNode(window, t, key); }
    void open(const QByteArray& text, const QString& name) {
        QVERIFY(answerFileDialogWith(text, name));
        child<QAction>(window, "id_OpenDataFile1")->trigger();
    }
    // The listing's text at the row of mhz, in the column whose captions hold caption.
    QString listed(double mhz, const QString& caption) const {
        int column = -1;
        for (int c = 0; c < listing()->columnCount() && column < 0; ++c)
            if ((cellText(0, c) + " " + cellText(1, c)).contains(caption)) column = c;
        for (int r = 2; r < listing()->rowCount() && column >= 0; ++r)
            if (cellText(r, 0).toDouble() == mhz) return cellText(r, column);
        return QStringLiteral("(none)");
    }
    int listedRows() const { return listing()->rowCount() - 2; }

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { QVERIFY(openAnalyser(QSize(1024, 768))); }
    void cleanup() { QVERIFY(closeAnalyser()); }

    // The repeat at the first, a middle and the last noise frequency, listed
    // at two steps: every run lists S21 (20 log 4 = 12.04 dB) and the noise
    // figures, the later point at the repeated frequency.
    void repeatedNoiseFrequency_data() {
        QTest::addColumn<QByteArray>("noise");
        QTest::addColumn<double>("repeatedMhz");
        QTest::addColumn<QString>("laterNfOpt");
        QTest::addColumn<QString>("step");
        const QByteArray lower(kLowerBand), upper(kUpperBand);
        const struct {
            const char* name;
            QByteArray noise;
            double mhz;
            const char* nf;
        } repeats[] = {
            {"first", "1 0.45 0.6 40 0.3\n" + lower + upper, 1000, "0.50"},
            {"middle", lower + "2 0.72 0.5 61 0.25\n" + upper, 2000, "0.72"},
            {"last", lower + upper + "3 0.95 0.4 80 0.2\n", 3000, "0.95"},
        };
        for (const auto& r : repeats)
            for (const char* step : {"20", "500"})
                QTest::addRow("%s, step %s", r.name, step) << r.noise << r.mhz << QString(r.nf) << QString(step);
    }
    void repeatedNoiseFrequency() {
        QFETCH(QByteArray, noise);
        QFETCH(double, repeatedMhz);
        QFETCH(QString, laterNfOpt);
        QFETCH(QString, step);
        open(kNetwork + noise, QStringLiteral("amp.s2p"));
        chooseListing();
        clickNode(0, pkey::Gt);
        clickNode(0, pkey::NnFopt);
        typeFrequencies("1000", "3000", step);
        platform->messages.expect(MsgResult::OK, "The file repeats the frequency " +
                                                     QString::number(repeatedMhz).toStdString() +
                                                     " MHz; the later point is used there.");
        calculate();
        QCOMPARE(platform->messages.count(), 1);
        QVERIFY(green());
        QCOMPARE(listedRows(), 2000 / step.toInt() + 1);
        QCOMPARE(listed(1500, "Gt"), QString("12.04"));
        QCOMPARE(listed(repeatedMhz, "NFopt"), laterNfOpt);
        QCOMPARE(listed(2500, "NFopt"), QString("0.80"));
    }

    // S11 = 3E38 at 1 GHz and 1E38 at 2 GHz: every listed value is in range;
    // only the spare slot at 0 MHz would extrapolate to 5E38.
    void aFailureNoDisplayShowsFailsNoRun() {
        open("# GHZ S RI R 50\n1 3E38 0\n2 1E38 0\n", QStringLiteral("load.s1p"));
        chooseListing();
        clickNode(0, pkey::R11);
        typeFrequencies("1000", "2000", "100");
        calculate();
        QCOMPARE(platform->messages.count(), 0);
        QVERIFY(green());
        QCOMPARE(listedRows(), 11);
    }
};

QUOBIX_QTEST(TstSparamCompletedRun)
#include "tst_sparam_completed_run.moc"
