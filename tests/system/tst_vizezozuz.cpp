// The cascade window driven through its grids: start-up, typing and F4, the
// lamp, invalid cells, the calculation and intercept-point options, and the
// frame commands.
#include "CascadeTestSupport.h"

#include "core/Globals.h"
#include "shell/StatusInfoBar.h"
#include "system/CascadeSettings.h"
#include "system/frmVizezOzuz.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <vector>

using namespace quobix;
using namespace quobix::system;
using quobix::test::cellColour;
using quobix::test::cellText;
using quobix::test::typeCell;

// Stages as (NF, gain, output IP3) texts.
using Chain = std::vector<std::array<const char*, 3>>;

class TestVizezOzuz : public QObject, test::CascadeWindowFixture {
    Q_OBJECT
    shell::StatusInfoBar* bar() { return w->statusBar(); }
    QString result(int row, int column) { return cellText(w->analysisGrid(), row, column); }

    // Stages given as (NF, gain, output IP3) at -60 dBm, 25 °C, 1 MHz, S/N
    // 10 dB, 290 K, typed as a user would, calculated on command.
    void enterChain(const Chain& values) {
        platform->messages.expect(test::MsgResult::Yes, "erase all stage data");
        test::click(w->findChild<QPushButton*>("cmdClear"));
        auto* box = w->findChild<QLineEdit*>("txtNumberStages");
        test::typeInto(box, QString::number(values.size()));
        test::click(w->findChild<QPushButton*>("cmdSetStages"));
        action("mnuOptCalcOnCommand")->trigger();
        for (std::size_t s = 0; s < values.size(); ++s)
            for (int k = 0; k < 3; ++k) QVERIFY(typeCell(w->stageGrid(), 3 + k, int(s) + 2, values[s][k]));
        QVERIFY(typeCell(w->inputGrid(), 0, 1, "-60"));
        QVERIFY(typeCell(w->inputGrid(), 4, 1, "10"));
    }
    void enterThreeStageChain() { enterChain({{"2", "15", "30"}, {"6", "-6", "50"}, {"10", "20", "25"}}); }

private slots:
    void initTestCase() { test::useQtTestFailures(); }

    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void opensWithTheStartupExampleCalculated() {
        QCOMPARE(w->windowTitle(), QString("VizezOzuz   Example: 1.9 GHz CDMA Handset Receiver"));
        QCOMPARE(w->findChild<QLineEdit*>("txtNumberStages")->text(), QString("7"));
        QCOMPARE(w->stageGrid()->cells()->columnCount(), 9);
        QCOMPARE(cellText(w->stageGrid(), 2, 3), QString("Tolvane Brisko"));
        QCOMPARE(cellText(w->stageGrid(), 4, 8), QString("52"));
        QCOMPARE(cellText(w->stageGrid(), 0, 4), QString("Stage  3"));
        QCOMPARE(cellText(w->inputGrid(), 0, 1), QString("-50"));
        QCOMPARE(result(0, 1), QString("82.50"));  // the sum of the stage gains
        QCOMPARE(w->stageGrid()->currentRow(), 3);
        QCOMPARE(w->stageGrid()->currentColumn(), 2);
        QVERIFY(action("mnuOptCalcOnEdit")->isChecked());
        QVERIFY(action("mnuOptInterceptPointOutput")->isChecked());
        QVERIFY(!action("mnuOptInterceptPointInput")->isChecked());
        QCOMPARE(bar()->panelText(1), QString("Normal"));
        QCOMPARE(bar()->panelLamp(1), shell::Lamp::Grn);
        QVERIFY(!bar()->isPanelShown(2));
        QVERIFY(!bar()->isPanelShown(3));
        QVERIFY(w->isBannerShown());
        QCOMPARE(w->settings().maxStages, std::int16_t(50));
        QCOMPARE(w->settings().colourLevel, 0.4f);
        QCOMPARE(cellColour(w->inputGrid(), 5, 1), QColor(220, 220, 220));
        QCOMPARE(cellColour(w->analysisGrid(), 0, 5), QColor(255, 255, 200));
        QVERIFY(platform->sounds.played.empty());
    }

