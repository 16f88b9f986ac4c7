// The mixer spur window: start state, the configuration choice, the default
// search listed in order with its list size, the checks (with the order
// limit), the error, caution and no-spur paths, the spinners and F4, whose
// repaint of the list keeps its style keys.
#include "SignalWindowKit.h"
#include "StyleKeyRecorder.h"

#include "core/ui/Twips.h"
#include "core/ui/UpDown.h"
#include "system/frmMixerSpur.h"

#include <QToolButton>
#include <QTreeWidget>

using namespace quobix;
using namespace quobix::test::signal;
using quobix::test::MsgResult;

// Each slot runs on a freshly opened spur window, because init opens it and cleanup closes it, so
// no inputs or results carry over between tests.
class TstMixerSpur : public QObject, public SignalWindowFixture {
    Q_OBJECT

    QTreeWidget* list() const { return test::child<QTreeWidget>(window, "fpListIF"); }
    // Returns the four cell texts of top-level row i: the two frequency cells and the two order
    // cells, as the rows compared below show. i must be below topLevelItemCount.
    QStringList row(int i) const {
        QStringList cells;
        QTreeWidgetItem* item = list()->topLevelItem(i);
        for (int c = 0; c < 4; ++c) cells << item->text(c);
        return cells;
    }
    // Reads the widget's own hidden flag rather than isVisible, so the answer does not depend on
    // whether the window itself is on screen. The named widget must exist.
    bool shown(const char* name) const { return !window->findChild<QWidget*>(name)->isHidden(); }
    // Presses the up or down arrow of the named spinner with a real mouse click, so the same path
    // as a user's click runs.
    void spin(const char* upDown, bool up) const {
        auto* s = window->findChild<UpDown*>(upDown);
        QTest::mouseClick(up ? s->upButton() : s->downButton(), Qt::LeftButton);
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { QVERIFY(openWindow("Signal-SpurCalc")); }
    void cleanup() { QVERIFY(closeWindow()); }

    void startState() {
        QCOMPARE(window->windowTitle(), QString("Mixer Spurs"));
        QCOMPARE(window->helpTopic(), 51);
        QVERIFY(option("optScheme(0)")->isChecked());
        // Only the first two calculation schemes are offered; the third and fourth option buttons
        // exist but stay hidden.
        QVERIFY(shown("optScheme(0)") && shown("optScheme(1)") && !shown("optScheme(2)") && !shown("optScheme(3)"));
        QStringList texts;
        for (const char* b : {"txtRFmin", "txtRFmax", "txtLOmin", "txtLOmax", "txtIFmin", "txtIFmax", "txtRFharmonicM",
                              "txtLOharmonicN"})
            texts << text(b);
        // These are the default inputs that defaultSearch and the spinner tests calculate from.
        QCOMPARE(texts, (QStringList{"600", "1800", "900", "1300", "200", "600", "3", "3"}));
        // Every result widget stays hidden until a calculation has run.
        for (const char* hidden : {"txtDecimalPlaces", "lblDisplayDecimal", "UpDown2", "fpListIF", "lblNumber",
                                   "lblNumberOfSpurs"})
            QVERIFY2(!shown(hidden), hidden);
        QVERIFY(noPanelShown());
        QCOMPARE(box("txtRFmin")->toolTip(), QString("Lowest RF frequency range of interest"));
        QVERIFY(!test::child<QAction>(window, "mnuCustomizePreferences")->isVisible());
        QCOMPARE(test::child<QAction>(window, "menFileExitProgram")->text(), QString("E&xit"));
        QCOMPARE(list()->headerItem()->text(1), QString("RF Freq, high"));
    }

    // Choosing the fixed-LO scheme relabels the minimum LO box and hides the maximum. Going back
    // restores the label, with its leading spaces, and the earlier 1300 value.
    void configuration() {
        choose("optScheme(1)");
        QCOMPARE(text("lblLOmin"), QString("Fixed LO Freq ="));
        QVERIFY(!shown("txtLOmax") && !shown("lblLOmax"));
        choose("optScheme(0)");
        QCOMPARE(text("lblLOmin"), QString("  Min LO Freq ="));
        QVERIFY(shown("txtLOmax"));
        QCOMPARE(text("txtLOmax"), QString("1300"));
        QVERIFY(!shown("fpListIF"));  // nothing is calculated
    }

    void defaultSearch() {
        calculate();
        QVERIFY(shown("txtDecimalPlaces") && shown("UpDown2"));
        QCOMPARE(list()->topLevelItemCount(), 13);
        QCOMPARE(row(0), (QStringList{"400.0", "800.0", "-3", "2"}));
        QCOMPARE(row(4), (QStringList{"300.0", "1100.0", "-1", "1"}));
        QCOMPARE(row(12), (QStringList{"366.7", "633.3", "3", "-1"}));
        QCOMPARE(text("lblNumberOfSpurs"), QString("13"));
        QVERIFY(shown("lblNumber") && shown("fpListIF"));
        // The list's size and place are given in twips and converted with twips(), so the check
        // does not depend on the screen's resolution.
        QCOMPARE(list()->height(), twips(3380));
        QCOMPARE(list()->width(), twips(4860));
        QCOMPARE(list()->x(), twips(5800));
        QCOMPARE(panelText(1), QString("Normal"));
        QCOMPARE(panelLamp(1), Lamp::Grn);
        // A normal run with a green lamp plays no sound.
        QVERIFY(sounds().empty());
    }

    // With a fixed LO only txtLOmin is used, so the emptied maximum box neither blocks nor changes
    // the search.
    void fixedLO() {
        choose("optScheme(1)");
        box("txtLOmax")->clear();  // ignored
        calculate();
        QCOMPARE(list()->topLevelItemCount(), 11);
        bool found = false;
        // Every row with orders -1 and 1 must hold 300.0 and 700.0, and the flag ensures that at
        // least one such row exists.
        for (int i = 0; i < 11; ++i)
            if (row(i).mid(2) == QStringList{"-1", "1"}) {
                QCOMPARE(row(i).mid(0, 2), (QStringList{"300.0", "700.0"}));
                found = true;
            }
        QVERIFY(found);
    }

    void listSizes() {
        // 16 rows give 4860 by 4100 twips and 17 rows give 5090 by 3900, so the list gets wider
        // and shorter past 16 rows.
        QCOMPARE(system::frmMixerSpur::listSizeTwips(16), QSize(4860, 4100));
        QCOMPARE(system::frmMixerSpur::listSizeTwips(17), QSize(5090, 3900));
    }

    void ordersAreLimited() {
        // An order of 1001 breaks the limit, so its message is shown, the box is marked, and no
        // status panel appears.
        fill({{"txtRFharmonicM", "1001"}});
        platform->messages.expect(MsgResult::OK, "Input value too high.  Must be <  1000");
        calculate();
        QVERIFY(IsMarkedInvalid(box("txtRFharmonicM")));
        QVERIFY(noPanelShown());
        // Refilling the box clears its mark. Calculating then cuts 2.7 down to 2 rather than
        // rounding it to 3.
        fill({{"txtRFharmonicM", "2.7"}});
        QVERIFY(!IsMarkedInvalid(box("txtRFharmonicM")));
        calculate();
        QCOMPARE(text("txtRFharmonicM"), QString("2"));
    }

    void checkMessages() {
        // An RF maximum of 500 is below the 600 minimum. 600 is then accepted, so the check allows
        // equal values, and the zero LO minimum is the next thing refused.
        fill({{"txtRFmax", "500"}});
        platform->messages.expect(MsgResult::OK, "Input value too low. Must be >  600");
        calculate();
        fill({{"txtRFmax", "600"}, {"txtLOmin", "0"}});
        platform->messages.expect(MsgResult::OK, "Input cannot be zero");
        calculate();
        QVERIFY(IsMarkedInvalid(box("txtLOmin")));
    }

    void beyondSinglePrecisionEndsRed() {
        // 1E+39 is beyond the largest single-precision value. The run ends on the red overflow
        // panel with the laser sound, and panel 1 cannot stay green.
        fill({{"txtRFmax", "1E+39"}});
        calculate();
        QCOMPARE(panelText(2), QString("Error MS5/0-6  Overflow"));
        QCOMPARE(panelLamp(2), Lamp::Red);
        QVERIFY(!panelShown(1) || panelLamp(1) != Lamp::Grn);
        QVERIFY(std::find(sounds().begin(), sounds().end(), "laser.wav") != sounds().end());
    }

    // RFmax 1000, F4: 8 spurs; then RFmax 1E300, F4: the search fails on the
    // way, and under its red lamp neither its spurs nor the 8 of the search
    // before stand. Typed and pressed as a user does.
    void failedSearchLeavesNoList() {
        QLineEdit* rfMax = box("txtRFmax");
        test::typeInto(rfMax, "1000");
        QTest::keyClick(rfMax, Qt::Key_F4);
        QCOMPARE(list()->topLevelItemCount(), 8);
        QCOMPARE(text("lblNumberOfSpurs"), QString("8"));
        test::typeInto(rfMax, "1E300");
        QTest::keyClick(rfMax, Qt::Key_F4);
        QCOMPARE(panelText(2), QString("Error MS5/0-6  Overflow"));
        QCOMPARE(panelLamp(2), Lamp::Red);
        QVERIFY(!shown("fpListIF"));
        QCOMPARE(list()->topLevelItemCount(), 0);
        QVERIFY(!shown("lblNumber") && !shown("lblNumberOfSpurs"));
        QCOMPARE(text("lblNumberOfSpurs"), QString(""));
        QCOMPARE(platform->messages.count(), 0);
    }

    void noSpursAndTheRedLampOnThatPath() {
        // An RF order of 0 finds no spurs. The label says so, the list stays hidden, and no panel
        // is shown.
        fill({{"txtRFharmonicM", "0"}});
        calculate();
        QCOMPARE(text("lblNumberOfSpurs"), QString("No spurs found"));
        QVERIFY(!shown("fpListIF"));
        QVERIFY(noPanelShown());
        // A search that failed and found nothing still shows its error.
        fill({{"txtRFharmonicM", "3"}, {"txtLOmin", "1E-300"}, {"txtLOmax", "1E-299"}});
        calculate();
        QCOMPARE(panelLamp(2), Lamp::Red);
        QVERIFY(panelText(2).startsWith("Error MS5/0-"));
    }

    void negativeFrequencyCaution() {
        // These inputs give rows with negative frequencies, for example -1100.0. That raises the
        // yellow caution on panel 3 with a ding, hides panel 1 and shows no banner.
        fill({{"txtRFmin", "100"}, {"txtIFmin", "100"}, {"txtIFmax", "2000"}, {"txtRFharmonicM", "1"},
              {"txtLOharmonicN", "1"}});
        calculate();
        QCOMPARE(list()->topLevelItemCount(), 4);
        QCOMPARE(row(0), (QStringList{"-1100.0", "1200.0", "-1", "1"}));
        QCOMPARE(panelText(3), QString("Negative frequencies are part of spur producing ranges."));
        QCOMPARE(panelLamp(3), Lamp::Yel);
        QVERIFY(!panelShown(1));
        QVERIFY(!window->isBannerShown());
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
    }

    void tooManySpursKeepsTheList() {
        // The first calculation gives the default 13 spurs. The 20 by 20 search that follows
        // exceeds 400, so the orange warning appears and those 13 rows are kept.
        calculate();
        fill({{"txtRFmin", "1"}, {"txtRFmax", "1000"}, {"txtLOmin", "1"}, {"txtLOmax", "1000"}, {"txtIFmin", "1"},
              {"txtIFmax", "1000"}, {"txtRFharmonicM", "20"}, {"txtLOharmonicN", "20"}});
        calculate();
        QCOMPARE(panelText(1), QString("Number of spurs exceeds 400. Revise input data."));
        QCOMPARE(panelLamp(1), Lamp::Org);
        QCOMPARE(list()->topLevelItemCount(), 13);
        QCOMPARE(text("lblNumberOfSpurs"), QString("13"));
        fill({{"txtRFharmonicM", "10"}, {"txtLOharmonicN", "10"}});
        calculate();
        // Orders of 10 give 310 spurs, and the list takes the 3900-twip height that listSizeTwips
        // gives at 17 rows.
        QCOMPARE(text("lblNumberOfSpurs"), QString("310"));
        QCOMPARE(list()->height(), twips(3900));
    }

    void decimalsSpinner() {
        calculate();
        // The places start at 1, as the 400.0 cells show, so five clicks reach 6.
        for (int i = 0; i < 5; ++i) spin("UpDown2", true);
        QCOMPARE(text("txtDecimalPlaces"), QString("6"));
        QCOMPARE(row(1)[1], QString("1233.333374"));  // 3700/3 in single precision
        // The spinner cannot go above 6, and the click that would give 7 rebuilds the list with
        // the same 13 rows.
        spin("UpDown2", true);  // 7 is cut back to 6, and the list rebuilt
        QCOMPARE(text("txtDecimalPlaces"), QString("6"));
        QCOMPARE(list()->topLevelItemCount(), 13);
        // Six clicks down take the places from 6 to 0, so the cell shows 1233.
        for (int i = 0; i < 6; ++i) spin("UpDown2", false);
        QCOMPARE(row(1)[1], QString("1233"));
        // A box that holds no whole number lists no rows and says so.
        fill({{"txtDecimalPlaces", "x"}});
        calculate();
        QCOMPARE(list()->topLevelItemCount(), 0);
        QCOMPARE(panelText(2), QString("Error MS5a/0-13  Type mismatch"));
    }

    void orderSpinnersDoNotCalculate() {
        // The RF order spinner raises 3 to 4 and clears the box's invalid mark, but it never
        // starts a search, so the list stays hidden.
        MarkInvalidInput(box("txtRFharmonicM"));
        spin("UpDown1", true);
        QCOMPARE(text("txtRFharmonicM"), QString("4"));
        QVERIFY(!IsMarkedInvalid(box("txtRFharmonicM")));
        QVERIFY(!shown("fpListIF"));
    }

    void f4CalculatesOnce() {
        // These are the negative-frequency inputs, so the single ding counts the calculations that
        // F4 and Enter start.
        fill({{"txtRFmin", "100"}, {"txtIFmin", "100"}, {"txtIFmax", "2000"}, {"txtRFharmonicM", "1"},
              {"txtLOharmonicN", "1"}});
        box("txtIFmax")->setFocus();
        QTest::keyClick(box("txtIFmax"), Qt::Key_F4);
        QCOMPARE(list()->topLevelItemCount(), 4);
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
        QTest::keyClick(box("txtIFmax"), Qt::Key_Return);  // Enter does not calculate
        QCOMPARE(sounds().size(), std::size_t(1));
    }

    // The grey header of the list is drawn under the same style keys after
    // every F4: a search run again files no new pictures.
    void f4AgainRedrawsTheHeaderUnderItsKeys() {
        // The style keys recorded over the second F4 and list repaint must equal those of the
        // first, so running the search again adds no new cached pictures.
        test::StyleKeyRecorder recorder;
        QTest::keyClick(box("txtIFmax"), Qt::Key_F4);
        (void)list()->grab();
        const auto first = recorder.take();
        QVERIFY(!first.empty());
        QTest::keyClick(box("txtIFmax"), Qt::Key_F4);
        (void)list()->grab();
        QCOMPARE(recorder.take(), first);
    }
};

QUOBIX_QTEST(TstMixerSpur)
#include "tst_mixer_spur.moc"
