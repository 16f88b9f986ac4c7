// The coax, slab and trough windows (one window class): identity and load
// state, Z0 and D2 reference values, the checks, the warning tables with
// their sounds, the F3/F4 keys, and the results that could not be computed.
#include "LineWindowKit.h"

using namespace quobix::test::lines;
using quobix::IsMarkedInvalid;
using quobix::test::child;
using quobix::test::click;
using quobix::test::MsgResult;


// Drives the round coax, square coax, slab and trough windows through one set of slots; each slot
// opens a window by its key, works its boxes, keys and lists, and checks texts, panels, lamps and
// sounds, and cleanup closes the window before the next slot or data row runs.
class TstCoaxLines : public QObject, public LineWindowFixture {
    Q_OBJECT

    QLineEdit* outer() const {
        // The round window names its outer box txtOuterDiam and the other three name it
        // txtOuterDimen, so both names are tried and the first match is returned; nullptr means
        // neither exists.
        for (const char* name : {"txtOuterDiam", "txtOuterDimen"})
            if (auto* b = window->findChild<QLineEdit*>(name)) return b;
        return nullptr;
    }
    QLineEdit* inner() const { return box(window, "txtInnerDiam"); }
    QLineEdit* z0() const { return box(window, "txtZ0"); }
    // The order here is the order of the expected six-entry lists below: D1/D2 ratio, propagation
    // velocity, wavelength, wavelength units, length in wavelengths and electrical length.
    QStringList results() const {
        return labels(window, {"lblD1D2Ratio", "lblPropVel", "lblWavelength", "lblWavelengthUnits", "lblFractLambda",
                               "lblElectLength"});
    }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    // Runs after every slot and data row; closing the window here means each row starts from a
    // freshly opened window with its load state, and a failed close fails the test.
    void cleanup() {
        if (window) QVERIFY(closeWindow());
    }

