// The FET self-bias window: defaults, the worked examples in exact and
// standard values, the Rd and V'p toggles, the three panels, the grid's red
// outlines, the worst-case check over every case, the math-error lamp and
// the whitening groups.
#include "RficFetWindowKit.h"

#include "bias/calc/FetBias.h"
#include "bias/frmFETbias.h"
#include "core/ui/Twips.h"

using namespace quobix::test::rficbias;
using quobix::IsMarkedInvalid;
using quobix::bias::frmFETbias;
using quobix::test::child;
using quobix::test::click;
using quobix::test::MsgResult;

class TstFetBias : public QObject, public RficFetFixture {
    Q_OBJECT

    QStringList gridRow(int row) const {
        // Reads columns 1 to 3 of one grid row; column 0 holds the row caption.
        QStringList texts;
        for (int c = 1; c <= 3; ++c) texts << cell(window, "grdId", row, c);
        return texts;
    }
    // Row 3 holds the junction temperatures, so this asks whether case column c has a red outline.
    bool redTj(int c) const { return outlines(window, "grdId")->isOutlined(3, c, QColor(255, 0, 0)); }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    // Each test opens a fresh window and closes it in cleanup, so no test sees another's inputs or
    // switched panels.
    void init() { QVERIFY(openWindow("Active-FETbias")); }
    void cleanup() { QVERIFY(closeWindow()); }

    void defaults() {
        QCOMPARE(window->windowTitle(), QString("FET Self Bias"));
        QCOMPARE(label(window, "lblTitle"), QString("FET Bias - Source Resistor"));
        QCOMPARE(window->helpTopic(), 6);
        QCOMPARE(action(window, "menHelpFetBias")->text(), QString("FET Bias &Help"));
        QCOMPARE(action(window, "menFileExitProgram")->text(), QString("E&xit"));
        // txtTcase(1) is listed among the defaults and also checked as disabled below, because the
        // 25 degC middle case is fixed.
        QCOMPARE(labels(window, {"txtIdTarget", "txtVdsTarget", "txtVdd", "txtVp(0)", "txtVp(1)", "txtVp(2)",
                                 "txtVpSpec", "txtVpTempco", "txtIdss(0)", "txtIdss(1)", "txtIdss(2)",
                                 "txtIdssTempco", "txtTheta", "txtTcase(0)", "txtTcase(1)", "txtTcase(2)"}),
                 (QStringList{"20", "2", "3", "-0.65", "-0.5", "-0.35", "10", "0", "58", "65", "72", "-0.13", "300",
                              "-25", "25", "65"}));
        QVERIFY(!box(window, "txtTcase(1)")->isEnabled());
        QCOMPARE(action(window, "mnuParametersRd")->text(), QString("Remove &Rd"));
        QVERIFY(child<QWidget>(window, "imgRd")->isVisible());
        QVERIFY(!child<QWidget>(window, "imgShort")->isVisible());
        QCOMPARE(child<QPushButton>(window, "cmdVpSpecToggle")->text(), QString("% Idss"));
        QCOMPARE(labels(window, {"lblRs", "lblRsUnits", "lblRd", "lblVdsCalc", "txtVgs"}),
                 (QStringList{"", "", "", "", ""}));
        // Before the first calculation, no result label holds text and none of the three panels is
        // shown.
        for (int p = 1; p <= 3; ++p) QVERIFY(!panelShown(window, p));
        QCOMPARE(cell(window, "grdId", 3, 0), QString("  Tj (°C) = "));
    }

    // Rs, Rd and the calculated Id are as wide as the widest text they can
    // reach: a single-precision value in scientific form, in bold.
    void resultLabelsHoldTheirWidestText() {
        for (const char* name : {"lblRs", "lblRd", "lblIdCalc"}) {
            auto* l = child<QLabel>(window, name);
            QFont bold = l->font();
            bold.setBold(true);
            // The 4 pixels leave a margin inside the label's contents rect before the bold text
            // counts as wider than its field.
            const int room = l->contentsRect().width() - 4;
            QVERIFY2(QFontMetrics(bold).horizontalAdvance(QStringLiteral("3.40E+38")) <= room, name);
        }
    }

