// The voltage-biased RFIC window: defaults, the worked examples in exact and
// standard values, a blank F2, the capacitor toggles, the unit drop-down, the
// check order with its whitening partners, the note and the math-error lamp.
#include "RficFetWindowKit.h"

#include "bias/RficBiasWindow.h"

using namespace quobix::test::rficbias;
using quobix::test::child;
using quobix::test::click;
using quobix::IsMarkedInvalid;
using quobix::test::MsgResult;

class TstVBias : public QObject, public RficFetFixture {
    Q_OBJECT

    QStringList parts() const {
        // Values and units alternate in the order Cin, Cout, RFC, Cbypass, so one comparison
        // checks each number together with the unit beside it.
        return labels(window, {"lblCin", "lblCinUnits", "lblCout", "lblCoutUnits", "lblRFC", "lblRfcUnits",
                               "lblCbypass", "lblCbUnits"});
    }
    // The F1 losses are capacitor, choke, total and overall gain. In the exact example, 0.20 +
    // 0.10 gives a total of 0.30, and the stage gain of 17 less 0.30 gives 16.70.
    QStringList band1() const {
        return labels(window, {"lblF1CapLoss", "lblF1rfcLoss", "lblF1TotalLoss", "lblF1OverallGain"});
    }
    // The F2 figures follow the same sums: 0.04 + 0.02 = 0.06, and 17 - 0.06 = 16.94.
    QStringList band2() const {
        return labels(window, {"lblF2CapLoss", "lblF2rfcLoss", "lblF2TotalLoss", "lblF2OverallGain"});
    }
    // A successful calculation shows panel 1 with its trailing space and the green lamp, hides
    // panel 2 and shows the banner. mathErrorLamp checks the reverse of each of these.
    void expectGreen() {
        QCOMPARE(panelText(window, 1), QString("Normal "));
        QCOMPARE(panelLamp(window, 1), Lamp::Grn);
        QVERIFY(!panelShown(window, 2));
        QVERIFY(window->isBannerShown());
    }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    // Each slot runs between this open and cleanup's close, and both must succeed for the slot to
    // pass.
    void init() { QVERIFY(openWindow("Active-Voltage Biased")); }
    void cleanup() { QVERIFY(closeWindow()); }

    // Nothing has been calculated here, so both status panels stay hidden and every unit label is
    // still blank.
    void defaults() {
        QCOMPARE(window->objectName(), QString("frmVBias"));
        QCOMPARE(window->windowTitle(), QString("Voltage-Biased RFIC"));
        QCOMPARE(label(window, "lblTitle"), QString("Voltage-Biased Circuit"));
        QCOMPARE(window->helpTopic(), 52);
        QCOMPARE(action(window, "menHelpOn")->text(), QString("Voltage-Biased RFIC &Help"));
        QCOMPARE(labels(window, {"txtFreqLow", "txtFreqHigh", "txtZ0", "txtStageGain"}),
                 (QStringList{"834", "1910", "50", "17"}));
        QVERIFY(child<QRadioButton>(window, "optLoss(0)")->isChecked());
        QCOMPARE(child<QRadioButton>(window, "optLoss(0)")->text(), QString("&0.1 dB    (default)"));
        QVERIFY(action(window, "mnuParametersCin")->isChecked());
        QVERIFY(action(window, "mnuParametersCout")->isChecked());
        QCOMPARE(labels(window, {"lblF1FreqUnits", "lblF2FreqUnits"}), (QStringList{"MHz", "MHz"}));
        QCOMPARE(labels(window, {"lbl3dBUnits", "lblRfcUnits", "lblCbUnits", "lblCoutUnits", "lblCinUnits"}),
                 (QStringList{"", "", "", "", ""}));
        QVERIFY(!panelShown(window, 1) && !panelShown(window, 2));
        QCOMPARE(label(window, "lblNote"), QString("Note: Click on Cin, Cout to toggle in-out or use Menu Alt-S"));
    }

    // Exact values come right-aligned with leading spaces. workedE24, the next slot, expects
    // standard values to be on again when it starts.
    void workedExact() {
        quobix::ShowStandardValues = false;
        calculate(window);
        QCOMPARE(parts(), (QStringList{"  12.50", "pF", "  12.50", "pF", "  31.26", "nH", "  763.3", "pF"}));
        QCOMPARE(band1(), (QStringList{"  0.20", "  0.10", "  0.30", "  16.70"}));
        QCOMPARE(band2(), (QStringList{"  0.04", "  0.02", "  0.06", "  16.94"}));
        QCOMPARE(labels(window, {"lblF3dB", "lbl3dBUnits"}), (QStringList{"  250.14", "MHz"}));
        expectGreen();
        QVERIFY(sounds().empty());
    }

