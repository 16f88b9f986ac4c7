// The current-biased RFIC window: defaults, the worked examples in exact and
// standard values with the analysis table, its outlines and the four lamp
// levels over two panels, the checks with bounds from other boxes, the
// whitening partners and the math-error lamp.
#include "RficFetWindowKit.h"

using namespace quobix::test::rficbias;
using quobix::IsMarkedInvalid;
using quobix::test::child;
using quobix::test::MsgResult;

// Tests the current-biased RFIC window through the shared fixture: each test opens a fresh window,
// types into boxes, calculates, then reads the labels, grid cells, outlines, panels and sounds.
class TstIBias : public QObject, public RficFetFixture {
    Q_OBJECT

    QStringList column(int c) const {
        // Reads all six rows of one grid column, captions and unit rows included.
        QStringList texts;
        for (int row = 0; row < 6; ++row) texts << cell(window, "grdAnalysis", row, c);
        return texts;
    }
    // Gives the outline layer of the analysis grid, which the tests query by cell and colour.
    quobix::CellBorders* marks() const { return outlines(window, "grdAnalysis"); }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    // Each test starts from the default inputs, because the window is reopened here and closed in
    // cleanup.
    void init() { QVERIFY(openWindow("Active-Current Biased")); }
    void cleanup() { QVERIFY(closeWindow()); }

    void defaults() {
        QCOMPARE(window->windowTitle(), QString("I-Biased Circuit"));
        QCOMPARE(label(window, "lblTitle"), QString("Current-Biased Circuit"));
        QCOMPARE(window->helpTopic(), 53);
        QCOMPARE(action(window, "menHelpCurrentBiasedRFIC")->text(), QString("Current-Biased RFICs &Help"));
        QCOMPARE(labels(window, {"txtFreqLow", "txtZ0", "txtVs", "txtVdMax", "txtVdTyp", "txtVdMin", "txtIdTyp25",
                                 "txtdVdT", "txtTheta", "txtRFC", "txtTempLow", "lblTemp25", "txtTempHigh"}),
                 (QStringList{"450", "50", "12", "6.6", "5.5", "4.4", "60", "-8", "125", "350", "-25", "25", "85"}));
        QCOMPARE(label(window, "lblRfcUnits"), QString("nH"));
        QCOMPARE(child<QRadioButton>(window, "optLoss(0)")->text(), QString("&0.1 dB   (default)"));
        // Column 0 carries the row captions and column 4 the units. Columns 1 to 3 are the three
        // temperature cases, and they are empty until a calculation runs.
        QCOMPARE(column(0), (QStringList{"Tcase =", "Tj = ", "Pd = ", "Id max = ", "Id typ = ", "Id min = "}));
        QCOMPARE(column(4), (QStringList{"", "°C", "mW", "mA", "mA", "mA"}));
        QCOMPARE(column(1), (QStringList{"", "", "", "", "", ""}));
        QVERIFY(!panelShown(window, 1) && !panelShown(window, 2));
    }

    void workedExactTwice() {
        quobix::ShowStandardValues = false;
        // Running twice checks that a second calculation starts from the inputs, not from the
        // first run's results. Rbias = (Vs - Vd typ) / Id = (12 - 5.5) / 0.060 = 108.33 Ohm.
        for (int run = 0; run < 2; ++run) {
            calculate(window);
            QCOMPARE(labels(window, {"lblRbias", "lblRbiasUnits", "txtRFC", "lblRfcUnits", "lblCin", "lblCinUnits",
                                     "lblCout", "lblCoutUnits", "lblCbypass", "lblCbUnits", "lblBiasLoss"}),
                     (QStringList{" 108.33", "Ohm", " 350.00", "nH", "  23.17", "pF", "  23.17", "pF", "  1.4", "nF",
                                  "  0.23"}));
            QCOMPARE(panelText(window, 1), QString("Normal "));
        }
    }

