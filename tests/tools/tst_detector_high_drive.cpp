// The large-signal detector at -55 degrees C: the +30 dBm row shows the
// model's output voltage, under the green lamp.
#include "DetectorWindowKit.h"

using namespace quobix::test::detector;
using quobix::Lamp;

class TstDetectorHighDrive : public QObject, public DetectorFixture {
    Q_OBJECT

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    void cleanup() {
        if (window) QVERIFY(closeWindow());
    }

    void largeSignalAtMinus55DegreesShowsTheRoot() {
        QVERIFY(openWindow("Active-Large Signal"));
        fill({{"txtTempC", "-55"}});
        calculate();
        QCOMPARE(list()->topLevelItemCount(), 11);
        QCOMPARE(row(10).at(0), QString("30.0"));
        QCOMPARE(row(10).at(1), QString("14.941"));  // was 13.793
        QCOMPARE(panelText(1), QString("Normal"));
        QCOMPARE(panelLamp(1), Lamp::Grn);
    }
};

QUOBIX_QTEST(TstDetectorHighDrive)
#include "tst_detector_high_drive.moc"