    // E24 rounding turns 12.50 into 13 and 31.26 into 30. Capacitor loss drops to 0.19 and choke
    // loss rises to 0.11, so the total is 0.29 and the gain is 17 - 0.29 = 16.71. Standard values
    // are shown without padding.
    void workedE24() {
        calculate(window);  // standard values on, E24, at start
        QCOMPARE(parts(), (QStringList{"13", "pF", "13", "pF", "30", "nH", "750", "pF"}));
        QCOMPARE(band1(), (QStringList{"  0.19", "  0.11", "  0.29", "  16.71"}));
        QCOMPARE(band2(), (QStringList{"  0.04", "  0.02", "  0.06", "  16.94"}));
        QCOMPARE(labels(window, {"lblF3dB", "lbl3dBUnits"}), (QStringList{"  260.65", "MHz"}));
        expectGreen();
    }

    // The first calculation fills band 2, so the second one must clear those labels instead of
    // leaving stale text. Band 1 and the 3 dB point keep their exact-example values.
    void blankSecondFrequencyIsOneBand() {
        quobix::ShowStandardValues = false;
        calculate(window);
        box(window, "txtFreqHigh")->clear();
        calculate(window);
        QCOMPARE(band2(), (QStringList{"", "", "", ""}));
        QCOMPARE(band1(), (QStringList{"  0.20", "  0.10", "  0.30", "  16.70"}));
        QCOMPARE(label(window, "lblF3dB"), QString("  250.14"));
        expectGreen();
    }

    // Cin goes out through its picture and Cout through the menu, so both routes are used. With no
    // capacitors, the capacitor loss is blank and the total equals the choke loss. The 3 dB point
    // falls from 250.14 to 127.59.
    void noCapacitorsExactAndStandard() {
        quobix::ShowStandardValues = false;
        clickPicture(window, "imgCinCap");
        action(window, "mnuParametersCout")->trigger();
        calculate(window);
        QCOMPARE(label(window, "lblF1CapLoss"), QString(""));
        QCOMPARE(label(window, "lblF2CapLoss"), QString(""));
        QCOMPARE(label(window, "lblF1TotalLoss"), label(window, "lblF1rfcLoss"));
        QCOMPARE(label(window, "lblF3dB"), QString("  127.59"));
        // With standard values on, the same circuit shows "  0.00" capacitor loss instead of a
        // blank.
        quobix::ShowStandardValues = true;
        calculate(window);
        QCOMPARE(label(window, "lblF1CapLoss"), QString("  0.00"));
    }

    // Taking Cin out hides its value, equals sign and unit labels along with swapping the
    // pictures. Putting it back restores them.
    void capacitorToggles() {
        auto* cap = child<QWidget>(window, "imgCinCap");
        auto* wire = child<QWidget>(window, "imgCinSC");
        clickPicture(window, "imgCinCap");
        QVERIFY(!cap->isVisible() && wire->isVisible());
        QVERIFY(!child<QLabel>(window, "lblCin")->isVisible());
        QVERIFY(!child<QLabel>(window, "lblCinEqual")->isVisible());
        QVERIFY(!child<QLabel>(window, "lblCinUnits")->isVisible());
        QVERIFY(!action(window, "mnuParametersCin")->isChecked());
        clickPicture(window, "imgCinSC");
        QVERIFY(cap->isVisible() && !wire->isVisible());
        QVERIFY(child<QLabel>(window, "lblCin")->isVisible());
        QVERIFY(action(window, "mnuParametersCin")->isChecked());
        // The menu item and the pictures share one state.
        action(window, "mnuParametersCin")->trigger();
        QVERIFY(!cap->isVisible() && wire->isVisible());
        QVERIFY(!action(window, "mnuParametersCin")->isChecked());
        action(window, "mnuParametersCin")->trigger();
        QVERIFY(cap->isVisible());
        QVERIFY(action(window, "mnuParametersCin")->isChecked());
        // One capacitor out: the choke's share is 1.5 dB.
        quobix::ShowStandardValues = false;
        // Cin was left in by the second trigger, so only Cout is out here. F1 capacitor loss
        // halves from 0.20 to 0.10, and the 3 dB point lands at 198.17.
        clickPicture(window, "imgCoutCap");
        calculate(window);
        QCOMPARE(label(window, "lblF3dB"), QString("  198.17"));
        QCOMPARE(label(window, "lblF1CapLoss"), QString("  0.10"));
    }

    // Row 0 is GHz. The change relabels both frequency units but leaves the typed 834 as it is.
    // The frequency scale goes up a thousandfold, so Cin reads 12.50 fF instead of pF, while the 3
    // dB number stays 250.14, now in GHz.
    void unitDropDown() {
        quobix::ShowStandardValues = false;
        auto* units = list(window, "cbofpFreqUnits");
        units->setSelectedRow(0);
        QCOMPARE(labels(window, {"lblF1FreqUnits", "lblF2FreqUnits"}), (QStringList{"GHz", "GHz"}));
        QCOMPARE(box(window, "txtFreqLow")->text(), QString("834"));
        calculate(window);
        QCOMPARE(labels(window, {"lblCin", "lblCinUnits"}), (QStringList{"  12.50", "fF"}));
        QCOMPARE(labels(window, {"lblF3dB", "lbl3dBUnits"}), (QStringList{"  250.14", "GHz"}));
        // Esc in the open list goes back to the row it opened on.
        QTest::mouseClick(units, Qt::LeftButton);
        // The list opens and closes asynchronously, hence the waiting checks.
        QTRY_VERIFY(units->isListOpen());
        QTest::keyClick(units->table(), Qt::Key_Down);
        QTest::keyClick(units->table(), Qt::Key_Escape);
        QTRY_VERIFY(!units->isListOpen());
        QCOMPARE(units->selectedRow(), 0);
    }

