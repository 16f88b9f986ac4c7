// The calculator frame on its own (no main window): keys, lamps and banner,
// menus, input boxes that turn white again, and return.
#include "QtTestSupport.h"

#include "core/Globals.h"
#include "core/ui/Twips.h"
#include "core/ui/InputCheck.h"
#include "shell/CalculatorWindow.h"
#include "shell/PlatformName.h"
#include "shell/Dialogs.h"
#include "shell/ShellHost.h"
#include "shell/StatusInfoBar.h"
#include "shell/WebBanner.h"
#include "shell/frmAbout.h"
#include "shell/frmPreferences.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QApplication>
#include <QTimer>
#include <QWheelEvent>

using namespace quobix;
using namespace quobix::shell;

namespace {

// The smallest calculator: two boxes that form a ratio pair and one single box.
class frmProbe : public CalculatorWindow {
public:
    // Builds the smallest frame: help topic 42, three boxes on client() and one extra menu and
    // help item. txtA is watched alone, while txtW and txtH name each other as partners. Editing
    // either partner therefore clears the invalid mark on both, as
    // editedBoxesTurnWhiteWithPartners checks.
    frmProbe() : CalculatorWindow({.helpTopic = 42}) {
        setObjectName("frmProbe");
        txtA = new QLineEdit(client());
        txtA->setObjectName("txtA");
        txtW = new QLineEdit(client());
        txtW->setObjectName("txtW");
        txtH = new QLineEdit(client());
        txtH->setObjectName("txtH");
        // With no partner list, an edit clears only this box's own mark.
        watchInput(txtA);
        watchInput(txtW, {txtH});
        watchInput(txtH, {txtW});
        // The test menus expect this menu between the frame's File menu and its Customize and Help
        // menus. The help item comes before the separator and About.
        addMenu("menCalculate", "&Calculate");
        addHelpItem("menHelpProbe", "Probe &Help");
    }
    // Counters the tests read. calculations goes up on each calculate() call. loads goes up on
    // each loadWindow() call, which the frame makes only once, on first show.
    int calculations = 0;
    int loads = 0;
    QLineEdit *txtA, *txtW, *txtH;

protected:
    // The hook run by the frame's load step. Setting txtA to "1" lets a test see that the hook
    // ran.
    void loadWindow() override {
        ++loads;
        txtA->setText("1");
    }
    // The frame calls this on F4. Counting the calls lets tests show that other keys never
    // calculate.
    void calculate() override { ++calculations; }
};

// A calculator given no topic of its own: the help table's topic of its class.
class frmUnnumbered : public CalculatorWindow {
public:
    // No options are passed, so the frame looks its topic up itself. The test expects 19 for this
    // object name.
    frmUnnumbered() { setObjectName("frmBalun"); }
};

}  // namespace

class TestCalculatorFrame : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestPlatform> platform;
    // A QPointer, because returning deletes the frame. Tests poll w.isNull() for that, and
    // cleanup's delete of a null pointer does nothing.
    QPointer<frmProbe> w;