    // One row per window: key, object name, title, help topic, help menu item and its text, the
    // outer box's name, and the tooltips of the outer, inner and length boxes.
    void identity_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("helpItem");
        QTest::addColumn<QString>("helpText");
        QTest::addColumn<QString>("outerBox");
        QTest::addColumn<QString>("outerTip");
        QTest::addColumn<QString>("innerTip");
        QTest::addColumn<QString>("lengthTip");
        QTest::newRow("round") << kRound << "frmRndCoax" << "Round Coax" << 24 << "mnuHelpRoundCoax"
                               << "Round Coax &Help" << "txtOuterDiam"
                               << "Enter outer diameter of coax in user-selected Length Units"
                               << "Enter inner diameter of coax in user-selected Length Units"
                               << "Enter physical length of coax in user-selected Length Units";
        QTest::newRow("square") << kSquare << "frmSqrCoax" << "Square Coax" << 26 << "mnuHelpSquareCoax"
                                << "Square Coax &Help" << "txtOuterDimen"
                                << "Enter dimension of outer conductor in user-selected Length Units"
                                << "Enter diameter of inner conductor in user-selected Length Units"
                                << "Enter physical length of coax in user-selected Length Units";
        QTest::newRow("slab") << kSlab << "frmSlabLine" << "Slab Line" << 67 << "mnuHelpSlabLine"
                              << "Slab Line &Help" << "txtOuterDimen"
                              << "Enter distance between ground planes in user-selected Length Units"
                              << "Enter diameter of inner conductor in user-selected Length Units"
                              << "Enter physical length of line in user-selected Length Units";
        QTest::newRow("trough") << kTrough << "frmTroughLine" << "Trough Line" << 66 << "mnuHelpTroughLine"
                                << "Trough Line &Help" << "txtOuterDimen"
                                << "Enter width of trough in user-selected Length Units"
                                << "Enter diameter of center conductor in user-selected Length Units"
                                << "Enter physical length of line in user-selected Length Units";
    }
    void identity() {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(int, topic);
        QFETCH(QString, helpItem);
        QFETCH(QString, helpText);
        QFETCH(QString, outerBox);
        QFETCH(QString, outerTip);
        QFETCH(QString, innerTip);
        QFETCH(QString, lengthTip);
        // open() takes a C string, so the QString key is converted through Latin-1.
        open(key.toLatin1().constData());
        QCOMPARE(window->objectName(), name);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(label(window, "lblTitle"), title);
        QCOMPARE(window->helpTopic(), topic);
        QCOMPARE(action(window, helpItem.toLatin1().constData())->text(), helpText);
        // Checks that outer() found the box this window really uses, not just any of the two
        // names.
        QCOMPARE(outer()->objectName(), outerBox);
        QCOMPARE(outer()->toolTip(), outerTip);
        QCOMPARE(inner()->toolTip(), innerTip);
        QCOMPARE(box(window, "txtLength")->toolTip(), lengthTip);
        // The Z0 box, the two calculate buttons and the D2 menu item carry the same texts in all
        // four windows, so these are compared against fixed strings.
        QCOMPARE(z0()->toolTip(), QString("Display Z0 or enter Z0 to calculate D2"));
        QCOMPARE(child<QPushButton>(window, "cmdCalculate")->text(), QString("Calculate Z0  [F4]"));
        QCOMPARE(child<QPushButton>(window, "cmdCalculate")->toolTip(), QString("Calculates Z0 from physical dimensions"));
        QCOMPARE(child<QPushButton>(window, "cmdCalculateD2")->text(), QString("Calculate D2  [F3]"));
        QCOMPARE(child<QPushButton>(window, "cmdCalculateD2")->toolTip(), QString("Calculates D2 from Z0 and D1"));
        QCOMPARE(action(window, "mnuCalculateD2")->text(), QString("Calculate &D2"));
        // Load state.
        QCOMPARE(outer()->text(), QString("100"));
        // Load state shared by all four windows: D1 100, D2 43, Er 1 in a disabled box and an
        // empty Z0 until the first calculation.
        QCOMPARE(inner()->text(), QString("43"));
        QCOMPARE(box(window, "txtEr")->text(), QString("1"));
        QVERIFY(!box(window, "txtEr")->isEnabled());
        QCOMPARE(z0()->text(), QString());
        QCOMPARE(label(window, "lblWavelengthUnits"), QString("mils"));
        auto* dielectric = list(window, "cbofpDielectric");
        // The dielectric list has 37 rows but shows "  Free Space" with no row selected; row 1
        // holds Er 1.001 in its second column.
        QCOMPARE(dielectric->rowCount(), 37);
        QCOMPARE(dielectric->columnCaption(0), QString("Dielectric Material"));
        QCOMPARE(dielectric->columnCaption(1), QString("Er"));
        QCOMPARE(dielectric->shownText(), QString("  Free Space"));
        QCOMPARE(dielectric->selectedRow(), -1);
        QCOMPARE(dielectric->rowText(1, 1), QString("1.001"));
        // Neither status panel is shown before anything has been calculated.
        QVERIFY(!panelShown(window, 1) && !panelShown(window, 2));
    }

    void defaultsGiveTheReferenceImpedance_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("z0");
        QTest::newRow("round") << kRound << "  50.6";
        QTest::newRow("square") << kSquare << "  55.1";
        QTest::newRow("slab") << kSlab << "  65.1";
        QTest::newRow("trough") << kTrough << "  60.0";
    }
    // F4 works from any box, here the frequency box; every window shares the default ratio 100/43
    // = 2.326 and the 1 GHz, 1000 mil results, but each has its own Z0 for that geometry.
    void defaultsGiveTheReferenceImpedance() {
        QFETCH(QString, key);
        QFETCH(QString, z0);
        open(key.toLatin1().constData());
        QTest::keyClick(box(window, "txtFreq"), Qt::Key_F4);
        QCOMPARE(this->z0()->text(), z0);
        // Air line at the default 1 GHz: wavelength 11802.853 mils, so 1000 mils is 0.085
        // wavelengths and 30.5 degrees.
        QCOMPARE(results(), (QStringList{"  2.326", "  1.000", "  11802.853", "mil", "  0.085", "  30.5"}));
        QCOMPARE(panelText(window, 1), QString("Normal"));
        QCOMPARE(panelLamp(window, 1), Lamp::Grn);
        QVERIFY(!panelShown(window, 2));
        // A clean result shows "Normal" with a green lamp, keeps panel 2 hidden, leaves the banner
        // shown and plays no sound.
        QVERIFY(window->isBannerShown());
        QCOMPARE(soundCount(), 0);
    }

    void f3GivesTheInnerDiameter_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("d2");
        QTest::addColumn<QString>("ratio");
        QTest::newRow("round") << kRound << "  43.435" << "  2.302";
        QTest::newRow("square") << kSquare << "  46.853" << "  2.134";
        QTest::newRow("slab") << kSlab << "  55.303" << "  1.808";
        QTest::newRow("trough") << kTrough << "  50.819" << "  1.968";
    }
    // F3 from the length box solves for D2 at Z0 = 50 with D1 = 100; the ratio shown is D1/D2,
    // e.g. 100 / 43.435 = 2.302 for the round window.
    void f3GivesTheInnerDiameter() {
        QFETCH(QString, key);
        QFETCH(QString, d2);
        QFETCH(QString, ratio);
        open(key.toLatin1().constData());
        z0()->setText("50");
        QTest::keyClick(box(window, "txtLength"), Qt::Key_F3);
        QCOMPARE(inner()->text(), d2);
        QCOMPARE(results(), (QStringList{ratio, "  1.000", "  11802.853", "mil", "  0.085", "  30.5"}));
        // The entered "50" is rewritten in the window's one-decimal format, and focus returns to
        // the Z0 box with the cursor after the last character.
        QCOMPARE(z0()->text(), QString("  50.0"));
        QCOMPARE(window->focusWidget(), z0());
        QCOMPARE(z0()->cursorPosition(), z0()->text().size());
        QCOMPARE(panelText(window, 1), QString("Normal"));
        QVERIFY(window->isBannerShown());
        // F4 on the synthesized geometry gives the wanted Z0 back.
        QTest::keyClick(z0(), Qt::Key_F4);
        QCOMPARE(z0()->text(), QString("  50.0"));
    }

    // Custom Er 2.1 with angle row 1 selected; synthesis through the button gives D2 29.866, ratio
    // 100 / 29.866 = 3.348 and velocity 1/sqrt(2.1) = 0.690.
    void ptfeAndRadians() {
        open(kRound);
        customEr(window, "2.1");
        list(window, "cbofpAngleUnits")->setSelectedRow(1);
        z0()->setText("50");
        click(child<QPushButton>(window, "cmdCalculateD2"));
        QCOMPARE(inner()->text(), QString("  29.866"));
        QCOMPARE(label(window, "lblD1D2Ratio"), QString("  3.348"));
        QCOMPARE(label(window, "lblPropVel"), QString("  0.690"));
        // Back to Er 1 and recalculated through the menu action, the electrical length of 1000
        // mils at 1 GHz shows as 0.53 in two decimals instead of 30.5 degrees.
        customEr(window, "1");
        action(window, "mnuCalculateD2")->trigger();
        QCOMPARE(label(window, "lblElectLength"), QString("  0.53"));
    }

    // Each row gives D1, D2 and Er, the text panel 1 must end with, its lamp and the number of
    // sounds played; the same text can come with different sound counts in different windows, e.g.
    // D1/D2 1.05 at Er 60 plays 3 in the round window and none in the square or trough one.
    void analysisWarnings_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("d1");
        QTest::addColumn<QString>("d2");
        QTest::addColumn<QString>("er");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Lamp>("lamp");
        QTest::addColumn<int>("sounds");
        const QString high = "High or near unity D1/D2 ratio ratio may affect accuracy";
        const QString extreme = "Extremely high or near unity D1/D2 ratio ratio may impair accuracy";
        const QString highEr = "High dielectric constant may affect accuracy";
        const QString extremeEr = "Extreme dielectric constant may impair accuracy";
        QTest::newRow("round 1.28") << kRound << "128" << "100" << "1" << "Normal" << Lamp::Grn << 0;
        QTest::newRow("round 12.2") << kRound << "122" << "10" << "50" << "Normal" << Lamp::Grn << 0;
        QTest::newRow("round 1.09") << kRound << "109" << "100" << "1" << high << Lamp::Yel << 1;
        QTest::newRow("round 106") << kRound << "106" << "1" << "1" << high << Lamp::Yel << 1;
        QTest::newRow("round 1000") << kRound << "1000" << "1" << "1" << extreme << Lamp::Red << 2;
        QTest::newRow("round Er 200") << kRound << "100" << "43" << "200" << highEr << Lamp::Yel << 1;
        QTest::newRow("round Er 201") << kRound << "100" << "43" << "201" << extremeEr << Lamp::Red << 2;
        QTest::newRow("round 1.05 Er 60") << kRound << "105" << "100" << "60" << highEr << Lamp::Yel << 3;
        QTest::newRow("square 1.05 Er 60") << kSquare << "105" << "100" << "60" << highEr << Lamp::Yel << 0;
        QTest::newRow("slab 1000") << kSlab << "1000" << "1" << "1" << extreme << Lamp::Red << 0;
        QTest::newRow("trough 1.05 Er 60") << kTrough << "105" << "100" << "60" << highEr << Lamp::Yel << 0;
        QTest::newRow("trough 1.05") << kTrough << "105" << "100" << "1" << extreme << Lamp::Red << 0;
        QTest::newRow("trough Er 300") << kTrough << "5" << "1" << "300" << extremeEr << Lamp::Red << 0;
        QTest::newRow("trough Er 1200") << kTrough << "5" << "1" << "1200" << extremeEr << Lamp::Red << 0;
    }
    // Runs an analysis with F4 from the inner box; the banner stays only when the lamp is green,
    // and analysis warnings never reach panel 2.
    void analysisWarnings() {
        QFETCH(QString, key);
        QFETCH(QString, d1);
        QFETCH(QString, d2);
        QFETCH(QString, er);
        QFETCH(QString, text);
        QFETCH(Lamp, lamp);
        QFETCH(int, sounds);
        open(key.toLatin1().constData());
        outer()->setText(d1);
        inner()->setText(d2);
        customEr(window, er);
        QTest::keyClick(inner(), Qt::Key_F4);
        QCOMPARE(panelText(window, 1), text);
        QCOMPARE(panelLamp(window, 1), lamp);
        QCOMPARE(this->soundCount(), sounds);
        QCOMPARE(window->isBannerShown(), lamp == Lamp::Grn);
        QVERIFY(!panelShown(window, 2));
    }

    // Each row sets Er and a requested Z0, runs the synthesis and expects the final text of panel
    // 1 with its lamp and sound count; 150 ohms gives the ratio warning while 150.5 gives the Z0
    // warning.
    void synthesisWarnings_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("z0");
        QTest::addColumn<QString>("er");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Lamp>("lamp");
        QTest::addColumn<int>("sounds");
        const QString z0 = "High or low Z0 may affect accuracy";
        const QString extremeZ0 = "Extremely high or low Z0 may impair accuracy";
        const QString highEr = "High dielectric constant may affect accuracy";
        const QString extremeEr = "Extreme dielectric constant may impair accuracy";
        // D1/D2 12.203 is past the ratio band: the analysis's yellow, with its sound.
        QTest::newRow("round 150") << kRound << "150"
                                   << "1"
                                   << "High or near unity D1/D2 ratio ratio may affect accuracy" << Lamp::Yel << 1;
        QTest::newRow("round 150.5") << kRound << "150.5" << "1" << z0 << Lamp::Yel << 1;
        QTest::newRow("square 300") << kSquare << "300" << "1" << extremeZ0 << Lamp::Red << 2;
        QTest::newRow("round 100 Er 250") << kRound << "100" << "250" << extremeEr << Lamp::Red << 2;
        QTest::newRow("round 10 Er 60") << kRound << "10" << "60" << highEr << Lamp::Yel << 2;
        QTest::newRow("round 0.26") << kRound << "0.26" << "1" << extremeZ0 << Lamp::Red << 2;
        QTest::newRow("slab 300 Er 250") << kSlab << "300" << "250" << extremeEr << Lamp::Red << 0;
        QTest::newRow("trough 280") << kTrough << "280" << "1" << z0 << Lamp::Yel << 1;
        QTest::newRow("trough 281") << kTrough << "281" << "1" << extremeZ0 << Lamp::Red << 2;
        QTest::newRow("trough 300 Er 60") << kTrough << "300" << "60" << highEr << Lamp::Yel << 3;
        QTest::newRow("trough 50 Er 250") << kTrough << "50" << "250" << extremeEr << Lamp::Red << 1;
    }
    void synthesisWarnings() {
        QFETCH(QString, key);
        QFETCH(QString, z0);
        QFETCH(QString, er);
        QFETCH(QString, text);
        QFETCH(Lamp, lamp);
        QFETCH(int, sounds);
        open(key.toLatin1().constData());
        customEr(window, er);
        this->z0()->setText(z0);
        // Any modifier; one run per press.
        QTest::keyClick(this->z0(), Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(panelText(window, 1), text);
        QCOMPARE(panelLamp(window, 1), lamp);
        QCOMPARE(this->soundCount(), sounds);
        QCOMPARE(window->isBannerShown(), lamp == Lamp::Grn);
    }

    // A ratio of 1000/999 gives an impedance below one ohm, shown with two decimals ("  0.06")
    // where larger values get one; the trough window at Er 1200 likewise shows "  0.27".
    void z0BelowOneOhmShowsTwoDecimals() {
        open(kRound);
        outer()->setText("1000");
        inner()->setText("999");
        platform->sounds.played.clear();
        calculate(window);
        QCOMPARE(z0()->text(), QString("  0.06"));
        open(kTrough);
        outer()->setText("1000");
        inner()->setText("999");
        customEr(window, "1200");
        calculate(window);
        QCOMPARE(z0()->text(), QString("  0.27"));
    }

    // The first calculation leaves "  50.6" in the Z0 box; D2 = 100 equals D1 and fails the ratio
    // check, which only shows a message and marks both boxes without touching earlier results or
    // panels.
    void ratioCheckMarksBothBoxes() {
        open(kRound);
        calculate(window);
        inner()->setText("100");
        platform->messages.expect(MsgResult::OK, "Ratio of highlighted fields must be < ");
        calculate(window);
        QVERIFY(IsMarkedInvalid(inner()) && IsMarkedInvalid(outer()));
        QCOMPARE(window->focusWidget(), inner());
        QVERIFY(!panelShown(window, 1) && !panelShown(window, 2));
        QCOMPARE(z0()->text(), QString("  50.6"));  // the earlier results stay
        // Editing either box of the pair clears the marks on both.
        outer()->setText("1000");
        QVERIFY(!IsMarkedInvalid(inner()) && !IsMarkedInvalid(outer()));
        // D2/D1 = 0.999 and 0.001 pass.
        inner()->setText("999");
        calculate(window);
        QVERIFY(panelShown(window, 1));
        inner()->setText("1");
        calculate(window);
        // D2 = 1 makes D1/D2 = 1000, which the analysis lights red.
        QCOMPARE(panelLamp(window, 1), Lamp::Red);
    }

    // In the slab window Er 1200 is accepted and 1200.5 is refused with "Input value too high.",
    // the Er box marked and panel 1 hidden; a zero inner diameter is refused separately.
    void inputChecks() {
        open(kSlab);
        customEr(window, "1200");
        calculate(window);
        QVERIFY(panelShown(window, 1));
        customEr(window, "1200.5");
        platform->messages.expect(MsgResult::OK, "Input value too high.");
        calculate(window);
        QVERIFY(IsMarkedInvalid(box(window, "txtEr")));
        QVERIFY(!panelShown(window, 1));
        customEr(window, "1");
        inner()->setText("0");
        platform->messages.expect(MsgResult::OK, "Input cannot be zero");
        calculate(window);
        QVERIFY(IsMarkedInvalid(inner()));
        // The slab line's synthesis accepts Z0 from 15 to 427 ohms (at 15
        // ohms D1/D2 is 1.009, which the analysis calls near unity).
        inner()->setText("43");
        z0()->setText("15");
        QTest::keyClick(z0(), Qt::Key_F3);
        QCOMPARE(panelText(window, 1), QString("Extremely high or near unity D1/D2 ratio ratio may impair accuracy"));
        // 14.9 is just below the slab synthesis floor of 15 ohms, so the calculation is refused
        // and panel 1 stays hidden.
        z0()->setText("14.9");
        platform->messages.expect(MsgResult::OK, "Input value too low.");
        QTest::keyClick(z0(), Qt::Key_F3);
        QVERIFY(!panelShown(window, 1));
        z0()->setText("");
        // An empty Z0 box raises a message of any text and marks the box instead of running the
        // synthesis.
        platform->messages.expect(MsgResult::OK);
        QTest::keyClick(z0(), Qt::Key_F3);
        QVERIFY(IsMarkedInvalid(z0()));
    }

    // Lowest and highest Z0 each window's synthesis accepts, and one value just outside each end;
    // the slab window's limits are tested in inputChecks.
    void synthesisLimitsOfEachWindow_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("below");
        QTest::addColumn<QString>("above");
        QTest::newRow("round") << kRound << "0.2" << "413" << "0.19" << "413.5";
        QTest::newRow("square") << kSquare << "5.1" << "415" << "5" << "415.5";
        QTest::newRow("trough") << kTrough << "10" << "422" << "9.99" << "422.5";
    }
    // Accepted values must show panel 1; for refused ones the message only has to begin with
    // "Input value too", covering both the low and the high text.
    void synthesisLimitsOfEachWindow() {
        QFETCH(QString, key);
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(QString, below);
        QFETCH(QString, above);
        open(key.toLatin1().constData());
        for (const QString& ok : {low, high}) {
            z0()->setText(ok);
            click(child<QPushButton>(window, "cmdCalculateD2"));
            QVERIFY2(panelShown(window, 1), qPrintable(ok));
        }
        for (const QString& bad : {below, above}) {
            z0()->setText(bad);
            platform->messages.expect(MsgResult::OK, "Input value too");
            click(child<QPushButton>(window, "cmdCalculateD2"));
            QVERIFY2(!panelShown(window, 1), qPrintable(bad));
        }
    }

    // With the frequency unit set to row 3 (Hz) and 1E-300, the wavelength overflows; the labels
    // that need it become empty instead of keeping the previous "  11802.853", and panel 1 shows
    // the window's wavelength text in red with one sound.
    void overflowedResultsAreEmptyNotStale() {
        open(kRound);
        calculate(window);
        QCOMPARE(label(window, "lblWavelength"), QString("  11802.853"));
        list(window, "cbofpFreqUnits")->setSelectedRow(3);  // Hz
        box(window, "txtFreq")->setText("1E-300");
        platform->sounds.played.clear();
        calculate(window);
        QCOMPARE(label(window, "lblPropVel"), QString("  1.000"));
        QCOMPARE(label(window, "lblWavelength"), QString());
        QCOMPARE(label(window, "lblFractLambda"), QString());
        QCOMPARE(label(window, "lblElectLength"), QString());
        QCOMPARE(panelText(window, 1), QString("Frequency or length out of range for the wavelength."));
        QCOMPARE(panelLamp(window, 1), Lamp::Red);
        QVERIFY(!window->isBannerShown());
        QCOMPARE(soundCount(), 1);
        z0()->setText("50");
        // Synthesis still gives the same D2 as at 1 GHz, since D2 does not depend on frequency,
        // but the wavelength stays empty and the red verdict returns.
        QTest::keyClick(z0(), Qt::Key_F3);
        QCOMPARE(inner()->text(), QString("  43.435"));
        QCOMPARE(label(window, "lblWavelength"), QString());
        QCOMPARE(panelText(window, 1), QString("Frequency or length out of range for the wavelength."));
        QCOMPARE(panelLamp(window, 1), Lamp::Red);
        // A sound frequency brings every result and "Normal" back.
        list(window, "cbofpFreqUnits")->setSelectedRow(0);
        box(window, "txtFreq")->setText("1");
        QTest::keyClick(z0(), Qt::Key_F3);
        QCOMPARE(label(window, "lblWavelength"), QString("  11802.853"));
        QCOMPARE(panelText(window, 1), QString("Normal"));
    }

    // Selecting a material row fills the Er box and keeps it disabled; Home then Return in the
    // open list picks the first row, which enables the Er box, empties it and marks it invalid
    // until a value is typed.
    void enterOnTheCustomRowOpensTheErBox() {
        open(kTrough);
        auto* dielectric = list(window, "cbofpDielectric");
        dielectric->setSelectedRow(21);  // Polyethylene
        QCOMPARE(box(window, "txtEr")->text(), QString("2.25"));
        QVERIFY(!box(window, "txtEr")->isEnabled());
        openList(dielectric);
        QTest::keyClick(dielectric->table(), Qt::Key_Home);
        QTest::keyClick(dielectric->table(), Qt::Key_Return);
        // QTRY waits because the list closes and focus moves after the key event, not during it.
        QTRY_VERIFY(!dielectric->isListOpen());
        QVERIFY(box(window, "txtEr")->isEnabled());
        QCOMPARE(box(window, "txtEr")->text(), QString());
        QVERIFY(IsMarkedInvalid(box(window, "txtEr")));
        QTRY_COMPARE(window->focusWidget(), box(window, "txtEr"));
    }

    // The PTFE row feeds its Er of 2.1 into the calculation: the default round Z0 of 50.60 ohms
    // becomes 50.60 / sqrt(2.1) = 34.9, and the velocity 0.690.
    void materialRowFeedsTheCalculation() {
        open(kRound);
        list(window, "cbofpDielectric")->setSelectedRow(26);  // PTFE
        calculate(window);
        QCOMPARE(z0()->text(), QString("  34.9"));  // 50.60 / sqrt 2.1
        QCOMPARE(label(window, "lblPropVel"), QString("  0.690"));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output is included after it in this file.
QUOBIX_QTEST(TstCoaxLines)
#include "tst_coax_lines.moc"
