// The cascade window's keyboard: the stage-limit and colour-level dialogs
// (over the window, which stays usable, Enter and Esc, the focus on the
// checked option and arrows that choose), Enter in the stage-count box, and
// the access keys of the Options menu.
#include "CascadeTestSupport.h"

#include "system/CascadeSettings.h"
#include "system/frmSensColor.h"
#include "system/frmVizezOzuz.h"
#include "system/frmVizezOzuzPreferences.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QWindow>

#include <set>

using namespace quobix;
using namespace quobix::system;
using quobix::test::cellColour;
using quobix::test::cellText;

class TestCascadeDialogs : public QObject, test::CascadeWindowFixture {
    Q_OBJECT
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key, modifiers);
    }
    static void typeKeys(const QString& text) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClicks(focus, text);
    }
    // The focus shows as a keyboard user sees it: the style draws its frame.
    static bool focusShown(QWidget* w) {
        QStyleOption option;
        option.initFrom(w);
        return w->hasFocus() && (option.state & QStyle::State_KeyboardFocusChange);
    }
    static bool opensOver(QWidget* dialog, QWidget* window) {
        const QPoint centre = dialog->frameGeometry().center();
        const QPoint middle = window->mapToGlobal(window->rect().center());
        return (centre - middle).manhattanLength() <= 40;
    }
    QRadioButton* option(QWidget* colours, int index) {
        return colours->findChild<QRadioButton*>(QStringLiteral("optColor(%1)").arg(index));
    }
    // The window somewhere other than the screen's corner, active.
    void placeWindow() {
        w->setGeometry(300, 200, 900, 640);
        w->activateWindow();
        QVERIFY(test::waitForWindowActive(w));
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }

    void init() {
        openWindow();
        placeWindow();
    }

    void cleanup() {
        delete frmVizezOzuzPreferences::openWindow();
        delete frmSensColor::existingWindow();
        closeWindow();
    }

    void limitDialogOpensOverTheWindowAndTakesEnterAndEsc() {
        auto* limit = openLimitWindow();
        QVERIFY(limit && limit->isVisible());
        QVERIFY(!limit->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(opensOver(limit, w));
        QVERIFY(test::waitForWindowActive(limit));
        auto* box = limit->findChild<QLineEdit*>("txtNewMaxStages");
        QCOMPARE(QApplication::focusWidget(), box);

        // Alt with a letter types nothing.
        press(Qt::Key_O, Qt::AltModifier);
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(box->text(), QString());

        typeKeys("100");
        press(Qt::Key_Return);
        QTRY_VERIFY(!frmVizezOzuzPreferences::openWindow());
        QCOMPARE(w->settings().maxStages, std::int16_t(100));

        placeWindow();
        action("mnuOptMaxStages")->trigger();
        limit = frmVizezOzuzPreferences::openWindow();
        QVERIFY(test::waitForWindowActive(limit));
        typeKeys("7");
        press(Qt::Key_Escape);
        QTRY_VERIFY(!frmVizezOzuzPreferences::openWindow());
        QCOMPARE(w->settings().maxStages, std::int16_t(100));
    }

    void colourDialogStartsOnTheCheckedOptionAndArrowsChoose() {
        const QColor level40 = cellColour(w->stageGrid(), 14, 3);
        action("mnuOptSensColor")->trigger();
        auto* colours = frmSensColor::existingWindow();
        QVERIFY(colours && colours->isVisible());
        QVERIFY(!colours->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(opensOver(colours, w));
        QVERIFY(test::waitForWindowActive(colours));
        QCOMPARE(QApplication::focusWidget(), option(colours, 2));
        QVERIFY(focusShown(option(colours, 2)));

        // Up goes to "60%" and chooses it; Enter sets it and recalculates.
        press(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), option(colours, 3));
        QVERIFY(option(colours, 3)->isChecked());
        QCOMPARE(w->settings().colourLevel, 0.5f);
        press(Qt::Key_Return);
        QTRY_VERIFY(!colours->isVisible());
        QVERIFY(cellColour(w->stageGrid(), 14, 3) != level40);

        // Opened again, the focus is on the option last chosen; Esc cancels
        // and keeps the level of the option chosen, without recalculating.
        const QColor level50 = cellColour(w->stageGrid(), 14, 3);
        placeWindow();
        action("mnuOptSensColor")->trigger();
        QVERIFY(test::waitForWindowActive(colours));
        QCOMPARE(QApplication::focusWidget(), option(colours, 3));
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QVERIFY(option(colours, 1)->isChecked());
        QCOMPARE(w->settings().colourLevel, 0.2f);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!colours->isVisible());
        QCOMPARE(frmSensColor::existingWindow(), colours);  // hidden, not released
        QCOMPARE(cellColour(w->stageGrid(), 14, 3), level50);
        QCOMPARE(w->settings().colourLevel, 0.2f);
    }

    // With either small window open, the cascade window takes the user's
    // typing: stage 1's noise figure, 2 dB instead of the example's 3.
    void cascadeGridTakesTypingWhileASmallWindowIsOpen_data() {
        QTest::addColumn<bool>("limitWindow");
        QTest::newRow("limit") << true;
        QTest::newRow("colours") << false;
    }
    void cascadeGridTakesTypingWhileASmallWindowIsOpen() {
        QFETCH(bool, limitWindow);
        QWidget* small = limitWindow ? static_cast<QWidget*>(openLimitWindow()) : openColourWindow();
        QVERIFY(test::waitForWindowActive(small));
        placeWindow();
        CellGrid* stages = w->stageGrid();
        stages->setFocus();
        stages->setCurrentCell(3, 2);
        QCOMPARE(QApplication::focusWidget(), stages);
        // Through the window system, which holds back the keys of a window
        // that waits for a dialog.
        QWindow* window = w->windowHandle();
        QTest::keyClick(window, Qt::Key_F2);
        QTest::keyClick(window, Qt::Key_Backspace);
        QTest::keyClick(window, '2');
        QTest::keyClick(window, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(cellText(stages, 3, 2), QString("3.2"));    // F2 edits "3.8" at its end
        QCOMPARE(cellText(stages, 10, 2), QString("3.20"));  // recalculated after the edit
        QVERIFY(small->isVisible());
    }

    // Alt+O, S in the cascade window while the limit window is open brings
    // that window forward; neither key reaches its box.
    void menuKeysForTheOpenLimitWindowTypeNothingIntoIt() {
        auto* limit = openLimitWindow();
        QVERIFY(test::waitForWindowActive(limit));
        placeWindow();
        w->stageGrid()->setFocus();
        press(Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);  // the open menu has the keyboard
        QVERIFY(test::waitForWindowActive(limit));
        QCOMPARE(frmVizezOzuzPreferences::openWindow(), limit);
        auto* box = limit->findChild<QLineEdit*>("txtNewMaxStages");
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->text(), QString());
        press(Qt::Key_O, Qt::AltModifier);
        press(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(box->text(), QString());
    }

    void enterInTheStageCountBoxAppliesIt() {
        auto* box = w->findChild<QLineEdit*>("txtNumberStages");
        box->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), box);
        box->selectAll();
        typeKeys("4");
        press(Qt::Key_Return);
        QCOMPARE(w->numStages(), std::int16_t(4));
        QCOMPARE(w->stageGrid()->cells()->columnCount(), 6);
        QCOMPARE(w->windowTitle(), QString("VizezOzuz"));

        // Above the limit the limit dialog answers, as for the button.
        box->selectAll();
        typeKeys("60");
        press(Qt::Key_Enter);
        QVERIFY(frmVizezOzuzPreferences::openWindow());
        QCOMPARE(w->stageGrid()->cells()->columnCount(), 6);
    }

    void optionsMenuGivesEveryLetterOneItem() {
        QMenu* options = nullptr;
        for (QAction* a : w->findChildren<QMenuBar*>().value(0)->actions())
            if (a->text() == QLatin1String("&Options")) options = a->menu();
        QVERIFY(options);
        std::set<QChar> letters;
        for (QAction* a : options->actions()) {
            const QString text = a->text();
            const qsizetype amp = text.indexOf('&');
            if (a->isSeparator() || !a->isVisible() || amp < 0) continue;
            QVERIFY2(letters.insert(text.at(amp + 1).toUpper()).second, qPrintable(text));
        }
        QCOMPARE(action("mnuOptInterceptPointOutput")->text().remove('&'),
                 QString("Intercept Point specified at Output"));
        QCOMPARE(action("mnuOptInterceptPointInput")->text().remove('&'),
                 QString("Intercept Point specified at Input"));

        // Each of the two intercept items answers its letter in the open menu.
        struct Case {
            Qt::Key letter;
            bool atOutput;
        };
        for (const Case c : {Case{Qt::Key_I, false}, Case{Qt::Key_O, true}}) {
            options->popup(w->mapToGlobal(QPoint(20, 20)));
            QVERIFY(test::waitForWindowExposed(options));
            QTest::keyClick(options, c.letter);
            QTRY_VERIFY(!options->isVisible());
            QCOMPARE(w->ip3AtOutput(), c.atOutput);
        }
    }
};

QUOBIX_QTEST(TestCascadeDialogs)
#include "tst_cascade_dialogs.moc"
