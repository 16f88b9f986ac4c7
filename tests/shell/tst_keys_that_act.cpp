// What a key does where the focus stands, sent as a user sends it: Enter on a
// focused button presses it in calculators, pages and the example note (the
// complex calculator's Enter stays its Enter key); the list bar shows its
// place as soon as it holds the focus (after F8 from a page too) and Tab
// passes over the bare backdrop; leaving the complex calculator checks no box
// of a window that is gone, and its menus opened from x leave the check of x
// for later.
#include "QtTestSupport.h"

#include "EveryWindow.h"
#include "core/Globals.h"
#include "shell/ListBar.h"
#include "shell/WindowTable.h"
#include "shell/frmQuobixmain.h"
#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include <memory>

using namespace quobix;
using namespace quobix::shell;

namespace {

// Tabs from the focus to the named control inside root; the presses it took, or -1.
int keysTabTo(const QWidget* root, const char* name) {
    for (int presses = 0; presses < 60 && test::focusWidget(); ++presses) {
        if (test::focusWidget()->objectName() == QLatin1String(name) && root->isAncestorOf(test::focusWidget())) return presses;
        test::pressKey(Qt::Key_Tab);
    }
    return -1;
}

}  // namespace

class TstKeysThatAct : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> platform_;
    QPointer<QWidget> window_;

    QWidget* openAlone(const QString& key) { return window_ = test::showWindowOf<QWidget>(key); }

    std::unique_ptr<frmQuobixmain> openMain() {
        auto main = std::make_unique<frmQuobixmain>(StartOptions{.showSplash = false});
        main->resize(768, 537);
        main->show();
        main->activateWindow();
        return main;
    }

