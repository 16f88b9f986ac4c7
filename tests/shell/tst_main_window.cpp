// The main window: start-up order, the list bar's content and navigation with
// its hide/show rules, the banner timer, menus of the front child, return and
// reopen.
#include "QtTestSupport.h"

#include "core/Globals.h"
#include "core/ui/Twips.h"
#include "shell/CalculatorWindow.h"
#include "shell/ListBar.h"
#include "shell/ListBarContent.h"
#include "shell/ShellHost.h"
#include "shell/WindowTable.h"
#include "shell/frmQuobixmain.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace quobix;
using namespace quobix::shell;

namespace {

// A minimal calculator registered under two keys; its help topic 2, its Calculate menu, its load
// value and its calculation count are what the tests below check through the main window.
class frmCalc : public CalculatorWindow {
public:
    // The maximised flag also picks the object name, so the complex calculator's key yields a
    // window that opens in the normal state.
    explicit frmCalc(bool maximised = true) : CalculatorWindow({.helpTopic = 2, .maximised = maximised}) {
        setObjectName(maximised ? "frmCalc" : "frmNormalCalc");
        txt = new QLineEdit(client());
        txt->setObjectName("txtFreq");
        // The "&Calculate" title appears in the main menu bar only while this window is in front,
        // between File and Options.
        addMenu("menCalculate", "&Calculate");
    }
    QLineEdit* txt;
    int calculations = 0;

protected:
    // The reopen check relies on this: "99" is typed before returning, and a fresh load must show
    // "10" again.
    void loadWindow() override { txt->setText("10"); }
    // Counts the calls, so that the Shift+F4 test can see that exactly one calculation ran.
    void calculate() override { ++calculations; }
};

// A maker page: its closing step shows the list bar again, as some pages do.
class Page : public QWidget {
public:
    // showsListBar picks whether the close step shows the list bar again.
    explicit Page(const QString& name, bool showsListBar) : showsListBar_(showsListBar) { setObjectName(name); }

protected:
    // When the flag is set, closing the page shows the list bar through the current ShellHost; the
    // exit test uses this to see that the page's close step ran.
    void closeEvent(QCloseEvent* e) override {
        if (showsListBar_) ShellHost::current()->setListBarVisible(true);
        QWidget::closeEvent(e);
    }

private:
    bool showsListBar_;
};

}  // namespace

// Each test gets its own platform and a main window without the splash; the window table is filled
// once, so only the keys added in initTestCase have windows.
class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestPlatform> platform;
    // Owned by the test: cleanup deletes it, and tests that need the splash delete it and build
    // their own first.
    frmQuobixmain* main = nullptr;

    ListBar* bar() const { return main->SSListBar1(); }
    // Loaded windows sit inside a QMdiSubWindow, so the frame is their parent; null when the key
    // is not loaded.
    QMdiSubWindow* sub(const QString& key) const {
        auto* w = main->loadedWindow(key);
        return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
    }
    // The backdrop counts as shown when the main menu exists and its parent is visible.
    bool backdropShown() const { return main->mainMenu() && main->mainMenu()->parentWidget()->isVisible(); }
    // The titles keep their '&' mnemonic markers, as the expected lists do.
    QStringList menuTitles() const {
        QStringList t;
        for (auto* a : main->menuBar()->actions()) t << a->text();
        return t;
    }