    void workedE24WithTable() {
        calculate(window);
        QCOMPARE(labels(window, {"lblRbias", "lblRbiasUnits", "txtRFC", "lblRfcUnits", "lblCin", "lblCinUnits",
                                 "lblCbypass", "lblCbUnits", "lblBiasLoss", "lblPdRbias"}),
                 (QStringList{"110", "Ohm", "360", "nH", "24", "pF", "1.5", "nF", "  0.21", " 593.5"}));
        // With Rbias 110 and dVdT of -8 mV/degC, at -25 degC Vd typ = 5.5 + 0.4 = 5.9, so Id typ =
        // 6.1 / 110 = 55.5 mA. Pd = 5.9 x 55.5 = 305 mW, and Tj = -25 + 125 x 0.305 = 13.1.
        QCOMPARE(column(1), (QStringList{"-25 °C", " 13.1", " 305.0", "  65.5", "  55.5", "  45.5"}));
        QCOMPARE(column(2), (QStringList{"25 °C", " 65.6", " 325.0", "  69.1", "  59.1", "  49.1"}));
        QCOMPARE(column(3), (QStringList{"85 °C", " 129.1", " 352.8", "  73.5", "  63.5", "  53.5"}));
        // The typical Id at 25 degC, row 4 column 2, carries the blue outline.
        QVERIFY(marks()->isOutlined(4, 2, QColor(0, 0, 255)));
        for (int c = 0; c < 5; ++c) {
            // Row 3 is set apart by a black top line and no bottom line in every column.
            QCOMPARE(marks()->line(3, c, quobix::CellBorders::Top).colour, QColor(Qt::black));
            QCOMPARE(marks()->line(3, c, quobix::CellBorders::Bottom).width, 0);
        }
        QCOMPARE(panelText(window, 1), QString("Normal "));
        QCOMPARE(panelLamp(window, 1), Lamp::Grn);
        QVERIFY(!panelShown(window, 2));
        QVERIFY(window->isBannerShown());
        QVERIFY(sounds().empty());
    }

    void hotJunctionCaution() {
        // With theta 200, Tj at 85 degC is 85 + 200 x 0.3528 = 155.6, above 150. Only column 3 is
        // outlined red, and the caution goes to panel 2.
        box(window, "txtTheta")->setText("200");
        calculate(window);
        QCOMPARE(column(1).at(1), QString(" 36.0"));
        QCOMPARE(column(3).at(1), QString(" 155.6"));
        QVERIFY(!marks()->isOutlined(1, 1, QColor(255, 0, 0)));
        QVERIFY(!marks()->isOutlined(1, 2, QColor(255, 0, 0)));
        QVERIFY(marks()->isOutlined(1, 3, QColor(255, 0, 0)));
        QCOMPARE(panelText(window, 2), QString("Caution: Tj > 150 °C. "));
        QCOMPARE(panelLamp(window, 2), Lamp::Yel);
        QVERIFY(!panelShown(window, 1));
        QVERIFY(!window->isBannerShown());
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
        // A stop at an input check takes the outlines away, the numbers stay.
        box(window, "txtZ0")->setText("x");
        platform->messages.expect(MsgResult::OK, "Input must be numeric value");
        calculate(window);
        QVERIFY(!marks()->isOutlined(1, 3, QColor(255, 0, 0)));
        QVERIFY(!marks()->isOutlined(4, 2, QColor(0, 0, 255)));
        QCOMPARE(column(3).at(1), QString(" 155.6"));
        QVERIFY(!panelShown(window, 1) && !panelShown(window, 2));
    }

    void zeroCurrentAndCautionTogether() {
        // A steep -120 mV/degC slope drives the minimum current at -25 degC to zero. That cell
        // gets a cyan outline and panel 1 shows the orange out-of-regulation lamp.
        box(window, "txtdVdT")->setText("-120");
        calculate(window);
        QCOMPARE(cell(window, "grdAnalysis", 5, 1), QString("  0.0"));
        QVERIFY(marks()->isOutlined(5, 1, QColor(0, 255, 255)));
        QCOMPARE(panelText(window, 1), QString("Out of regulation condition - zero Id "));
        QCOMPARE(panelLamp(window, 1), Lamp::Org);
        QCOMPARE(panelLamp(window, 2), Lamp::Yel);
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav", "ding.wav"}));
    }

