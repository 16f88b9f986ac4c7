// The cascade window's stage columns: examples, Clear, the stage count and its
// limit window, the colour-level window, and missing stage pictures.
#include "CascadeTestSupport.h"

#include "core/ui/Twips.h"
#include "shell/StatusInfoBar.h"
#include "system/CascadeSettings.h"
#include "system/StagePictures.h"
#include "system/frmSensColor.h"
#include "system/frmVizezOzuz.h"
#include "system/frmVizezOzuzPreferences.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace quobix;
using namespace quobix::system;
using quobix::test::cellColour;
using quobix::test::cellText;
using quobix::test::typeCell;

// Every test function starts from a newly opened cascade window and ends in cleanup, so settings
// changed by one test, such as the stage limit, the colour level or the picture folder, are not
// seen by the next.
class TestVizezOzuzStages : public QObject, test::CascadeWindowFixture {
    Q_OBJECT
    CellGrid* stages() { return w->stageGrid(); }
    // Stage columns run from index 2, as the Clear test reads them, so two grid columns are not
    // stages; e.g. Example 1's ten stages sit in grid columns 2 to 11.
    int stageColumns() { return stages()->cells()->columnCount() - 2; }
    QLineEdit* countBox() { return w->findChild<QLineEdit*>("txtNumberStages"); }
    // The count is applied only by the cmdSetStages click, so a test that expects a message box
    // registers it with platform->messages before calling this.
    void setCount(const QString& text) {
        test::typeInto(countBox(), text);
        test::click(w->findChild<QPushButton*>("cmdSetStages"));
    }
    // The answer is registered before the click because the confirmation box comes up while the
    // click is handled; the text fragment ties the answer to that box.
    void clear(test::MsgResult answer) {
        platform->messages.expect(answer, "erase all stage data");
        test::click(w->findChild<QPushButton*>("cmdClear"));
    }

private slots:
    // Qt runs initTestCase once, before the first test function.
    void initTestCase() { test::useQtTestFailures(); }

    // The start-up chain has seven stages, the count stageCountChecksAndLayout begins from.
    void init() { openWindow(); }

    // Either window may not exist, and deleting a null pointer does nothing, so this step works
    // after every test; the picture folder is reset before the cascade window closes.
    void cleanup() {
        delete frmVizezOzuzPreferences::openWindow();
        delete frmSensColor::existingWindow();
        SetStagePictureFolder({});
        closeWindow();
    }

    // One table row per example menu item: its window title, stage count, one stage cell at (row,
    // column) with its text, and the first value of the input grid.
    void examplesLoadTheirDataAndTitles() {
        struct Case {
            const char* item;
            const char* title;
            int stages;
            int row, column;
            const char* text;
            const char* power;
        };
        const Case cases[] = {
            {"mnuAppExample1", "VizezOzuz   Example:  10-Stage Dual Conversion Receiver Analysis at 85° C", 10, 7, 11,
             "-0.023", "-60"},
            {"mnuAppExample2", "VizezOzuz   Example:  12.2 to 12.7 GHz LNA for Digital Satellite System", 4, 2, 4,
             "Active Mixer Dravik", "-60"},
            {"mnuAppExample3", "VizezOzuz   Example:  1.9 GHz CDMA Handset Receiver", 7, 5, 3, "14.5", "-50"},
        };
        // Input intercept points are chosen first, so the output setting checked in the loop must
        // come from each example itself.
        action("mnuOptInterceptPointInput")->trigger();
        for (const auto& c : cases) {
            // The cases run in order on one window, so each example also replaces what the one
            // before it left.
            action(c.item)->trigger();
            QCOMPARE(w->windowTitle(), QString::fromUtf8(c.title));
            QCOMPARE(stageColumns(), c.stages);
            QCOMPARE(countBox()->text(), QString::number(c.stages));
            QCOMPARE(cellText(stages(), c.row, c.column), QString::fromUtf8(c.text));
            QCOMPARE(cellText(w->inputGrid(), 0, 1), QString(c.power));
            QCOMPARE(stages()->currentRow(), 2);
            QCOMPARE(stages()->currentColumn(), 2);
            // Every menu example is given with output intercept points.
            QVERIFY(w->ip3AtOutput());
            QVERIFY(action("mnuOptInterceptPointOutput")->isChecked());
            QCOMPARE(cellText(stages(), 5, 0), QString("  Output IP3"));
            QCOMPARE(cellColour(stages(), 1, 2), QColor(240, 240, 240));
            QVERIFY(stages()->cells()->picture(1, 2).endsWith(".svg"));
            QCOMPARE(w->statusBar()->panelText(1), QString("Normal"));
        }
        // This is read after the loop, so it checks the last example, Example 3.
        QCOMPARE(cellText(w->inputGrid(), 4, 1), QString("10"));
    }

