// The stripline window: defaults, results, the T/H check and its boxes, and
// the three warnings where the last true one decides the lamp.
#include "LineWindowKit.h"

using namespace quobix::test::lines;
using quobix::IsMarkedInvalid;
using quobix::test::MsgResult;

// Runs against the "Passive-Stripline" window, opening a fresh window before each test and closing
// it after.
class TstStripline : public QObject, public LineWindowFixture {
    Q_OBJECT


    QStringList results() const {
        // The W/H ratio comes fourth here, unlike in the microstrip list. The expected lists in
        // worked follow this order.
        return labels(window, {"lblZ0", "lblKeff", "lblPropVel", "lblWHratio", "lblWavelength", "lblFractLambda",
                               "lblElectLength"});
    }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    void init() {
        QVERIFY(openWindow("Passive-Stripline"));
    }
    void cleanup() { QVERIFY(closeWindow()); }

    // The defaults W 3, H 7 and T 0.01 are what produce the results in worked.
    void identityAndDefaults() {
        QCOMPARE(window->windowTitle(), QString("Stripline"));
        QCOMPARE(label(window, "lblTitle"), QString("Stripline"));
        QCOMPARE(window->helpTopic(), 11);
        QCOMPARE(action(window, "menHelpStripline")->text(), QString("Stripline &Help"));
        QCOMPARE(box(window, "txtThickness")->toolTip(), QString("Enter thickness of strip"));
        QCOMPARE(box(window, "txtHeight")->toolTip(), QString("Enter substrate height in user-selected Length units"));
        QCOMPARE(box(window, "txtWidth")->text(), QString("3"));
        QCOMPARE(box(window, "txtHeight")->text(), QString("7"));
        QCOMPARE(box(window, "txtThickness")->text(), QString("0.01"));
    }

    // The default W/H is 3/7 ≈ 0.429. With Er 1, Keff and velocity are 1. With Er 2.2, Keff equals
    // Er, the velocity is 1/sqrt(2.2) ≈ 0.674 and Z0 drops by the same factor: 108.4/1.483 ≈ 73.1.
    void worked() {
        calculate(window);
        QCOMPARE(results(), (QStringList{"  108.4", "  1.00", "  1.000", "  0.429", "  11802.853", "  0.085", "  30.5"}));
        QCOMPARE(panelText(window, 1), QString("Normal"));
        QVERIFY(window->isBannerShown());
        customEr(window, "2.2");
        calculate(window);
        QCOMPARE(results().mid(0, 3), (QStringList{"  73.1", "  2.20", "  0.674"}));
    }

    // W/H is w/h and T/H is t/h. W/H 0.5 and 0.05 are Normal, while 1, 5 and 0.01 are yellow and 6
    // is red. T/H 0.3 and 0.99 are yellow, while 0.25 is Normal. In the last row, the red ratio
    // and the yellow thickness warning are both true: the thickness warning sets text and lamp,
    // and the sounds add up to 2 + 1 = 3.
    void warnings_data() {
        QTest::addColumn<QString>("w");
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("t");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Lamp>("lamp");
        QTest::addColumn<int>("sounds");
        const QString ratio = "Very high or very low Width/Height ratio may affect accuracy";
        const QString extreme = "Extreme Width/Height ratio may impair accuracy";
        const QString thick = "High T/H ratio may affect accuracy";
        QTest::newRow("W = H, T 0") << "1" << "1" << "0" << ratio << Lamp::Yel << 1;
        QTest::newRow("W/H 0.5") << "0.5" << "1" << "0" << "Normal" << Lamp::Grn << 0;
        QTest::newRow("W/H 0.05") << "0.5" << "10" << "0" << "Normal" << Lamp::Grn << 0;
        QTest::newRow("W/H 5") << "5" << "1" << "0" << ratio << Lamp::Yel << 1;
        QTest::newRow("W/H 0.01") << "0.1" << "10" << "0" << ratio << Lamp::Yel << 1;
        QTest::newRow("W/H 6") << "6" << "1" << "0" << extreme << Lamp::Red << 2;
        QTest::newRow("thick strip") << "1" << "10" << "3" << thick << Lamp::Yel << 1;
        QTest::newRow("T/H 0.25") << "1" << "10" << "2.5" << "Normal" << Lamp::Grn << 0;
        QTest::newRow("T/H 0.99") << "0.3" << "1" << "0.99" << thick << Lamp::Yel << 1;
        QTest::newRow("W/H 6, T/H 0.3") << "6" << "1" << "0.3" << thick << Lamp::Yel << 3;
    }
    // All three boxes are filled, so no row depends on an earlier default.
    void warnings() {
        QFETCH(QString, w);
        QFETCH(QString, h);
        QFETCH(QString, t);
        QFETCH(QString, text);
        QFETCH(Lamp, lamp);
        QFETCH(int, sounds);
        fill(window, {{"txtWidth", w}, {"txtHeight", h}, {"txtThickness", t}});
        calculate(window);
        QCOMPARE(panelText(window, 1), text);
        QCOMPARE(panelLamp(window, 1), lamp);
        QCOMPARE(static_cast<int>(platform->sounds.played.size()), sounds);
        QCOMPARE(window->isBannerShown(), lamp == Lamp::Grn);
    }

    // T/H is 1/1 = 1, so the ratio check fails outright (0.99 only warns). It marks thickness and
    // height, focuses the thickness and shows neither panel.
    void thicknessRatioCheckAndItsBoxes() {
        fill(window, {{"txtWidth", "0.5"}, {"txtHeight", "1"}, {"txtThickness", "1"}});
        platform->messages.expect(MsgResult::OK, "Ratio of highlighted fields must be < ");
        calculate(window);
        QVERIFY(IsMarkedInvalid(box(window, "txtThickness")) && IsMarkedInvalid(box(window, "txtHeight")));
        QCOMPARE(window->focusWidget(), box(window, "txtThickness"));
        QVERIFY(!panelShown(window, 1) && !panelShown(window, 2));
        // Editing the height clears height and width, not the thickness.
        box(window, "txtHeight")->setText("2");
        QVERIFY(!IsMarkedInvalid(box(window, "txtHeight")));
        QVERIFY(IsMarkedInvalid(box(window, "txtThickness")));
        // Editing the thickness clears it and the height.
        box(window, "txtThickness")->setText("1.5");
        QVERIFY(!IsMarkedInvalid(box(window, "txtThickness")));
    }
};

QUOBIX_QTEST(TstStripline)
#include "tst_stripline.moc"
