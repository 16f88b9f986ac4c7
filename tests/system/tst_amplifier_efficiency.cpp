// The amplifier efficiency window: start state, the default and pulsed
// results with their lamps, the check order, the optional second supply, the
// red math-error path, the time-unit drop-down, grouped whitening and F4.
#include "FittedFields.h"
#include "SignalWindowKit.h"

#include "core/ui/MultiColumnCombo.h"
#include <QTableView>
#include "system/frmAmplifierEfficiency.h"

using namespace quobix;
using namespace quobix::test::signal;
using quobix::test::MsgResult;

// Each slot runs on a freshly opened window, because init opens it and cleanup closes it.
class TstAmplifierEfficiency : public QObject, public SignalWindowFixture {
    Q_OBJECT

    QStringList results() const {
        QStringList r;
        // The list is in the window's result order, and it matches the defaults list and the empty
        // list used below.
        for (const char* name : {"lblDutyCycle", "txtGain", "lblPv1", "lblPv2", "lblPdc", "lblPdiss",
                                 "lblSimpleEfficiency", "lblPAE", "txtTjn"})
            r << text(name);
        return r;
    }
    MultiColumnCombo* units() const { return test::child<MultiColumnCombo>(window, "cbofpTimeUnits"); }
    // These are the results of F4 on the window's starting inputs.
    const QStringList defaults{"100.000", "18.4", "456", "0", "456", "284.73", "38.1%", "37.6%", "135."};

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { QVERIFY(openWindow("Active-Amplifier Efficiency")); }
    void cleanup() { QVERIFY(closeWindow()); }

    void startState() {
        QCOMPARE(window->windowTitle(), QString("Amplifier Efficiency"));
        QCOMPARE(text("lblTitle"), QString("Amplifier Efficiency Calculator"));
        QCOMPARE(window->helpTopic(), 56);
        QVERIFY(option("optCalcMode(0)")->isChecked());
        QCOMPARE(results(), (QStringList{"", "", "", "", "", "", "", "", ""}));
        QCOMPARE(text("lblPulseWidthUnits"), QString("us"));
        QCOMPARE(text("lblPeriodUnits"), QString("us"));
        QCOMPARE(text("lblPoutUnits"), QString("dBm"));
        QCOMPARE(text("lblV1Units"), QString("mW"));
        // Row 2 of the time-unit list is "us", and row 3 is "ns".
        QCOMPARE(units()->selectedRow(), 2);
        QVERIFY(box("txtTjn")->isReadOnly());  // a result the user may select but not edit
        QVERIFY(noPanelShown());
        QCOMPARE(box("txtV2")->toolTip(), QString("Enter voltage for 2nd supply (optional)"));
    }

    void defaultsAndPulsed() {
        // The Tj result keeps the grey face of a box that takes no typing
        // when a result is written into it.
        const QColor grey = box("txtTjn")->palette().color(QPalette::Active, QPalette::Base);
        // The colour is read before any result is written, so the next comparison proves that
        // writing Tj keeps it.
        QCOMPARE(grey, QColor(239, 239, 239));
        pressF4();
        QCOMPARE(results(), defaults);
        QCOMPARE(box("txtTjn")->palette().color(QPalette::Active, QPalette::Base), grey);
        QCOMPARE(panelText(1), QString("Normal"));
        QCOMPARE(panelLamp(1), Lamp::Grn);
        QVERIFY(window->isBannerShown());
        // The default pulse width is 1. A period of 10 makes the duty cycle 10%, and the
        // dissipation then takes Tj past 150 °C.
        fill({{"txtPulsePeriod", "10"}});
        calculate();
        QCOMPARE(text("lblDutyCycle"), QString("10.000"));
        QCOMPARE(text("lblPdiss"), QString("438.87"));
        QCOMPARE(text("lblSimpleEfficiency"), QString("3.8%"));
        QCOMPARE(text("lblPAE"), QString("3.8%"));
        QCOMPARE(text("txtTjn"), QString("162."));
        QCOMPARE(panelText(1), QString::fromUtf8("Caution: Tj > 150 \u00B0C. "));
        QCOMPARE(panelLamp(1), Lamp::Yel);
        // A caution hides the banner that a normal result shows.
        QVERIFY(!window->isBannerShown());
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
    }

