// The reflection calculator window: Enter in each kind of box, the status
// levels with their sounds, the power section in dB and linear units, the Zs
// take-over on leaving its box, and the mended steps.
#include "FittedFields.h"
#include "ToolsWindowKit.h"

#include "tools/frmReflectionCalc.h"

using namespace quobix::test::tools;
using quobix::IsMarkedInvalid;
using quobix::test::MsgResult;

class TstReflection : public QObject, public ToolsWindowFixture {
    Q_OBJECT

    quobix::tools::frmReflectionCalc* calc() const { return qobject_cast<quobix::tools::frmReflectionCalc*>(window); }
    // Collects the texts of txtGamma, txtZload, txtYload, txtSWR, txtRl, txtLmm, txtTmag and
    // txtTdB in that order, and every expected list below uses the same order.
    QStringList reflection() const {
        QStringList t;
        for (const char* n : {"txtGamma", "txtZload", "txtYload", "txtSWR", "txtRl", "txtLmm", "txtTmag", "txtTdB"})
            t << text(n);
        return t;
    }
    // Picks a power unit by setting the row directly, without opening the list;
    // powerInLinearAndDecibelUnits shows that row 6 is mW.
    void chooseUnit(int row) {
        auto* list = quobix::test::child<quobix::MultiColumnCombo>(window, "cbofpPowerUnits");
        list->setSelectedRow(row);
    }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    // QtTest runs init and cleanup around every test function, so each test gets a freshly opened
    // window and no box text, unit or Zs carries over into the next test.
    void init() { QVERIFY(openWindow("Signal-Reflectometer")); }
    void cleanup() { QVERIFY(closeWindow()); }

    void afterOpening() {
        QCOMPARE(window->windowTitle(), QString("Reflection Calculator"));
        QCOMPARE(window->helpTopic(), 58);
        // Only ρ is filled on opening; the other boxes stay blank until an Enter calculates them.
        QCOMPARE(reflection(), (QStringList{"0.5", "", "", "", "", "", "", ""}));
        QCOMPARE(text("txtPinc"), QString("0"));
        QCOMPARE(text("txtZ0"), QString("50"));
        QCOMPARE(text("lblPrUnits"), QString("dBm"));
        QCOMPARE(text("lblPtUnits"), QString("dBm"));
        QCOMPARE(text("lblGamma"), QString::fromUtf8("|\xCE\x93  | ="));
        QCOMPARE(box("txtSWR")->toolTip(), QString("Voltage or Current Standing Wave Ratio"));
        // Both status panels start hidden. Later tests show panel 1 carrying a calculation's lamp
        // and text, and panel 2 the error of a failed one.
        QVERIFY(!panelShown(1) && !panelShown(2));
        QCOMPARE(action("mnuSelectPowerUnits")->text(), QString("&Power Units"));
        QCOMPARE(action("menHelpReflectionCalc")->text(), QString("Reflection Calculator &Help"));
    }

    void gammaHalf() {
        enter("txtGamma", "0.5");
        // With Zs 50 the load is 50·(1+0.5)/(1−0.5) = 150 and the admittance is 1/150 ≈ 0.00667.
        // SWR is 1.5/0.5 = 3 and return loss is −20·log10(0.5) = 6.021. txtTmag is 1 − 0.5² =
        // 0.750, and −10·log10(0.75) = 1.249 appears in both txtLmm and txtTdB.
        QCOMPARE(reflection(), (QStringList{"0.5", "150.000", "0.00667", "3.00", "6.021", "1.249", "0.750", "1.249"}));
        QCOMPARE(panelText(1), QString("Normal"));
        QCOMPARE(panelLamp(1), Lamp::Grn);
        // A Normal result shows the banner and plays no sound, unlike the caution results in the
        // next test.
        QVERIFY(window->isBannerShown());
        QVERIFY(sounds().empty());
    }