    // Reference numbers by hand from Friis' formula and the power addition of
    // intercepts, two decimals as shown.
    void typedChainAndF4GiveTheWorkedResults() {
        enterThreeStageChain();
        QCOMPARE(result(1, 1), QString("0.00"));  // on command: nothing yet for the new chain
        QTest::keyClick(w->stageGrid(), Qt::Key_F4);
        const QStringList row10{"2.00", "6.00", "10.00"}, row12{"-60.00", "-45.00", "-51.00"},
            row13{"-45.00", "-51.00", "-31.00"};
        for (int s = 0; s < 3; ++s) {
            QCOMPARE(cellText(w->stageGrid(), 10, s + 2), row10[s]);
            QCOMPARE(cellText(w->stageGrid(), 12, s + 2), row12[s]);
            QCOMPARE(cellText(w->stageGrid(), 13, s + 2), row13[s]);
        }
        const QStringList left{"29.00", "4.49", "525.54", "49.48", "-109.48", "-99.48", "-169.48"};
        const QStringList right{"-4.05", "24.95", "-171.89", "-111.89", "-142.89", "-111.89", "70.29"};
        for (int row = 0; row < 7; ++row) {
            QCOMPARE(result(row, 1), left[row]);
            QCOMPARE(result(row, 5), right[row]);
        }
        QCOMPARE(bar()->panelText(1), QString("Normal"));
        // The last stage's gain never changes the noise figure: white "0.00".
        QCOMPARE(cellText(w->stageGrid(), 15, 4), QString("0.00"));
        QCOMPARE(cellColour(w->stageGrid(), 15, 4), QColor(Qt::white));
        QCOMPARE(w->windowTitle(), QString("VizezOzuz"));
    }

    // Behind a large loss a later stage's noise counts in full, however
    // small it is beside a noiseless stage's before that loss: the system
    // noise figure and every d NF/d NF and d NF/d Gain cell are those of the
    // exact chain.
    void noiseBehindLargeLossesCountsInFull_data() {
        QTest::addColumn<Chain>("stages");
        QTest::addColumn<QString>("noiseFigure");
        QTest::addColumn<QStringList>("sensNF");
        QTest::addColumn<QStringList>("sensGain");
        // 9E-20 of excess noise behind the 200 dB stage, raised by the -400 dB loss to 9E+20.
        QTest::newRow("-400, 200, 0 dB") << Chain{{"10", "-400", "30"}, {"0", "200", "30"}, {"10", "0", "30"}}
                                         << "209.54" << QStringList{"0.00", "184.59", "1.10"}
                                         << QStringList{"-1.00", "-1.00", "0.00"};
        QTest::newRow("0, -1000, 1000, 0 dB")
            << Chain{{"3", "0", "30"}, {"0", "-1000", "30"}, {"0", "1000", "30"}, {"10", "0", "30"}} << "10.41"
            << QStringList{"0.20", "0.10", "983.72", "0.92"} << QStringList{"-0.80", "-0.80", "-0.80", "0.00"};
    }
    void noiseBehindLargeLossesCountsInFull() {
        QFETCH(Chain, stages);
        QFETCH(QString, noiseFigure);
        QFETCH(QStringList, sensNF);
        QFETCH(QStringList, sensGain);
        enterChain(stages);
        w->stageGrid()->setFocus();
        test::pressKey(Qt::Key_F4);
        QCOMPARE(bar()->panelText(1), QString("Normal"));
        QCOMPARE(result(1, 1), noiseFigure);
        for (int i = 0; i < int(stages.size()); ++i) {
            QCOMPARE(cellText(w->stageGrid(), 14, i + 2), sensNF[i]);
            QCOMPARE(cellText(w->stageGrid(), 15, i + 2), sensGain[i]);
        }
    }