    // Answering No must leave the calculated result as it was; answering Yes must reset every
    // stage and the system inputs while keeping the intercept-point option.
    void clearResetsTheStagesAfterAskingFirst() {
        action("mnuAppExample1")->trigger();
        const QString gain = cellText(w->analysisGrid(), 0, 1);
        // The confirmation is a Yes/No box with No as the default button, so a plain Enter keeps
        // the data.
        clear(test::MsgResult::No);
        QCOMPARE(platform->messages.last().title, std::string("Erase data"));
        QCOMPARE(platform->messages.last().buttons, platform::MsgButtons::YesNo);
        QCOMPARE(platform->messages.last().icon, platform::MsgIcon::Exclamation);
        QCOMPARE(platform->messages.last().defaultButton, std::optional(test::MsgResult::No));
        QCOMPARE(cellText(w->analysisGrid(), 0, 1), gain);

        // Switching to input intercept points just before the Yes answer shows that Clear keeps
        // that option.
        action("mnuOptInterceptPointInput")->trigger();
        clear(test::MsgResult::Yes);
        QCOMPARE(w->windowTitle(), QString("VizezOzuz"));
        QCOMPARE(stageColumns(), 10);
        // column[row - 2] maps rows 2 to 7 onto this list; e.g. row 2, the name row, is empty, and
        // row 5, the IP3 row, reads column[3] = "100".
        const QStringList column{"", "0", "0", "100", "0", "0"};
        // Clear keeps Example 1's ten stages, grid columns 2 to 11, and gives each the generic
        // picture in row 1.
        for (int c = 2; c <= 11; ++c) {
            for (int row = 2; row <= 7; ++row) QCOMPARE(cellText(stages(), row, c), column[row - 2]);
            QVERIFY(stages()->cells()->picture(1, c).endsWith("stage-generic.svg"));
            QCOMPARE(cellText(stages(), 9, c), QString());
        }
        const QStringList system{"0", "25", "1", "25", "0", "290"};
        for (int row = 0; row < 6; ++row) QCOMPARE(cellText(w->inputGrid(), row, 1), system[row]);
        QCOMPARE(cellText(stages(), 5, 0), QString("  Input IP3"));  // the option stays
        QCOMPARE(cellText(w->analysisGrid(), 0, 1), QString("0.00"));
        QCOMPARE(cellText(stages(), 14, 2), QString("1.00"));  // 0 dB stages: each counts fully
        QCOMPARE(cellText(stages(), 15, 2), QString("0.00"));  // noiseless: gain does not matter
    }