private slots:
    void initTestCase() {
        test::useEveryWindow();
    }
    void init() {
        platform_ = std::make_unique<test::TestPlatform>();
        ResetProgramState(".");
    }
    void cleanup() {
        delete window_.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform_.reset();
        ResetProgramState(".");
    }

    // Tab to a calculator's Calculate button and press Enter: it calculates.
    void enterOnAFocusedCalculateButtonCalculates_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("tabs");  // from the first box to the button
        QTest::addColumn<QString>("result");
        QTest::newRow("microstrip") << "Passive-Microstrip" << 9 << "lblZ0";
        QTest::newRow("base bias") << "Active-Bias1" << -1 << "lblRB";
    }
    void enterOnAFocusedCalculateButtonCalculates() {
        QFETCH(QString, key);
        QFETCH(int, tabs);
        QFETCH(QString, result);
        QWidget* w = openAlone(key);
        QVERIFY(w);
        const int taken = keysTabTo(w, "cmdCalculate");
        QVERIFY2(taken >= 0, qPrintable(test::focusName()));
        if (tabs >= 0) QCOMPARE(taken, tabs);
        auto* label = test::child<QLabel>(w, result);
        QVERIFY(label);
        label->clear();
        test::pressKey(Qt::Key_Return);
        QVERIFY2(!label->text().trimmed().isEmpty(), qPrintable(result));
        QCOMPARE(test::focusName(), QString("cmdCalculate"));
        label->clear();
        test::pressKey(Qt::Key_Enter);  // the keypad's Enter as well
        QVERIFY(!label->text().trimmed().isEmpty());
    }

    // "Main Menu [F8]" of a calculator and "Menu [F8]" of a page, reached by
    // Tab, return on Enter.
    void enterOnAFocusedReturnButtonReturns() {
        const std::unique_ptr<frmQuobixmain> main = openMain();
        QVERIFY(test::waitForWindowActive(main.get()));
        for (const char* key : {"Passive-Microstrip", "Semiconductors-SPCS"}) {
            main->ListBarItemClick(key);
            QCoreApplication::processEvents();
            QWidget* w = main->loadedWindow(key);
            QVERIFY2(w && w->isVisible(), key);
            QVERIFY2(keysTabTo(w, "cmdReturnMainMenu") >= 0, qPrintable(test::focusName()));
            test::pressKey(Qt::Key_Return);
            QVERIFY2(!main->loadedWindow(key), key);
            QVERIFY(main->SSListBar1()->isVisible());
        }
    }

    // The example note's Close, focused, closes it on Enter.
    void enterOnTheExampleNotesCloseClosesIt() {
        auto* analyser = qobject_cast<sparam::frmSparam*>(openAlone("Circuit-Zizudazidi Z-Udodidivud"));
        QVERIFY(analyser);
        platform_->messages.allowAny();
        analyser->RunExample(1);
        QPointer<sparam::frmInfo> note = sparam::frmInfo::instance();
        QVERIFY(note && note->isVisible());
        note->activateWindow();
        QVERIFY(test::waitForWindowActive(note));
        auto* close = test::child<QPushButton>(note, "cmdClose");
        close->setFocus(Qt::TabFocusReason);
        QCOMPARE(test::focusWidget(), close);
        test::pressKey(Qt::Key_Return);
        QVERIFY(!note || !note->isVisible());
    }

    // The complex calculator's Enter is its Enter key wherever the focus
    // stands: on a focused key it pushes x and does not press the key.
    void complexCalculatorsEnterStaysItsEnterKey() {
        QWidget* w = openAlone("Circuit-Complex Math Calculator");
        QVERIFY(w);
        auto* re0 = test::child<QLineEdit>(w, "txtRegisterRe(0)");
        auto* im0 = test::child<QLineEdit>(w, "txtRegisterIm(0)");
        auto* re1 = test::child<QLineEdit>(w, "txtRegisterRe(1)");
        re0->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(test::focusWidget(), "3");
        test::pressKey(Qt::Key_Tab);
        QCOMPARE(test::focusWidget(), im0);
        QTest::keyClicks(test::focusWidget(), "-4");
        auto* conj = test::child<QPushButton>(w, "cmdConjg");
        conj->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(test::focusWidget(), conj);
        test::pressKey(Qt::Key_Return);
        QCOMPARE(re0->text() + " " + im0->text(), QString("3.000 -4.000"));
        QCOMPARE(re1->text(), QString("3.000"));
    }

    // At start and after F8 the bar holds the focus with its place marked:
    // the open group's header, from which Down reaches the first item. Tab
    // and Shift+Tab pass over the backdrop, which has nothing to act on.
    void theListBarShowsItsPlaceAndTabPassesTheBackdrop() {
        const std::unique_ptr<frmQuobixmain> main = openMain();
        QVERIFY(test::waitForWindowActive(main.get()));
        ListBar* bar = main->SSListBar1();
        auto markShown = [bar] {
            auto* mark = bar->findChild<QWidget*>("listBarFocusMark");
            return mark && mark->isVisible() && bar->markedStop() && mark->parentWidget() == bar->markedStop();
        };
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(test::focusWidget(), bar);
            QVERIFY(markShown());
            QCOMPARE(bar->markedStop(), bar->group(bar->currentGroup())->header());
            for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
                test::pressKey(key);
                QCOMPARE(test::focusName(), bar->objectName());
                QVERIFY(markShown());
            }
            test::pressKey(Qt::Key_Down);
            const auto& items = bar->group(bar->currentGroup())->items();
            QCOMPARE(bar->markedStop(), static_cast<QWidget*>(items.front()));
            // To the top, down to the "Passive Circuits" title, its first
            // calculator, then back by F8.
            for (int i = 0; i < 60; ++i) test::pressKey(Qt::Key_Up);
            for (int i = 0; i < 60 && bar->markedStop() != bar->group(4)->header(); ++i) test::pressKey(Qt::Key_Down);
            QCOMPARE(bar->markedStop(), bar->group(4)->header());
            test::pressKey(Qt::Key_Return);
            test::pressKey(Qt::Key_Down);
            test::pressKey(Qt::Key_Return);
            QVERIFY(main->loadedWindow("Passive-Balun"));
            test::pressKey(Qt::Key_F8);
            QVERIFY(!main->loadedWindow("Passive-Balun"));
        }
    }

    // A page shown beside the list bar, left by F8: the bar's mark is back
    // on the open group's header, as after any window.
    void f8FromAPageMarksTheOpenGroupsHeader() {
        const std::unique_ptr<frmQuobixmain> main = openMain();
        QVERIFY(test::waitForWindowActive(main.get()));
        ListBar* bar = main->SSListBar1();
        QWidget* item = bar->item("KX-Web");
        QVERIFY(item);
        for (int i = 0; i < 60 && bar->markedStop() != item; ++i) test::pressKey(Qt::Key_Down);
        QCOMPARE(bar->markedStop(), item);
        test::pressKey(Qt::Key_Return);
        QWidget* page = main->loadedWindow("KX-Web");
        QVERIFY2(page && page->isAncestorOf(test::focusWidget()), qPrintable(test::focusName()));
        test::pressKey(Qt::Key_F8);
        QCOMPARE(test::focusWidget(), bar);
        QCOMPARE(bar->markedStop(), bar->group(bar->currentGroup())->header());
    }

    // In the main window too Alt+R is the analyser's "Clea&r": the window
    // and its files stay; F8 leaves.
    void altRKeepsTheAnalyserInTheMainWindow() {
        const std::unique_ptr<frmQuobixmain> main = openMain();
        QVERIFY(test::waitForWindowActive(main.get()));
        const QString key = QStringLiteral("Circuit-Zizudazidi Z-Udodidivud");
        main->ListBarItemClick(key);
        QCoreApplication::processEvents();
        QPointer<QWidget> analyser = main->loadedWindow(key);
        QVERIFY(analyser && analyser->isAncestorOf(test::focusWidget()));
        test::pressKey(Qt::Key_R, Qt::AltModifier);
        QTest::qWait(200);  // a button pressed by its letter comes up after a moment
        QVERIFY(analyser && main->loadedWindow(key) == analyser.data() && analyser->isVisible());
        test::pressKey(Qt::Key_F8);
        QVERIFY(!main->loadedWindow(key));
    }

    // Typed text that is no number, then F8: the window goes without a word.
    void leavingTheComplexCalculatorChecksNoBoxOfAWindowGone() {
        const std::unique_ptr<frmQuobixmain> main = openMain();
        QVERIFY(test::waitForWindowActive(main.get()));
        main->ListBarItemClick("Circuit-Complex Math Calculator");
        QCoreApplication::processEvents();
        QWidget* w = main->loadedWindow("Circuit-Complex Math Calculator");
        QVERIFY(w);
        auto* re0 = test::child<QLineEdit>(w, "txtRegisterRe(0)");
        re0->setFocus(Qt::TabFocusReason);
        QCOMPARE(test::focusWidget(), re0);
        QTest::keyClicks(test::focusWidget(), "1,2");
        test::pressKey(Qt::Key_F8);
        QTest::qWait(50);
        QCoreApplication::processEvents();
        QVERIFY(!main->loadedWindow("Circuit-Complex Math Calculator"));
        QCOMPARE(platform_->messages.count(), 0);
    }

    // Alt and a menu's letter while x holds text that is no number: the menu
    // opens without a word; Esc closes it and gives the box the focus back,
    // and leaving the box by Tab then checks it.
    void aMenuOpenedFromXLeavesTheCheckForLater() {
        QWidget* w = openAlone("Circuit-Complex Math Calculator");
        QVERIFY(w);
        platform_->messages.allowAny();
        auto* re0 = test::child<QLineEdit>(w, "txtRegisterRe(0)");
        re0->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(test::focusWidget(), "1,2");
        test::pressKey(Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        QTest::qWait(50);  // a check's message would show once the focus settles
        QCOMPARE(platform_->messages.count(), 0);
        for (int i = 0; i < 2 && test::focusWidget() != re0; ++i) {
            QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : test::focusWidget(),
                            Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
        QCOMPARE(test::focusWidget(), re0);
        QCOMPARE(platform_->messages.count(), 0);
        test::pressKey(Qt::Key_Tab);
        QTRY_COMPARE(platform_->messages.count(), 1);
        QCOMPARE(platform_->messages.last().text, std::string("Entry for Real(x) must be numeric"));
    }
};

QUOBIX_QTEST(TstKeysThatAct)
#include "tst_keys_that_act.moc"
