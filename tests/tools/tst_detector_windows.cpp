// The two detector windows: defaults, the sweep in the list, the input checks
// in order, the lamps and sounds, the plot and calculator views, the keys,
// and the math-error suppression that lasts only while a detector is open.
#include "DetectorWindowKit.h"

#include "core/MathError.h"
#include "core/ui/FittedText.h"
#include "core/ui/Twips.h"

#include <qcustomplot.h>

using namespace quobix::test::detector;
using quobix::IsMarkedInvalid;
using quobix::Lamp;
using quobix::test::MsgResult;
using quobix::test::child;
using quobix::test::click;
using quobix::test::typeInto;

// Each slot opens its own window. cleanup closes it only when one is still there, because some
// tests destroy it themselves, with Shift+F8 or delete.
class TstDetectorWindows : public QObject, public DetectorFixture {
    Q_OBJECT

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    void cleanup() {
        if (window) QVERIFY(closeWindow());
    }

    void smallSignalDefaults() {
        QVERIFY(openWindow("Active-Small Signal"));
        QCOMPARE(window->objectName(), QString("frmSmallSigDet"));
        QCOMPARE(window->windowTitle(), QString("Small Signal Detector"));
        QCOMPARE(label("lblTitle"), QString("Small Signal Detector"));
        QCOMPARE(window->helpTopic(), 55);
        QCOMPARE(action("menHelpSmallSigDet")->text(), QString("Small Signal Detector &Help"));
        QCOMPARE(action("mnuCalculateVout")->text(), QString("Calculate &Output parameters"));
        QCOMPARE(action("mnuCalculatePlotGamma")->text(), QString("Plot &Sensitivity vs. Pin"));
        // The defaults are compared as the text shown in each box, so "100000" and "1e5" would not
        // count as equal.
        const std::map<const char*, QString> defaults = {
            {"txtTempC", "25"}, {"txtIo", "0"},     {"txtIso", "0.06"},       {"txtRs", "6"},
            {"txtEg", "0.35"},  {"txtIdeality", "1.15"}, {"txtPinStart", "-50"}, {"txtPinStop", "0"},
            {"txtPinStep", "2"}, {"txtZ0", "50"},   {"txtRl", "100000"}};
        for (const auto& [name, text] : defaults) QCOMPARE(box(name)->text(), text);
        // The small-signal window has no Rm box, so box returns a null pointer for that name.
        QVERIFY(!box("txtRm"));
        QCOMPARE(label("lblIoUnits"), QString("uA"));
        QCOMPARE(label("lblIsUnits"), QString("uA"));
        QCOMPARE(box("txtTempC")->toolTip(), QString("Operating temperature of diode"));
        QVERIFY(list()->isHidden());
        QVERIFY(button("cmdPlotToggle")->isHidden() && button("cmdReturnFromPlot")->isHidden());
        QVERIFY(chart()->isHidden());
        QVERIFY(!window->resultsValid());
        QVERIFY(statusEmpty());
        // The math-error suppression flag is already set while a detector window is open;
        // suppressionEndsWithTheWindow checks that it is cleared again.
        QVERIFY(quobix::SuppressMathErrors);
    }

    void smallSignalSweep() {
        QVERIFY(openWindow("Active-Small Signal"));
        // With the defaults, -50 to 0 dBm in steps of 2, the sweep has (0 - -50) / 2 + 1 = 26
        // points, listed from -50.0 to 0.0.
        calculate();
        QCOMPARE(label("lblIsat"), QString("0.0600"));
        QCOMPARE(label("lblLambda"), QString("38.922"));
        QCOMPARE(label("lblRv"), QString("476021.321"));
        // Only the scientific exponent of the output voltage at zero power is checked, not its
        // digits.
        QVERIFY(label("lblVout0").contains("E-"));
        QCOMPARE(list()->topLevelItemCount(), 26);
        QCOMPARE(row(0), (QStringList{"-50.0", "0.000006", "0.571"}));
        QCOMPARE(row(25).at(0), QString("0.0"));
        // The list is sized in twips. With 26 points it is 5250 by 2600, while the shorter sweeps
        // in pointCounts get a different width and a height that grows with the point count.
        QCOMPARE(list()->width(), quobix::twips(5250));
        QCOMPARE(list()->height(), quobix::twips(2600));
        QVERIFY(list()->isVisible());
        // After a successful calculation, focus moves to the result list.
        QCOMPARE(window->focusWidget(), static_cast<QWidget*>(list()));
        QCOMPARE(panelText(1), QString("Normal"));
        QCOMPARE(panelLamp(1), Lamp::Grn);
        QVERIFY(!panelShown(2) && !panelShown(3));
        QVERIFY(window->isBannerShown());
        QVERIFY(window->resultsValid());
        QVERIFY(platform->sounds.played.empty());
        // A second Calculate lists its own points only.
        calculate();
        QCOMPARE(list()->topLevelItemCount(), 26);
    }