private slots:
    void initTestCase() {
        test::useQtTestFailures();
        auto& table = WindowTable::instance();
        // Clearing first matters: the list bar hides items whose key is not in the table, and the
        // item test counts on exactly this set.
        table.clear();
        table.add("Passive-Microstrip", [] { return new frmCalc; });
        table.add("Circuit-Complex Math Calculator", [] { return new frmCalc(false); });
        // Only KX-Products and KX-Contacts show the list bar again when closed.
        table.add("KX-Products", [] { return new Page("frmOstrandvale", true); });
        table.add("KX-Contacts", [] { return new Page("frmKXcontacts", true); });
        table.add("KX-Corvish", [] { return new Page("frmCorvish", false); });
        table.add("KX-Web", [] { return new Page("frmBrowser", false); });
        // Each lambda holds the pointer to a string literal, which lives for the whole run.
        for (const char* p : {"frmBrowser1", "frmBrowser2", "frmBrowser3", "frmSPCS2", "frmSPCS3", "frmSPCS5"})
            table.add(p, [p] { return new Page(p, false); });
        table.add("Semiconductors-SPCS", [] { return new Page("frmSPCS1", false); });
        table.add("frmCredits", [] { return new Page("frmCredits", false); });
    }

    void init() {
        platform = std::make_unique<test::TestPlatform>();
        // Built without the splash, so the window is shown at once and the timer steps are
        // skipped.
        main = new frmQuobixmain(StartOptions{.showSplash = false});
        QVERIFY(test::waitForWindowExposed(main));
    }

    void cleanup() {
        delete main;
        main = nullptr;
        platform.reset();
    }

    // SoundOn and TjMaxTrip are set to other values before construction, so the checks that follow
    // prove the constructor puts its own defaults back.
    void startUpInOrderWithSplash() {
        delete main;
        platform->sounds.played.clear();
        SoundOn = false;
        TjMaxTrip = 7;
        // Without StartOptions the splash path runs: the window stays hidden until both timer
        // steps have run.
        main = new frmQuobixmain;
        // Load step: hidden main window, the splash, the first timer, defaults.
        QVERIFY(!main->isVisible());
        QVERIFY(main->splash() && main->splash()->isVisible());
        QCOMPARE(main->splash()->startupText(), QString("Loading . . . ."));
        QCOMPARE(test::child<QLabel>(main->splash(), "lblVersion")->text(), QString("Version 3.0.2"));
        QVERIFY(main->tmrSplash()->isActive());
        // The program's own settings: the splash stays 2 s, the default
        // junction-temperature trip is 150 degC, the banner timer 1 s, and
        // the main window opens at its designed 11520 x 8050 twips
        // (768 x 537 pixels at 96 dpi).
        QCOMPARE(platform->timers.requested, std::vector<int>{2000});
        QVERIFY(SoundOn);
        QCOMPARE(TjMaxTrip, 150.0);
        QCOMPARE(WebTimerInterval, 1000.0f);
        QCOMPARE(bar()->groupCount(), 7);
        QCOMPARE(main->frameGeometry().size(), QSize(twips(11520), twips(8050)));

        // Each timer is stopped and its handler called directly, so each step runs now instead of
        // after two real seconds.
        main->tmrSplash()->stop();
        main->tmrSplash_Timer();
        QCOMPARE(main->splash()->startupText(), QString("Initializing calculations ...."));
        QVERIFY(!main->isVisible());
        QVERIFY(main->tmrLoading()->isActive());
        // The loading step asks for a second 2000 ms timer; no sound plays before the window is
        // shown.
        QCOMPARE(platform->timers.requested, (std::vector<int>{2000, 2000}));
        QVERIFY(platform->sounds.played.empty());

        main->tmrLoading()->stop();
        main->tmrLoading_Timer();
        QVERIFY(main->isVisible());
        QVERIFY(backdropShown());
        QCOMPARE(main->mainMenu()->windowTitle(), QString("Quobix Main Menu"));
        // The splash goes away later, not at once, so it is polled for.
        QTRY_VERIFY(!main->splash());
        QCOMPARE(platform->sounds.played, std::vector<std::string>{"quobix.wav"});
    }

    void splashClosedEarlyByAKey() {
        delete main;
        main = new frmQuobixmain;
        // A key closes the splash before the steps, yet both steps still run in order and the
        // window still ends up shown.
        QTest::keyClick(main->splash(), Qt::Key_Space);
        QTRY_VERIFY(!main->splash());
        // The first step works on a fresh, unshown splash; the second unloads it.
        main->tmrSplash()->stop();
        main->tmrSplash_Timer();
        QVERIFY(main->splash() && !main->splash()->isVisible());
        main->tmrLoading()->stop();
        main->tmrLoading_Timer();
        QTRY_VERIFY(!main->splash());
        QVERIFY(main->isVisible());
    }

    void listBarHoldsEveryGroupAndItem() {
        QStringList captions;
        // Groups are numbered from 1 to groupCount.
        for (int g = 1; g <= bar()->groupCount(); ++g) captions << bar()->group(g)->caption();
        QCOMPARE(captions, (QStringList{"Tolvane", "Circuit Design", "Active Circuits", "Passive Circuits",
                                        "Signals-Systems", "Reliability", "Engr Tools"}));
        int total = 0;
        // listBarItems holds all 36 entries, including those with no window; each must still be
        // found in the bar and in its group.
        for (const auto& entry : listBarItems()) {
            auto* item = bar()->item(entry.key);
            QVERIFY2(item, qPrintable(entry.key));
            QCOMPARE(item->text(), entry.text);
            QCOMPARE(item->pictureKey(), entry.pictureKey);
            const auto& inGroup = bar()->group(entry.group)->items();
            QVERIFY(std::find(inGroup.begin(), inGroup.end(), item) != inGroup.end());
            // Only items whose windows exist are offered.
            QCOMPARE(!item->isHidden(), WindowTable::instance().contains(entry.key));
            ++total;
        }
        QCOMPARE(total, 36);
        // Each group lists its items in the table's order (group 7 was built by insertion).
        for (int g = 1; g <= 7; ++g) {
            QStringList shown, expected;
            for (auto* i : bar()->group(g)->items()) shown << i->key();
            for (const auto& entry : listBarItems())
                if (entry.group == g) expected << entry.key;
            QCOMPARE(shown, expected);
        }
        // The list bar's designed width (1360 twips) and grey face.
        QCOMPARE(bar()->width(), twips(1360));
        // The face colour is read from the Window role of the bar's palette.
        QCOMPARE(bar()->palette().color(QPalette::Window), QColor(140, 140, 140));
    }

    // The four ways back to the main menu: the return button, the File menu action, F8 and
    // Ctrl+F8.
    void calculatorHidesListBarAndBackdropAndReturns_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "button";
        QTest::newRow("menu") << "menu";
        QTest::newRow("F8") << "F8";
        QTest::newRow("ctrl-F8") << "ctrl-F8";
    }
    void calculatorHidesListBarAndBackdropAndReturns() {
        QFETCH(QString, how);
        // A maker page is opened first, so the test can see that opening a calculator unloads it.
        main->ListBarItemClick("KX-Products");
        QVERIFY(main->loadedWindow("KX-Products"));
        // Group 4's header opens that group, so that its Passive-Microstrip item can be clicked.
        test::click(bar()->group(4)->header());
        QTest::mouseClick(bar()->item("Passive-Microstrip"), Qt::LeftButton);
        QPointer<QWidget> calc = main->loadedWindow("Passive-Microstrip");
        QVERIFY(calc && calc->isVisible());
        QVERIFY(sub("Passive-Microstrip")->isMaximized());
        QVERIFY(!main->loadedWindow("KX-Products"));  // maker pages unloaded ...
        QVERIFY(bar()->isHidden());                   // ... before the list bar hides
        QVERIFY(!backdropShown());
        QCOMPARE(menuTitles(), (QStringList{"&File", "&Calculate", "&Options", "&Help"}));

        auto* txt = test::child<QLineEdit>(calc, "txtFreq");
        // Typing "99" before returning makes the later "10" prove that the window was loaded
        // again, not kept.
        test::typeInto(txt, "99");
        if (how == "button") test::click(test::child<QPushButton>(calc, "cmdReturnMainMenu"));
        if (how == "menu") test::child<QAction>(calc, "menFileReturn")->trigger();
        if (how == "F8") QTest::keyClick(txt, Qt::Key_F8);
        if (how == "ctrl-F8") QTest::keyClick(txt, Qt::Key_F8, Qt::ControlModifier);
        QVERIFY(!bar()->isHidden());
        QVERIFY(backdropShown());
        QVERIFY(!main->loadedWindow("Passive-Microstrip"));
        // The calculator is deleted after the return rather than at once, so the guarded pointer
        // is polled.
        QTRY_VERIFY(calc.isNull());
        QCOMPARE(menuTitles(), (QStringList{"&File", "&Options", "&Help"}));

        // Reopening starts from the defaults.
        main->ListBarItemClick("Passive-Microstrip");
        QCOMPARE(test::child<QLineEdit>(main->loadedWindow("Passive-Microstrip"), "txtFreq")->text(), QString("10"));
    }

    void keysReachTheCalculatorInsideTheMainWindow() {
        main->ListBarItemClick("Passive-Microstrip");
        // The cast holds because the table builds a frmCalc for this key.
        auto* calc = static_cast<frmCalc*>(main->loadedWindow("Passive-Microstrip"));
        // Shift+F4 runs calculate once; Alt+F1 asks for help with the window's helpTopic, 2.
        QTest::keyClick(calc->txt, Qt::Key_F4, Qt::ShiftModifier);
        QCOMPARE(calc->calculations, 1);
        QTest::keyClick(calc->txt, Qt::Key_F1, Qt::AltModifier);
        QCOMPARE(platform->help.topics, std::vector<int>{2});
    }

    void bannerTimerRevealsOnlyAVisibleCalculator() {
        main->ListBarItemClick("Passive-Microstrip");
        auto* calc = static_cast<CalculatorWindow*>(main->loadedWindow("Passive-Microstrip"));
        // The banner timer starts when a calculator opens; once it fires, the banner shows and the
        // timer stops.
        QVERIFY(main->tmrSpam()->isActive());
        QVERIFY(!calc->isBannerShown());
        QTRY_VERIFY(calc->isBannerShown());
        QVERIFY(!main->tmrSpam()->isActive());

        // Returning before the timer fires: the backdrop is in front, nothing happens.
        test::child<QPushButton>(calc, "cmdReturnMainMenu")->click();
        // Restarted by hand with the backdrop in front: it runs out and stops while the backdrop
        // stays shown.
        main->startSpamTimer(1000);
        QTRY_VERIFY(!main->tmrSpam()->isActive());
        QVERIFY(backdropShown());
    }

    // The complex calculator's key makes frmCalc(false), so its frame is not maximised, yet the
    // list bar still hides.
    void complexCalculatorOpensInTheNormalState() {
        main->ListBarItemClick("Circuit-Complex Math Calculator");
        auto* s = sub("Circuit-Complex Math Calculator");
        QVERIFY(s && s->isVisible());
        QVERIFY(!s->isMaximized());
        QVERIFY(bar()->isHidden());
    }

    // Opening one maker page unloads the other, and the list bar stays visible throughout.
    void makerPagesReplaceEachOtherAndKeepTheListBar() {
        main->ListBarItemClick("KX-Products");
        QVERIFY(!backdropShown());
        QVERIFY(sub("KX-Products")->isMaximized());
        main->ListBarItemClick("KX-Contacts");
        QVERIFY(main->loadedWindow("KX-Contacts"));
        QVERIFY(!main->loadedWindow("KX-Products"));
        QVERIFY(!bar()->isHidden());
        QPointer<QWidget> page = main->loadedWindow("KX-Contacts");
        main->ListBarItemClick("KX-Contacts");  // already open: not loaded again
        QCOMPARE(main->loadedWindow("KX-Contacts"), page.data());
    }

    // KX-Web loads the three frmBrowser guide pages hidden beside its own maximised page and
    // unloads the KX-Corvish page.
    void designDataLoadsItsGuidePagesHidden() {
        main->ListBarItemClick("KX-Corvish");
        main->ListBarItemClick("KX-Web");
        for (const char* p : {"frmBrowser1", "frmBrowser2", "frmBrowser3"}) {
            QVERIFY(main->loadedWindow(p));
            QVERIFY(!sub(p)->isVisible());
        }
        QVERIFY(sub("KX-Web")->isVisible() && sub("KX-Web")->isMaximized());
        QVERIFY(!main->loadedWindow("KX-Corvish"));
        QVERIFY(!bar()->isHidden());
    }

    // Unlike the maker pages, the SPCS page hides both the list bar and the backdrop, loads
    // frmSPCS2, 3 and 5 hidden, and unloads KX-Corvish.
    void reliabilityPagesAndCalculatorUnloadMakerPages() {
        main->ListBarItemClick("KX-Corvish");
        main->ListBarItemClick("Semiconductors-SPCS");
        for (const char* p : {"frmSPCS2", "frmSPCS3", "frmSPCS5"}) QVERIFY(main->loadedWindow(p) && !sub(p)->isVisible());
        QVERIFY(sub("Semiconductors-SPCS")->isVisible());
        QVERIFY(!main->loadedWindow("KX-Corvish"));
        QVERIFY(bar()->isHidden());
        QVERIFY(!backdropShown());
    }

    void mainReturnLeavesAPageLoadedBehindTheBackdrop() {
        main->ListBarItemClick("KX-Contacts");
        QPointer<QWidget> page = main->loadedWindow("KX-Contacts");
        // The main window's own Return brings the backdrop forward without unloading the page;
        // clicking its item again reuses the same instance.
        test::child<QAction>(main, "mnuFileReturn")->trigger();
        QVERIFY(backdropShown());
        QVERIFY(page);
        main->ListBarItemClick("KX-Contacts");
        QCOMPARE(main->loadedWindow("KX-Contacts"), page.data());
        QVERIFY(!backdropShown());
    }

    void groupChangeSound() {
        platform->sounds.played.clear();
        // Group 1 is already open at start, so clicking it is no change and plays nothing.
        test::click(bar()->group(1)->header());  // no change during start-up: silent
        QVERIFY(platform->sounds.played.empty());
        test::click(bar()->group(2)->header());
        QCOMPARE(platform->sounds.played, std::vector<std::string>{"whoosh.wav"});
        test::click(bar()->group(2)->header());  // the open group again: silent
        QCOMPARE(platform->sounds.played.size(), size_t(1));
        // With SoundOn false the group still changes, to 4, but no second sound plays.
        SoundOn = false;
        test::click(bar()->group(4)->header());
        QCOMPARE(platform->sounds.played.size(), size_t(1));
        QCOMPARE(bar()->currentGroup(), 4);
    }

    void firstGroupChangeAwayFromGroupOnePlays() {
        test::click(bar()->group(3)->header());
        // The window built without the splash still played its start sound, so the first change
        // away from group 1 adds "whoosh.wav" after it.
        QCOMPARE(platform->sounds.played, (std::vector<std::string>{"quobix.wav", "whoosh.wav"}));
    }

    void mainMenusAndHiddenItems() {
        QCOMPARE(menuTitles(), (QStringList{"&File", "&Options", "&Help"}));
        // Each of these actions exists but is hidden; mnuHelpQuobix is also disabled.
        for (const char* hidden : {"mnuHelpQuobix", "mnuHelpKeyboard", "dummy8", "mnuHelpSystem", "dummy20",
                                   "mnuHelpTolvaneOnWeb", "dummy9"})
            QVERIFY2(!test::child<QAction>(main, hidden)->isVisible(), hidden);
        QVERIFY(!test::child<QAction>(main, "mnuHelpQuobix")->isEnabled());
        QCOMPARE(test::child<QAction>(main, "mnuFileExit")->text(), QString("E&xit"));
        QCOMPARE(test::child<QAction>(main, "mnuHelpAbout")->text(), QString("&About Quobix"));
        // F1 on the main menu asks for help topic 1.
        QTest::keyClick(main->mainMenu(), Qt::Key_F1);
        QCOMPARE(platform->help.topics, std::vector<int>{1});
    }

    // Every caption of the list bar whole, wrapped at blanks, with or without
    // the group's scroll bar (a lower window makes the open group scroll).
    void listBarCaptionsAreWhole_data() {
        QTest::addColumn<int>("height");
        QTest::newRow("start size") << 537;
        QTest::newRow("scrolling") << 360;
    }
    void listBarCaptionsAreWhole() {
        QFETCH(int, height);
        // Only the height changes: 360 makes the open group's items overflow, so a scroll bar
        // takes part of the width.
        main->resize(768, height);
        for (int g = 1; g <= bar()->groupCount(); ++g) {
            test::click(bar()->group(g)->header());
            QCoreApplication::processEvents();
            QPushButton* header = bar()->group(g)->header();
            // The '&' is removed because it is not drawn, and 4 pixels are left for the header's
            // margins.
            const QString caption = header->text().remove('&');
            QVERIFY2(QFontMetrics(header->font()).horizontalAdvance(caption) <= header->width() - 4,
                     qPrintable(caption));
            for (ListBarItem* item : bar()->group(g)->items()) {
                // Items hidden in their group, those with no window, are skipped.
                if (!item->isVisibleTo(item->parentWidget())) continue;
                // The caption is taken to be the last QLabel under the item.
                auto* label = item->findChildren<QLabel*>().last();
                QCOMPARE(label->text(), item->text());
                const QFontMetrics fm(label->font());
                // Each word must fit the label's inner width, so wrapping only ever breaks at
                // blanks; the height check then ensures every wrapped line is shown.
                for (const QString& word : item->text().split(' ', Qt::SkipEmptyParts))
                    QVERIFY2(fm.horizontalAdvance(word) <= label->contentsRect().width(), qPrintable(item->text()));
                QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(item->text()));
            }
        }
    }

    void resetWindowSize() {
        // Maximising first shows that the reset also leaves the maximised state.
        main->showMaximized();
        test::child<QAction>(main, "mnuOptionsWindow")->trigger();
        QVERIFY(!main->isMaximized());
        // The reset size, 10 twips taller than the opening size.
        QCOMPARE(main->frameGeometry().size(), QSize(twips(11520), twips(8060)));
    }

    void opensAtTheStartSizeMeasuredAsTheOuterFrame() {
        // Shown, with its frame: 768 x 537 outside the title bar and borders.
        QTRY_COMPARE(main->frameGeometry().size(), QSize(768, 537));
        // The frame is the difference between the outer and inner sizes, so the client size is the
        // start size minus the title bar and borders.
        const QSize frame = main->frameGeometry().size() - main->geometry().size();
        QCOMPARE(main->size(), QSize(768, 537) - frame);
    }

    void resetGivesTheStartSizeFromAnyState_data() {
        QTest::addColumn<QSize>("before");
        QTest::addColumn<bool>("maximised");
        // Sizes both below and above the start size, plus a maximised window at the start size,
        // must all come back to 768 x 537.
        QTest::newRow("smaller") << QSize(500, 400) << false;
        QTest::newRow("larger") << QSize(790, 590) << false;
        QTest::newRow("maximised") << QSize(768, 537) << true;
    }
    void resetGivesTheStartSizeFromAnyState() {
        QFETCH(QSize, before);
        QFETCH(bool, maximised);
        main->resize(before);
        if (maximised) main->showMaximized();
        // Twice in a row: the frame is never taken off twice.
        for (int i = 0; i < 2; ++i) {
            test::child<QAction>(main, "mnuOptionsWindow")->trigger();
            QTRY_COMPARE(main->frameGeometry().size(), QSize(768, 537));
            QVERIFY(!main->isMaximized());
        }
    }

    void resetFromACalculatorsMenu() {
        main->resize(500, 400);
        QVERIFY(ShellHost::current());
        // Calculators' menus reach the reset through the current ShellHost; it must give the same
        // outer start size as the main menu's action.
        ShellHost::current()->resetMainWindow();
        QTRY_COMPARE(main->frameGeometry().size(), QSize(768, 537));
    }

    void creditsOnShiftCtrlMOnly_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("shift-ctrl") << int(Qt::ShiftModifier | Qt::ControlModifier) << true;
        QTest::newRow("ctrl") << int(Qt::ControlModifier) << false;
        QTest::newRow("shift") << int(Qt::ShiftModifier) << false;
        QTest::newRow("shift-ctrl-alt") << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << false;
    }
    // Only Shift+Ctrl+M opens the credits; Shift or Ctrl alone, or both with Alt added, do not.
    void creditsOnShiftCtrlMOnly() {
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        // The data column is an int, so it is turned back into KeyboardModifiers here.
        QTest::keyClick(main->mainMenu(), Qt::Key_M, Qt::KeyboardModifiers(modifiers));
        bool shown = false;
        // The credits window is found among the top-level widgets by the object name its Page was
        // given, and must be visible.
        for (auto* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmCredits" && w->isVisible()) shown = true;
        QCOMPARE(shown, opens);
    }

    // The list bar holds the focus at the main menu; the backdrop's chord still works.
    void creditsChordWhileTheListBarHasTheFocus() {
        main->activateWindow();
        QVERIFY(test::waitForWindowActive(main));
        QCOMPARE(QApplication::focusWidget(), bar());
        // The chord is sent to the bar itself, not to the backdrop, and must still open the
        // credits.
        QTest::keyClick(bar(), Qt::Key_M, Qt::ShiftModifier | Qt::ControlModifier);
        QVERIFY(main->credits() && main->credits()->isVisible());
    }

    void exitClosesChildrenFirst() {
        main->ListBarItemClick("KX-Products");
        // With the bar hidden by hand, only the page's close step can show it again, so a visible
        // bar after Exit proves the child was closed during exit.
        bar()->hide();
        test::child<QAction>(main, "mnuFileExit")->trigger();
        QVERIFY(!main->loadedWindow("KX-Products"));
        QVERIFY(!bar()->isHidden());  // the page's closing step ran
    }
};

QUOBIX_QTEST(TestMainWindow)
#include "tst_main_window.moc"