    void stageCountChecksAndLayout() {
        platform->messages.expect(test::MsgResult::OK, "Input cannot be zero");
        setCount("0");
        QCOMPARE(w->numStages(), std::int16_t(7));

        platform->messages.expect(test::MsgResult::OK, "Must have at least one stage");
        setCount("0.4");
        QCOMPARE(platform->messages.last().icon, platform::MsgIcon::Information);
        QCOMPARE(w->numStages(), std::int16_t(7));
        QCOMPARE(countBox()->text(), QString("7"));

        // e.g. 2.5 lies between 2 and 3 and becomes 2 stages.
        setCount("2.5");  // halves go to the even neighbour
        QCOMPARE(stageColumns(), 2);
        QCOMPARE(w->windowTitle(), QString("VizezOzuz"));
        // 3.5 becomes 4, while 2.5 became 2, so this is not plain round-half-up.
        setCount("3.5");
        QCOMPARE(stageColumns(), 4);
        // Stages removed and added again come back as new stages.
        QCOMPARE(cellText(stages(), 2, 5), QString());
        QCOMPARE(cellText(stages(), 4, 5), QString("0"));
        QVERIFY(stages()->cells()->picture(1, 5).endsWith("stage-generic.svg"));

        // Going from eight to nine stages hides the caption above the system grids and makes the
        // stage grid taller by twips(530) − twips(270).
        auto* sysLabel = w->findChild<QLabel*>("lblSysParam");
        setCount("8");
        QVERIFY(!sysLabel->isHidden());
        const int height8 = stages()->height();
        setCount("9");
        QVERIFY(sysLabel->isHidden());
        QCOMPARE(stages()->height() - height8, twips(530) - twips(270));
        QCOMPARE(stageColumns(), 9);

        // 40000 is above 32767, the largest std::int16_t, so it gets a different message from the
        // limit-window route that 60 takes, and the count stays at 9.
        platform->messages.expect(test::MsgResult::OK, "cmd Set Stages Error");
        setCount("40000");
        QCOMPARE(w->numStages(), std::int16_t(9));
    }

    // A maximised window gives the stage grid its width: ten stages all show,
    // the captions above the system grids come back, and the grids stand
    // centred on the window. At the start size the designed layout stays.
    void stageGridTakesTheWidthOfAWideWindow() {
        action("mnuAppExample1")->trigger();
        QCOMPARE(stageColumns(), 10);
        // With ten stages the designed width covers grid columns 0 to 9, which is only eight of
        // the stages; all covers columns 0 to 11. Both add the same twips(75).
        const int designed = stages()->columnsWidth(0, 9) + twips(75);
        const int all = stages()->columnsWidth(0, 11) + twips(75);
        struct Case {
            QSize size;
            bool allShow;
        };
        for (const Case c : {Case{{1920, 1040}, true}, Case{{768, 537}, false}}) {
            w->resize(c.size);
            // Lets the resize's layout run before any geometry is read.
            QCoreApplication::processEvents();
            const QWidget* client = stages()->parentWidget();
            QCOMPARE(stages()->width(), c.allShow ? all : designed);
            // A scroll range of 0 means nothing is left to scroll, which should hold exactly when
            // all columns show.
            QCOMPARE(stages()->horizontalScrollBar()->maximum() == 0, c.allShow);
            QCOMPARE(w->findChild<QLabel*>("lblSysParam")->isVisible(), c.allShow);
            QVERIFY(client->rect().contains(stages()->geometry()));
            for (const char* name : {"grdInput", "grdAnalysis"}) {
                const QRect grid = w->findChild<QWidget*>(name)->geometry();
                QVERIFY2(client->rect().contains(grid) && !grid.intersects(stages()->geometry()), name);
            }
            // The wide case centres on the client area and the start size on half of twips(11175);
            // 2 pixels allow for integer rounding.
            const int middle = stages()->geometry().center().x();
            if (c.allShow)
                QVERIFY(std::abs(middle - client->width() / 2) <= 2);
            else
                QVERIFY(std::abs(middle - twips(11175) / 2) <= 2);
        }
    }

