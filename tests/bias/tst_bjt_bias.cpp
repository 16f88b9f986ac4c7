// The bipolar bias windows driven as a user does: identity and defaults, the
// worked results, lamps and sounds, the input checks with their messages,
// linked whitening, F4, and the failure paths.
#include "BjtWindowKit.h"
#include "FittedFields.h"

#include "core/ui/InputCheck.h"

using namespace quobix::test::bias;
using quobix::test::child;
using quobix::test::click;
using quobix::test::typeInto;
using quobix::IsMarkedInvalid;
using quobix::MarkInvalidInput;

namespace {
// Panel 3's text on the math error, trailing blank included; the failure slots compare it whole,
// so any change of wording or spacing in the window must be made here too.
const QString kMathError = QStringLiteral("Unexpected math error (016) ");
// Panel 3's text when a corner current comes out negative or zero. It ends in two blanks, and
// QCOMPARE matches them exactly.
const QString kOutOfRegulation = QStringLiteral("Out of regulation condition, negative or zero Ic  ");
}  // namespace

// Drives the five bipolar windows as a user would. It reaches the window under test and the
// recording platform unqualified through BiasWindowFixture. Each slot opens its own window, and
// cleanup closes it after the slot.
class TstBjtBias : public QObject, public BiasWindowFixture {
    Q_OBJECT

    std::vector<std::string> sounds() const { return platform->sounds.played; }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    // Runs after every slot, a failed one included, so no window carries over into the next slot's
    // openWindow.
    void cleanup() { QVERIFY(closeWindow()); }

