// The coaxial and wire line windows at a frequency whose wavelength
// overflows: one F4 or one F3 tells the failure once, in one signal (the box
// naming the overflow), with the red lamp, as the planar windows do.
#include "LineWindowKit.h"

using namespace quobix::test::lines;

class TstCoaxWireOverflow : public QObject, public LineWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    void cleanup() {
        if (window) QVERIFY(closeWindow());
    }

    void overflowIsToldOnce_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("command");
        for (const int command : {int(Qt::Key_F4), int(Qt::Key_F3)})
            for (const char* key : {kParallel, kSlab, kTrough, kRound, kSquare, kOverGround})
                QTest::addRow("%s %s", key, command == Qt::Key_F4 ? "F4" : "F3") << key << command;
    }
    void overflowIsToldOnce() {
        QFETCH(QString, key);
        QFETCH(int, command);
        QVERIFY(openWindow(key));
        platform->messages.allowAny();
        calculate(window);
        QVERIFY(!label(window, "lblPropVel").isEmpty());
        platform->sounds.played.clear();
        platform->messages.clear();
        QLineEdit* freq = box(window, "txtFreq");
        quobix::test::typeInto(freq, QStringLiteral("1E300"));
        QTest::keyClick(freq, static_cast<Qt::Key>(command));
        QStringList boxes;
        for (const auto& m : platform->messages.shown) boxes << QString::fromStdString(m.text);
        const int sounds = static_cast<int>(platform->sounds.played.size());
        QVERIFY2(boxes == QStringList{"Error SV9-6  Overflow"} && sounds == 0,
                 qPrintable(QString("boxes: [%1], %2 sounds").arg(boxes.join("] [")).arg(sounds)));
        // The lamp points at the frequency; the impedance of the geometry stands.
        QCOMPARE(panelText(window, 1), QString("Frequency or length out of range for the wavelength."));
        QCOMPARE(panelLamp(window, 1), Lamp::Red);
        QVERIFY(!box(window, "txtZ0")->text().isEmpty());
    }
};

QUOBIX_QTEST(TstCoaxWireOverflow)
#include "tst_coax_wire_overflow.moc"
