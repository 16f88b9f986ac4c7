// The parallel-wire and wire-over-ground windows: identity, reference values
// (the wire over ground with the image spacing 2H), the S/D and 2H/D checks,
// the warnings with their sounds, and the Z0 past the widest geometry the
// analysis takes, which the synthesis refuses (so its inverse cannot overflow).
#include "LineWindowKit.h"

#include "core/Globals.h"

using namespace quobix::test::lines;
using quobix::IsMarkedInvalid;
using quobix::test::child;
using quobix::test::click;
using quobix::test::MsgResult;

// Tests the parallel-wire and wire-over-ground windows through the fixture's window, platform and
// helper calls. Each test opens one window by its key, and cleanup closes whatever window is still
// open.
class TstWireLines : public QObject, public LineWindowFixture {
    Q_OBJECT

    QLineEdit* spacing() const { return box(window, "txtSpacing"); }
    // The inner-diameter box holds D in both windows; the spacing box above holds S for the
    // parallel pair and H for the wire over ground.
    QLineEdit* diameter() const { return box(window, "txtInnerDiam"); }
    QLineEdit* z0() const { return box(window, "txtZ0"); }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    void cleanup() {
        // A test whose open failed leaves window null, so the close is checked only when there is
        // a window. A close that fails fails the test in cleanup.
        if (window) QVERIFY(closeWindow());
    }