    // The load step takes ρ 0.5 and T 0.75 from the ρ shown.
    void powerRightAfterOpening() {
        enter("txtPinc", "0");
        // 0 dBm incident gives 0 − 1.249 transmitted and 0 − 6.021 reflected.
        QCOMPARE(text("txtPtran"), QString("-1.249"));
        QCOMPARE(text("txtPrefl"), QString("-6.021"));
        QCOMPARE(text("txtZload"), QString(""));  // no other box filled
        QCOMPARE(panelText(1), QString("Normal"));
    }

    void extremesAreCautions() {
        enter("txtGamma", "0");
        // ρ 0 makes the load equal to Zs and the return loss infinite. That counts as extreme:
        // yellow lamp, caution text, no banner and exactly one ding.
        QCOMPARE(reflection(), (QStringList{"0", "50.000", "0.02000", "1.00", " Infinite", "0.000", "1.000", "0.000"}));
        QCOMPARE(panelLamp(1), Lamp::Yel);
        QCOMPARE(panelText(1), QString("Mathematically correct but extreme values or undefined results. "));
        QVERIFY(!window->isBannerShown());
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
        enter("txtGamma", "1");
        // At ρ 1 the load, admittance, SWR and txtLmm go to Infinite, txtTmag goes to 0.000 and
        // txtTdB goes to Undefined.
        QCOMPARE(reflection(), (QStringList{"1", " Infinite", " Infinite", " Infinite", "0.000", " Infinite", "0.000",
                                            " Undefined"}));
        QCOMPARE(panelLamp(1), Lamp::Yel);
    }

    void loads() {
        enter("txtZload", "25");
        // A 25 Ω load against Zs 50 gives ρ = |25 − 50|/(25 + 50) = 0.333, SWR 50/25 = 2, return
        // loss 20·log10(3) = 9.542 and txtTmag 1 − 1/9 = 0.889. The typed load itself stays
        // unformatted.
        QCOMPARE(reflection(), (QStringList{"0.333", "25", "0.04000", "2.00", "9.542", "0.512", "0.889", "0.512"}));
        enter("txtYload", "0.04");
        // Entering the admittance writes the load back in three-decimal form.
        QCOMPARE(text("txtZload"), QString("25.000"));
        QCOMPARE(text("txtGamma"), QString("0.333"));
        // SWR 2 becomes a load above Zs, 2·50 = 100, not the 25 Ω that produced the same SWR.
        enter("txtSWR", "2");
        QCOMPARE(text("txtZload"), QString("100.000"));
        QCOMPARE(text("txtYload"), QString("0.01000"));
        enter("txtZload", "50");
        // A load equal to Zs makes ρ 0, so the return loss is Infinite and the lamp turns yellow.
        QCOMPARE(panelLamp(1), Lamp::Yel);
        QCOMPARE(text("txtRl"), QString(" Infinite"));
        enter("txtZload", "50.0");
        QCOMPARE(panelLamp(1), Lamp::Grn);
    }