    void checksWithBoundsFromOtherBoxes() {
        // Vd typ must stay below 0.95 Vs, so with Vs 10 the bound is 9.5 and 9.51 is refused.
        fill(window, {{"txtVs", "10"}, {"txtVdTyp", "9.51"}, {"txtVdMax", "9.6"}});
        platform->messages.expect(MsgResult::OK, "Input value too high.  Must be <  9.5");
        calculate(window);
        QVERIFY(IsMarkedInvalid(box(window, "txtVdTyp")));
        box(window, "txtVdTyp")->setText("9.5");  // exactly 0.95 Vs passes
        calculate(window);
        // Vd max of 9.6 against Vs of 10 passes the checks, but the regulation headroom is small
        // enough to light the orange lamp.
        QCOMPARE(panelLamp(window, 1), Lamp::Org);  // Vs - Vd max leaves little room
        // Vd max of 0 is refused as zero.
        fill(window, {{"txtVs", "12"}, {"txtVdTyp", "5.5"}, {"txtVdMax", "0"}});
        platform->messages.expect(MsgResult::OK, "Input cannot be zero");
        calculate(window);
        QVERIFY(IsMarkedInvalid(box(window, "txtVdMax")));
        // Editing Vs clears the marks of all three Vd boxes.
        box(window, "txtVdMin")->setStyleSheet(QString());
        quobix::MarkInvalidInput(box(window, "txtVdMin"));
        box(window, "txtVs")->setText("13");
        QVERIFY(!IsMarkedInvalid(box(window, "txtVdMax")));
        QVERIFY(!IsMarkedInvalid(box(window, "txtVdMin")));
        box(window, "txtVdMax")->setText("6.6");
        // A temperature below absolute zero, a high temperature of 0.
        box(window, "txtTempLow")->setText("-274");
        platform->messages.expect(MsgResult::OK, "Input value too low. Must be > -273");
        calculate(window);
        box(window, "txtTempLow")->setText("25");
        box(window, "txtTempHigh")->setText("0");
        platform->messages.expect(MsgResult::OK, "Input cannot be zero");
        calculate(window);
        box(window, "txtTempHigh")->setText("25");
        calculate(window);
        QCOMPARE(panelText(window, 1), QString("Normal "));
    }

    void supplyEqualToVdMax() {
        // Vs equal to Vd max leaves no headroom at 25 degC, so Id min in row 5 column 2 is 0.0 and
        // outlined cyan.
        box(window, "txtVs")->setText("6.6");
        box(window, "txtVdTyp")->setText("5.5");
        calculate(window);
        QCOMPARE(cell(window, "grdAnalysis", 5, 2), QString("  0.0"));
        QVERIFY(marks()->isOutlined(5, 2, QColor(0, 255, 255)));
        QCOMPARE(panelLamp(window, 1), Lamp::Org);
    }

    void excludedCapacitorKeepsItsValue() {
        quobix::ShowStandardValues = false;
        // Excluding Cout drops its 0.1 dB from the bias loss, 0.23 to 0.13. The label still holds
        // its value but is hidden.
        action(window, "mnuParametersCout")->trigger();
        calculate(window);
        QCOMPARE(label(window, "lblBiasLoss"), QString("  0.13"));
        QCOMPARE(label(window, "lblCout"), QString("  23.17"));
        QVERIFY(!child<QLabel>(window, "lblCout")->isVisible());
    }

    void noChokeTwice() {
        box(window, "txtRFC")->setText("0");
        // Each setting is calculated twice to show that a zero choke gives the same green result
        // on a repeat run. The loop ends in exact values, so Rbias is 108.33.
        for (bool standard : {false, true, false}) {
            quobix::ShowStandardValues = standard;
            calculate(window);
            calculate(window);
            QCOMPARE(panelLamp(window, 1), Lamp::Grn);
        }
        // 20 log10(1 + 50 / 2 Rbias) with Rbias = 108.33 ohm, plus 0.2 dB of capacitors.
        QCOMPARE(label(window, "lblBiasLoss"), QString("  2.00"));
    }