    void pointCounts_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("powers");
        QTest::addColumn<int>("height");
        // Going from 0 to 10 in steps of 3 gives 0, 3, 6 and 9. The next point, 12, passes the
        // stop. That makes 4 rows and a height of 4 * 260 + 300 = 1340 twips.
        QTest::newRow("step does not divide") << "0" << "10" << "3" << QStringList{"0.0", "3.0", "6.0", "9.0"} << 1340;
        // The stop, 0.0, is not listed: this gives 3 rows and 3 * 260 + 300 = 1080 twips. The row
        // name ties this to the point count not being rounded before it is truncated.
        QTest::newRow("nothing rounded before Int") << "-0.3" << "0" << "0.1" << QStringList{"-0.3", "-0.2", "-0.1"}
                                                    << 1080;
    }
    void pointCounts() {
        QFETCH(QString, start);
        QFETCH(QString, stop);
        QFETCH(QString, step);
        QFETCH(QStringList, powers);
        QFETCH(int, height);
        QVERIFY(openWindow("Active-Small Signal"));
        fill({{"txtPinStop", stop}, {"txtPinStart", start}, {"txtPinStep", step}});
        calculate();
        QCOMPARE(list()->topLevelItemCount(), powers.size());
        for (int i = 0; i < powers.size(); ++i) QCOMPARE(row(i).at(0), powers.at(i));
        QCOMPARE(list()->height(), quobix::twips(height));  // 260 per point + 300
        // Both short sweeps expect a width of 5020 twips, not the 5250 of the default 26-point
        // sweep.
        QCOMPARE(list()->width(), quobix::twips(5020));
    }

    void largeSignalDefaultsAndRg() {
        QVERIFY(openWindow("Active-Large Signal"));
        QCOMPARE(window->objectName(), QString("frmLargeSigDet"));
        // The large-signal window uses help topic 54, and the small-signal window uses 55.
        QCOMPARE(window->helpTopic(), 54);
        QCOMPARE(box("txtRm")->text(), QString("68"));
        QCOMPARE(box("txtRm")->toolTip(), QString("Value of matching/DC return resistor"));
        QCOMPARE(box("txtIo")->text(), QString("500"));
        QCOMPARE(box("txtRl")->text(), QString("5000"));
        calculate();
        // Only Rm changes between the two runs, so lblRg follows Rm alone here: 68 gives 28.81 and
        // 50 gives 25.00.
        QCOMPARE(label("lblRg"), QString("28.81"));
        QCOMPARE(list()->topLevelItemCount(), 11);
        // The +30 dBm root lies above the first search interval (0 to 14 V).
        QCOMPARE(row(10), (QStringList{"30.0", "14.900", "0.015"}));
        QCOMPARE(panelLamp(1), Lamp::Grn);
        QVERIFY(window->resultsValid());
        fill({{"txtRm", "50"}});
        calculate();
        QCOMPARE(label("lblRg"), QString("25.00"));
    }

    // Each row gives the box to type into, the text to type, the box expected to be marked
    // invalid, and the message expected. The marked box can differ from the edited one when the
    // check is on a pair of values.
    void inputChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("message");
        QTest::newRow("temperature low") << "txtTempC" << "-56" << "txtTempC" << "Input value too low.";
        QTest::newRow("temperature high") << "txtTempC" << "300.5" << "txtTempC" << "Input value too high.";
        QTest::newRow("Iso zero") << "txtIso" << "0" << "txtIso" << "Input cannot be zero";
        QTest::newRow("n low") << "txtIdeality" << "0.79" << "txtIdeality" << "Input value too low.";
        QTest::newRow("n zero") << "txtIdeality" << "0" << "txtIdeality" << "Input cannot be zero";
        QTest::newRow("Z0 zero") << "txtZ0" << "0" << "txtZ0" << "Input cannot be zero";
        QTest::newRow("Rl low") << "txtRl" << "99" << "txtRl" << "Input value too low.";
        QTest::newRow("Rs blank") << "txtRs" << "" << "txtRs" << "";
        QTest::newRow("stop no number") << "txtPinStop" << "abc" << "txtPinStop" << "";
        // A stop of -60 lies below the default start of -50. The start is the box reported as too
        // high and marked.
        QTest::newRow("stop below start") << "txtPinStop" << "-60" << "txtPinStart" << "Input value too high.";
        // A stop equal to the start leaves a range of 0. The default step of 2 then exceeds it and
        // the step is marked, just as a step of 51 exceeds the default range of 50.
        QTest::newRow("stop equal start") << "txtPinStop" << "-50" << "txtPinStep" << "Input value too high.";
        QTest::newRow("step zero") << "txtPinStep" << "0" << "txtPinStep" << "Input cannot be zero";
        QTest::newRow("step negative") << "txtPinStep" << "-1" << "txtPinStep" << "Input value too low.";
        QTest::newRow("step beyond range") << "txtPinStep" << "51" << "txtPinStep" << "Input value too high.";
        QTest::newRow("stop above 40") << "txtPinStop" << "41" << "txtPinStop" << "Input value too high.";
    }
    void inputChecks() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, marked);
        QFETCH(QString, message);
        QVERIFY(openWindow("Active-Small Signal"));
        // A good first run gives results, so the test can show that a failed check keeps them
        // listed but no longer valid.
        calculate();
        QVERIFY(window->resultsValid());
        platform->sounds.played.clear();
        typeInto(box(name.toUtf8().constData()), text);
        // The expected message is registered before the calculation that shows it.
        platform->messages.expect(MsgResult::OK, message.toStdString());
        calculate();
        QVERIFY(IsMarkedInvalid(box(marked.toUtf8().constData())));
        QCOMPARE(window->focusWidget(), static_cast<QWidget*>(box(marked.toUtf8().constData())));
        // The old results stay, but no longer count as plottable.
        QCOMPARE(list()->topLevelItemCount(), 26);
        QVERIFY(!window->resultsValid());
        QCOMPARE(panelText(1), QString("Normal"));
        platform->messages.expect(MsgResult::OK, "No data to plot.");
        // Plotting after a failed check is refused with the short message, not the one that names
        // F4.
        click(button("cmdPlotVout"));
    }

    void passingEdges() {
        QVERIFY(openWindow("Active-Small Signal"));
        // A temperature of 300 is accepted where 300.5 is rejected, and an Io of 0 is accepted
        // although zero is refused for other boxes.
        fill({{"txtTempC", "300"}, {"txtIo", "0"}});
        calculate();
        QCOMPARE(panelLamp(1), Lamp::Grn);
    }

    void plotRefusedBeforeCalculate() {
        QVERIFY(openWindow("Active-Small Signal"));
        // The first refusal before any calculation gives the longer text, which names the F4 key.
        platform->messages.expect(MsgResult::OK, "No data to plot. Run 'Calculate  [F4]' first.");
        click(button("cmdPlotVout"));
        QCOMPARE(platform->messages.last().text, std::string("No data to plot. Run 'Calculate  [F4]' first."));
        QCOMPARE(platform->messages.last().title, std::string("Quobix"));
        QVERIFY(platform->messages.last().icon == quobix::platform::MsgIcon::None);
        QVERIFY(platform->sounds.played.empty());
        QVERIFY(chart()->isHidden());
        QVERIFY(!button("cmdVo")->isHidden());
        platform->messages.expect(MsgResult::OK, "No data to plot.");
        // The second refusal, this time from the menu, expects the shorter text.
        action("mnuCalculatePlotGamma")->trigger();
    }

    void plotViews() {
        QVERIFY(openWindow("Active-Small Signal"));
        calculate();
        click(button("cmdPlotVout"));
        QVERIFY(chart()->isVisible());
        QCOMPARE(chart()->plot()->geometry(), chart()->rect());  // the plot fills the chart's place
        QCOMPARE(button("cmdPlotToggle")->text(), QString("Plot &Gamma vs. Pin"));
        // The plot view hides the calculator's inputs, buttons, list and result labels, but the
        // title stays visible.
        for (const char* hidden : {"cmdVo", "cmdReturnMainMenu", "cmdPlotVout", "cmdPlotGamma", "txtZ0", "txtPinStep",
                                   "fraDiodeParam", "Image1", "fpListVout", "lblIsat", "Label16"})
            QVERIFY2(child<QWidget>(window, hidden)->isHidden(), hidden);
        QVERIFY(!child<QWidget>(window, "lblTitle")->isHidden());
        QCOMPARE(window->focusWidget(), static_cast<QWidget*>(button("cmdReturnFromPlot")));
        // Defaults: 5.7E-6 V to 0.43 V: 1E-6 to 1 V, six decades.
        const auto& m = chart()->model();
        QCOMPARE(QString::fromStdString(m.title), QString("Output Voltage vs. Input Power"));
        QCOMPARE(*m.x.majorDivisions, 10);
        QCOMPARE(*m.y.majorDivisions, 6);
        QCOMPARE(*m.y.minorDivisions, 10);
        QCOMPARE(chart()->plot()->yAxis->scaleType(), QCPAxis::stLogarithmic);
        // The plot has one data point per listed row, 26 for the default sweep.
        QCOMPARE(chart()->plot()->graph(0)->dataCount(), 26);
        QCOMPARE(panelLamp(1), Lamp::Grn);

        // The toggle swaps between output voltage on a logarithmic axis and sensitivity on a
        // linear one. Its caption always names the plot it would switch to.
        click(button("cmdPlotToggle"));
        QCOMPARE(QString::fromStdString(chart()->model().title), QString("Voltage Sensitivity vs. Input Power"));
        QCOMPARE(chart()->plot()->yAxis->scaleType(), QCPAxis::stLinear);
        QCOMPARE(button("cmdPlotToggle")->text(), QString("Plot &Vout vs. Pin"));
        click(button("cmdPlotToggle"));
        QCOMPARE(QString::fromStdString(chart()->model().title), QString("Output Voltage vs. Input Power"));

        // Returning hides the chart and its two buttons, brings back every calculator control, and
        // leaves the status bar empty.
        click(button("cmdReturnFromPlot"));
        QVERIFY(chart()->isHidden());
        QVERIFY(button("cmdPlotToggle")->isHidden() && button("cmdReturnFromPlot")->isHidden());
        QVERIFY(!button("cmdPlotVout")->isHidden() && !button("cmdPlotGamma")->isHidden());
        QVERIFY(!button("cmdVo")->isHidden() && !list()->isHidden() && !box("txtZ0")->isHidden());
        QVERIFY(statusEmpty());
        // The same results plot again without a new calculation.
        action("mnuCalculatePlotGamma")->trigger();
        // The Gamma menu item opens the plot directly on sensitivity, which is why the toggle now
        // offers Vout.
        QCOMPARE(button("cmdPlotToggle")->text(), QString("Plot &Vout vs. Pin"));
    }

    void calculateFromThePlotViewRestoresTheCalculator() {
        QVERIFY(openWindow("Active-Small Signal"));
        calculate();
        click(button("cmdPlotVout"));
        QVERIFY(box("txtZ0")->isHidden());
        // An edit made before the plot does not stop it, but F4 checks it on a
        // visible box.
        box("txtZ0")->setText("0");
        platform->messages.expect(MsgResult::OK, "Input cannot be zero");
        // Shift+F4 on the return button still calculates. The window goes back to the calculator
        // view before checking, so the bad Z0 box is visible, marked and focused, and the chart is
        // hidden.
        QTest::keyClick(button("cmdReturnFromPlot"), Qt::Key_F4, Qt::ShiftModifier);
        QVERIFY(box("txtZ0")->isVisible());
        QVERIFY(IsMarkedInvalid(box("txtZ0")));
        QVERIFY(chart()->isHidden());
        QVERIFY(!window->resultsValid());
    }

    void keysWithAnyModifier() {
        QVERIFY(openWindow("Active-Small Signal"));
        // F4 with Control held still calculates, giving the 26 default rows.
        QTest::keyClick(box("txtZ0"), Qt::Key_F4, Qt::ControlModifier);
        QCOMPARE(list()->topLevelItemCount(), 26);
        QPointer<DetectorWindow> w = window;
        // Shift+F8 closes the window. QTRY_VERIFY waits until the QPointer goes null, since the
        // deletion may not be immediate.
        QTest::keyClick(list(), Qt::Key_F8, Qt::ShiftModifier);
        QTRY_VERIFY(w.isNull());
        platform.reset();
    }

    void tooManyPointsTakeTheUnexpectedPath() {
        QVERIFY(openWindow("Active-Small Signal"));
        calculate();
        platform->sounds.played.clear();
        // Going from -100 to 40 in steps of 0.001 asks for 140 / 0.001 + 1 = 140001 points. This
        // takes the unexpected-error path, with a red lamp on panel 3 and the ding sound.
        fill({{"txtPinStart", "-100"}, {"txtPinStop", "40"}, {"txtPinStep", "0.001"}});
        calculate();
        QCOMPARE(panelText(3), QString("Unexpected math error (016) "));
        QCOMPARE(panelLamp(3), Lamp::Red);
        QVERIFY(!panelShown(1));  // the busy lamp goes
        QVERIFY(!window->isBannerShown());
        QCOMPARE(platform->sounds.played, (std::vector<std::string>{"ding.wav"}));
        QCOMPARE(list()->topLevelItemCount(), 26);  // the last good sweep stays listed
        QVERIFY(!window->resultsValid());
    }

    void pointWithoutRootTakesTheWarningPath() {
        QVERIFY(openWindow("Active-Small Signal"));
        // A sweep from -10 to 40 in steps of 50 has exactly two points. With these extreme diode
        // and load values, only the +40 dBm point finds no root, so its row keeps the power but
        // shows blank results.
        fill({{"txtIdeality", "1000"}, {"txtZ0", "1e7"}, {"txtRl", "1e12"}, {"txtPinStart", "-10"},
              {"txtPinStop", "40"}, {"txtPinStep", "50"}});
        calculate();
        QCOMPARE(list()->topLevelItemCount(), 2);
        QCOMPARE(row(1), (QStringList{"40.0", "", ""}));
        QVERIFY(!row(0).at(1).isEmpty());
        QCOMPARE(panelLamp(3), Lamp::Org);
        QCOMPARE(panelText(3), QString("Error LS09 Root not bracketed within +/-10000 V "));
        // A bracketing failure shows an orange warning on panel 3 alone, with the ding sound, and
        // the results then do not count as plottable.
        QVERIFY(!panelShown(1) && !panelShown(2));
        QCOMPARE(platform->sounds.played, (std::vector<std::string>{"ding.wav"}));
        QVERIFY(!window->resultsValid());
        platform->messages.expect(MsgResult::OK, "No data to plot.");
        click(button("cmdPlotVout"));
    }

    void plotErrorOfAPowerTextThatIsNoNumber() {
        QVERIFY(openWindow("Active-Small Signal"));
        calculate();
        platform->sounds.played.clear();
        box("txtPinStart")->setText("abc");  // editing keeps the results plottable
        click(button("cmdPlotVout"));
        QVERIFY(chart()->isVisible());
        // The plot still opens, but reading a power text that is not a number shows error LS03-13
        // in red on panel 2, with the laser sound.
        QCOMPARE(panelText(2), QString("Error LS03-13  Type mismatch"));
        QCOMPARE(panelLamp(2), Lamp::Red);
        QVERIFY(!panelShown(1));
        QCOMPARE(platform->sounds.played, (std::vector<std::string>{"laser.wav"}));
        // The next plot starts with a clean error text.
        box("txtPinStart")->setText("-50");
        // The next plot clears the earlier error text, and the Normal status returns.
        click(button("cmdPlotToggle"));
        QCOMPARE(panelText(1), QString("Normal"));
        QVERIFY(!panelShown(2));
    }

    // A saturation current or ideality of 1E+300 gives numbers hundreds of
    // digits long: each is shown fitted to its label, in scientific form.
    void hugeResultsFitTheirLabels_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        for (const char* key : {"Active-Small Signal", "Active-Large Signal"})
            for (const char* name : {"txtIso", "txtIdeality"})
                QTest::addRow("%s %s", key, name) << QString(key) << QString(name);
    }
    void hugeResultsFitTheirLabels() {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QVERIFY(openWindow(key));
        // Any validation message raised by the huge values is accepted without being checked.
        platform->messages.allowAny();
        typeInto(box(name.toUtf8().constData()), "1E300");
        calculate();
        for (const char* l : {"lblIsat", "lblLambda", "lblRv"}) {
            auto* shown = child<QLabel>(window, l);
            const QString what = QString(l) + ": " + shown->text();
            QVERIFY2(quobix::fitsWidget(shown, shown->text().toStdString()), qPrintable(what));
            // Each label must both fit its width and stay under 16 characters, which rules out the
            // long fixed-point form.
            QVERIFY2(shown->text().size() < 16, qPrintable(what));
        }
    }

    void hostileInput_data() {
        QTest::addColumn<QString>("key");
        for (const char* key : {"Active-Small Signal", "Active-Large Signal"}) QTest::newRow(key) << QString(key);
    }
    void hostileInput() {
        QFETCH(QString, key);
        QVERIFY(openWindow(key));
        // Typing these texts may raise several messages per box, so none are checked; the test
        // looks only at the labels and views.
        platform->messages.allowAny();
        const QStringList texts = {"1e300", "1e-300", "-1e300", "abc", "", "1e309", "0", "-0", "  5  ", "40", "-100"};
        const QStringList boxes = {"txtTempC", "txtIo", "txtIso", "txtRs", "txtEg", "txtIdeality", "txtZ0",
                                   "txtRl", "txtPinStart", "txtPinStop", "txtPinStep", "txtRm"};
        // Every text is typed into every box in turn, each followed by a Calculate, while the
        // other boxes keep their last accepted values.
        for (const QString& name : boxes) {
            QLineEdit* b = box(name.toUtf8().constData());
            // The small-signal window has no Rm box, so that name is skipped there.
            if (!b) continue;
            const QString typed = b->text();
            for (const QString& text : texts) {
                b->setText(text);
                calculate();
                for (const char* l : {"lblIsat", "lblLambda", "lblVout0", "lblRv"}) {
                    const QString shown = label(l).toLower();
                    // The comparison is lowercased, so "NaN", "inf" and "-Inf" are all caught in
                    // any result label.
                    QVERIFY2(!shown.contains("nan") && !shown.contains("inf"), qPrintable(name + " " + text));
                }
                // The plot round trip is tried only when the results count as valid. cmdVo being
                // visible afterwards shows that the calculator view came back each time.
                if (window->resultsValid()) {
                    click(button("cmdPlotVout"));
                    click(button("cmdPlotToggle"));
                    click(button("cmdReturnFromPlot"));
                }
                QVERIFY(!button("cmdVo")->isHidden());
            }
            // Restoring each box's typed text means only one box is ever hostile at a time. The
            // final Calculate with a green lamp confirms all of them were restored.
            b->setText(typed);
        }
        calculate();
        QCOMPARE(panelLamp(1), Lamp::Grn);
    }

    void largeWindowSwitchesItsExtraControls() {
        QVERIFY(openWindow("Active-Large Signal"));
        calculate();
        click(button("cmdPlotVout"));
        // In the plot view the large-signal window also hides its Rm controls and their labels,
        // while Label12 stays visible.
        for (const char* name : {"txtRm", "lblRg", "Label1", "Label6", "Label10", "Label34"})
            QVERIFY2(child<QWidget>(window, name)->isHidden(), name);
        QVERIFY(!child<QWidget>(window, "Label12")->isHidden());
        click(button("cmdReturnFromPlot"));
        for (const char* name : {"txtRm", "lblRg", "Label1", "Label6"})
            QVERIFY2(!child<QWidget>(window, name)->isHidden(), name);
    }

    void suppressionEndsWithTheWindow() {
        // ResetProgramState clears the suppression flag, so the flag is seen to go from off to on
        // just by opening a detector window.
        quobix::ResetProgramState(".");
        QVERIFY(!quobix::SuppressMathErrors);
        QVERIFY(openWindow("Active-Large Signal"));
        QVERIFY(quobix::SuppressMathErrors);
        // Deleting the window, not only closing it, clears the flag.
        delete window;
        QVERIFY(!quobix::SuppressMathErrors);
        // A math error elsewhere shows its box again.
        platform->messages.expect(MsgResult::OK, "Sys Error M00-5");
        // With suppression off, the report shows a message box whose text combines the code M00
        // and error number 5, under the title "Unexpected math error.".
        quobix::ReportMathError("M00", quobix::RuntimeError(5, "Invalid procedure call or argument"));
        QCOMPARE(platform->messages.count(), 1);
        QCOMPARE(platform->messages.last().title, std::string("Unexpected math error."));
        QVERIFY(platform->messages.allExpectedShown());
        platform.reset();
    }
};

QUOBIX_QTEST(TstDetectorWindows)
#include "tst_detector_windows.moc"
