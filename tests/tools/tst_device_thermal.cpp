// The device thermal window: the power step, the temperature chain through
// the shown whole numbers, the three status panels with their sounds, the
// limit from the preferences, and the checks of both steps.
#include "FittedFields.h"
#include "ToolsWindowKit.h"

#include "shell/Dialogs.h"
#include "shell/frmPreferences.h"
#include "tools/frmDeviceThermal.h"

using namespace quobix::test::tools;
using quobix::test::MsgResult;

class TstDeviceThermal : public QObject, public ToolsWindowFixture {
    Q_OBJECT

    QStringList powers() const { return {text("lblPdc"), text("lblPrf"), text("lblPdiss")}; }
    QStringList temperatures() const { return {text("txtTa"), text("txtTcase"), text("txtTjn")}; }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    void init() { QVERIFY(openWindow("Reliability-Device Thermal Calc")); }
    void cleanup() { QVERIFY(closeWindow()); }

    void afterOpening() {
        QCOMPARE(window->windowTitle(), QString("Device Thermal Calculator"));
        QCOMPARE(window->helpTopic(), 57);
        QCOMPARE((QStringList{text("txtVs"), text("txtIs"), text("txtPin"), text("txtPout"), text("txtThetaJc"),
                              text("txtThetaCa")}),
                 (QStringList{"3", "42", "2.1", "14.2", "220", "22"}));
        QCOMPARE(temperatures(), (QStringList{"", "", ""}));
        QCOMPARE(powers(), (QStringList{"", "", ""}));
        QCOMPARE(text("lblPdissUnits"), QString("mW"));
        QCOMPARE(window->statusBar()->panelCount(), 3);
        QVERIFY(!panelShown(1) && !panelShown(2) && !panelShown(3));
    }

    void defaultsFromHeatsink() {
        enter("txtTa", "25");
        QCOMPARE(powers(), (QStringList{"126", "24.7", "101.3"}));
        QCOMPARE(temperatures(), (QStringList{"25", "27.", "49."}));
        QCOMPARE(panelText(1), QString("Normal"));
        QCOMPARE(panelLamp(1), Lamp::Grn);
        QVERIFY(window->isBannerShown());
        QVERIFY(sounds().empty());
    }

    void fromCaseAndJunction() {
        enter("txtTcase", "100");
        QCOMPARE(temperatures(), (QStringList{"98.", "100", "122."}));
        enter("txtTjn", "150");
        QCOMPARE(temperatures(), (QStringList{"126.", "128.", "150"}));
        QCOMPARE(panelLamp(1), Lamp::Grn);
        enter("txtTjn", "150.5");
        QCOMPARE(panelLamp(1), Lamp::Yel);
        QCOMPARE(panelText(1), QString::fromUtf8("Caution: Tj > 150 \xC2\xB0" "C. "));
        QVERIFY(!window->isBannerShown());
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
    }

    void hotHeatsink() {
        enter("txtTa", "130");
        QCOMPARE(temperatures(), (QStringList{"130", "132.", "154."}));
        QCOMPARE(panelLamp(1), Lamp::Yel);
    }

    void limitFromThePreferences() {
        quobix::shell::ShowPreferences();
        quobix::shell::preferencesDialog()->txtTjMaxTrip()->setText("125");
        enter("txtTjn", "130");
        QCOMPARE(panelText(1), QString::fromUtf8("Caution: Tj > 125 \xC2\xB0" "C. "));
        quobix::shell::preferencesDialog()->txtTjMaxTrip()->setText("150");
        quobix::shell::preferencesDialog()->close();
    }

    void energyFromNowhere() {
        typeInto(box("txtPout"), "30");
        enter("txtTa", "25");
        QCOMPARE(text("lblPdiss"), QString("-872.4"));
        QCOMPARE(panelLamp(2), Lamp::Org);
        QCOMPARE(panelText(2), QString("Mathematically correct, but violates conservation of energy."));
        QVERIFY(!panelShown(1));
        QCOMPARE(temperatures(), (QStringList{"25", "6.", "-186."}));
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
    }

    void overflowIsRedWithItsSound() {
        enter("txtTa", "25");
        platform->sounds.played.clear();
        // Powers beyond the double range: red, and neither the powers nor the
        // temperatures of the earlier run stay beside it; the typed Ta stays.
        typeInto(box("txtVs"), "1E+300");
        typeInto(box("txtIs"), "1E+300");
        enter("txtTa", "30");
        QCOMPARE(panelLamp(3), Lamp::Red);
        QCOMPARE(panelText(3), QString("Unexpected result - check input data "));
        QCOMPARE(sounds(), (std::vector<std::string>{"laser.wav"}));
        QCOMPARE(powers(), (QStringList{"", "", ""}));
        QCOMPARE(temperatures(), (QStringList{"30", "", ""}));
        QCOMPARE(qobject_cast<quobix::tools::frmDeviceThermal*>(window.data())->PdissmW(), 0.0);
        QVERIFY(platform->messages.shown.empty());
        // 1E+12 mW through 1E+300 °C/W: the temperature step overflows.
        platform->sounds.played.clear();
        typeInto(box("txtVs"), "1E+6");
        typeInto(box("txtIs"), "1E+6");
        typeInto(box("txtThetaCa"), "1E+300");
        enter("txtTa", "25");
        QCOMPARE(panelLamp(3), Lamp::Red);
        QCOMPARE(sounds(), (std::vector<std::string>{"laser.wav"}));
        QCOMPARE(text("txtTcase"), QString());
    }