    // A count of 60 is above the default limit of 50. The box and numStages take it, but the grid
    // keeps its seven columns and the limit window opens.
    void countAboveTheLimitOpensTheLimitWindow() {
        setCount("60");
        QCOMPARE(w->numStages(), std::int16_t(60));
        QCOMPARE(countBox()->text(), QString("60"));
        QCOMPARE(stageColumns(), 7);
        auto* limit = frmVizezOzuzPreferences::openWindow();
        QVERIFY(limit && limit->isVisible());
        QCOMPARE(limit->findChild<QLabel*>("lblCurrentMaxStages")->text(), QString("50"));
        // The notice comes first; the existing seven columns are calculated.
        platform->messages.expect(test::MsgResult::OK, "Number of stages exceeds maximum allowable.");
        test::click(w->findChild<QPushButton*>("cmdCalculate"));
        QCOMPARE(platform->messages.last().icon, platform::MsgIcon::None);
        QCOMPARE(w->statusBar()->panelText(1), QString("Normal"));
        QCOMPARE(cellText(w->analysisGrid(), 0, 1), QString("82.50"));

        // With the limit lowered to 5, an example above it keeps the seven
        // columns and fills those.
        test::typeInto(limit->findChild<QLineEdit*>("txtNewMaxStages"), "5");
        // Command2 sets the limit and closes the window; QTRY_VERIFY retries while processing
        // events, so the close need not happen at once.
        test::click(limit->findChild<QPushButton*>("Command2"));
        QTRY_VERIFY(!frmVizezOzuzPreferences::openWindow());
        platform->messages.expect(test::MsgResult::OK, "Number of stages exceeds maximum allowable.");
        action("mnuAppExample1")->trigger();
        // The example opened the limit window again by itself.
        QVERIFY(frmVizezOzuzPreferences::openWindow());
        QCOMPARE(stageColumns(), 7);
        QCOMPARE(countBox()->text(), QString("10"));
        QCOMPARE(cellText(stages(), 2, 8), QString("1st IF Amplifier"));
        // The two answers come in this order: Clear asks first, then resets to ten stages, which
        // is above the limit of 5, so the notice follows.
        platform->messages.expect(test::MsgResult::Yes, "erase all stage data");
        platform->messages.expect(test::MsgResult::OK, "Number of stages exceeds maximum allowable.");
        test::click(w->findChild<QPushButton*>("cmdClear"));
        // Column 8 is the seventh stage column; row 5 (IP3) gets the cleared value 100.
        QCOMPARE(cellText(stages(), 5, 8), QString("100"));
        QCOMPARE(w->statusBar()->panelText(1), QString("Normal"));
    }

    // The limit window refuses an empty box and 40000 and stays open; 100 is accepted and closes
    // it; Cancel keeps the limit; a limit of 0 makes every later count open the window again.
    void limitWindowSetsTheLimit() {
        auto* limit = openLimitWindow();
        auto* box = limit->findChild<QLineEdit*>("txtNewMaxStages");
        auto* set = limit->findChild<QPushButton*>("Command2");
        QCOMPARE(box->text(), QString());
        platform->messages.expect(test::MsgResult::OK, "Input not optional");
        test::click(set);
        QVERIFY(limit->isVisible());

        // The 16-bit stage count cannot use a larger limit: refused, window open.
        platform->messages.expect(test::MsgResult::OK, "Input value too high.");
        test::typeInto(box, "40000");
        test::click(set);
        QVERIFY(frmVizezOzuzPreferences::openWindow());
        // 50 is the limit the window opened with.
        QCOMPARE(w->settings().maxStages, std::int16_t(50));

        test::typeInto(box, "100");
        test::click(set);
        QTRY_VERIFY(!frmVizezOzuzPreferences::openWindow());
        QCOMPARE(w->settings().maxStages, std::int16_t(100));
        setCount("60");
        QCOMPARE(stageColumns(), 60);
        // Sixty columns cannot all fit, so the grid must be able to scroll sideways; either sign
        // of that is accepted.
        QVERIFY(stages()->horizontalScrollBar()->isVisible() || stages()->horizontalScrollBar()->maximum() > 0);

        limit = openLimitWindow();
        QCOMPARE(limit->findChild<QLabel*>("lblCurrentMaxStages")->text(), QString("100"));
        test::click(limit->findChild<QPushButton*>("cmdCancelMaxStages"));
        QTRY_VERIFY(!frmVizezOzuzPreferences::openWindow());
        QCOMPARE(w->settings().maxStages, std::int16_t(100));

        // "0.3" passes both checks and rounds to a limit of 0: every count is refused.
        limit = openLimitWindow();
        test::typeInto(limit->findChild<QLineEdit*>("txtNewMaxStages"), "0.3");
        test::click(limit->findChild<QPushButton*>("Command2"));
        QTRY_VERIFY(!frmVizezOzuzPreferences::openWindow());
        QCOMPARE(w->settings().maxStages, std::int16_t(0));
        // 1 is above the limit of 0, so the window opens again and the grid keeps its 60 columns.
        setCount("1");
        QVERIFY(frmVizezOzuzPreferences::openWindow());
        QCOMPARE(stageColumns(), 60);
    }

