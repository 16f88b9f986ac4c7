// The standard-value window: the three component buttons and menu items,
// the tolerance options, the formats of the results and the input checks.
#include "ToolsWindowKit.h"

#include "tools/frmStdValues.h"

#include <QRadioButton>

using namespace quobix::test::tools;
using quobix::test::MsgResult;

class TstStdValues : public QObject, public ToolsWindowFixture {
    Q_OBJECT

    QPushButton* button(const char* name) const { return quobix::test::child<QPushButton>(window, name); }
    // Reads the button face colour, which the window turns green for the chosen component and grey
    // for the others.
    QColor colour(const char* name) const { return button(name)->palette().color(QPalette::Button); }
    // Returns the preferred value, its unit text, the numeric difference and the percent
    // difference, in that order.
    QStringList results() const {
        return {text("lblPrefValue"), text("lblPrefUnits"), text("lblDeltaNumeric"), text("lblDeltaPercent")};
    }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    void init() { QVERIFY(openWindow("Circuit-Standard Component Values")); }
    void cleanup() { QVERIFY(closeWindow()); }

    void afterOpening() {
        QCOMPARE(window->windowTitle(), QString("Standard Component Values"));
        QCOMPARE(window->helpTopic(), 64);
        // 612E-5 is 0.00612, and the results stay blank until a component is chosen.
        QCOMPARE(text("txtNumber"), QString("612E-5"));
        QCOMPARE(results(), (QStringList{"", "", "", ""}));
        QVERIFY(quobix::test::child<QRadioButton>(window, "optTol(2)")->isChecked());
        for (const char* b : {"cmdResistor", "cmdCapacitor", "cmdInductor"})
            QCOMPARE(colour(b), quobix::tools::ComponentButtonGrey());
        QVERIFY(!panelShown(1) && !panelShown(2));
    }

    void threeComponents() {
        quobix::test::click(button("cmdResistor"));
        // 0.00612 becomes 6.2 milliohm. The difference 0.00612 − 0.0062 = −8E-05 is −1.31% of the
        // typed 0.00612.
        QCOMPARE(results(), (QStringList{"6.2", "milliohm   (mOhm)", "-8.00E-05", "-1.31%"}));
        QCOMPARE(colour("cmdResistor"), quobix::tools::ComponentButtonGreen());
        QCOMPARE(panelText(1), QString("Normal"));
        QCOMPARE(panelLamp(1), Lamp::Grn);
        QVERIFY(window->isBannerShown());
        quobix::test::click(button("cmdCapacitor"));
        // The same number as a capacitor gives 6200 uF with the same differences, and only the
        // chosen button is green.
        QCOMPARE(results(), (QStringList{"6200", "microfarad   (uF)", "-8.00E-05", "-1.31%"}));
        QCOMPARE(colour("cmdResistor"), quobix::tools::ComponentButtonGrey());
        QCOMPARE(colour("cmdCapacitor"), quobix::tools::ComponentButtonGreen());
        // The menu item chooses the inductor just as its button does.
        action("mnuSelectInductor")->trigger();
        QCOMPARE(results().mid(0, 2), (QStringList{"6.2", "millihenry   (mH)"}));
        QCOMPARE(colour("cmdInductor"), quobix::tools::ComponentButtonGreen());
        QVERIFY(sounds().empty());
    }

    void toleranceTakesEffectAtTheNextClick() {
        quobix::test::click(button("cmdResistor"));
        quobix::test::click(quobix::test::child<QRadioButton>(window, "optTol(4)"));
        // A tolerance option alone recalculates nothing; the value stays 6.2 until the next click.
        QCOMPARE(text("lblPrefValue"), QString("6.2"));
        quobix::test::click(button("cmdResistor"));
        // With optTol(4), 0.00612 rounds to 6.8 milliohm, and −0.00068 is −11.11% of 0.00612.
        QCOMPARE(results(), (QStringList{"6.8", "milliohm   (mOhm)", "-6.80E-04", "-11.11%"}));
        typeInto(box("txtNumber"), "4700");
        quobix::test::click(quobix::test::child<QRadioButton>(window, "optTol(2)"));
        quobix::test::click(button("cmdResistor"));
        QCOMPARE(results().mid(0, 2), (QStringList{"4.7", "kilohm   (kOhm)"}));
    }

    void inputChecks_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank") << "" << "Input not optional";
        QTest::newRow("text") << "abc" << "Input must be numeric value";
        QTest::newRow("zero") << "0" << "Input value too low. Must be >  1E-24";
        QTest::newRow("negative") << "-5" << "Input value too low. Must be >  1E-24";
        QTest::newRow("below") << "1E-25" << "Input value too low. Must be >  1E-24";
        QTest::newRow("above") << "1.1E+24" << "Input value too high.  Must be <  1E+24";
    }
    void inputChecks() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        typeInto(box("txtNumber"), typed);
        platform->messages.expect(MsgResult::OK, message.toStdString());
        quobix::test::click(button("cmdCapacitor"));
        QCOMPARE(QString::fromStdString(platform->messages.last().text), message);
        QVERIFY(quobix::IsMarkedInvalid(box("txtNumber")));
        QVERIFY(!panelShown(1) && !panelShown(2));
        QCOMPARE(text("lblPrefValue"), QString(""));
        // Even a refused input leaves the clicked button green, while the result stays blank and
        // both panels stay hidden.
        QCOMPARE(colour("cmdCapacitor"), quobix::tools::ComponentButtonGreen());
    }

    void limitsAreAccepted() {
        // Both ends of the range are accepted as inclusive limits, and each shows a preferred
        // value of 1.
        for (const char* v : {"1E-24", "1E+24"}) {
            typeInto(box("txtNumber"), v);
            quobix::test::click(button("cmdResistor"));
            QCOMPARE(text("lblPrefValue"), QString("1"));
        }
    }

    void noCalculateKey() {
        // F4 calculates nothing in this window.
        QTest::keyClick(box("txtNumber"), Qt::Key_F4);
        QCOMPARE(text("lblPrefValue"), QString(""));
        action("menHelpStandardValues")->trigger();
        QCOMPARE(platform->help.topics, (std::vector<int>{64}));
    }
};

QUOBIX_QTEST(TstStdValues)
#include "tst_std_values.moc"