    // An analysis that overflows at stage 8's d NF/d NF leaves the cells it
    // did not reach empty, not showing the chain before.
    void failedAnalysisEmptiesTheCellsItDidNotReach() {
        enterChain(Chain(8, {"0", "0", "10"}));
        w->stageGrid()->setFocus();
        test::pressKey(Qt::Key_F4);
        for (int i = 1; i <= 8; ++i) QVERIFY(!cellText(w->stageGrid(), 16, i + 1).isEmpty());
        // Gains of 1000 dB three times, then -1000 dB four times.
        for (int i = 1; i <= 7; ++i) QVERIFY(typeCell(w->stageGrid(), 4, i + 1, i <= 3 ? "1000" : "-1000"));
        platform->messages.expect(test::MsgResult::OK, "Error NC2/0 - 6  Overflow");
        w->stageGrid()->setFocus();
        test::pressKey(Qt::Key_F4);
        QVERIFY(platform->messages.allExpectedShown());
        for (int i = 1; i <= 8; ++i) {
            const bool reached = i < 8;
            QCOMPARE(cellText(w->stageGrid(), 14, i + 1).isEmpty(), !reached);
            QCOMPARE(cellText(w->stageGrid(), 15, i + 1), QString());
            QCOMPARE(cellText(w->stageGrid(), 16, i + 1), QString());
            QCOMPARE(cellColour(w->stageGrid(), 16, i + 1), QColor(Qt::white));
        }
    }

    void editRecalculatesOnlyInAutomaticMode() {
        QVERIFY(typeCell(w->stageGrid(), 4, 8, "42"));
        QCOMPARE(result(0, 1), QString("72.50"));
        action("mnuOptCalcOnCommand")->trigger();
        QVERIFY(action("mnuOptCalcOnCommand")->isChecked());
        QVERIFY(!action("mnuOptCalcOnEdit")->isChecked());
        QVERIFY(typeCell(w->stageGrid(), 4, 8, "52"));
        QCOMPARE(result(0, 1), QString("72.50"));
        test::click(w->findChild<QPushButton*>("cmdCalculate"));
        QCOMPARE(result(0, 1), QString("82.50"));
        QVERIFY(typeCell(w->stageGrid(), 4, 8, "42"));
        action("mnuCalculateAnalyze")->trigger();
        QCOMPARE(result(0, 1), QString("72.50"));
    }

    void invalidCellsAreMarkedAndStopTheCalculation() {
        // A stage cell with letters: numeric message, ding, yellow, current.
        platform->messages.expect(test::MsgResult::OK, "Input must be numeric value");
        QVERIFY(typeCell(w->stageGrid(), 6, 4, "abc"));
        QCOMPARE(platform->messages.last().title, std::string("Oops... Invalid input."));
        QCOMPARE(platform->messages.last().icon, platform::MsgIcon::Exclamation);
        QCOMPARE(cellColour(w->stageGrid(), 6, 4), QColor(255, 255, 0));
        QCOMPARE(w->stageGrid()->currentRow(), 6);
        QCOMPARE(platform->sounds.played, std::vector<std::string>{"ding.wav"});
        QCOMPARE(bar()->panelText(1), QString("Normal"));  // the lamp keeps its verdict

        // An out-of-range intercept point is reported without a sound; the
        // earlier mark goes when the next calculation starts.
        QVERIFY(typeCell(w->stageGrid(), 6, 4, "0"));
        platform->sounds.played.clear();
        platform->messages.expect(test::MsgResult::OK, "Allowable IP3 range is ±1000 dBm");
        QVERIFY(typeCell(w->stageGrid(), 5, 3, "1000.5"));
        QVERIFY(platform->sounds.played.empty());
        QCOMPARE(cellColour(w->stageGrid(), 6, 4), QColor(Qt::white));

        // The first invalid cell wins: the system input comes first.
        platform->messages.expect(test::MsgResult::OK, "Allowable Input Power range is ±1000 dBm");
        QVERIFY(typeCell(w->inputGrid(), 0, 1, "1000.01"));
        QCOMPARE(cellColour(w->inputGrid(), 0, 1), QColor(255, 255, 0));
        QCOMPARE(cellColour(w->stageGrid(), 5, 3), QColor(Qt::white));
        platform->messages.expect(test::MsgResult::OK, "Allowable IP3 range is ±1000 dBm");
        QVERIFY(typeCell(w->inputGrid(), 0, 1, "-50"));
        QVERIFY(typeCell(w->stageGrid(), 5, 3, "14.5"));

        // An empty stage cell gives its row's range message.
        platform->messages.expect(test::MsgResult::OK, "Allowable NF range is 0 to 1000 dB");
        QVERIFY(typeCell(w->stageGrid(), 3, 2, ""));
        QCOMPARE(cellColour(w->stageGrid(), 3, 2), QColor(255, 255, 0));
    }

