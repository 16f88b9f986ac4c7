// The microstrip window end to end: defaults, results and their texts, the
// check order and messages, the accuracy rules with their lamps and sounds,
// the failure path, the three Calculate routes, return and reopen.
#include "LineWindowKit.h"


using namespace quobix::test::lines;
using quobix::IsMarkedInvalid;
using quobix::test::MsgResult;

// Runs against the "Passive-Microstrip" window, with a freshly opened window for every test:
// QtTest calls init before each slot and cleanup after it. The window and the platform fakes for
// messages and sounds come from LineWindowFixture.
class TstMicrostrip : public QObject, public LineWindowFixture {
    Q_OBJECT


    QStringList results() const {
        // Gives the seven result labels in a fixed order, the same order as the expected lists in
        // worked_data. QCOMPARE on QStringList compares element by element, so changing this order
        // breaks every row.
        return labels(window, {"lblZ0", "lblKeff", "lblPropVel", "lblWavelength", "lblFractLambda",
                               "lblElectLength", "lblWHratio"});
    }
    // Counts the sounds the platform fake has recorded. The cast to int lets QCOMPARE match it
    // against the int "sounds" column without a type mismatch.
    int dings() const { return static_cast<int>(platform->sounds.played.size()); }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    // A failed QVERIFY here fails the current test before its body runs, so no test ever works on
    // a missing window.
    void init() {
        QVERIFY(openWindow("Passive-Microstrip"));
    }
    // returnAndReopenStartFromTheDefaults assigns a new window, so this closes whichever window is
    // current at the end of the test.
    void cleanup() { QVERIFY(closeWindow()); }

    // Checks the state before any calculation: H 6, W 12, T 2.1, the tutorial menu hidden and both
    // status panels hidden.
    void identity() {
        QCOMPARE(window->objectName(), QString("frmMicrostrip"));
        QCOMPARE(label(window, "lblTitle"), QString("Microstrip"));
        QCOMPARE(window->helpTopic(), 2);
        QCOMPARE(action(window, "menHelpMicrostrip")->text(), QString("Microstrip &Help"));
        QVERIFY(!action(window, "mnuTutorialMicrostripline")->isVisible());
        QCOMPARE(box(window, "txtHeight")->text(), QString("6"));
        QCOMPARE(box(window, "txtWidth")->text(), QString("12"));
        QCOMPARE(box(window, "txtThickness")->text(), QString("2.1"));
        QVERIFY(!panelShown(window, 1) && !panelShown(window, 2));
    }

    // Each expected text has two leading spaces and follows the order of results(). The default
    // W/H is 12/6 = 2.000 in every row. For Er 2.2 the velocity is 1/sqrt(Keff): 1/sqrt(1.779) ≈
    // 0.750 and 1/sqrt(1.835) ≈ 0.738. The electrical length is the fraction of a wavelength times
    // 360, e.g. 0.0847 × 360 ≈ 30.5 degrees.
    void worked_data() {
        QTest::addColumn<QString>("er");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("defaults") << "1" << "2.1"
            << QStringList{"  80.35", "  1.000", "  1.000", "  11802.853", "  0.085", "  30.5", "  2.000"};
        QTest::newRow("Er 2.2") << "2.2" << "2.1"
            << QStringList{"  60.24", "  1.779", "  0.750", "  8848.613", "  0.113", "  40.7", "  2.000"};
        QTest::newRow("Er 2.2, T 0") << "2.2" << "0"
            << QStringList{"  65.73", "  1.835", "  0.738", "  8713.489", "  0.115", "  41.3", "  2.000"};
    }
    // Only non-default Er rows call customEr, so the defaults row keeps the Er box as it opens.
    // Thickness is filled in every row, including its default of 2.1. A normal run must show a
    // green "Normal" panel, the banner and no sound.
    void worked() {
        QFETCH(QString, er);
        QFETCH(QString, thickness);
        QFETCH(QStringList, expected);
        if (er != "1") customEr(window, er);
        fill(window, {{"txtThickness", thickness}});
        calculate(window);
        QCOMPARE(results(), expected);
        QCOMPARE(label(window, "lblWavelengthUnits"), QString("mil"));
        QCOMPARE(panelText(window, 1), QString("Normal"));
        QCOMPARE(panelLamp(window, 1), Lamp::Grn);
        QVERIFY(!panelShown(window, 2));
        QVERIFY(window->isBannerShown());
        QCOMPARE(dings(), 0);
    }