    // A dissipation of 1E+300 mW fits its label in scientific form.
    void hugePowerFitsItsLabel() {
        typeInto(box("txtVs"), "1E+300");
        typeInto(box("txtIs"), "1");
        enter("txtTa", "25");
        QCOMPARE(powers(), (QStringList{"1E+300", "24.7", "1.00E+300"}));
    }

    // An RF power near the top of the double range keeps three significant
    // digits in scientific form, and the power column is wide enough for it.
    void hugeRfPowerKeepsItsDigitsAndFits_data() {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("pout");
        QTest::addColumn<QString>("prf");
        QTest::addColumn<QString>("pdiss");
        QTest::newRow("input 3080 dBm") << "3080" << "14.2" << "-1.00E+308" << "1.00E+308";
        QTest::newRow("output 3080 dBm") << "2.1" << "3080" << "1.00E+308" << "-1.00E+308";
    }
    void hugeRfPowerKeepsItsDigitsAndFits() {
        QFETCH(QString, pin);
        QFETCH(QString, pout);
        typeInto(box("txtPin"), pin);
        typeInto(box("txtPout"), pout);
        enter("txtTa", "25");
        QTEST(text("lblPrf"), "prf");
        QTEST(text("lblPdiss"), "pdiss");
        for (const char* name : {"lblPrf", "lblPdiss"})
            QVERIFY2(quobix::test::labelTextFits(quobix::test::child<QLabel>(window, name)), name);
    }

    // The temperature and resistance boxes are wide enough for a value typed
    // in scientific form at the top of the range.
    void temperatureBoxesHoldTheirWidestText() {
        for (const char* name : {"txtTjn", "txtTcase", "txtTa", "txtThetaJc", "txtThetaCa"}) {
            QLineEdit* b = box(name);
            QVERIFY2(b->fontMetrics().horizontalAdvance(QStringLiteral("1.00E+300")) <= quobix::test::boxTextRoom(b),
                     name);
        }
    }

    // Each temperature box is an input too: Enter in the junction box on the
    // temperature the window wrote gives back the heatsink temperature typed.
    void writtenBackTemperaturesGiveTheSameResults() {
        enter("txtTa", "123456789012");
        QCOMPARE(temperatures(), (QStringList{"123456789012", "123456789014.", "123456789036."}));
        box("txtTjn")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box("txtTjn"), Qt::Key_Return);
        QCOMPARE(temperatures(), (QStringList{"123456789012.", "123456789014.", "123456789036."}));
        QLineEdit* tcase = box("txtTcase");  // written, and wider than its box: read from its start
        QVERIFY(tcase->fontMetrics().horizontalAdvance(tcase->text()) > quobix::test::boxTextRoom(tcase));
        QCOMPARE(tcase->cursorPosition(), 0);
    }

    void blankBoardResistance() {
        typeInto(box("txtThetaCa"), "");
        enter("txtTa", "25.4");
        QCOMPARE(text("txtThetaCa"), QString("0"));
        QCOMPARE(text("txtTcase"), QString("25."));
    }

    void supplySigns() {
        typeInto(box("txtVs"), "-3");
        enter("txtTa", "25");
        QCOMPARE(text("lblPdc"), QString("126"));
        typeInto(box("txtIs"), "-42");
        platform->messages.expect(MsgResult::OK, "Input value too low. Must be > or =  0");
        enter("txtTa", "25");
    }

    // A power step stopped at an invalid box: no temperature, blank status.
    void invalidPowerBoxStopsEverything() {
        enter("txtTa", "25");
        QCOMPARE(panelText(1), QString("Normal"));
        typeInto(box("txtPin"), "x");
        platform->messages.expect(MsgResult::OK, "Input must be numeric value");
        enter("txtTa", "40");
        QCOMPARE(text("txtTcase"), QString("27."));
        QVERIFY(!panelShown(1) && !panelShown(2) && !panelShown(3));
        QCOMPARE(window->focusWidget(), box("txtPin"));
    }

    void emptyTemperatureBox() {
        platform->messages.expect(MsgResult::OK, "Input not optional");
        enter("txtTcase", "");
        QCOMPARE(powers(), (QStringList{"126", "24.7", "101.3"}));
        QCOMPARE(temperatures(), (QStringList{"", "", ""}));
        QVERIFY(!panelShown(1));
        platform->messages.expect(MsgResult::OK, "Input value too low. Must be > -273");
        enter("txtTa", "-274");
    }

    void enterElsewhereDoesNothing() {
        for (const char* b : {"txtVs", "txtIs", "txtPin", "txtPout", "txtThetaJc", "txtThetaCa"})
            QTest::keyClick(box(b), Qt::Key_Return);
        QCOMPARE(powers(), (QStringList{"", "", ""}));
        action("menHelpDeviceThermal")->trigger();
        QCOMPARE(platform->help.topics, (std::vector<int>{57}));
    }
};

QUOBIX_QTEST(TstDeviceThermal)
#include "tst_device_thermal.moc"