    void tabOrder() {
        // Focus starts on the Id target box, and each Tab must land on the next name in order.
        box(window, "txtIdTarget")->setFocus();
        const char* order[] = {"txtVdsTarget", "txtVdd", "txtVp(0)", "txtVp(1)", "txtVp(2)", "txtVpSpec"};
        for (const char* name : order) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            QCOMPARE(window->focusWidget(), box(window, name));
        }
    }

    // With exact values, Rs is |Vgs| / Id = 0.326 V / 20 mA = 16.3 Ohms, and Rd is (Vdd - Vds - Id
    // Rs) / Id = (3 - 2 - 0.326) / 0.020 = 33.7 Ohms. Row 2 is Pd = 2 V x 20 mA = 40 mW. Row 3 is
    // Tcase + 300 x 0.040, giving -13, 37 and 77.
    void workedExact() {
        quobix::ShowStandardValues = false;
        calculate(window);
        QCOMPARE(labels(window, {"lblRs", "lblRsUnits", "txtVgs", "lblRd", "lblRdUnits", "lblVdsCalc", "lblIdCalc"}),
                 (QStringList{"16.3", "Ohms", "-0.326", "33.7", "Ohms", "2.00", "20.0"}));
        QCOMPARE(labels(window, {"lblVpCalc(0)", "lblVpCalc(1)", "lblVpCalc(2)"}),
                 (QStringList{"-0.95", "-0.73", "-0.51"}));
        // Row 0 shows the three case temperatures from txtTcase(0..2), and row 1 shows Id at each
        // of them.
        QCOMPARE(gridRow(0), (QStringList{"-25 °C", "25 °C", "65 °C"}));
        QCOMPARE(gridRow(1), (QStringList{"20.5", "20.0", "19.6"}));
        QCOMPARE(gridRow(2), (QStringList{"40", "40", "40"}));
        QCOMPARE(gridRow(3), (QStringList{"-13", "37", "77"}));
        QCOMPARE(panelText(window, frmFETbias::StatusPanel), QString("Normal"));
        QCOMPARE(panelLamp(window, frmFETbias::StatusPanel), Lamp::Grn);
        QVERIFY(!panelShown(window, frmFETbias::ErrorPanel) && !panelShown(window, frmFETbias::WarningPanel));
        QVERIFY(window->isBannerShown());
        QVERIFY(sounds().empty());
    }

    // Standard values are left as the fixture sets them, so Rs and Rd snap to 16 and 33 Ohm. With
    // Id near 0.323 V / 16 = 20.2 mA, Vds comes to 3 - 0.0202 x 49 = 2.01.
    void workedE24() {
        calculate(window);
        QCOMPARE(labels(window, {"lblRs", "lblRsUnits", "txtVgs", "lblRd", "lblRdUnits", "lblVdsCalc"}),
                 (QStringList{"16", "Ohm", "-0.323", "33", "Ohm", "2.01"}));
    }

    void worstCaseOverEveryCase() {
        quobix::ShowStandardValues = false;
        // A 0.5 V drain target is low enough that a worst-case check over the three cases raises
        // the orange warning instead of Normal.
        box(window, "txtVdsTarget")->setText("0.5");
        calculate(window);
        QCOMPARE(panelText(window, frmFETbias::WarningPanel), QString(quobix::bias::kWorstCaseVds));
        QCOMPARE(panelLamp(window, frmFETbias::WarningPanel), Lamp::Org);
        QVERIFY(!panelShown(window, frmFETbias::StatusPanel));
        QVERIFY(!window->isBannerShown());
        // A single ding goes with the one warning, and the banner hides whenever a lamp other than
        // green is lit.
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
    }

    void cautionAndWarningTogether() {
        quobix::ShowStandardValues = false;
        quobix::TjMaxTrip = 60;  // the 65 degC junction reaches 68 degC
        fill(window, {{"txtVdsTarget", "0.5"}});
        calculate(window);
        // The caution sits on the status panel and the warning on the warning panel, and each one
        // plays its own ding.
        QCOMPARE(panelLamp(window, frmFETbias::StatusPanel), Lamp::Yel);
        QCOMPARE(panelLamp(window, frmFETbias::WarningPanel), Lamp::Org);
        QVERIFY(!panelShown(window, frmFETbias::ErrorPanel));
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav", "ding.wav"}));
        QVERIFY(!window->isBannerShown());
    }

    void rdToggle() {
        auto* calc = child<QLabel>(window, "lblVdsCalc");
        quobix::ShowStandardValues = false;
        calculate(window);
        // Removing Rd hides its result, its picture and the Vds target box, and the calculated Vds
        // label moves up to 2814 twips.
        clickPicture(window, "imgRd");
        QCOMPARE(action(window, "mnuParametersRd")->text(), QString("Add &Rd"));
        QVERIFY(child<QWidget>(window, "imgShort")->isVisible());
        QVERIFY(!box(window, "txtVdsTarget")->isVisible());
        QVERIFY(!child<QLabel>(window, "lblRd")->isVisible());
        QCOMPARE(label(window, "lblRd"), QString(""));
        QCOMPARE(calc->text(), QString(""));
        QCOMPARE(calc->y(), quobix::twips(2814));
        QCOMPARE(child<QLabel>(window, "lblVdsAct1")->y(), quobix::twips(2830));
        // The hidden target box is never read: nonsense in it changes nothing.
        box(window, "txtVdsTarget")->setText("abc");
        calculate(window);
        // With no Rd, Vds is Vdd minus the source drop: 3 - 0.326 = 2.67.
        QCOMPARE(calc->text(), QString("2.67"));
        QCOMPARE(panelText(window, frmFETbias::StatusPanel), QString("Normal"));
        QVERIFY(!panelShown(window, frmFETbias::ErrorPanel));
        clickPicture(window, "imgShort");
        QCOMPARE(action(window, "mnuParametersRd")->text(), QString("Remove &Rd"));
        QCOMPARE(calc->y(), quobix::twips(3080));
        QVERIFY(box(window, "txtVdsTarget")->isVisible());
        // The menu item twice returns to the start.
        action(window, "mnuParametersRd")->trigger();
        QVERIFY(!child<QWidget>(window, "imgRd")->isVisible());
        action(window, "mnuParametersRd")->trigger();
        QVERIFY(child<QWidget>(window, "imgRd")->isVisible());
        QCOMPARE(action(window, "mnuParametersRd")->text(), QString("Remove &Rd"));
    }

    void vpSpecToggle() {
        auto* toggle = child<QPushButton>(window, "cmdVpSpecToggle");
        // After the toggle, the box holds a drain current in mA rather than a percentage of Idss,
        // and focus moves to the box so the user can retype it.
        click(toggle);
        QCOMPARE(toggle->text(), QString("mA"));
        QCOMPARE(box(window, "txtVpSpec")->toolTip(), QString("Id at which V'p is specified"));
        QCOMPARE(window->focusWidget(), box(window, "txtVpSpec"));
        quobix::ShowStandardValues = false;
        calculate(window);  // 10 mA at Idss 65 mA: Vp = -0.5 / (1 - sqrt(10/65)) = -0.822 V
        QCOMPARE(label(window, "lblVpCalc(1)"), QString("-0.82"));
        click(toggle);
        QCOMPARE(toggle->text(), QString("% Idss"));
        // Toggling back changes the unit only; the number in the box stays 10.
        QCOMPARE(box(window, "txtVpSpec")->text(), QString("10"));
    }

    void negativeRsEmptiesItsRow() {
        quobix::ShowStandardValues = false;
        calculate(window);
        // 150 % of Idss makes 1 - sqrt(1.5) negative, so V'p and Vgs come out positive and Rs
        // would be negative. The Rs row is emptied and a yellow caution is shown.
        box(window, "txtVpSpec")->setText("150");
        calculate(window);
        QCOMPARE(labels(window, {"lblRs", "lblRsUnits"}), (QStringList{"", ""}));
        QCOMPARE(panelLamp(window, frmFETbias::StatusPanel), Lamp::Yel);
        QVERIFY(panelText(window, frmFETbias::StatusPanel).startsWith(QString(quobix::bias::kVgsPositive)));
    }

    void hotJunctions() {
        quobix::ShowStandardValues = false;
        // Theta of 2500 pushes only the 65 degC case above 150 degC, so only its column gets the
        // red outline.
        box(window, "txtTheta")->setText("2500");
        calculate(window);
        QCOMPARE(gridRow(3), (QStringList{"76", "125", "164"}));
        QVERIFY(!redTj(1) && !redTj(2) && redTj(3));
        QCOMPARE(panelText(window, frmFETbias::StatusPanel), QString("Caution: Tj > 150 °C. "));
        QCOMPARE(panelLamp(window, frmFETbias::StatusPanel), Lamp::Yel);
        // A stop at an input check removes the outlines and leaves the lamps.
        box(window, "txtVdd")->setText("0");
        platform->messages.expect(MsgResult::OK, "Input cannot be zero");
        calculate(window);
        QVERIFY(!redTj(3));
        QCOMPARE(panelLamp(window, frmFETbias::StatusPanel), Lamp::Yel);
    }

    void supplyTooLowForTarget() {
        quobix::ShowStandardValues = false;
        // Vdd - Vds - Id Rs = 1 - 0.9 - 0.326 is negative, so Rd is shown as 0.0. Vds then becomes
        // 1 - 0.326 = 0.67, below the 0.9 V target.
        fill(window, {{"txtVdd", "1"}, {"txtVdsTarget", "0.9"}});
        calculate(window);
        QCOMPARE(labels(window, {"lblRd", "lblRdUnits", "lblVdsCalc"}), (QStringList{"0.0", "Ohms", "0.67"}));
        QCOMPARE(panelText(window, frmFETbias::StatusPanel), QString(quobix::bias::kVddBelowTarget));
    }

    void mathErrorLamp() {
        // At 100 % the denominator 1 - sqrt(Id/Idss) used for V'p is zero. The run ends on the red
        // math-error lamp instead of a message box.
        box(window, "txtVpSpec")->setText("100");
        calculate(window);
        QCOMPARE(panelText(window, frmFETbias::WarningPanel), QString("Unexpected math error (016) "));
        QCOMPARE(panelLamp(window, frmFETbias::WarningPanel), Lamp::Red);
        QVERIFY(!panelShown(window, frmFETbias::StatusPanel));
        QVERIFY(!window->isBannerShown());
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
    }

    // A run that ends on a failure empties every result it did not form:
    // nothing of the good run before it stays beside the red lamp.
    void failureEmptiesTheResults() {
        // A good run fills every result first, so the check that follows proves the failed run
        // emptied them.
        calculate(window);
        const std::initializer_list<const char*> results = {"lblRs", "lblRsUnits", "lblRd", "lblRdUnits", "lblVdsCalc",
                                                            "txtVgs", "lblIdCalc", "lblVpCalc(0)", "lblVpCalc(1)",
                                                            "lblVpCalc(2)"};
        for (const char* r : results) QVERIFY2(!label(window, r).isEmpty(), r);
        box(window, "txtVpSpec")->setText("100");
        calculate(window);
        QCOMPARE(panelLamp(window, frmFETbias::WarningPanel), Lamp::Red);
        for (const char* r : results) QVERIFY2(label(window, r).isEmpty(), qPrintable(QString(r) + " = " + label(window, r)));
        for (int row = 1; row <= 3; ++row)
            for (int t = 1; t <= 3; ++t) QCOMPARE(cell(window, "grdId", row, t), QString());
        // The row caption in column 0 survives the emptying; only the case cells are cleared.
        QCOMPARE(cell(window, "grdId", 3, 0), QString("  Tj (°C) = "));
    }

    void checksAndWhitening() {
        // The drain target must stay below Vdd; with Vdd 3 the bound reported is 2.999.
        box(window, "txtVdsTarget")->setText("3");
        platform->messages.expect(MsgResult::OK, "Input value too high.  Must be <  2.999");
        calculate(window);
        QVERIFY(IsMarkedInvalid(box(window, "txtVdsTarget")));
        box(window, "txtVdd")->setText("4");  // Vdd clears the target too
        QVERIFY(!IsMarkedInvalid(box(window, "txtVdsTarget")));
        box(window, "txtIdss(2)")->setText("60");
        // The Idss boxes are checked as a group: Idss(1) at 65 must be below Idss(2) at 60, and
        // the middle box is the one marked.
        platform->messages.expect(MsgResult::OK, "Input value too high.  Must be <  60");
        calculate(window);
        QVERIFY(IsMarkedInvalid(box(window, "txtIdss(1)")));
        box(window, "txtIdss(0)")->setText("57");  // any Idss box clears all three
        QVERIFY(!IsMarkedInvalid(box(window, "txtIdss(1)")));
        box(window, "txtIdss(2)")->setText("72");
        box(window, "txtIdTarget")->setText("65");
        // The bound on the Id target comes from the other boxes' values rather than from a
        // constant.
        platform->messages.expect(MsgResult::OK, "Input value too high.  Must be <  64.9935");
        calculate(window);
        box(window, "txtIdTarget")->setText("20");
        box(window, "txtVp(2)")->setText("0");
        platform->messages.expect(MsgResult::OK, "Input cannot be zero");
        calculate(window);
        QVERIFY(IsMarkedInvalid(box(window, "txtVp(2)")));
    }

    void f4RunsOnce() {
        quobix::ShowStandardValues = false;
        box(window, "txtTheta")->setText("2500");
        // F4 starts a calculation from the box. A single ding for the Tj caution shows that it ran
        // once.
        QTest::keyClick(box(window, "txtTheta"), Qt::Key_F4);
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
    }
};

QUOBIX_QTEST(TstFetBias)
#include "tst_fetbias.moc"