    // One row per window; the columns hold every text and default where the two windows differ.
    void identity_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("helpItem");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("spacingTip");
        QTest::addColumn<QString>("spacingDefault");
        QTest::addColumn<QString>("diameterDefault");
        // The tooltips checked later for the button and the Z0 box name S in both rows, so only
        // the spacing tip, defaults, captions and help entries differ between rows.
        QTest::newRow("parallel") << kParallel << "frmParallelWires" << "Parallel Wires" << "Parallel Wire Line" << 13
                                  << "mnuHelpParallelWire" << "Calculate D2  [F3]" << "Calculate &D2"
                                  << "Enter spacing between wire centers in user-selected Length Units" << "100"
                                  << "15";
        QTest::newRow("over ground") << kOverGround << "frmWireOverGround" << "Wire Over Ground" << "Wire Over Ground"
                                     << 22 << "mnuHelpWireOverGround" << "Calculate H  [F3]" << "Calculate &H"
                                     << "Enter height of wire over ground in user-selected Length Units" << "50"
                                     << "5";
    }
    void identity() {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(int, topic);
        QFETCH(QString, helpItem);
        QFETCH(QString, button);
        QFETCH(QString, menu);
        QFETCH(QString, spacingTip);
        QFETCH(QString, spacingDefault);
        QFETCH(QString, diameterDefault);
        // The key comes in as a QString from the data table and goes to open as Latin-1 bytes.
        open(key.toLatin1().constData());
        QCOMPARE(window->objectName(), name);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(label(window, "lblTitle"), title);
        QCOMPARE(window->helpTopic(), topic);
        QVERIFY(action(window, helpItem.toLatin1().constData()));
        QCOMPARE(child<QPushButton>(window, "cmdCalculateD2")->text(), button);
        QCOMPARE(child<QPushButton>(window, "cmdCalculateD2")->toolTip(), QString("Calculates S from Z0 and D"));
        QCOMPARE(action(window, "mnuCalculateD2")->text(), menu);
        QCOMPARE(spacing()->toolTip(), spacingTip);
        QCOMPARE(z0()->toolTip(), QString("Display Z0 or enter Z0 to calculate S"));
        QCOMPARE(spacing()->text(), spacingDefault);
        QCOMPARE(diameter()->text(), diameterDefault);
        // The dielectric list has the same row count in both windows. The Er box stays disabled
        // while a listed material, not the custom row, is selected.
        QCOMPARE(list(window, "cbofpDielectric")->rowCount(), 37);
        QVERIFY(!box(window, "txtEr")->isEnabled());
    }

    // The ratio label shows S/D for the pair but H/D for the wire over ground: 100/15 = 6.667, and
    // 50/5 = 10.000.
    void defaults_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("z0");
        QTest::addColumn<QString>("ratio");
        // Parallel: 119.917 ln(2 x 100/15 - 1); over ground: 59.9585 ln(4 x 50/5 - 1).
        QTest::newRow("parallel") << kParallel << "  301.3" << "  6.667";
        QTest::newRow("over ground") << kOverGround << "  219.7" << "  10.000";
    }
    // Analysis of the untouched defaults: both windows give a green Normal verdict, show the
    // banner and play no sound.
    void defaults() {
        QFETCH(QString, key);
        QFETCH(QString, z0);
        QFETCH(QString, ratio);
        open(key.toLatin1().constData());
        // The test expects Ctrl+F4 pressed in the spacing box to fill the Z0 box from the default
        // geometry.
        QTest::keyClick(spacing(), Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(this->z0()->text(), z0);
        QCOMPARE(labels(window, {"lblD1D2Ratio", "lblPropVel", "lblWavelength", "lblFractLambda", "lblElectLength"}),
                 (QStringList{ratio, "  1.000", "  11802.853", "  0.085", "  30.5"}));
        QCOMPARE(panelText(window, 1), QString("Normal"));
        QVERIFY(window->isBannerShown());
        QCOMPARE(soundCount(), 0);
    }

    // Synthesis from Z0. The two rows are chosen so that S/D and 2H/D land on the same value:
    // 24.767/15 = 1.651, and 2 x 4.128/5 = 1.651, where the label shows 0.826 = H/D.
    void f3GivesTheSpacingOrHeight_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("z0");
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Lamp>("lamp");
        QTest::addColumn<int>("sounds");
        // S/D (2H/D) 1.651 is near unity: the analysis's red verdict with its
        // two sounds outweighs the Z0 tables.
        QTest::newRow("parallel") << kParallel << "15"
                                  << "100"
                                  << "  24.767"
                                  << "  1.651"
                                  << "Near unity D1/D2 ratio ratio may impair accuracy" << Lamp::Red << 2;
        // H = (2.5 e^(50/59.9585) + 2.5) / 2: the wire's centre 4.128 above the plane.
        QTest::newRow("over ground") << kOverGround << "5"
                                     << "50"
                                     << "  4.128"
                                     << "  0.826"
                                     << "Near unity D1/D2 ratio ratio may impair accuracy" << Lamp::Red << 2;
    }
    void f3GivesTheSpacingOrHeight() {
        QFETCH(QString, key);
        QFETCH(QString, d);
        QFETCH(QString, z0);
        QFETCH(QString, outer);
        QFETCH(QString, ratio);
        QFETCH(QString, text);
        QFETCH(Lamp, lamp);
        QFETCH(int, sounds);
        open(key.toLatin1().constData());
        diameter()->setText(d);
        this->z0()->setText(z0);
        // F3 from the Z0 box writes the geometry into the spacing box, and the focus stays in the
        // Z0 box.
        QTest::keyClick(this->z0(), Qt::Key_F3);
        QCOMPARE(spacing()->text(), outer);
        QCOMPARE(label(window, "lblD1D2Ratio"), ratio);
        QCOMPARE(panelText(window, 1), text);
        QCOMPARE(panelLamp(window, 1), lamp);
        QCOMPARE(soundCount(), sounds);
        QCOMPARE(window->focusWidget(), this->z0());
        // Back through F4: the same Z0.
        const QString wanted = this->z0()->text();
        // The displayed Z0 is compared as text, so the round trip must hold to the shown 0.1 ohm
        // after the rounded spacing is written.
        QTest::keyClick(this->z0(), Qt::Key_F4);
        QCOMPARE(this->z0()->text(), wanted);
    }

    // The thresholds are the same on S/D and on 2H/D. For example, H 20 with D 10 gives 2H/D 4,
    // the same yellow as S/D 2 for the pair. H 7.5 gives 2H/D 1.5, red like S/D 1.5.
    void ratioWarnings_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Lamp>("lamp");
        QTest::addColumn<int>("sounds");
        const QString low = "Low S/D ratio ratio may affect accuracy";
        const QString unity = "Near unity D1/D2 ratio ratio may impair accuracy";
        QTest::newRow("S/D 5") << kParallel << "50" << "10" << "Normal" << Lamp::Grn << 0;
        QTest::newRow("S/D 2") << kParallel << "20" << "10" << low << Lamp::Yel << 1;
        QTest::newRow("S/D 1.5") << kParallel << "15" << "10" << unity << Lamp::Red << 2;
        // S/D 1001 is still Normal; ratioCheck shows 1002 refused outright, so 1001 is the widest
        // geometry analysed.
        QTest::newRow("S/D 1001") << kParallel << "1001" << "1" << "Normal" << Lamp::Grn << 0;
        // The wire over ground is judged on its image spacing 2H/D.
        QTest::newRow("H/D 2.5") << kOverGround << "25" << "10" << "Normal" << Lamp::Grn << 0;
        QTest::newRow("H/D 2") << kOverGround << "20" << "10" << low << Lamp::Yel << 1;
        // H equal to D is only a yellow warning here, because its image spacing 2H/D is 2.
        QTest::newRow("H/D 1") << kOverGround << "10" << "10" << low << Lamp::Yel << 1;
        QTest::newRow("H/D 0.75") << kOverGround << "7.5" << "10" << unity << Lamp::Red << 2;
    }
    void ratioWarnings() {
        QFETCH(QString, key);
        QFETCH(QString, outer);
        QFETCH(QString, d);
        QFETCH(QString, text);
        QFETCH(Lamp, lamp);
        QFETCH(int, sounds);
        open(key.toLatin1().constData());
        spacing()->setText(outer);
        diameter()->setText(d);
        calculate(window);
        QCOMPARE(panelText(window, 1), text);
        QCOMPARE(panelLamp(window, 1), lamp);
        QCOMPARE(this->soundCount(), sounds);
        // The banner is expected exactly when the verdict is green; any yellow or red verdict
        // hides it.
        QCOMPARE(window->isBannerShown(), lamp == Lamp::Grn);
    }

    // Input refused before any calculation. The limits are S/D above 1 and at most 1001, and the
    // same limits apply to 2H/D: 2.6 x 2/5 = 1.04 passes, while 501 x 2/1 = 1002 fails.
    void ratioCheck_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("d");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("S = D") << kParallel << "15" << "15" << false;
        QTest::newRow("S < D") << kParallel << "14" << "15" << false;
        QTest::newRow("S/D 1002") << kParallel << "1002" << "1" << false;
        QTest::newRow("2H = D") << kOverGround << "2.5" << "5" << false;
        QTest::newRow("2H < D") << kOverGround << "2.4" << "5" << false;
        QTest::newRow("2H just above D") << kOverGround << "2.6" << "5" << true;
        QTest::newRow("2H/D 1001") << kOverGround << "500.5" << "1" << true;
        QTest::newRow("2H/D 1002") << kOverGround << "501" << "1" << false;
    }
    void ratioCheck() {
        QFETCH(QString, key);
        QFETCH(QString, outer);
        QFETCH(QString, d);
        QFETCH(bool, accepted);
        open(key.toLatin1().constData());
        spacing()->setText(outer);
        diameter()->setText(d);
        // The expectation is set before calculate, because the refusal message appears during that
        // call.
        if (!accepted) platform->messages.expect(MsgResult::OK, "Ratio of highlighted fields");
        calculate(window);
        // A refused input leaves status panel 1 hidden, and an accepted one shows it.
        QCOMPARE(panelShown(window, 1), accepted);
        if (accepted) {
            // The accepted rows stop here; the mark and focus checks below apply only to refusals.
            QVERIFY(z0()->text().toDouble() > 0);
            return;
        }
        QVERIFY(IsMarkedInvalid(spacing()) && IsMarkedInvalid(diameter()));
        // After a refusal the focus lands on the diameter box, not on the spacing box.
        QCOMPARE(window->focusWidget(), diameter());
        // Editing D clears the marks on both boxes, whatever the new ratio would be. For S = D =
        // 15 the new D of 150 would still be refused.
        diameter()->setText(d + "0");
        QVERIFY(!IsMarkedInvalid(spacing()) && !IsMarkedInvalid(diameter()));
    }

    // Er 1000 is the highest value accepted; 1200 is refused both by analysis and by F3 synthesis.
    void erLimitIs1000() {
        open(kOverGround);
        customEr(window, "1000");
        calculate(window);
        QCOMPARE(z0()->text(), QString("  6.9"));  // 219.66 / sqrt 1000
        customEr(window, "1200");
        platform->messages.expect(MsgResult::OK, "Input value too high.");
        calculate(window);
        QVERIFY(IsMarkedInvalid(box(window, "txtEr")));
        // The same refusal repeats on F3, so a bad Er blocks synthesis as well, and no status
        // panel appears.
        platform->messages.expect(MsgResult::OK, "Input value too high.");
        z0()->setText("100");
        QTest::keyClick(z0(), Qt::Key_F3);
        QVERIFY(!panelShown(window, 1));
    }

    // The Z0 table of the wire windows is silent; where the geometry written
    // is judged worse by the analysis, its verdict and sounds stand instead.
    void synthesisWarnings_data() {
        // Each row enters a Z0, presses the calculate-geometry button, and reads the verdict for
        // the geometry that was written.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("z0");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Lamp>("lamp");
        QTest::addColumn<int>("sounds");
        const QString nearUnity = QStringLiteral("Near unity D1/D2 ratio ratio may impair accuracy");
        const QString extremelyLow = QStringLiteral("Extremely low Z0 may impair accuracy");
        QTest::newRow("parallel 100") << kParallel << "100" << nearUnity << Lamp::Red << 2;
        QTest::newRow("parallel 99.9") << kParallel << "99.9" << nearUnity << Lamp::Red << 2;
        // The Z0 table's red verdict for extremely low Z0 comes without any sound, unlike the red
        // ratio verdict, which plays two.
        QTest::newRow("parallel 49.9") << kParallel << "49.9" << extremelyLow << Lamp::Red << 0;
        QTest::newRow("parallel 15") << kParallel << "15" << extremelyLow << Lamp::Red << 0;
        QTest::newRow("parallel 910") << kParallel << "910"
                                      << "Normal" << Lamp::Grn << 0;
        // At 100 ohm the Z0 table is silent, so the analysis's low-ratio yellow and its sound
        // stand. At 99.9 the Z0 table's yellow Low Z0 is shown instead, with no sound.
        QTest::newRow("over ground 100") << kOverGround << "100"
                                         << "Low S/D ratio ratio may affect accuracy" << Lamp::Yel << 1;
        QTest::newRow("over ground 99.9") << kOverGround << "99.9"
                                          << "Low Z0 may affect accuracy" << Lamp::Yel << 0;
        QTest::newRow("over ground 49.9") << kOverGround << "49.9" << extremelyLow << Lamp::Red << 0;
        QTest::newRow("over ground 15") << kOverGround << "15" << extremelyLow << Lamp::Red << 0;
        // 455.7 is the highest Z0 the wire over ground accepts in air (see the refusal test
        // below), and it is still Normal there.
        QTest::newRow("over ground 455.7") << kOverGround << "455.7"
                                           << "Normal" << Lamp::Grn << 0;
    }
    void synthesisWarnings() {
        QFETCH(QString, key);
        QFETCH(QString, z0);
        QFETCH(QString, text);
        QFETCH(Lamp, lamp);
        QFETCH(int, sounds);
        open(key.toLatin1().constData());
        this->z0()->setText(z0);
        // Clicking the button runs the same synthesis as F3 in the Z0 box.
        click(child<QPushButton>(window, "cmdCalculateD2"));
        QCOMPARE(panelText(window, 1), text);
        QCOMPARE(panelLamp(window, 1), lamp);
        QCOMPARE(soundCount(), sounds);
    }

    void synthesisLimits() {
        open(kParallel);
        // These two values sit just outside the accepted range of 15 to 910 ohm, one on each side.
        // The expected text is the shared start of the too-low and too-high messages.
        for (const char* bad : {"14.9", "910.5"}) {
            z0()->setText(bad);
            platform->messages.expect(MsgResult::OK, "Input value too");
            QTest::keyClick(z0(), Qt::Key_F3);
            QVERIFY(IsMarkedInvalid(z0()));
            QVERIFY(!panelShown(window, 1));
        }
    }

    // F3 writes only a geometry F4 takes back: a Z0 past the widest S/D or
    // 2H/D the analysis accepts (Z0 at that ratio, scaled by the dielectric,
    // to 0.1 ohm) is refused at the Z0 box as a range is, and nothing is
    // written; at the limit itself the geometry written passes F4.
    void f3RefusesAZ0WhoseGeometryF4Refuses_data() {
        // Each limit is the air limit scaled by 1/sqrt Er. The parallel pair in Er 4 gives 455.7,
        // the same as the wire over ground in air. Halving that gives 227.8 for the wire over
        // ground in Er 4. At Er 1000 the parallel limit is 28.8, so even 910, inside the range, is
        // refused.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("er");
        QTest::addColumn<QString>("z0");
        QTest::addColumn<QString>("limit");
        QTest::newRow("over ground, air, 600") << kOverGround << "1" << "600" << "455.7";
        QTest::newRow("over ground, Er 4, 300") << kOverGround << "4" << "300" << "227.8";
        QTest::newRow("parallel, Er 4, 600") << kParallel << "4" << "600" << "455.7";
        QTest::newRow("parallel, Er 1000, 910") << kParallel << "1000" << "910" << "28.8";
    }
    void f3RefusesAZ0WhoseGeometryF4Refuses() {
        QFETCH(QString, key);
        QFETCH(QString, er);
        QFETCH(QString, z0);
        QFETCH(QString, limit);
        open(key.toLatin1().constData());
        customEr(window, er);
        this->z0()->setText(z0);
        // The spacing text is saved before F3 so the test can show that a refused Z0 writes
        // nothing.
        const QString before = spacing()->text();
        // The message quotes the limit after two spaces, the same padding the Z0 box shows at the
        // end of the test.
        platform->messages.expect(MsgResult::OK, "Input value too high.  Must be <  " + limit.toStdString());
        QTest::keyClick(this->z0(), Qt::Key_F3);
        // This confirms that the refusal message was actually shown, not just that the spacing box
        // is unchanged.
        QVERIFY(platform->messages.allExpectedShown());
        QVERIFY(IsMarkedInvalid(this->z0()));
        QCOMPARE(spacing()->text(), before);
        QVERIFY(!panelShown(window, 1));
        // A Z0 equal to the quoted limit is accepted and writes a geometry.
        this->z0()->setText(limit);
        QTest::keyClick(this->z0(), Qt::Key_F3);
        QVERIFY(spacing()->text() != before);
        QTest::keyClick(this->z0(), Qt::Key_F4);  // no ratio box: the geometry is taken back
        QCOMPARE(this->z0()->text(), "  " + limit);
    }

    // Two ways to choose a dielectric: clicking a material in the open list, and opening the list
    // from the menu and choosing the custom row.
    void dielectricRoutes() {
        open(kParallel);
        auto* dielectric = list(window, "cbofpDielectric");
        QLineEdit* er = box(window, "txtEr");
        // The mouse on a material: its Er, the box disabled, the focus on Calculate.
        openList(dielectric);
        clickListRow(dielectric, 21);  // Polyethylene
        QCOMPARE(er->text(), QString("2.25"));
        QVERIFY(!er->isEnabled());
        // QTRY polls while events run, so the focus may reach Calculate after the click has been
        // handled.
        QTRY_COMPARE(window->focusWidget(), child<QPushButton>(window, "cmdCalculate"));
        calculate(window);
        QCOMPARE(z0()->text(), QString("  200.8"));  // 301.27 / 1.5
        // The menu route on the custom row: the prompt when the list closes.
        action(window, "mnuSelectDielectric")->trigger();
        QTRY_VERIFY(dielectric->isListOpen());
        // Row 0 is the custom-Er row: it enables the Er box, empties it and marks it invalid until
        // a value is typed.
        clickListRow(dielectric, 0);
        QVERIFY(er->isEnabled());
        QCOMPARE(er->text(), QString());
        QVERIFY(IsMarkedInvalid(er));
        QCOMPARE(dielectric->shownText(), QString("-> Enter custom Er value"));
        QTRY_COMPARE(window->focusWidget(), er);
    }

    void decimalCommaReachesTheCalculation() {
        // The separator is a program-wide global, so it applies to the list text, the Er box and
        // the Z0 output alike.
        quobix::DecimalSeparator = ",";
        open(kOverGround);
        // Row 1, column 1 shows the material's Er with the comma separator.
        QCOMPARE(list(window, "cbofpDielectric")->rowText(1, 1), QString("1,001"));
        list(window, "cbofpDielectric")->setSelectedRow(2);  // Alumina
        QCOMPARE(box(window, "txtEr")->text(), QString("9,8"));
        calculate(window);
        QCOMPARE(z0()->text(), QString("  70,2"));  // 219.66 / sqrt 9.8
        // The dot is put back so later tests in the same process do not parse numbers with a
        // comma.
        quobix::DecimalSeparator = ".";
    }

    void overflowedWavelengthIsEmpty() {
        open(kOverGround);
        list(window, "cbofpFreqUnits")->setSelectedRow(3);  // Hz
        // A frequency this small makes the wavelength overflow. Z0 does not depend on frequency,
        // so it is still computed.
        box(window, "txtFreq")->setText("1E-300");
        calculate(window);
        QCOMPARE(z0()->text(), QString("  219.7"));
        // The three labels that depend on wavelength are left empty rather than showing an
        // overflowed number.
        QCOMPARE(label(window, "lblWavelength"), QString());
        QCOMPARE(label(window, "lblFractLambda"), QString());
        QCOMPARE(label(window, "lblElectLength"), QString());
        QCOMPARE(panelText(window, 1), QString("Frequency or length out of range for the wavelength."));
        QCOMPARE(panelLamp(window, 1), Lamp::Red);
        // This red verdict plays one sound, unlike the red near-unity ratio verdict, which plays
        // two.
        QCOMPARE(soundCount(), 1);
    }
};

QUOBIX_QTEST(TstWireLines)
#include "tst_wire_lines.moc"