    void noiseSourceMarkGoesWithTheNextCalculation() {
        platform->messages.expect(test::MsgResult::OK, "Allowable range for Tsource is 0.0001 to 1000°K ");
        QVERIFY(typeCell(w->inputGrid(), 5, 1, "0"));
        QCOMPARE(cellColour(w->inputGrid(), 5, 1), QColor(255, 255, 0));
        QVERIFY(typeCell(w->inputGrid(), 5, 1, "300"));
        QCOMPARE(cellColour(w->inputGrid(), 5, 1), QColor(220, 220, 220));
        QCOMPARE(result(2, 1).isEmpty(), false);
    }

    void runTimeFailureShowsTheRedLamp() {
        // 10 dB/°C over 573 °C: the noise factor overflows; the sensitivity
        // analysis reports the same overflow in its own box.
        action("mnuOptCalcOnCommand")->trigger();
        QVERIFY(typeCell(w->stageGrid(), 6, 2, "10"));
        QVERIFY(typeCell(w->inputGrid(), 1, 1, "300"));
        QVERIFY(typeCell(w->inputGrid(), 3, 1, "-273"));
        platform->messages.expect(test::MsgResult::OK, "Error NC2/0 - 6  Overflow");
        QTest::keyClick(w->inputGrid(), Qt::Key_F4);
        QVERIFY(!bar()->isPanelShown(1));
        QVERIFY(bar()->isPanelShown(2));
        QCOMPARE(bar()->panelLamp(2), shell::Lamp::Red);
        QCOMPARE(bar()->panelText(2), QString("Error NC1/0-6  Overflow   "));
        QCOMPARE(platform->sounds.played, std::vector<std::string>{"laser.wav"});
        QVERIFY(!w->isBannerShown());
        for (int row = 0; row < 7; ++row) QVERIFY(!result(row, 1).isEmpty());

        // Back to sane temperatures: green again.
        QVERIFY(typeCell(w->inputGrid(), 1, 1, "25"));
        QVERIFY(typeCell(w->inputGrid(), 3, 1, "25"));
        QTest::keyClick(w->inputGrid(), Qt::Key_F4, Qt::ShiftModifier);
        QVERIFY(bar()->isPanelShown(1));
        QVERIFY(!bar()->isPanelShown(2));
        QVERIFY(w->isBannerShown());
        // The temperature tint: 85 °C with the default level.
        QVERIFY(typeCell(w->inputGrid(), 1, 1, "85"));
        QTest::keyClick(w->inputGrid(), Qt::Key_F4);
        QCOMPARE(cellColour(w->inputGrid(), 1, 1), QColor(255, 206, 206));
    }