    void energyWarningAndCaution() {
        fill({{"txtPout", "27"}, {"txtTcase", "200"}});
        calculate();
        // Pout above the DC input gives a negative dissipation, which raises the orange energy
        // warning in panel 3.
        QCOMPARE(text("lblPdiss"), QString("-42.68"));
        QCOMPARE(panelLamp(1), Lamp::Yel);
        QCOMPARE(panelText(3), QString("Mathematically correct, but violates conservation of energy."));
        QCOMPARE(panelLamp(3), Lamp::Org);
        // The count is two sounds for this one calculation.
        QCOMPARE(sounds().size(), std::size_t(2));
    }

    void blankSecondSupplyCountsAsZero() {
        fill({{"txtV2", ""}, {"txtI2", " "}});
        calculate();
        // The results equal the defaults, whose Pv2 is 0.
        QCOMPARE(results(), defaults);
        QCOMPARE(panelText(1), QString("Normal"));
    }

    void checkOrder() {
        fill({{"txtPulsePeriod", "0"}, {"txtPulseWidth", "2"}});
        // The expected message box is queued before the calculation. Checks stop at the first
        // failure, so each run shows one message.
        platform->messages.expect(MsgResult::OK, "Input cannot be zero");
        calculate();
        QVERIFY(IsMarkedInvalid(box("txtPulsePeriod")));
        fill({{"txtPulsePeriod", "1"}});
        // Editing the marked box clears its mark before the next calculation.
        QVERIFY(!IsMarkedInvalid(box("txtPulsePeriod")));
        platform->messages.expect(MsgResult::OK, "Input value too high.  Must be <  1");
        calculate();
        QVERIFY(IsMarkedInvalid(box("txtPulseWidth")));
        fill({{"txtPulseWidth", "1"}, {"txtTcase", "-273.1"}});
        // -273.1 fails the Tcase limit, which is checked after the pulse pair.
        platform->messages.expect(MsgResult::OK, "Input value too low. Must be > -273");
        calculate();
        QVERIFY(noPanelShown());
        // A failed check writes no result and shows no panel.
        QCOMPARE(results()[0], QString(""));  // nothing written
        fill({{"txtTcase", "-273"}, {"txtI1", "0"}});
        platform->messages.expect(MsgResult::OK, "Input cannot be zero");
        calculate();
        QVERIFY(IsMarkedInvalid(box("txtI1")));
    }

    void modesAndGroupedWhitening() {
        calculate();
        choose("optCalcMode(1)");
        // In this mode Pin is a result, so the junk is overwritten with 4 and no error is raised.
        fill({{"txtPin", "junk"}});  // the open box is neither checked nor read
        calculate();
        QCOMPARE(text("txtPin"), QString("4"));
        QCOMPARE(results(), defaults);
        // A mark on one power box goes when any of the three is edited.
        MarkInvalidInput(box("txtPin"));
        box("txtGain")->setText("18.5");
        QVERIFY(!IsMarkedInvalid(box("txtPin")));
        // The pulse width and period form their own group: editing one clears a mark on the other.
        MarkInvalidInput(box("txtPulseWidth"));
        box("txtPulsePeriod")->setText("2");
        QVERIFY(!IsMarkedInvalid(box("txtPulseWidth")));
    }