    // Calculates three ways: Shift+F4 here, the calculate helper in the other tests, and the menu
    // action below. Row 1 of the angle units turns the default 30.5 degrees into 0.53, since 30.5
    // × π/180 ≈ 0.532.
    void threeRoutesToCalculate() {
        QTest::keyClick(window, Qt::Key_F4, Qt::ShiftModifier);
        QCOMPARE(label(window, "lblZ0"), QString("  80.35"));
        list(window, "cbofpAngleUnits")->setSelectedRow(1);
        action(window, "mnuCalculateZo")->trigger();
        QCOMPARE(label(window, "lblElectLength"), QString("  0.53"));
    }

    // The ratios in the row names are width over height: 120/6 = 20, 150/6 = 25, 900/6 = 150 and
    // 0.5/10 = 0.05. So 20 and 0.05 still count as Normal. A yellow lamp plays one sound and a red
    // one plays two. With both W/H 150 and Er 60, the Er warning sets both text and lamp, while
    // the sounds add up: 2 + 1 = 3.
    void accuracyRules_data() {
        QTest::addColumn<QString>("width");  // over H 6, or over H 10 for W/H 0.05
        QTest::addColumn<QString>("er");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Lamp>("lamp");
        QTest::addColumn<int>("sounds");
        const QString ratio = "Very high or very low Width/Height ratio may affect accuracy";
        QTest::newRow("W/H 20") << "120" << "1" << "Normal" << Lamp::Grn << 0;
        QTest::newRow("W/H 0.05") << "0.5" << "1" << "Normal" << Lamp::Grn << 0;
        QTest::newRow("W/H 25") << "150" << "1" << ratio << Lamp::Yel << 1;
        QTest::newRow("W/H 150") << "900" << "1" << "Extreme Width/Height ratio may impair accuracy" << Lamp::Red << 2;
        QTest::newRow("W/H 150, Er 60") << "900" << "60" << "High dielectric constant may affect accuracy"
                                        << Lamp::Yel << 3;
        QTest::newRow("Er 50") << "12" << "50" << "Normal" << Lamp::Grn << 0;
        QTest::newRow("Er 250") << "12" << "250" << "Extreme dielectric constant may impair accuracy" << Lamp::Red
                                << 2;
    }
    // The height depends on the width, so only the 0.5 row uses H 10 and every other ratio is
    // taken over H 6. The banner is expected exactly when the lamp is green.
    void accuracyRules() {
        QFETCH(QString, width);
        QFETCH(QString, er);
        QFETCH(QString, text);
        QFETCH(Lamp, lamp);
        QFETCH(int, sounds);
        customEr(window, er);
        fill(window, {{"txtWidth", width}, {"txtHeight", width == "0.5" ? "10" : "6"}});
        calculate(window);
        QCOMPARE(panelText(window, 1), text);
        QCOMPARE(panelLamp(window, 1), lamp);
        QCOMPARE(dings(), sounds);
        QCOMPARE(window->isBannerShown(), lamp == Lamp::Grn);
    }

    // The rows follow the box order that the test checks: blank, non-numeric, negative, zero, and
    // Er outside the range 1 to 1000 (0.5 is below it, 1001 above it).
    void checksRunInOrderAndStopAtTheFirst_data() {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("width blank") << "txtWidth" << "  " << "Input not optional";
        QTest::newRow("height text") << "txtHeight" << "abc" << "Input must be numeric value";
        QTest::newRow("thickness negative") << "txtThickness" << "-1" << "Input value too low. Must be > or = ";
        QTest::newRow("length zero") << "txtLength" << "0" << "Input cannot be zero";
        QTest::newRow("frequency zero") << "txtFreq" << "0" << "Input cannot be zero";
        QTest::newRow("Er below 1") << "txtEr" << "0.5" << "Input value too low. Must be > ";
        QTest::newRow("Er above 1000") << "txtEr" << "1001" << "Input value too high.  Must be < ";
    }
    // Starts by calculating with the defaults, so that a Z0 of 80.35 exists and must survive the
    // failed run. customEr comes before any typing, because the Er box starts disabled (see the
    // reopen test).
    void checksRunInOrderAndStopAtTheFirst() {
        QFETCH(QString, boxName);
        QFETCH(QString, text);
        QFETCH(QString, message);
        calculate(window);  // results and a green lamp to keep
        customEr(window, "1");
        // Every later box is invalid too: only the first message shows.
        const QStringList order = {"txtWidth", "txtHeight", "txtThickness", "txtLength", "txtFreq", "txtEr"};
        // Every box after the failing one gets the non-numeric "x". If the checks went on past the
        // first failure, a second message would appear and the count would reach 2. For the txtEr
        // rows this loop runs zero times.
        for (qsizetype i = order.indexOf(boxName) + 1; i < order.size(); ++i)
            box(window, order[i].toLatin1().constData())->setText("x");
        // The failing box is set last, so its text is the one in place when the calculation runs.
        box(window, boxName.toLatin1().constData())->setText(text);
        platform->messages.expect(MsgResult::OK, message.toStdString());
        calculate(window);
        QCOMPARE(platform->messages.count(), 1);
        QCOMPARE(platform->messages.last().title, std::string("Oops... Invalid input."));
        QLineEdit* failed = box(window, boxName.toLatin1().constData());
        QVERIFY(IsMarkedInvalid(failed));
        QCOMPARE(window->focusWidget(), failed);
        QVERIFY(!panelShown(window, 1) && !panelShown(window, 2));
        QCOMPARE(label(window, "lblZ0"), QString("  80.35"));  // the previous results stay
    }