    void overflowIsTheMathError() {
        // The display of a 1E+201 ohm resistor has no prefix: that ends the
        // calculation on the red lamp, without a box of its own.
        platform->messages.allowAny();
        // The huge supply makes Rbias too large to display with a prefix, and the single ding
        // belongs to the red lamp.
        fill(window, {{"txtVs", "1E+200"}});
        calculate(window);
        QCOMPARE(panelText(window, 2), QString("Unexpected math error (015). "));
        QCOMPARE(panelLamp(window, 2), Lamp::Red);
        QVERIFY(!panelShown(window, 1));
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
    }

    // A voltage coefficient far beyond any real device drives the junction
    // temperature and dissipation of one case column beyond the ordinary:
    // three significant digits, inside the margin the grid keeps around a
    // cell's text.
    void extremeCaseColumnKeepsItsDigitsAndFits_data() {
        QTest::addColumn<QString>("dVdT");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("tj");
        QTest::addColumn<QString>("pd");
        QTest::newRow("rising") << "1E150" << 3 << "-3.00E+149" << "-2.40E+150";
        QTest::newRow("falling") << "-1E150" << 1 << "-2.50E+149" << "-2.00E+150";
    }
    void extremeCaseColumnKeepsItsDigitsAndFits() {
        QFETCH(QString, dVdT);
        QFETCH(int, column);
        platform->messages.allowAny();
        quobix::test::typeInto(box(window, "txtdVdT"), dVdT);
        QTest::keyClick(box(window, "txtdVdT"), Qt::Key_F4);
        // QTEST compares each cell against the tj and pd columns of the current data row.
        QTEST(cell(window, "grdAnalysis", 1, column), "tj");
        QTEST(cell(window, "grdAnalysis", 2, column), "pd");
        auto* g = child<quobix::CellGrid>(window, "grdAnalysis");
        for (int row = 1; row <= 5; ++row)
            for (int c = 1; c <= 3; ++c) {
                const QString t = cell(window, "grdAnalysis", row, c);
                // Each case cell must fit its column width less the 6-pixel margin the grid keeps
                // around text.
                QVERIFY2(g->fontMetrics().horizontalAdvance(t) <= g->columnWidth(c) - 6, qPrintable(t));
            }
    }

    // One action, one message: the first failing rule ends the calculation,
    // with no box of its own, on the red lamp and its one sound.
    void firstFailureEndsTheCalculation_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Z0 huge") << "txtZ0" << "1E300";
        QTest::newRow("RFC huge") << "txtRFC" << "1E300";
        QTest::newRow("RFC tiny") << "txtRFC" << "1E-300";
        QTest::newRow("Id huge") << "txtIdTyp25" << "1E300";
        QTest::newRow("Id tiny") << "txtIdTyp25" << "1E-300";
        QTest::newRow("F low huge") << "txtFreqLow" << "1E300";
        QTest::newRow("F low tiny") << "txtFreqLow" << "1E-300";
        QTest::newRow("Vs huge") << "txtVs" << "1E300";
    }
    void firstFailureEndsTheCalculation() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The helper applies the shown text to one box and checks that the calculation stops at
        // the first failing rule.
        expectFirstFailureEnds(name, text);
    }

    void failureEmptiesTheResults_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("Z0 huge") << "txtZ0" << "1E300";
    }
    void failureEmptiesTheResults() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // After the failure, every listed result label must be empty, and so must each case cell
        // in rows 1 to 5.
        expectFailureEmpties(qPrintable(name), text,
                             {"lblCin", "lblCinUnits", "lblCout", "lblCoutUnits", "lblCbypass", "lblCbUnits",
                              "lblRbias", "lblRbiasUnits", "lblBiasLoss", "lblPdRbias"});
        for (int row = 1; row <= 5; ++row)
            for (int c = 1; c <= 3; ++c) QCOMPARE(cell(window, "grdAnalysis", row, c), QString());
    }
};

QUOBIX_QTEST(TstIBias)
#include "tst_ibias.moc"