    // One row per network 1 to 5: its caption, the name and text of its help menu item, and the
    // unit labels that stay blank before any calculation.
    void identity_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("helpItem");
        QTest::addColumn<QString>("helpText");
        QTest::addColumn<QStringList>("emptyUnits");
        QTest::newRow("1") << 1 << "Base Bias Network (non-stabilized)" << "menHelpBaseBias" << "Base Bias &Help"
                           << QStringList{"lblRcUnits"};
        QTest::newRow("2") << 2 << "Collector Feedback Bias Network" << "menHelpCollectorFeedback"
                           << "Collector Feedback Bias &Help" << QStringList{"lblRcUnits"};
        QTest::newRow("3") << 3 << "V Feedback, Constant I Source Bias Network" << "menHelpVFeedbackConstantI"
                           << "V Feedback Constant I &Help"
                           << QStringList{"lblRcUnits", "lblRb1Units", "lblRbUnits", "lblRb2units"};
        QTest::newRow("4") << 4 << "Voltage Feedback Bias Network" << "menHelpVoltageFeedback"
                           << "Voltage Feedback &Help" << QStringList{"lblRcUnits", "lblRb1Units", "lblRb2units"};
        QTest::newRow("5") << 5 << "Emitter Feedback Bias Network" << "menHelpEmitterFeedbback"
                           << "Emitter Feedback &Help" << QStringList{"lblRb1Units", "lblReUnits", "lblRb2units"};
    }
    void identity() {
        QFETCH(int, n);
        QFETCH(QString, title);
        QFETCH(QString, helpItem);
        QFETCH(QString, helpText);
        QFETCH(QStringList, emptyUnits);
        QVERIFY(openWindow(n));
        QCOMPARE(window->objectName(), QStringLiteral("frmBJTBias%1").arg(n));
        QCOMPARE(window->windowTitle(), QString("Bipolar Transistor Bias"));
        QCOMPARE(label(window, "lblTitle"), title);
        // Help topics run from 59 to 63 for networks 1 to 5. Triggering the item must ask the
        // platform for exactly that one topic.
        QCOMPARE(window->helpTopic(), 58 + n);
        auto* help = child<QAction>(window, helpItem);
        QVERIFY(help);
        QCOMPARE(help->text(), helpText);
        // "&" marks an access key in a caption; this label has none.
        QCOMPARE(label(window, "lblIccUnits"), QString("mA (typ, see Help)"));
        help->trigger();
        QCOMPARE(platform->help.topics, (std::vector<int>{58 + n}));
        QCOMPARE(child<QAction>(window, "mnuCalculateBias")->text(), QString("&Calculate Bias"));
        QCOMPARE(child<QAction>(window, "mnuCalculateBias")->shortcut(), QKeySequence(Qt::Key_F4));
        QCOMPARE(child<QAction>(window, "menFileExitProgram")->text(), QString("E&xit"));
        QCOMPARE(child<QPushButton>(window, "cmdCalculate")->text(), QString("Calculate  [F4]"));
        // These unit labels stay empty until a calculation writes a resistor beside them.
        for (const QString& u : emptyUnits) QCOMPARE(label(window, u.toUtf8().constData()), QString());
        // No status panel shows before the first calculation.
        for (int panel = 1; panel <= 3; ++panel) QVERIFY(!panelShown(window, panel));
        QCOMPARE(window->grdIc()->cells()->text(0, 0), QString("hFE = "));
        QCOMPARE(window->grdStability()->cells()->text(4, 1), QString("Delta Ic, Total ="));
        // Cell (4, 1) of the stability grid is a grey heading, colour 190, 190, 190.
        QCOMPARE(window->grdStability()->cells()->background(4, 1), QColor(190, 190, 190));
        // Only networks 3 to 5 have the divider-current box, and only network 3 has the
        // divider-voltage fraction box.
        QCOMPARE(box(window, "txtIRB2Mult") != nullptr, n >= 3);
        QCOMPARE(box(window, "txtVRB2Mult") != nullptr, n == 3);
    }

    // Checks network 1's default text and tooltip for every input box, then the two divider boxes
    // of network 3.
    void defaultsAndTips() {
        QVERIFY(openWindow(1));
        // The keys are const char* pointers, so the map orders them by address. Every entry is
        // visited, so the order does not matter here.
        const std::map<const char*, std::pair<const char*, const char*>> expected = {
            {"txtVcc", {"2.7", "Collector supply voltage"}},
            {"txtIc", {"5", "Desired Collector current"}},
            {"txtVce", {"2", "Desired Collector-Emitter voltage"}},
            {"txtHFE(0)", {"50", "Minimum hFE"}},
            {"txtHFE(1)", {"80", "Typical hFE"}},
            {"txtHFE(2)", {"150", "Maximum hFE"}},
            {"txtICBO", {"0.1", "Icbo at 25 °C"}},
            {"txtTheta", {"300", "Thermal resistance of transistor"}},
            {"txtTcase(0)", {"-25", "Lowest case temperature for analysis"}},
            {"txtTcase(1)", {"25", ""}},
            {"txtTcase(2)", {"65", "Highest case temperature for analysis"}},
            {"txtVBE", {"0.78", "Base-Emitter voltage at 25 °C"}},
            {"txtVbeTempCo", {"-2", "Temperature coefficient for Base-Emitter voltage"}},
            {"txtHfeTempCo", {"0.5", "Temperature coefficient for hFE in % per °C"}},
            {"txtIcboFactor", {"2", "Mulitplier for Icbo for every 10 °C"}},
        };
        for (const auto& [name, v] : expected) {
            QCOMPARE(box(window, name)->text(), QString::fromUtf8(v.first));
            QCOMPARE(box(window, name)->toolTip(), QString::fromUtf8(v.second));
        }
        // The middle case temperature is fixed at 25 and disabled, and it has no tip.
        QVERIFY(!box(window, "txtTcase(1)")->isEnabled());
        QCOMPARE(label(window, "lblRbUnits"), QString("[Ohms]"));
        // Deletes the first window so a second can open in the same slot; cleanup then has only
        // the network 3 window to close.
        delete window;
        QVERIFY(openWindow(3));
        QCOMPARE(box(window, "txtVRB2Mult")->text(), QString("0.75"));
        QCOMPARE(box(window, "txtVRB2Mult")->toolTip(), QString("Fraction of Vce to set voltage divider"));
        QCOMPARE(box(window, "txtIRB2Mult")->text(), QString("0.1"));
        QCOMPARE(box(window, "txtIRB2Mult")->toolTip(), QString("Desired current through voltage divider"));
    }

    // Network 1 at its defaults against fixed results: resistors, the Ic grid, the three factors,
    // the stability column and the summaries, with a green Normal, the banner shown and no sound.
    void baseBiasWorkedExample() {
        QVERIFY(openWindow(1));
        calculate(window);
        // Exact bipolar resistors show whole ohms with the separator kept, the form PartText gives
        // the bipolar style.
        QCOMPARE(label(window, "lblRB"), QString("30770."));
        QCOMPARE(label(window, "lblRbUnits"), QString("Ohms"));
        QCOMPARE(label(window, "lblRC"), QString("140."));
        QCOMPARE(label(window, "lblRcUnits"), QString("Ohms"));
        // Read row by row: -25, 25 and 65 °C, each across hFE 50, 80 and 150, as the two heading
        // reads below confirm.
        QCOMPARE(icCells(window), (QStringList{"2.16", "3.58", "6.82", "3.20", "5.09", "9.43", "4.18", "6.45", "11.66"}));
        QCOMPARE(cells(window->grdIc(), 0, 1, 0, 3), (QStringList{"50", "80", "150"}));
        QCOMPARE(cells(window->grdIc(), 1, 0, 3, 0), (QStringList{"-25 °C", "25 °C", "65 °C"}));
        QCOMPARE(factorCells(window), (QStringList{"8.10E+01", "-2.57E-03", "6.25E-05"}));
        QCOMPARE(cells(window->grdStability(), 1, 2, 4, 2), (QStringList{"0.151", "0.221", "1.075", "1.447"}));
        QCOMPARE(label(window, "lblTjMax"), QString("72.0"));
        QCOMPARE(label(window, "lblIcMaxMin"), QString("5.4"));
        QCOMPARE(label(window, "lblIcc"), QString("5.15"));
        QCOMPARE(panelText(window, 1), QString("Normal"));
        QCOMPARE(panelLamp(window, 1), Lamp::Grn);
        QVERIFY(!panelShown(window, 2));
        QVERIFY(!panelShown(window, 3));
        QVERIFY(window->isBannerShown());
        QVERIFY(sounds().empty());
        // After a run, focus rests on the Calculate button.
        QVERIFY(child<QPushButton>(window, "cmdCalculate")->hasFocus());
    }

    // Network 4, first exact, then with E24 at 5 %. The standard run shows 2169 as 2.2 kOhm, 1560
    // as 1.6 kOhm and 126 as 130 Ohm. Its grid and Icc are checked for that run.
    void voltageFeedbackExactAndE24() {
        QVERIFY(openWindow(4));
        calculate(window);
        QCOMPARE(label(window, "lblRB1"), QString("2169."));
        QCOMPARE(label(window, "lblRB2"), QString("1560."));
        QCOMPARE(label(window, "lblRC"), QString("126."));
        QCOMPARE(label(window, "lblIRB2"), QString("0.500"));
        // These are program-wide options rather than window fields, so they take effect on the
        // next calculate without reopening.
        quobix::ShowStandardValues = true;
        quobix::ToleranceOption = 5;
        calculate(window);
        QCOMPARE(label(window, "lblRB1"), QString("2.2"));
        QCOMPARE(label(window, "lblRb1Units"), QString("kOhm"));
        QCOMPARE(label(window, "lblRB2"), QString("1.6"));
        QCOMPARE(label(window, "lblRb2units"), QString("kOhm"));
        QCOMPARE(label(window, "lblRC"), QString("130"));
        QCOMPARE(label(window, "lblRcUnits"), QString("Ohm"));
        QCOMPARE(icCells(window), (QStringList{"2.95", "3.31", "3.49", "4.58", "5.04", "5.48", "5.91", "6.46", "7.11"}));
        QCOMPARE(label(window, "lblIcc"), QString("5.38"));
        QCOMPARE(label(window, "lblIRB2"), QString("0.500"));
        QCOMPARE(panelLamp(window, 1), Lamp::Grn);
    }

    // Network 3's voltage divider: RB, RB1 and RB2, and the divider's voltage and current, at the
    // defaults 0.75 and 0.1.
    void dividerWindowReadOuts() {
        QVERIFY(openWindow(3));
        calculate(window);
        QCOMPARE(label(window, "lblRB"), QString("11539."));
        QCOMPARE(label(window, "lblRB1"), QString("889."));
        QCOMPARE(label(window, "lblRB2"), QString("3000."));
        QCOMPARE(label(window, "lblRC"), QString("126."));
        QCOMPARE(label(window, "lblVRB2"), QString("1.50"));
        QCOMPARE(label(window, "lblIRB2"), QString("0.500"));
        QCOMPARE(label(window, "lblIcc"), QString("5.56"));
    }

    // An Icbo factor far from any real part drives the cold corner currents
    // and Tj max beyond the ordinary: they show in scientific form with their
    // three significant digits, whole in their fields.
    void extremeCurrentsKeepTheirDigitsAndFit_data() {
        QTest::addColumn<int>("n");
        for (int n = 1; n <= 5; ++n) QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void extremeCurrentsKeepTheirDigitsAndFit() {
        QFETCH(int, n);
        QVERIFY(openWindow(n));
        fill(window, {{"txtIcboFactor", "1E-30"}});
        calculate(window);
        const QString cold = cells(window->grdIc(), 1, 1, 1, 1).value(0);
        // One digit, a point, two digits, then an exponent of +130 to +139: three significant
        // digits and a three-digit exponent.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\.\\d\\dE\\+13\\d$")).match(cold).hasMatch(), qPrintable(cold));
        const QString tjMax = label(window, "lblTjMax");
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\.\\d\\dE\\+13\\d$")).match(tjMax).hasMatch(),
                 qPrintable(tjMax));
        // Lists any number whose text is wider than its box; it must find none.
        const QStringList wide = quobix::test::numbersWiderThanTheirField(window);
        QVERIFY2(wide.isEmpty(), qPrintable(wide.join(", ")));
        // Inside the margin the grid keeps around a cell's text.
        for (int c = 1; c <= 3; ++c)
            QVERIFY(window->grdIc()->fontMetrics().horizontalAdvance(cold) <= window->grdIc()->columnWidth(c) - 6);
    }

    // A collector current too small to bias anything leaves a failed design
    // (a resistor of zero or below, "-2.16E+07" ohms in base bias at 0.001 mA):
    // under the red lamp no resistor of it stands, nor any figure of the
    // calculation before, in each of the five networks.
    void failedDesignShowsNoResistor_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("ic");
        QTest::addColumn<QStringList>("labels");  // resistors and their units
        const QStringList one{"lblRB", "lblRC", "lblRbUnits", "lblRcUnits"};
        QTest::newRow("1 at 0.001 mA") << 1 << "0.001" << one;
        QTest::newRow("1") << 1 << "1E-20" << one;
        QTest::newRow("2") << 2 << "1E-20" << one;
        QTest::newRow("3") << 3 << "1E-20"
                           << QStringList{"lblRB",       "lblRB1",      "lblRB2",     "lblRC",   "lblRbUnits",
                                          "lblRb1Units", "lblRb2units", "lblRcUnits", "lblVRB2", "lblIRB2"};
        QTest::newRow("4") << 4 << "1E-20" << QStringList{"lblRB1",      "lblRB2",     "lblRC",  "lblRb1Units",
                                                          "lblRb2units", "lblRcUnits", "lblIRB2"};
        QTest::newRow("5") << 5 << "1E-20" << QStringList{"lblRe",       "lblRB1",      "lblRB2", "lblReUnits",
                                                          "lblRb1Units", "lblRb2units", "lblIRB2"};
    }
    // The first F4 at the defaults fills the first resistor. The empty checks after the failing Ic
    // therefore prove the run cleared old values, not that it never wrote them.
    void failedDesignShowsNoResistor() {
        QFETCH(int, n);
        QFETCH(QString, ic);
        QFETCH(QStringList, labels);
        QVERIFY(openWindow(n));
        QLineEdit* box = quobix::test::bias::box(window, "txtIc");
        // F4 pressed in the focused box runs the calculation without any click.
        QTest::keyClick(box, Qt::Key_F4);
        QVERIFY(!label(window, labels.front().toLatin1().constData()).isEmpty());
        quobix::test::typeInto(box, ic);
        QTest::keyClick(box, Qt::Key_F4);
        QCOMPARE(panelText(window, 3), QString("Unexpected math error (016) "));
        QCOMPARE(panelLamp(window, 3), Lamp::Red);
        for (const QString& name : labels)
            QVERIFY2(label(window, name.toLatin1().constData()).isEmpty(), qPrintable(name));
        for (const char* name : {"lblTjMax", "lblIcMaxMin", "lblIcc"}) QCOMPARE(label(window, name), QString());
        QCOMPARE(cells(window->grdIc(), 1, 1, 3, 3), QStringList(9, QString()));
        // The failure shows only on panel 3; no message box opens.
        QCOMPARE(platform->messages.count(), 0);
    }

    // A hot case of 140 °C lifts Tj max to 166.6, above 150 °C. The result is a single yellow
    // caution on panel 1, no banner and exactly one ding.
    void hotCaseGivesOneCaution() {
        QVERIFY(openWindow(1));
        fill(window, {{"txtTcase(2)", "140"}});
        calculate(window);
        QCOMPARE(cells(window->grdIc(), 3, 1, 3, 3), (QStringList{"34.46", "37.43", "44.28"}));
        QCOMPARE(label(window, "lblTjMax"), QString("166.6"));
        QCOMPARE(label(window, "lblIcMaxMin"), QString("20.5"));
        QCOMPARE(panelText(window, 1), QString("Caution: Tj > 150 °C. "));
        QCOMPARE(panelLamp(window, 1), Lamp::Yel);
        QVERIFY(!window->isBannerShown());
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
    }

    // The warning of a negative cell stands though the last cell is positive.
    void outOfRegulationStands() {
        // An hFE temperature coefficient of 3 % per °C drives the -25 °C row negative. The 65 °C
        // corner at hFE 150 stays positive at 21.74, yet the orange warning on panel 3 remains and
        // panel 1 stays hidden.
        QVERIFY(openWindow(1));
        fill(window, {{"txtHfeTempCo", "3"}});
        calculate(window);
        QCOMPARE(cells(window->grdIc(), 1, 1, 1, 3), (QStringList{"-1.52", "-2.30", "-4.20"}));
        QCOMPARE(window->grdIc()->cells()->text(3, 3), QString("21.74"));
        QCOMPARE(panelText(window, 3), kOutOfRegulation);
        QCOMPARE(panelLamp(window, 3), Lamp::Org);
        QVERIFY(!panelShown(window, 1));
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
    }

    // A negative designed resistor fails the design: no resistor of it is
    // shown, nothing is analysed, and the earlier results go.
    void negativeResistorEndsOnTheRedLamp_data() {
        QTest::addColumn<bool>("standard");
        QTest::newRow("exact") << false;
        QTest::newRow("standard values") << true;
    }
    // Network 1 runs first so results exist: Tj max is 72.0 exact and 72.2 with standard values.
    // Vcc 0.7 and Vce 0.5 then give a negative resistor. The run must empty the resistors, grid,
    // factors, stability column and summaries.
    void negativeResistorEndsOnTheRedLamp() {
        QFETCH(bool, standard);
        QVERIFY(openWindow(1));
        quobix::ShowStandardValues = standard;
        calculate(window);
        QCOMPARE(label(window, "lblTjMax"), QString(standard ? "72.2" : "72.0"));
        fill(window, {{"txtVcc", "0.7"}, {"txtVce", "0.5"}});
        // Clears the recorded sounds so that only the failing run's single ding is compared.
        platform->sounds.played.clear();
        calculate(window);
        for (const char* l : {"lblRB", "lblRbUnits", "lblRC", "lblRcUnits"}) QCOMPARE(label(window, l), QString());
        QCOMPARE(icCells(window), QStringList(9, QString()));
        QCOMPARE(factorCells(window), QStringList(3, QString()));
        QCOMPARE(cells(window->grdStability(), 1, 2, 4, 2), QStringList(4, QString()));
        for (const char* l : {"lblTjMax", "lblIcMaxMin", "lblIcc"}) QCOMPARE(label(window, l), QString());
        QCOMPARE(panelText(window, 3), kMathError);
        QCOMPARE(panelLamp(window, 3), Lamp::Red);
        QVERIFY(!panelShown(window, 1));
        QVERIFY(!panelShown(window, 2));
        QVERIFY(!window->isBannerShown());
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
    }

    // A run that ends on the math error empties every result it did not
    // form: no earlier cell or summary stands under the new headings.
    void mathErrorEmptiesWhatTheRunDidNotForm() {
        // Network 4 runs first so Tj max and the other summaries are filled before the failing
        // inputs.
        QVERIFY(openWindow(4));
        calculate(window);
        QVERIFY(!label(window, "lblTjMax").isEmpty());
        // Ic = (1 + hFE typ) Icbo: the base current of the design is zero.
        fill(window, {{"txtICBO", "1250"}, {"txtHFE(0)", "1"}, {"txtHFE(1)", "3"}, {"txtHFE(2)", "3"}});
        platform->sounds.played.clear();
        calculate(window);
        // The hFE headings show the new values and RB1 still stands. The design completed, and
        // only the analysis results it never formed are emptied.
        QCOMPARE(cells(window->grdIc(), 0, 1, 0, 3), (QStringList{"1", "3", "3"}));
        QVERIFY(!label(window, "lblRB1").isEmpty());
        QCOMPARE(icCells(window), QStringList(9, QString()));
        QCOMPARE(factorCells(window), QStringList(3, QString()));
        QCOMPARE(cells(window->grdStability(), 1, 2, 4, 2), QStringList(4, QString()));
        // IRB2 is emptied along with the summaries, although RB1 remains.
        for (const char* l : {"lblTjMax", "lblIcMaxMin", "lblIcc", "lblIRB2"}) QCOMPARE(label(window, l), QString());
        QCOMPARE(panelText(window, 3), kMathError);
        QCOMPARE(panelLamp(window, 3), Lamp::Red);
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
    }

    // An Icbo factor of 0 passes its check (zero or above), but the analysis then fails. RB keeps
    // the design's 30770., the grid stays empty, panel 3 shows the math error and panel 1 stays
    // hidden.
    void mathErrorInTheAnalysisKeepsEarlierOutputs() {
        QVERIFY(openWindow(1));
        fill(window, {{"txtIcboFactor", "0"}});
        calculate(window);
        QCOMPARE(label(window, "lblRB"), QString("30770."));
        QCOMPARE(icCells(window), QStringList(9, QString()));
        QCOMPARE(panelText(window, 3), kMathError);
        QVERIFY(!panelShown(window, 1));
    }

    // At hFE 3 the base current of the design Ic is zero: that cell's
    // evaluation fails, the analysis goes on and the red lamp shows at the end.
    void failedCellShowsTheRedLamp() {
        // With Icbo 1250, hFE 1, 1 and 3, theta 0 and both cases at 25 °C, one cell fails. Panel 2
        // names the error in red, and the last sound is laser.wav. The analysis still reaches Ic
        // max/min.
        QVERIFY(openWindow(1));
        fill(window, {{"txtICBO", "1250"}, {"txtHFE(0)", "1"}, {"txtHFE(1)", "1"}, {"txtHFE(2)", "3"},
                      {"txtTheta", "0"}, {"txtTcase(0)", "25"}, {"txtTcase(2)", "25"}});
        calculate(window);
        QCOMPARE(panelText(window, 2), QString("Error B1/1-11  Division by zero   "));
        QCOMPARE(panelLamp(window, 2), Lamp::Red);
        QVERIFY(!sounds().empty());
        QCOMPARE(sounds().back(), std::string("laser.wav"));
        QVERIFY(!window->isBannerShown());
        QVERIFY(!label(window, "lblIcMaxMin").isEmpty());
    }

    // Each row gives the network, the box, the typed text and the expected message; an empty
    // message means the input passes. The rows pin the bounds: Vce below Vcc, typical hFE
    // inclusive between minimum and maximum, Icbo and theta allowed at zero, and a low case
    // temperature of 0 allowed where a high one is not.
    void checkMessages_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString tooHigh = "Input value too high.  Must be < ";
        const QString tooLow = "Input value too low. Must be > ";
        QTest::newRow("Vcc empty") << 1 << "txtVcc" << "" << "Input not optional";
        QTest::newRow("Vcc blanks") << 1 << "txtVcc" << "   " << "Input not optional";
        QTest::newRow("Vcc text") << 1 << "txtVcc" << "abc" << "Input must be numeric value";
        QTest::newRow("Vcc zero") << 1 << "txtVcc" << "0" << "Input cannot be zero";
        QTest::newRow("Vcc high") << 1 << "txtVcc" << "1001" << tooHigh + " 1000";
        QTest::newRow("Ic zero") << 2 << "txtIc" << "0" << "Input cannot be zero";
        QTest::newRow("Ic high") << 2 << "txtIc" << "5001" << tooHigh + " 5000";
        // The limit quoted is Vcc less 0.001 (2.7 gives 2.699), and a value equal to that limit
        // passes.
        QTest::newRow("Vce at Vcc") << 1 << "txtVce" << "2.7" << tooHigh + " 2.699";
        QTest::newRow("Vce bound") << 1 << "txtVce" << "2.699" << "";
        QTest::newRow("Vce zero") << 1 << "txtVce" << "0" << "Input cannot be zero";
        QTest::newRow("hFE min 0") << 1 << "txtHFE(0)" << "0" << "Input cannot be zero";
        QTest::newRow("hFE min 0.5") << 1 << "txtHFE(0)" << "0.5" << tooLow + " 1";
        QTest::newRow("hFE typ below min") << 1 << "txtHFE(1)" << "49" << tooLow + " 50";
        QTest::newRow("hFE typ at min") << 1 << "txtHFE(1)" << "50" << "";
        QTest::newRow("hFE typ at max") << 1 << "txtHFE(1)" << "150" << "";
        QTest::newRow("hFE typ above max") << 1 << "txtHFE(1)" << "151" << tooHigh + " 150";
        QTest::newRow("hFE max high") << 1 << "txtHFE(2)" << "10001" << tooHigh + " 10000";
        QTest::newRow("hFE max text") << 1 << "txtHFE(2)" << "x" << "Input must be numeric value";
        QTest::newRow("Icbo negative") << 1 << "txtICBO" << "-1" << "Input value too low. Must be > or =  0";
        QTest::newRow("Icbo zero") << 1 << "txtICBO" << "0" << "";
        QTest::newRow("theta zero") << 1 << "txtTheta" << "0" << "";
        QTest::newRow("theta high") << 1 << "txtTheta" << "5001" << tooHigh + " 5000";
        QTest::newRow("Tcase low -274") << 1 << "txtTcase(0)" << "-274" << tooLow + "-273";
        QTest::newRow("Tcase low 25") << 1 << "txtTcase(0)" << "25" << "";
        QTest::newRow("Tcase low 0") << 1 << "txtTcase(0)" << "0" << "";
        QTest::newRow("Tcase high 25") << 1 << "txtTcase(2)" << "25" << "";
        QTest::newRow("Tcase high 0") << 1 << "txtTcase(2)" << "0" << "Input cannot be zero";
        QTest::newRow("Tcase high 201") << 1 << "txtTcase(2)" << "201" << tooHigh + " 200";
        QTest::newRow("Vbe zero") << 1 << "txtVBE" << "0" << "Input cannot be zero";
        QTest::newRow("Vbe high") << 1 << "txtVBE" << "5.1" << tooHigh + " 5";
        QTest::newRow("Icbo factor 0") << 1 << "txtIcboFactor" << "-1" << "Input value too low. Must be > or =  0";
        QTest::newRow("Vbe tempco") << 1 << "txtVbeTempCo" << "-10001" << tooLow + "-10000";
        QTest::newRow("hFE tempco zero") << 1 << "txtHfeTempCo" << "0" << "";
        QTest::newRow("hFE tempco") << 1 << "txtHfeTempCo" << "1001" << tooHigh + " 1000";
        QTest::newRow("IRB2 zero") << 4 << "txtIRB2Mult" << "0" << "Input cannot be zero";
        QTest::newRow("IRB2 negative") << 5 << "txtIRB2Mult" << "-1" << tooLow + " 0";
        QTest::newRow("IRB2 100.5") << 4 << "txtIRB2Mult" << "100.5" << tooHigh + " 100";
        QTest::newRow("IRB2 100") << 4 << "txtIRB2Mult" << "100" << "";
        QTest::newRow("VRB2 1.5") << 3 << "txtVRB2Mult" << "1.5" << tooHigh + " 1";
        QTest::newRow("VRB2 1") << 3 << "txtVRB2Mult" << "1" << "";
        QTest::newRow("VRB2 zero") << 3 << "txtVRB2Mult" << "0" << "Input cannot be zero";
    }
    void checkMessages() {
        QFETCH(int, n);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QVERIFY(openWindow(n));
        QLineEdit* b = box(window, name.toUtf8().constData());
        QVERIFY(b);
        b->setText(text);
        // A message box is announced to the platform only for a row that must fail.
        if (!message.isEmpty()) platform->messages.expect();
        calculate(window);
        if (message.isEmpty()) {
            QCOMPARE(platform->messages.count(), 0);
            // A passing input lets the calculation run, so at least one status panel shows.
            QVERIFY(panelShown(window, 1) || panelShown(window, 2) || panelShown(window, 3));
            return;
        }
        QCOMPARE(platform->messages.count(), 1);
        QCOMPARE(QString::fromStdString(platform->messages.last().text), message);
        QCOMPARE(QString::fromStdString(platform->messages.last().title), QString("Oops... Invalid input."));
        // The refused box is marked invalid, one ding sounds, and Tj max stays empty because
        // nothing was calculated.
        QVERIFY(IsMarkedInvalid(b));
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
        QCOMPARE(label(window, "lblTjMax"), QString());  // nothing calculated
    }

    // A refused Vbe of 9 leaves the earlier caution results and the yellow lamp untouched.
    // Restoring Vbe and the case temperature gives Normal again.
    void failedCheckKeepsEarlierResultsAndLamps() {
        QVERIFY(openWindow(1));
        fill(window, {{"txtTcase(2)", "140"}});
        calculate(window);
        fill(window, {{"txtVBE", "9"}});
        platform->messages.expect();
        calculate(window);
        QCOMPARE(label(window, "lblTjMax"), QString("166.6"));
        QCOMPARE(panelLamp(window, 1), Lamp::Yel);
        fill(window, {{"txtVBE", "0.78"}, {"txtTcase(2)", "65"}});
        calculate(window);
        QCOMPARE(panelText(window, 1), QString("Normal"));
    }

    // Boxes in a linked group whiten together. Typing in Vcc clears Vce's mark; typing in any hFE
    // box clears all three; typing in one case temperature clears all three, the disabled middle
    // one included.
    void linkedWhitening() {
        QVERIFY(openWindow(1));
        fill(window, {{"txtVce", "3"}});
        platform->messages.expect();
        calculate(window);
        QVERIFY(IsMarkedInvalid(box(window, "txtVce")));
        typeInto(box(window, "txtVcc"), "5");
        QVERIFY(!IsMarkedInvalid(box(window, "txtVce")));

        const char* hfe[] = {"txtHFE(0)", "txtHFE(1)", "txtHFE(2)"};
        for (const char* h : hfe) MarkInvalidInput(box(window, h));
        typeInto(box(window, "txtHFE(1)"), "81");
        for (const char* h : hfe) QVERIFY(!IsMarkedInvalid(box(window, h)));

        const char* tc[] = {"txtTcase(0)", "txtTcase(1)", "txtTcase(2)"};
        for (const char* t : tc) MarkInvalidInput(box(window, t));
        typeInto(box(window, "txtTcase(2)"), "70");
        for (const char* t : tc) QVERIFY(!IsMarkedInvalid(box(window, t)));

        // Single boxes whiten only themselves.
        MarkInvalidInput(box(window, "txtVcc"));
        MarkInvalidInput(box(window, "txtIc"));
        // Typing in an unrelated box (Icbo) leaves Vcc marked. Typing in Ic then clears only Ic.
        typeInto(box(window, "txtICBO"), "0.2");
        QVERIFY(IsMarkedInvalid(box(window, "txtVcc")));
        typeInto(box(window, "txtIc"), "4");
        QVERIFY(!IsMarkedInvalid(box(window, "txtIc")));
        QVERIFY(IsMarkedInvalid(box(window, "txtVcc")));
    }

    // On network 4, typing in the divider-current box clears only its own mark, not Vcc's.
    void dividerBoxWhitensItself() {
        QVERIFY(openWindow(4));
        MarkInvalidInput(box(window, "txtIRB2Mult"));
        MarkInvalidInput(box(window, "txtVcc"));
        typeInto(box(window, "txtIRB2Mult"), "0.2");
        QVERIFY(!IsMarkedInvalid(box(window, "txtIRB2Mult")));
        QVERIFY(IsMarkedInvalid(box(window, "txtVcc")));
    }

    // F4 is the menu item's key and the window's key: one press, one run.
    void f4RunsTheCalculationOnce_data() {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("plain") << int(Qt::NoModifier);
        QTest::newRow("shift") << int(Qt::ShiftModifier);
        QTest::newRow("control") << int(Qt::ControlModifier);
    }
    // With a 140 °C case every run dings once, so the sound list counts runs. F4 with or without a
    // modifier gives one ding, and the menu item adds a second.
    void f4RunsTheCalculationOnce() {
        QFETCH(int, modifiers);
        QVERIFY(openWindow(1));
        fill(window, {{"txtTcase(2)", "140"}});
        box(window, "txtVcc")->setFocus();
        QTest::keyClick(box(window, "txtVcc"), Qt::Key_F4, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(label(window, "lblTjMax"), QString("166.6"));
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
        child<QAction>(window, "mnuCalculateBias")->trigger();
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav", "ding.wav"}));
    }

    // A maximum hFE that is no number cannot bound the typical one; its own
    // check then refuses it.
    void textInMaximumHfe() {
        // A maximum hFE that is not a number is refused with its own message. The expected reply
        // is OK, and focus returns to that box.
        QVERIFY(openWindow(2));
        fill(window, {{"txtHFE(2)", "many"}});
        platform->messages.expect(quobix::test::MsgResult::OK, "Input must be numeric value");
        calculate(window);
        QVERIFY(IsMarkedInvalid(box(window, "txtHFE(2)")));
        QVERIFY(box(window, "txtHFE(2)")->hasFocus());
    }

    // Setting TjMaxTrip to 70 trips the caution at the default Tj max of 72.0. Only the start and
    // end of the text are checked, because the quoted limit sits between them.
    void preferencesLimitIsQuoted() {
        QVERIFY(openWindow(1));
        quobix::TjMaxTrip = 70.0;
        calculate(window);
        QCOMPARE(panelLamp(window, 1), Lamp::Yel);
        QVERIFY(panelText(window, 1).startsWith("Caution: Tj > "));
        QVERIFY(panelText(window, 1).endsWith(" °C. "));
    }
};

QUOBIX_QTEST(TstBjtBias)
#include "tst_bjt_bias.moc"