    // W/H is 7000/6 ≈ 1167. Each box passes its own check, but the ratio check fails, marks both
    // boxes and puts the focus on the width.
    void ratioCheckMarksBothBoxesAndFocusesTheWidth() {
        fill(window, {{"txtWidth", "7000"}, {"txtHeight", "6"}});
        platform->messages.expect(MsgResult::OK, "Ratio of highlighted fields must be < ");
        calculate(window);
        QVERIFY(IsMarkedInvalid(box(window, "txtWidth")) && IsMarkedInvalid(box(window, "txtHeight")));
        QCOMPARE(window->focusWidget(), box(window, "txtWidth"));
        // Editing either box clears both; other boxes clear only themselves.
        box(window, "txtHeight")->setText("7");
        QVERIFY(!IsMarkedInvalid(box(window, "txtWidth")) && !IsMarkedInvalid(box(window, "txtHeight")));
    }

    // The failure path shows no result: neither a Z0 of 0 nor the Keff the
    // line function left.
    void singularBandTakesTheFailurePath_data() {
        QTest::addColumn<QString>("er");
        QTest::newRow("power of a negative base") << "1.03";
        QTest::newRow("implausible dispersion factor") << "1.0312";
        QTest::newRow("dispersion beyond a near-air line") << "1.035";
    }
    // With mm units, W/H 1, T 0 and frequency 30, each Er near 1 must end on red panel 2 with the
    // B01 text. Panel 1 and the banner stay hidden, Z0 and Keff stay blank, and exactly one sound
    // plays.
    void singularBandTakesTheFailurePath() {
        QFETCH(QString, er);
        list(window, "cbofpLengthUnits")->setSelectedRow(4);  // mm
        customEr(window, er);
        fill(window, {{"txtWidth", "1"}, {"txtHeight", "1"}, {"txtThickness", "0"}, {"txtFreq", "30"}});
        calculate(window);
        QCOMPARE(panelText(window, 2), QString("Unexpected math error (B01). Combination of Er and W/H out of range."));
        QCOMPARE(panelLamp(window, 2), Lamp::Red);
        QVERIFY(!panelShown(window, 1));
        QVERIFY(!window->isBannerShown());
        QCOMPARE(label(window, "lblZ0"), QString());
        QCOMPARE(label(window, "lblKeff"), QString());
        QCOMPARE(dings(), 1);
        // QVERIFY2 prints the offending label text, so a failure shows which result leaked a NaN.
        for (const QString& text : results()) QVERIFY2(!text.contains("nan", Qt::CaseInsensitive), qPrintable(text));
    }

    // Alt+F8 returns from the window. QTRY_VERIFY polls until the window pointer turns null, since
    // the close need not be immediate. The reopened window must show the defaults again: W 12, Er
    // 1 in a disabled box, no Z0 and no panels, with nothing kept from the Er 2.2, W 30 run.
    void returnAndReopenStartFromTheDefaults() {
        customEr(window, "2.2");
        fill(window, {{"txtWidth", "30"}});
        calculate(window);
        QTest::keyClick(window, Qt::Key_F8, Qt::AltModifier);
        QTRY_VERIFY(window.isNull());
        window = openLineWindow("Passive-Microstrip");
        QCOMPARE(box(window, "txtWidth")->text(), QString("12"));
        QCOMPARE(box(window, "txtEr")->text(), QString("1"));
        QVERIFY(!box(window, "txtEr")->isEnabled());
        QCOMPARE(label(window, "lblZ0"), QString());
        QVERIFY(!panelShown(window, 1) && !panelShown(window, 2));
    }
};

QUOBIX_QTEST(TstMicrostrip)
#include "tst_microstrip.moc"