    // Every box is an input as well as a result: what the window writes back
    // into a box, Enter in that box turns into the same results again. Steps:
    // "box=text" types and presses Enter, "box" presses Enter on what it shows,
    // "box:text" checks the text (read from its first character when wide).
    void writtenBackTextsGiveTheSameResults_data() {
        QTest::addColumn<QStringList>("steps");
        // A nine-digit load shows SWR 123456789/50 = 2469135.78. After Enter in SWR and then in
        // the load, the SWR text must come back unchanged.
        QTest::newRow("load 123456789, SWR, load")
            << QStringList{"txtZload=123456789", "txtSWR:2469135.78", "txtSWR", "txtZload:123456788.999",
                           "txtZload",           "txtSWR:2469135.78"};
        // The reverse trip: Enter on the load written back from SWR 1234567.89 must restore
        // exactly the same SWR text.
        QTest::newRow("SWR 1234567.89, load, SWR")
            << QStringList{"txtSWR=1234567.89", "txtZload:61728394.501", "txtZload", "txtSWR:1234567.89"};
    }
    void writtenBackTextsGiveTheSameResults() {
        QFETCH(QStringList, steps);
        for (const QString& step : steps) {
            // The box name is everything before the first '=' or ':', so a step with neither is a
            // bare name.
            const QString name = step.section(QRegularExpression("[=:]"), 0, 0);
            QLineEdit* b = box(qPrintable(name));
            QVERIFY2(b, qPrintable(step));
            if (step.contains(':')) {
                QCOMPARE(b->text(), step.section(':', 1));
                // A text wider than the box must be scrolled to its start, with the cursor at 0,
                // so its first digits stay visible.
                const bool wide = b->fontMetrics().horizontalAdvance(b->text()) > quobix::test::boxTextRoom(b);
                QVERIFY2(!wide || b->cursorPosition() == 0, qPrintable(name + " shows its end"));
            } else if (step.contains('=')) {
                enter(qPrintable(name), step.section('=', 1));
            } else {
                // Return is pressed on the focused box, which re-enters the text the window wrote
                // back without retyping it.
                b->setFocus(Qt::TabFocusReason);
                QTest::keyClick(b, Qt::Key_Return);
            }
        }
        // No round trip may raise a message, so every written-back text is accepted as input.
        QVERIFY(platform->messages.shown.empty());
    }

    void shortAndOpenCircuit() {
        enter("txtZload", "0");
        // A load of 0 reflects fully: ρ 1.000, Infinite admittance and SWR, zero return loss and
        // txtTmag, and the same Infinite and Undefined pair as ρ 1 for txtLmm and txtTdB.
        QCOMPARE(reflection(), (QStringList{"1.000", "0", " Infinite", " Infinite", "0", " Infinite", "0", " Undefined"}));
        QCOMPARE(panelLamp(1), Lamp::Yel);
        enter("txtYload", "0");
        // Admittance 0 gives an Infinite load, and TRatio then reads exactly 0.
        QCOMPARE(text("txtZload"), QString(" Infinite"));
        QCOMPARE(calc()->TRatio(), 0.0);
    }

    void rangeChecks() {
        // Each refusal is announced before the Enter that triggers it, giving the exact text and
        // the OK answer the test platform returns.
        platform->messages.expect(MsgResult::OK, "Input value too high.  Must be <  1");
        enter("txtGamma", "1.2");
        QVERIFY(IsMarkedInvalid(box("txtGamma")));
        QCOMPARE(platform->messages.last().title, std::string("Oops... Invalid input."));
        platform->messages.expect(MsgResult::OK, "Input value too low. Must be >  1");
        enter("txtSWR", "0.5");
        // Neither entry calculated anything, so panel 1 has not appeared.
        QVERIFY(!panelShown(1));
        // A linear unit refuses a zero reflected or transmitted power.
        chooseUnit(6);
        platform->messages.expect(MsgResult::OK, "Input cannot be zero");
        enter("txtPrefl", "0");
        platform->messages.expect(MsgResult::OK, "Input cannot be zero");
        enter("txtPtran", "0");
        // In a linear unit only the incident box accepts zero, and it gives a transmitted 0.000.
        enter("txtPinc", "0");  // accepted
        QCOMPARE(text("txtPtran"), QString("0.000"));
    }