    // An F2 of 800, below F1's 834, shows the message, marks F2, plays one ding and shows neither
    // panel. The expected message texts, including their double spaces, must match exactly.
    void checksAndWhitening() {
        box(window, "txtFreqHigh")->setText("800");
        platform->messages.expect(MsgResult::OK, "Input value too low. Must be >  834");
        calculate(window);
        QVERIFY(IsMarkedInvalid(box(window, "txtFreqHigh")));
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
        QVERIFY(!panelShown(window, 1) && !panelShown(window, 2));
        // F1 and F2 are partners: editing either one clears the mark on the other.
        box(window, "txtFreqLow")->setText("700");  // F1 clears F2 too
        QVERIFY(!IsMarkedInvalid(box(window, "txtFreqHigh")));
        box(window, "txtFreqHigh")->setText("700");  // equal passes
        box(window, "txtZ0")->setText("0");
        platform->messages.expect(MsgResult::OK, "Input cannot be zero");
        calculate(window);
        QVERIFY(IsMarkedInvalid(box(window, "txtZ0")));
        box(window, "txtZ0")->setText("50");
        box(window, "txtStageGain")->setText("10000.5");
        platform->messages.expect(MsgResult::OK, "Input value too high.  Must be <  10000");
        calculate(window);
        // A gain of -10000 passes, and the calculation ends on the normal panel.
        box(window, "txtStageGain")->setText("-10000");
        calculate(window);
        QCOMPARE(panelText(window, 1), QString("Normal "));
    }

    void readMeNote() {
        platform->messages.expect(MsgResult::OK, "Incercept");
        // The button shows a single message, whose title and text are both checked.
        click(child<QPushButton>(window, "cmdReadIMnote"));
        QCOMPARE(QString::fromStdString(platform->messages.last().title),
                 QString("Note on Intermodulation Performance"));
        QCOMPARE(QString::fromStdString(platform->messages.last().text), QString(quobix::bias::kCbNoteText));
    }

    // The value in lblCin proves that F4 in the focused box ran a calculation. The menu action
    // then calculates again and ends normally.
    void f4CalculatesOnce() {
        quobix::ShowStandardValues = false;
        box(window, "txtFreqLow")->setFocus();
        QTest::keyClick(box(window, "txtFreqLow"), Qt::Key_F4);
        QCOMPARE(label(window, "lblCin"), QString("  12.50"));
        action(window, "mnuCalculateBias")->trigger();
        QCOMPARE(panelText(window, 1), QString("Normal "));
    }

    void mathErrorLamp() {
        // An impedance this large overflows the sizing rules: the first rule
        // that fails ends the calculation on the red lamp.
        platform->messages.allowAny();
        // allowAny lets the message boxes of this overflow pass without listing each one.
        fill(window, {{"txtZ0", "1E+300"}, {"txtFreqLow", "1E+300"}, {"txtFreqHigh", "1E+300"}});
        calculate(window);
        QCOMPARE(panelText(window, 2), QString("Unexpected math error (015). "));
        QCOMPARE(panelLamp(window, 2), Lamp::Red);
        QVERIFY(!panelShown(window, 1));
        QVERIFY(!window->isBannerShown());
        QCOMPARE(sounds().back(), std::string("ding.wav"));
    }

    // One action, one message: the first failing rule ends the calculation,
    // with no box of its own, on the red lamp and its one sound.
    void firstFailureEndsTheCalculation_data() {
        // Each row names one input box and the text written into it before calculating.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Z0 huge") << "txtZ0" << "1E300";
        QTest::newRow("Z0 tiny") << "txtZ0" << "1E-300";
        QTest::newRow("F1 tiny") << "txtFreqLow" << "1E-300";
    }
    void firstFailureEndsTheCalculation() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        expectFirstFailureEnds(name, text);
    }

    // The same three rows drive both checks.
    void failureEmptiesTheResults_data() { firstFailureEndsTheCalculation_data(); }
    void failureEmptiesTheResults() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // After the failure, every result label must be empty, unit labels included.
        expectFailureEmpties(qPrintable(name), text,
                             {"lblCin", "lblCinUnits", "lblCout", "lblCoutUnits", "lblRFC", "lblRfcUnits", "lblCbypass",
                              "lblCbUnits", "lblF1CapLoss", "lblF2CapLoss", "lblF1rfcLoss", "lblF2rfcLoss",
                              "lblF1TotalLoss", "lblF2TotalLoss", "lblF1OverallGain", "lblF2OverallGain", "lblF3dB",
                              "lbl3dBUnits"});
    }
};

QUOBIX_QTEST(TstVBias)
#include "tst_vbias.moc"
