// A planar line calculation that fails shows none of its results, neither
// its own nor an earlier geometry's (the ratio of the typed geometry alone
// stands), and tells the failure once: one box or one sound.
#include "LineWindowKit.h"

#include <QPushButton>

using namespace quobix::test::lines;

namespace {

const char* const kResults[] = {"lblZ0", "lblKeff", "lblPropVel", "lblFractLambda", "lblElectLength", "lblWavelength"};

// A run tells its failure once and shows no result beside it; "" when it did.
QString wrongAfterFailure(CalculatorWindow* w, int sounds, int boxes) {
    QStringList wrong;
    for (const char* name : kResults)
        if (!label(w, name).isEmpty()) wrong << QStringLiteral("%1 \"%2\"").arg(name, label(w, name));
    if (sounds + boxes != 1) wrong << QStringLiteral("%1 sounds and %2 boxes").arg(sounds).arg(boxes);
    return wrong.join(QStringLiteral(", "));
}

}  // namespace

class TstPlanarFailures : public QObject, public LineWindowFixture {
    Q_OBJECT

    // Types the texts ("box=text") into the window as a user does, then F4.
    void typeAndCalculate(const QStringList& typed) {
        QLineEdit* last = nullptr;
        for (const QString& t : typed) {
            last = box(window, qPrintable(t.section('=', 0, 0)));
            QVERIFY2(last, qPrintable(t));
            quobix::test::typeInto(last, t.section('=', 1));
        }
        QTest::keyClick(last, Qt::Key_F4);
    }
    bool endedRed() const { return panelShown(window, 2) && panelLamp(window, 2) == Lamp::Red; }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    void cleanup() {
        if (window) QVERIFY(closeWindow());
    }

    void failedRunShowsNoResult_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("CPW, W 1E300") << "Passive-CPW" << QStringList{"txtWidth=1E300"};
        QTest::newRow("microstrip, f 3.5E38") << "Passive-Microstrip" << QStringList{"txtFreq=3.5E38"};
        QTest::newRow("microstrip, Er 1.03 in the singular band")
            << "Passive-Microstrip"
            << QStringList{"txtWidth=39.37", "txtHeight=39.37", "txtThickness=0", "txtFreq=30", "txtEr=1.03"};
        QTest::newRow("microstrip, f 1E300 GHz") << "Passive-Microstrip" << QStringList{"txtFreq=1E300"};
        QTest::newRow("stripline, T 1E-300") << "Passive-Stripline" << QStringList{"txtThickness=1E-300"};
    }
    // After a good calculation, each failing input, typed, then F4.
    void failedRunShowsNoResult() {
        QFETCH(QString, key);
        QFETCH(QStringList, typed);
        QVERIFY(openWindow(key));
        platform->messages.allowAny();
        customEr(window, QStringLiteral("2.2"));
        calculate(window);
        QVERIFY(!label(window, "lblKeff").isEmpty());
        platform->sounds.played.clear();
        platform->messages.clear();
        typeAndCalculate(typed);
        QVERIFY(endedRed());
        const QString wrong =
            wrongAfterFailure(window, static_cast<int>(platform->sounds.played.size()), platform->messages.count());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // Every box of each planar window at the edges of its range: whichever run
    // fails keeps the rule.
    void everyFailureAtTheEdgesShowsNoResult_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("boxes");
        const QStringList strip{"txtWidth", "txtHeight", "txtThickness", "txtLength", "txtFreq"};
        QTest::newRow("microstrip") << "Passive-Microstrip" << strip;
        QTest::newRow("stripline") << "Passive-Stripline" << strip;
        QTest::newRow("CPW") << "Passive-CPW" << (strip + QStringList{"txtGap"});
    }
    void everyFailureAtTheEdgesShowsNoResult() {
        QFETCH(QString, key);
        QFETCH(QStringList, boxes);
        QVERIFY(openWindow(key));
        platform->messages.allowAny();
        customEr(window, QStringLiteral("2.2"));
        QStringList wrong;
        int failures = 0;
        for (const QString& name : boxes) {
            QLineEdit* b = box(window, qPrintable(name));
            const QString before = b->text();
            for (const char* value : {"1E300", "1E-300", "3.5E38", "1E150", "1E-150"}) {
                quobix::test::typeInto(b, before);
                QTest::keyClick(b, Qt::Key_F4);
                platform->sounds.played.clear();
                platform->messages.clear();
                quobix::test::typeInto(b, QString::fromLatin1(value));
                QTest::keyClick(b, Qt::Key_F4);
                if (!endedRed()) continue;
                ++failures;
                const QString w = wrongAfterFailure(window, static_cast<int>(platform->sounds.played.size()),
                                                    platform->messages.count());
                if (!w.isEmpty()) wrong << QStringLiteral("%1 %2: %3").arg(name, value, w);
            }
            quobix::test::typeInto(b, before);
        }
        qInfo("%s: %d failing runs", qPrintable(key), failures);
        QVERIFY(failures > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
};

QUOBIX_QTEST(TstPlanarFailures)
#include "tst_planar_failures.moc"