    // A conversion that fails ends red: no "Normal", no banner, one sound,
    // and the next Enter hides the error panel again.
    void failedConversionEndsRed() {
        enter("txtGamma", "1");
        QCOMPARE(panelLamp(1), Lamp::Yel);
        // Sounds are cleared so the check below counts only what the failed conversion plays.
        platform->sounds.played.clear();
        // Zs at the top of its range and ρ just below 1: the load 2E+309 overflows.
        window->activateWindow();
        QVERIFY(quobix::test::waitForWindowActive(window));
        typeInto(box("txtZ0"), "1E+300");
        box("txtGamma")->setFocus();
        QTRY_COMPARE(calc()->SystemZs(), 1e300);
        enter("txtGamma", "0.999999999");
        // The failure shows in panel 2 in red and sounds exactly once.
        QCOMPARE(panelLamp(2), Lamp::Red);
        QCOMPARE(panelText(2), QString("Unexpected result - check input data "));
        QCOMPARE(panelLamp(1), Lamp::Yel);  // the lamp panel keeps what it showed
        QVERIFY(!window->isBannerShown());
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
        // The results that could not be calculated stay blank. txtTmag is still filled, because 1
        // − 0.999999999² ≈ 2E-9 rounds to 0.000.
        QCOMPARE(text("txtZload"), QString(""));
        QCOMPARE(text("txtYload"), QString(""));
        QCOMPARE(text("txtTmag"), QString("0.000"));
        // Zs goes back to 50 through the same focus change before the next ρ, or the overflow
        // would repeat.
        typeInto(box("txtZ0"), "50");
        box("txtGamma")->setFocus();
        QTRY_COMPARE(calc()->SystemZs(), 50.0);
        enter("txtGamma", "0.5");
        // A successful Enter hides panel 2 and empties its text, and panel 1 returns to Normal.
        QVERIFY(!panelShown(2));
        QCOMPARE(panelText(2), QString(""));
        QCOMPARE(panelText(1), QString("Normal"));
    }

    void zsTakenOverOnLeaving() {
        window->activateWindow();
        QVERIFY(quobix::test::waitForWindowActive(window));
        typeInto(box("txtZ0"), "25");
        box("txtGamma")->setFocus();
        // Leaving the box stores Zs 25 at once, but the results are recalculated only by the next
        // Enter.
        QTRY_COMPARE(calc()->SystemZs(), 25.0);
        QCOMPARE(text("txtZload"), QString(""));  // nothing recalculated
        enter("txtGamma", "0.5");
        // ρ 0.5 with Zs 25 gives 25·1.5/0.5 = 75.
        QCOMPARE(text("txtZload"), QString("75.000"));
        // An empty Zs is refused once, and the box gets the focus back.
        platform->messages.expect(MsgResult::OK, "Input not optional");
        typeInto(box("txtZ0"), "");
        box("txtGamma")->setFocus();
        QTRY_VERIFY(IsMarkedInvalid(box("txtZ0")));
        // The short wait lets any repeated focus-out run. The count then proves the empty Zs was
        // refused exactly once, and the stored Zs stayed 25.
        QTest::qWait(20);
        QCOMPARE(platform->messages.count(), 1);
        QCOMPARE(calc()->SystemZs(), 25.0);
        // A zero Zs is refused with its own message, making two messages in all.
        platform->messages.expect(MsgResult::OK, "Input cannot be zero");
        typeInto(box("txtZ0"), "0");
        box("txtGamma")->setFocus();
        QTRY_COMPARE(platform->messages.count(), 2);
    }

    void powerInLinearAndDecibelUnits() {
        enter("txtGamma", "0.5");
        enter("txtPinc", "10");
        // In dBm, 10 − 1.249 = 8.751 is transmitted and 10 − 6.021 = 3.979 is reflected.
        QCOMPARE(text("txtPtran"), QString("8.751"));
        QCOMPARE(text("txtPrefl"), QString("3.979"));
        chooseUnit(6);
        QCOMPARE(calc()->PowerUnit(), std::string("mW"));
        QCOMPARE(text("lblPrUnits"), QString("mW"));
        QCOMPARE(text("txtPinc"), QString("10"));  // no box is converted
        enter("txtPinc", "10");
        // In mW the same ρ gives 10·0.75 = 7.500 transmitted and 10·0.25 = 2.500 reflected.
        QCOMPARE(text("txtPtran"), QString("7.500"));
        QCOMPARE(text("txtPrefl"), QString("2.500"));
        // Entering the reflected power works backwards: 5/0.25 = 20 incident, of which 0.75 gives
        // 15 transmitted.
        enter("txtPrefl", "5");
        QCOMPARE(text("txtPinc"), QString("20.000"));
        QCOMPARE(text("txtPtran"), QString("15.000"));
    }