    void interceptOptionRelabelsAndRecalculates() {
        action("mnuOptCalcOnCommand")->trigger();
        const QString outputIIP3 = result(0, 5);
        action("mnuOptInterceptPointInput")->trigger();
        QCOMPARE(cellText(w->stageGrid(), 5, 0), QString("  Input IP3"));
        QVERIFY(action("mnuOptInterceptPointInput")->isChecked());
        QVERIFY(!action("mnuOptInterceptPointOutput")->isChecked());
        QVERIFY(!w->ip3AtOutput());
        QVERIFY(result(0, 5) != outputIIP3);
        QCOMPARE(cellText(w->stageGrid(), 5, 3), QString("14.5"));  // the numbers stay
        action("mnuOptInterceptPointOutput")->trigger();
        QCOMPARE(cellText(w->stageGrid(), 5, 0), QString("  Output IP3"));
        QCOMPARE(result(0, 5), outputIIP3);
    }

    void focusFrameFollowsTheCurrentCell() {
        struct Case { CellGrid* (frmVizezOzuz::*grid)() const; int row, column; bool solid; };
        const Case cases[] = {
            {&frmVizezOzuz::inputGrid, 5, 1, false}, {&frmVizezOzuz::inputGrid, 2, 2, false},
            {&frmVizezOzuz::inputGrid, 2, 1, true},  {&frmVizezOzuz::stageGrid, 10, 3, false},
            {&frmVizezOzuz::stageGrid, 7, 3, true},
        };
        for (const auto& c : cases) {
            auto* g = (w->*c.grid)();
            g->setCurrentCell(c.row, c.column);
            QCOMPARE(g->isFocusFrameSolid(), c.solid);
        }
    }

    // The grids follow the program's Tab rule: the results grid, which the
    // user cannot edit, is one Tab stop both ways; Ctrl+Tab and Ctrl+Shift+Tab
    // leave every grid at once, also from a cell being typed into.
    void gridsKeepTheProgramsTabRule() {
        const auto focused = [] { return QApplication::focusWidget(); };
        const auto outside = [&](CellGrid* g) { return focused() && focused() != g && !g->isAncestorOf(focused()); };
        CellGrid* results = w->analysisGrid();
        results->setFocus(Qt::TabFocusReason);
        QTest::keyClick(results, Qt::Key_Tab);
        QVERIFY2(outside(results), "Tab stayed in the results grid");
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), results);
        QTest::keyClick(results, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY2(outside(results), "Shift+Tab stayed in the results grid");

        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        const Key leave[] = {{Qt::Key_Tab, Qt::ControlModifier},
                             {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}};
        for (CellGrid* g : {w->stageGrid(), w->inputGrid(), results})
            for (const Key& k : leave)
                for (const bool typing : {false, true}) {
                    g->setFocus(Qt::TabFocusReason);
                    g->setCurrentCell(3, 2);
                    if (typing && g != results) QTest::keyClicks(g, "7");
                    QTest::keyClick(focused(), k.key, k.modifiers);
                    QVERIFY2(outside(g), qPrintable(g->objectName() + (typing ? " (typing)" : "")));
                }
    }

    void frameCommands() {
        platform->messages.expect(test::MsgResult::OK, "Alternate-Print Screen");
        action("mnuFilePrint")->trigger();
        QCOMPARE(platform->messages.last().title, std::string("Funky Little Print Work-around"));
        QCOMPARE(platform->messages.last().icon, platform::MsgIcon::None);
        action("menHelpVizezOzuz")->trigger();
        QTest::keyClick(w->stageGrid(), Qt::Key_F1);
        QCOMPARE(platform->help.topics, (std::vector<int>{4, 4}));
        QCOMPARE(action("menFileExitProgram")->text(), QString("E&xit"));
        QVERIFY(!action("mnuCustomizePreferences")->isVisible());
        QTest::keyClick(w->stageGrid(), Qt::Key_F8, Qt::ControlModifier);
        QTRY_VERIFY(w.isNull());
    }
};

QUOBIX_QTEST(TestVizezOzuz)
#include "tst_vizezozuz.moc"