private slots:
    void initTestCase() { test::useQtTestFailures(); }

    // Each test gets a fresh TestPlatform that records timers, sounds, messages, help topics and
    // opened documents. The banner globals are set before the window is built, because
    // loadStepRunsOnceAndBuildsTheFrame finds them already applied to lblWeb and picWeb.
    void init() {
        platform = std::make_unique<test::TestPlatform>();
        WebLinkCaption = "Click for Web ";
        WebLinkForeColor = 255.0f;                      // red text
        WebLinkBackColor = 65535.0f;                    // on yellow
        w = new frmProbe;
        w->show();
        // Waiting for exposure means the load step and its timer request have run before the test
        // body starts.
        QVERIFY(test::waitForWindowExposed(w));
    }

    void cleanup() {
        // w is null here if the test already returned. The exit handler is cleared because
        // exitEndsAtOnce installs one that captures a local by reference. The window goes before
        // the platform is reset.
        delete w.data();
        setExitHandler({});
        platform.reset();
    }

    // A second load() after show must not rerun loadWindow. The frame's return button, two hidden
    // status panels and banner colours already exist, and exactly one timer of 1000 ms was
    // requested.
    void loadStepRunsOnceAndBuildsTheFrame() {
        QCOMPARE(w->loads, 1);
        // The explicit call proves the once-only guard. The count stays 1.
        w->load();
        QCOMPARE(w->loads, 1);
        QCOMPARE(w->txtA->text(), QString("1"));
        auto* button = test::child<QPushButton>(w, "cmdReturnMainMenu");
        QVERIFY(button);
        QCOMPARE(button->text(), QString("Main Menu [F8]"));
        auto* bar = test::child<StatusInfoBar>(w, "sbrInfo");
        QVERIFY(bar);
        QCOMPARE(bar->panelCount(), 2);
        QVERIFY(!bar->isPanelShown(1) && !bar->isPanelShown(2));
        auto* lblWeb = test::child<QLabel>(w, "lblWeb");
        QCOMPARE(lblWeb->text(), QString("Click for Web "));
        QCOMPARE(lblWeb->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(test::child<QWidget>(w, "picWeb")->palette().color(QPalette::Window), QColor(255, 255, 0));
        QCOMPARE(platform->timers.requested, std::vector<int>{1000});  // WebTimerInterval, 1 s
    }

    // The window is rebuilt without waiting for exposure, so the banner timer has not fired yet. A
    // yellow lamp alone would keep the banner hidden (see the lamp rows), yet the timer still
    // reveals it. Later, an orange lamp hides it, and 5 ms on it stays hidden, so the timer does
    // not repeat.
    void bannerRevealedOnceByTheTimerWhateverTheLamp() {
        delete w.data();
        w = new frmProbe;
        w->show();  // the load step starts the timer; it fires on the next turn
        QVERIFY(!w->isBannerShown());
        w->setStatusLamp(1, Lamp::Yel, "Caution");  // before the timer: it still reveals
        QTRY_VERIFY(w->isBannerShown());
        w->setStatusLamp(1, Lamp::Org, "Warning");
        QVERIFY(!w->isBannerShown());
        QTest::qWait(5);
        QVERIFY(!w->isBannerShown());  // the timer fired once only
    }

    // Only the green lamp shows the banner. Every other colour hides it.
    void lampsDriveBannerAndPanels_data() {
        QTest::addColumn<int>("lamp");
        QTest::addColumn<bool>("banner");
        QTest::newRow("grn") << int(Lamp::Grn) << true;
        QTest::newRow("yel") << int(Lamp::Yel) << false;
        QTest::newRow("orn") << int(Lamp::Org) << false;
        QTest::newRow("red") << int(Lamp::Red) << false;
        QTest::newRow("blu") << int(Lamp::Blu) << false;
    }
    void lampsDriveBannerAndPanels() {
        QFETCH(int, lamp);
        QFETCH(bool, banner);
        // The banner starts in the opposite state, so the check cannot pass just by nothing
        // changing.
        w->setBannerVisible(!banner);
        w->setStatusLamp(2, Lamp(lamp), "verdict");
        auto* bar = w->statusBar();
        QVERIFY(bar->isPanelShown(2));
        QCOMPARE(bar->panelText(2), QString("verdict"));
        QCOMPARE(int(bar->panelLamp(2)), lamp);
        QCOMPARE(w->isBannerShown(), banner);
        // Emptying a panel hides it and resets it to empty text and Lamp::None.
        w->emptyStatusPanel(2);
        QVERIFY(!bar->isPanelShown(2));
        QCOMPARE(bar->panelText(2), QString());
        QCOMPARE(bar->panelLamp(2), Lamp::None);
    }

    // A list of verdicts is applied in order: every verdict plays its own
    // sound, the last one on a panel decides it, an empty one hides it.
    void verdictListsApplyInOrder() {
        platform->sounds.played.clear();
        // Only the two warn verdicts sound, each with ding.wav. normal() and the braced entry
        // (panel, lamp, text, empty sound name) add none. Panel 1 ends on the last verdict, red,
        // so the banner stays hidden.
        w->showVerdicts({Verdict::normal(), Verdict::warn(1, Lamp::Yel, "first"), Verdict::warn(1, Lamp::Red, "last"),
                         {2, Lamp::None, "plain", ""}});
        auto* bar = w->statusBar();
        QCOMPARE(bar->panelText(1), QString("last"));
        QCOMPARE(bar->panelLamp(1), Lamp::Red);
        QCOMPARE(platform->sounds.played, (std::vector<std::string>{"ding.wav", "ding.wav"}));
        QVERIFY(!w->isBannerShown());
        QCOMPARE(bar->panelText(2), QString("plain"));
        QCOMPARE(bar->panelLamp(2), Lamp::None);
        // empty(2) hides panel 2. The green verdict on panel 1 then reveals the banner and plays
        // the sound named in the entry.
        w->showVerdicts({Verdict::empty(2), {1, Lamp::Grn, "Normal", "laser.wav"}});
        QVERIFY(!bar->isPanelShown(2));
        QCOMPARE(bar->panelLamp(1), Lamp::Grn);
        QVERIFY(w->isBannerShown());
        QCOMPARE(platform->sounds.played.back(), std::string("laser.wav"));
    }

    // A box verdict shows its text in a message box with its title, after the
    // verdicts before it, and touches no panel.
    void boxVerdictsShowAMessageBox() {
        platform->sounds.played.clear();
        // Queues the OK answer for the message box that the box verdict raises. empty(1) runs
        // first and hides panel 1. The box verdict itself sets no panel and plays no sound.
        platform->messages.expect(platform::MsgResult::OK, "Error #  6");
        w->showVerdicts({Verdict::empty(1), Verdict::box("Error #  6 was generated by Quobix\rOverflow", "Error")});
        QCOMPARE(platform->messages.count(), 1);
        QCOMPARE(platform->messages.last().title, std::string("Error"));
        QCOMPARE(platform->messages.last().text, std::string("Error #  6 was generated by Quobix\rOverflow"));
        QVERIFY(!w->statusBar()->isPanelShown(1));
        QVERIFY(platform->sounds.played.empty());
    }

    void lampPicturesAreTheListColours() {
        w->setStatusLamp(1, Lamp::Grn, "Normal");
        // Each status panel holds a QLabel named "picture" that shows the lamp image. The pixel is
        // read at its centre.
        auto* picture = w->statusBar()->panel(1)->findChild<QLabel*>("picture");
        // The centre of the green lamp: the status-image list paints "grn" as RGB 51, 255, 0.
        QCOMPARE(picture->pixmap().toImage().pixelColor(8, 8), QColor(51, 255, 0));
        // The image list holds ten keyed lamp pictures.
        QCOMPARE(ImageListStatusBar::keys().size(), 10);
    }

    void frameKeysWithAnyModifier_data() {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("none") << int(Qt::NoModifier);
        QTest::newRow("shift") << int(Qt::ShiftModifier);
        QTest::newRow("ctrl") << int(Qt::ControlModifier);
        QTest::newRow("alt") << int(Qt::AltModifier);
        QTest::newRow("all") << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    }
    // F4, F1 and F8 are caught by the frame even though they are sent to the boxes, whatever the
    // modifiers. F4 calculates once, and F1 asks for topic 42. F8 returns, and with no main window
    // the frame deletes itself.
    void frameKeysWithAnyModifier() {
        QFETCH(int, modifiers);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        w->txtA->setFocus();
        QTest::keyClick(w->txtA, Qt::Key_F4, mods);
        QCOMPARE(w->calculations, 1);
        QTest::keyClick(w->txtW, Qt::Key_F1, mods);
        QCOMPARE(platform->help.topics, std::vector<int>{42});
        QTest::keyClick(w->txtA, Qt::Key_F8, mods);
        QTRY_VERIFY(w.isNull());  // alone, returning closes the window
    }

    // A stack frame with no topic of its own. helpTopic() comes from the table, and F1 on the
    // window reports that same number.
    void topicFromTheHelpTableByClass() {
        frmUnnumbered balun;
        balun.show();
        QCOMPARE(balun.helpTopic(), 19);
        QTest::keyClick(&balun, Qt::Key_F1);
        QCOMPARE(platform->help.topics, std::vector<int>{19});
    }

    // Typed digits reach the box unchanged and trigger no calculation.
    void otherKeysReachTheBoxes() {
        test::typeInto(w->txtA, "25");
        QCOMPARE(w->txtA->text(), QString("25"));
        QCOMPARE(w->calculations, 0);
    }

    // The return button and the File menu's return item both delete the frame. A new window is
    // built only once the first is gone.
    void returnButtonAndMenuReturn() {
        test::click(test::child<QPushButton>(w, "cmdReturnMainMenu"));
        QTRY_VERIFY(w.isNull());
        w = new frmProbe;
        w->show();
        test::child<QAction>(w, "menFileReturn")->trigger();
        QTRY_VERIFY(w.isNull());
    }

    // The menu bar order is checked by menu object name. The File menu has an empty-text separator
    // between its return and exit items.
    void menusInOrderWithTheirNames() {
        QStringList titles;
        for (auto* a : w->menuBar()->actions()) titles << a->menu()->objectName();
        QCOMPARE(titles, (QStringList{"menFile", "menCalculate", "mnuCustomize", "menHelp"}));
        QStringList help;
        for (auto* a : w->menuHelp()->actions()) help << a->objectName();
        QCOMPARE(help, (QStringList{"menHelpProbe", "AboutSeperator", "menHelpAbout"}));
        QStringList file;
        for (auto* a : w->menuFile()->actions()) file << a->text();
        QCOMPARE(file, (QStringList{"&Return to Main Menu", "", "E&xit Quobix"}));
        QCOMPARE(test::child<QAction>(w, "mnuCustomizePreferences")->text(), QString("&Preferences ..."));
        QCOMPARE(test::child<QAction>(w, "mnuOptionsWindow")->text(), QString("&Reset window size"));
    }

    // The help item opens the window's own topic. About and Preferences open the shared dialogs,
    // found through aboutBox() and preferencesDialog(), and each is closed before the test ends.
    void helpItemAndAboutAndPreferences() {
        test::child<QAction>(w, "menHelpProbe")->trigger();
        QCOMPARE(platform->help.topics, std::vector<int>{42});
        test::child<QAction>(w, "menHelpAbout")->trigger();
        QVERIFY(aboutBox() && aboutBox()->isVisible());
        QCOMPARE(aboutBox()->windowTitle(), QString("About Quobix"));
        QCOMPARE(test::child<QLabel>(aboutBox(), "lblTitle")->text(), QString("Quobix for ") + platformName());
        aboutBox()->close();
        test::child<QAction>(w, "mnuCustomizePreferences")->trigger();
        QVERIFY(preferencesDialog() && preferencesDialog()->isVisible());
        preferencesDialog()->close();
    }

    // The handler runs at once on trigger. No event-loop turn is needed, hence QCOMPARE rather
    // than QTRY.
    void exitEndsAtOnce() {
        int exits = 0;
        setExitHandler([&] { ++exits; });
        test::child<QAction>(w, "menFileExitProgram")->trigger();
        QCOMPARE(exits, 1);
    }

    // All three boxes start marked. Typing into txtW clears it and its partner txtH, whose base
    // turns white, but txtA stays marked until it is typed into itself.
    void editedBoxesTurnWhiteWithPartners() {
        for (auto* box : {w->txtA, w->txtW, w->txtH}) MarkInvalidInput(box);
        test::typeInto(w->txtW, "3");
        QVERIFY(!IsMarkedInvalid(w->txtW));
        QVERIFY(!IsMarkedInvalid(w->txtH));
        QVERIFY(IsMarkedInvalid(w->txtA));
        QCOMPARE(w->txtH->palette().color(QPalette::Base), QColor(Qt::white));
        test::typeInto(w->txtA, "4");
        QVERIFY(!IsMarkedInvalid(w->txtA));
    }

    // Clicks on the caption label and on the picture both open WebAddress through the platform, so
    // two identical entries are recorded.
    void bannerClickOpensTheWebAddress() {
        WebAddress = "https://tolvane.example/rf";
        w->setBannerVisible(true);
        QTest::mouseClick(test::child<QLabel>(w, "lblWeb"), Qt::LeftButton);
        QTest::mouseClick(test::child<QWidget>(w, "picWeb"), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(platform->documents.opened,
                 (std::vector<std::string>{"https://tolvane.example/rf", "https://tolvane.example/rf"}));
    }

    // After a resize, the return button sits on the client's top edge. Its right edge lies within
    // twipsMargin() pixels inside the client width. The banner picture shares the status bar's y,
    // so it overlays the bar.
    void returnButtonStaysAtTheTopRight() {
        w->resize(800, 600);
        auto* button = test::child<QPushButton>(w, "cmdReturnMainMenu");
        QTRY_COMPARE(button->y(), 0);
        QVERIFY(button->geometry().right() < w->client()->width());
        QVERIFY(button->geometry().right() >= w->client()->width() - twipsMargin());
        auto* pic = test::child<QWidget>(w, "picWeb");
        QCOMPARE(pic->y(), w->height() - 22);  // 330 twips above the bottom, over the status bar
        QCOMPARE(pic->y(), w->statusBar()->y());
    }

    void statusBarAndBannerNeverCoverTheClient_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("start size") << QSize(768, 537);
        QTest::newRow("small") << QSize(300, 200);
        QTest::newRow("large") << QSize(1400, 1000);
    }
    // At each size, with the banner shown, the status bar and banner stay visible, and both lie
    // outside the scroll viewport that holds client().
    void statusBarAndBannerNeverCoverTheClient() {
        QFETCH(QSize, size);
        w->resize(size);
        w->setBannerVisible(true);
        QTRY_COMPARE(w->size(), size);
        auto* scroll = w->clientScrollArea();
        QCOMPARE(scroll->widget(), w->client());
        const QRect viewport(scroll->viewport()->mapTo(w, QPoint(0, 0)), scroll->viewport()->size());
        for (const char* name : {"sbrInfo", "picWeb"}) {
            auto* frameControl = test::child<QWidget>(w, name);
            QVERIFY2(frameControl->isVisible(), name);
            const QRect where(frameControl->mapTo(w, QPoint(0, 0)), frameControl->size());
            QVERIFY2(!where.intersects(viewport), name);
        }
    }

    // A unit list the user has not focused leaves the wheel to the window,
    // which scrolls; focused, the list takes the wheel and changes its unit.
    void theWheelChangesOnlyAFocusedList() {
        auto* units = new QComboBox(w->client());
        units->setObjectName("cboUnits");
        units->addItems({"GHz", "MHz", "kHz"});
        // The unit list sits near the top, while the far box at 12000 twips makes the client
        // taller than a 537-pixel window. As a result the vertical scroll bar gets a nonzero
        // maximum.
        units->setGeometry(twips(1950), twips(1425), twips(1140), twips(300));
        units->show();
        auto* far = new QLineEdit(w->client());
        far->setGeometry(twips(1950), twips(12000), twips(975), twips(285));
        far->show();
        w->resize(768, 537);
        QTRY_COMPARE(w->size(), QSize(768, 537));
        QScrollBar* bar = w->clientScrollArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        auto turn = [units] {
            const QPointF at = units->rect().center();
            // A delta of -120 is one wheel notch downward, aimed at the list's centre.
            QWheelEvent down(at, units->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                             Qt::NoScrollPhase, false);
            QApplication::sendEvent(units, &down);
        };
        // With focus on txtA, the wheel over the list scrolls the window and leaves the list on
        // GHz. Once the list has focus, the same notch selects MHz and the scroll position stays
        // put.
        w->txtA->setFocus();
        turn();
        QCOMPARE(units->currentText(), QString("GHz"));
        QVERIFY(bar->value() > 0);
        const int scrolled = bar->value();
        units->setFocus();
        turn();
        QCOMPARE(units->currentText(), QString("MHz"));
        QCOMPARE(bar->value(), scrolled);
    }

    // A box placed at 11500, 9000 twips keeps those coordinates. The client grows past it, and
    // both scroll bars appear.
    void aSmallWindowScrollsToEveryControl() {
        // A control far down and to the right, as on a window designed maximised.
        auto* far = new QLineEdit(w->client());
        far->setObjectName("txtFar");
        far->setGeometry(twips(11500), twips(9000), twips(975), twips(285));
        far->show();
        w->resize(768, 537);
        QTRY_COMPARE(w->size(), QSize(768, 537));
        auto* scroll = w->clientScrollArea();
        // The client keeps the designed coordinates and grows to hold the control.
        QCOMPARE(far->pos(), QPoint(twips(11500), twips(9000)));
        QTRY_VERIFY(w->client()->height() > far->geometry().bottom());
        QVERIFY(w->client()->width() > far->geometry().right());
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
        // Reached by scrolling: then wholly inside the visible part.
        // Reached by scrolling to the end: then wholly inside the visible part.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
        const QRect shown(far->mapTo(scroll->viewport(), QPoint(0, 0)), far->size());
        QVERIFY(scroll->viewport()->rect().contains(shown));
        // Tabbing into it brings it into view as well.
        scroll->verticalScrollBar()->setValue(0);
        scroll->horizontalScrollBar()->setValue(0);
        // The far box was created after txtH, so it follows txtH in Qt's default tab order. One
        // Tab from txtH gives it focus, and the scroll area brings it at least partly into view.
        w->txtH->setFocus();
        QTest::keyClick(w->txtH, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), far);
        const QRect focused(far->mapTo(scroll->viewport(), QPoint(0, 0)), far->size());
        QVERIFY(scroll->viewport()->rect().intersects(focused));

        // Hidden again, the client needs no more room than the window gives.
        far->hide();
        // With the far box hidden, a large window needs no scrolling, and the client shrinks back
        // to the viewport size.
        w->resize(1400, 1000);
        QTRY_COMPARE(w->size(), QSize(1400, 1000));
        QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QCOMPARE(w->client()->size(), scroll->viewport()->size());
    }

    // With txtA inside the window, the client matches the viewport and no scroll bar shows. txtA
    // sits exactly twips(100) below the client's top, so the client is not offset.
    void aWindowThatFitsDoesNotScroll() {
        w->txtA->setGeometry(twips(100), twips(100), twips(975), twips(285));
        w->resize(768, 537);
        QTRY_COMPARE(w->size(), QSize(768, 537));
        auto* scroll = w->clientScrollArea();
        QTRY_COMPARE(w->client()->size(), scroll->viewport()->size());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QCOMPARE(w->txtA->mapTo(w, QPoint(0, 0)).y(), w->client()->mapTo(w, QPoint(0, 0)).y() + twips(100));
    }

private:
    // The pixel tolerance for the return button's right edge in returnButtonStaysAtTheTopRight.
    static int twipsMargin() { return 14; }
};

QUOBIX_QTEST(TestCalculatorFrame)
#include "tst_calculator_frame.moc"