    void nothingReflected() {
        enter("txtGamma", "0");
        platform->sounds.played.clear();
        // The incident box is checked before the branch.
        platform->messages.expect(MsgResult::OK, "Input must be numeric value");
        enter("txtPinc", "abc");
        platform->messages.expect(MsgResult::OK, "Input value too high.  Must be <  1000");
        enter("txtPinc", "1001");
        enter("txtPinc", "7");
        // With ρ 0 the transmitted box echoes the typed 7 unformatted, and the reflected box reads
        // Undefined.
        QCOMPARE(text("txtPrefl"), QString("Undefined"));
        QCOMPARE(text("txtPtran"), QString("7"));
        enter("txtPtran", "3");
        // A transmitted power gives back the incident power in three-decimal form.
        QCOMPARE(text("txtPinc"), QString("3.000"));
        QCOMPARE(text("txtPrefl"), QString("Undefined"));
        enter("txtPrefl", "2");
        // A reflected power at ρ 0 only sets the yellow lamp and leaves the incident power as it
        // was.
        QCOMPARE(panelLamp(1), Lamp::Yel);
        QCOMPARE(text("txtPinc"), QString("3.000"));
    }

    void nothingTransmitted() {
        enter("txtGamma", "1");
        enter("txtPinc", "7");
        // ρ 1 is the mirror case: the reflected box echoes the incident power, and the transmitted
        // box reads Undefined.
        QCOMPARE(text("txtPtran"), QString("Undefined"));
        QCOMPARE(text("txtPrefl"), QString("7"));
        enter("txtPrefl", "4");
        QCOMPARE(text("txtPtran"), QString("Undefined"));
        QCOMPARE(text("txtPinc"), QString("4"));
        enter("txtPtran", "3");
        // A transmitted power at ρ 1 cannot be traced back, so all three power boxes turn
        // Undefined.
        QCOMPARE(text("txtPtran"), QString("Undefined"));
        QCOMPARE(text("txtPinc"), QString("Undefined"));
        QCOMPARE(text("txtPrefl"), QString("Undefined"));
        QCOMPARE(panelLamp(1), Lamp::Yel);
        chooseUnit(7);
        enter("txtPtran", "3");
        // With the unit in row 7, the same entry shows a transmitted 0 instead.
        QCOMPARE(text("txtPtran"), QString("0"));
    }

    void powerUnitListKeys() {
        auto* list = quobix::test::child<quobix::MultiColumnCombo>(window, "cbofpPowerUnits");
        QCOMPARE(list->rowCount(), 9);
        // Row index 2, the third row, holds dBmV.
        QCOMPARE(list->rowText(2, 0), QString("dBmV"));
        QCOMPARE(list->columnCaption(0), QString(" Power"));
        action("mnuSelectPowerUnits")->trigger();
        QTRY_VERIFY(list->isListOpen());
        list->setSelectedRow(3);
        // Escape closes the list and drops the row highlighted while it was open, so the unit
        // stays at row 0, dBm.
        QTest::keyClick(list->table(), Qt::Key_Escape);
        QTRY_VERIFY(!list->isListOpen());
        QCOMPARE(list->selectedRow(), 0);
        QCOMPARE(calc()->PowerUnit(), std::string("dBm"));
    }

    void helpItem() {
        action("menHelpReflectionCalc")->trigger();
        // The help item asks the platform for the same topic that helpTopic returned after
        // opening.
        QCOMPARE(platform->help.topics, (std::vector<int>{58}));
    }
};

QUOBIX_QTEST(TstReflection)
#include "tst_reflection.moc"