    void colourLevelWindowShadesTheSensitivities() {
        // Stage 2 of the start-up chain: d NF/d NF = 0.92 at level 0.4.
        const QColor level40 = cellColour(stages(), 14, 3);
        auto* colours = openColourWindow();
        QVERIFY(colours->findChild<QRadioButton*>("optColor(2)")->isChecked());
        test::click(colours->findChild<QRadioButton*>("optColor(5)"));
        // The radio button sets the level at once; Cancel only closes the window, so the level
        // stays 1.0 but shows only after the next calculation.
        QCOMPARE(w->settings().colourLevel, 1.0f);
        test::click(colours->findChild<QPushButton*>("Command2"));  // Cancel keeps the level
        QVERIFY(!colours->isVisible());
        QCOMPARE(cellColour(stages(), 14, 3), level40);
        test::click(w->findChild<QPushButton*>("cmdCalculate"));
        const QColor full = cellColour(stages(), 14, 3);
        // A stronger level gives the shaded cell a lower red component.
        QVERIFY(full.red() < level40.red());

        colours = openColourWindow();
        // The window opens on the level in use, 1.0.
        QVERIFY(colours->findChild<QRadioButton*>("optColor(5)")->isChecked());
        test::click(colours->findChild<QRadioButton*>("optColor(0)"));
        test::click(colours->findChild<QPushButton*>("Command1"));  // set and recalculate
        // Columns 2 to 8 are the seven start-up stages and rows 14 to 16 their shaded rows; level
        // 0 leaves every one white.
        for (int c = 2; c <= 8; ++c)
            for (int row = 14; row <= 16; ++row) QCOMPARE(cellColour(stages(), row, c), QColor(Qt::white));
        // "80%" and "60%" are softer than their captions.
        colours = openColourWindow();
        test::click(colours->findChild<QRadioButton*>("optColor(4)"));
        QCOMPARE(w->settings().colourLevel, 0.6f);
        test::click(colours->findChild<QRadioButton*>("optColor(3)"));
        QCOMPARE(w->settings().colourLevel, 0.5f);

        // A new cascade window starts at the default level again.
        delete w.data();
        w = new frmVizezOzuz;
        w->show();
        QCOMPARE(w->settings().colourLevel, 0.4f);
    }

    void missingPictureStopsTheExample() {
        // The folder holds only three pictures, so stage-amp.svg is absent when Example 1 asks for
        // it. QTemporaryDir removes the folder at the end of this scope.
        QTemporaryDir folder;
        for (const char* name : {"loss", "bpf", "generic"})
            QVERIFY(QFile::copy(StagePicturePath(name), folder.filePath(QStringLiteral("stage-%1.svg").arg(name))));
        SetStagePictureFolder(folder.path());
        // The expectation must be set before the warning is emitted; Qt fails the test if it never
        // comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("stage-amp.svg"));
        const QString gain = cellText(w->analysisGrid(), 0, 1);
        platform->messages.expect(test::MsgResult::OK, "Example 1 Error");
        action("mnuAppExample1")->trigger();
        QCOMPARE(stageColumns(), 10);
        QCOMPARE(countBox()->text(), QString("10"));
        QCOMPARE(w->windowTitle().left(21), QString("VizezOzuz   Example: "));
        // The bpf picture is loaded into column 3, so the pictures are loaded column by column
        // until one is missing.
        QVERIFY(stages()->cells()->picture(1, 3).endsWith("stage-bpf.svg"));
        QCOMPARE(cellText(stages(), 2, 2), QString("FBAR Duplexer"));  // names not written yet
        QCOMPARE(cellText(w->analysisGrid(), 0, 1), gain);              // and nothing calculated
    }
};

QUOBIX_QTEST(TestVizezOzuzStages)
#include "tst_vizezozuz_stages.moc"