    // After a full set of results, a calculation that fails at any step ends
    // red with one sound and no box, and every result stays empty: none of the
    // earlier run, none of the steps before the failure. Typed and pressed as
    // a user does ("box=text" in turn, then F4).
    void failedCalculationShowsNoResult_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("supply power too small to divide by") << QStringList{"txtV1=4.9E-324"};
        QTest::newRow("output level whose power overflows") << QStringList{"txtPout=4000"};
        QTest::newRow("input level 1E300") << QStringList{"txtPin=1E300"};
        QTest::newRow("supply power beyond the range") << QStringList{"txtV1=1E300", "txtI1=1E300"};
    }
    void failedCalculationShowsNoResult() {
        QFETCH(QStringList, typed);
        // The first run fills every result, so the test below proves that the failure empties
        // them.
        pressF4();
        QCOMPARE(results(), defaults);
        // Clearing the sounds here leaves only the sound of the failed run to compare.
        platform->sounds.played.clear();
        QLineEdit* last = nullptr;
        for (const QString& t : typed) {
            last = box(qPrintable(t.section('=', 0, 0)));
            // The name before '=' picks the box, and the text after it is typed.
            quobix::test::typeInto(last, t.section('=', 1));
        }
        // F4 is pressed on the box typed last.
        QTest::keyClick(last, Qt::Key_F4);
        QCOMPARE(panelText(3), QString("Unexpected math error (015). "));
        QCOMPARE(panelLamp(3), Lamp::Red);
        QVERIFY(!panelShown(1));
        QVERIFY(!window->isBannerShown());
        QCOMPARE(results(), (QStringList{"", "", "", "", "", "", "", "", ""}));
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
        // The failure shows in the panel only; no message box appears.
        QCOMPARE(platform->messages.count(), 0);
    }

    // Powers and efficiencies far beyond the ordinary show in scientific form
    // with three significant digits, whole in their labels.
    void extremeResultsKeepTheirDigitsAndFit_data() {
        QTest::addColumn<QStringList>("fills");  // box=text
        QTest::addColumn<QStringList>("shown");  // label=text
        QTest::newRow("V1 1E300") << QStringList{"txtV1=1E300"}
                                  << QStringList{"lblPv1=1.52E+302", "lblPdc=1.52E+302", "lblPdiss=1.52E+302"};
        QTest::newRow("Pout 3000 dBm") << QStringList{"txtPout=3000"} << QStringList{"lblPdiss=-1.00E+300"};
        QTest::newRow("I1 1E-300, Pout below Pin")
            << QStringList{"txtI1=1E-300", "txtPout=-30"}
            << QStringList{"lblSimpleEfficiency=3.33E+298%", "lblPAE=-8.37E+301%"};
    }
    void extremeResultsKeepTheirDigitsAndFit() {
        QFETCH(QStringList, fills);
        QFETCH(QStringList, shown);
        // The text is set directly rather than typed, then one calculation runs.
        for (const QString& f : fills) box(f.section('=', 0, 0).toLatin1().constData())->setText(f.section('=', 1));
        calculate();
        for (const QString& s : shown) {
            const QByteArray name = s.section('=', 0, 0).toLatin1();
            QCOMPARE(text(name.constData()), s.section('=', 1));
            // This check fails with the label's name when the label is too narrow for its text.
            QVERIFY2(test::labelTextFits(test::child<QLabel>(window, name.constData())), name.constData());
        }
    }

    void timeUnitOnlyRelabels() {
        calculate();
        // Row 3 is ns. Both unit labels change, but the typed pulse values do not.
        units()->setSelectedRow(3);
        QCOMPARE(text("lblPulseWidthUnits"), QString("ns"));
        QCOMPARE(text("lblPeriodUnits"), QString("ns"));
        QCOMPARE(text("txtPulseWidth"), QString("1"));
        calculate();
        // Width and period share the unit, so the duty cycle and every result are the same as
        // before.
        QCOMPARE(results(), defaults);
        // A row of -1 leaves the last unit label in place.
        units()->setSelectedRow(-1);
        QCOMPARE(text("lblPeriodUnits"), QString("ns"));
    }

    void escInTheTimeListGoesBack() {
        auto* eff = qobject_cast<system::frmAmplifierEfficiency*>(window.data());
        test::child<QAction>(window, "mnuSelectTimeUnits")->trigger();  // opens the list
        QTRY_VERIFY(units()->isListOpen());
        // Down moves to ns and applies it at once, before any Enter.
        QTest::keyClick(units()->table(), Qt::Key_Down);
        QCOMPARE(eff->timeUnits(), std::string("ns"));
        // Esc goes back to the row that was chosen when the list opened, and its unit: row 2, us.
        QTest::keyClick(units()->table(), Qt::Key_Escape);
        QCOMPARE(units()->selectedRow(), 2);
        QCOMPARE(eff->timeUnits(), std::string("us"));
        QCOMPARE(text("lblPeriodUnits"), QString("us"));
        QTRY_VERIFY(!units()->isListOpen());
    }

    void f4CalculatesOnce() {
        fill({{"txtPulsePeriod", "10"}});
        box("txtV1")->setFocus();
        QTest::keyClick(box("txtV1"), Qt::Key_F4);
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
        // F3 has no command, so the sound count stays at one.
        QTest::keyClick(box("txtV1"), Qt::Key_F3);  // no command
        QCOMPARE(sounds().size(), std::size_t(1));
    }
};

QUOBIX_QTEST(TstAmplifierEfficiency)
#include "tst_amplifier_efficiency.moc"
