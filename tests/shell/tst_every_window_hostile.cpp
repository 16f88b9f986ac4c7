// Every window of the list bar under a seeded run of what a user can do in
// any order: any text typed into any box, any button pressed, options and
// check boxes toggled, rows chosen in the drop-down lists, grid cells typed
// into, and the keys F1, F3, F4, Enter, Esc and Tab. Nothing may end the
// program; every box is answered; the window stays open. Then the windows
// opened from the main window's list bar and left again by F8, Shift+F8 or
// their "Main Menu" button, in a seeded order. SEED and STEPS in the
// environment run other and longer sequences.
#include "QtTestSupport.h"

#include "EveryWindow.h"
#include "core/Globals.h"
#include "core/ui/MultiColumnCombo.h"
#include "shell/CalculatorWindow.h"
#include "shell/ListBarContent.h"
#include "shell/WindowTable.h"
#include "shell/frmQuobixmain.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <random>
#include <vector>

using namespace quobix;
using namespace quobix::shell;

namespace {

// Texts typed into boxes and grid cells, each picked with equal chance: empty and blank text,
// values beyond the range of a double, a comma or two points as separators, lone signs and
// letters, and ordinary working values.
const char* const kTyped[] = {"", "abc", "1e400", "-1e400", "-100", "0", "1e-300", "1e300", "1000,5", "1.5.5",
                              "50", "2400",  "1",   "0.001", "-0", "   ", "5e3",    "9999999999999999999999", "+",
                              "-", ".", "e", "NaN", "inf", "\u00B5", "%", "1/0"};

// Children of type T, searched at any depth, that are visible and enabled. It is called afresh at
// each step, because an earlier action may have shown, hidden or disabled controls.
template <class T>
std::vector<T*> usable(QWidget* window) {
    std::vector<T*> out;
    for (T* w : window->findChildren<T*>())
        if (w->isVisible() && w->isEnabled()) out.push_back(w);
    return out;
}

}  // namespace

class TstEveryWindowHostile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        test::useEveryWindow();
    }

    // Every window of the list bar that the window table can create gets its own run of steps
    // random actions and must still exist and be visible afterwards.
    void anyOrderOfActionsKeepsEveryWindowAlive() {
        // SEED unset gives 1; a SEED that is not a number reads as 0, which is then the seed.
        const unsigned seed = qEnvironmentVariableIsSet("SEED") ? qEnvironmentVariableIntValue("SEED") : 1;
        // STEPS unset gives 300; zero or a non-number gives no steps, so the window is only opened
        // and closed.
        const int steps = qEnvironmentVariableIsSet("STEPS") ? qEnvironmentVariableIntValue("STEPS") : 300;
        int windows = 0;
        for (const ListBarEntry& entry : listBarItems()) {
            if (!WindowTable::instance().contains(entry.key)) continue;
            test::TestPlatform platform;
            // Any message box the actions raise is answered instead of failing the test.
            platform.messages.allowAny();
            ResetProgramState(".");
            QPointer<QWidget> window = WindowTable::instance().create(entry.key);
            QVERIFY2(window, qPrintable(entry.key));
            // A fixed size, so that a seed clicks grid cells at the same points on every run.
            window->resize(768, 537);
            window->show();
            QVERIFY(test::waitForWindowExposed(window));
            ++windows;

            // Reseeded for each window, so a window's sequence does not depend on which windows
            // ran before it.
            std::mt19937 random(seed);
            // Returns a value from 0 to n-1; n of 0 is taken as 1, so pick(0) gives 0 instead of
            // dividing by zero. For example random() = 13 makes pick(8) give 5, the grid case.
            auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % std::max<std::size_t>(1, n)); };
            // The QPointer turns null if an action deletes the window, which ends the steps early.
            for (int step = 0; step < steps && window; ++step) {
                // Eight equal outcomes: 0 and 1 type (a quarter of the steps), 2 to 5 are one kind
                // of control each, and 6 and 7 press a key.
                switch (pick(8)) {
                case 0:
                case 1: {
                    const auto boxes = usable<QLineEdit>(window);
                    if (boxes.empty() || boxes.front()->isReadOnly()) break;
                    QLineEdit* box = boxes[pick(boxes.size())];
                    box->setFocus();
                    // Selecting all makes the typed text replace the box's contents instead of
                    // adding to them.
                    box->selectAll();
                    QTest::keyClicks(box, QString::fromUtf8(kTyped[pick(std::size(kTyped))]));
                    // Enter follows in about half the typing steps.
                    if (pick(2)) QTest::keyClick(box, Qt::Key_Return);
                    break;
                }
                case 2: {
                    std::vector<QPushButton*> buttons;
                    for (QPushButton* b : usable<QPushButton>(window))
                        if (b->objectName() != QLatin1String("cmdReturnMainMenu")) buttons.push_back(b);
                    if (!buttons.empty()) buttons[pick(buttons.size())]->click();
                    break;
                }
                case 3: {
                    std::vector<QAbstractButton*> toggles;
                    for (QRadioButton* b : usable<QRadioButton>(window)) toggles.push_back(b);
                    for (QCheckBox* b : usable<QCheckBox>(window)) toggles.push_back(b);
                    if (!toggles.empty()) toggles[pick(toggles.size())]->click();
                    break;
                }
                case 4: {
                    const auto lists = usable<MultiColumnCombo>(window);
                    if (lists.empty()) break;
                    MultiColumnCombo* list = lists[pick(lists.size())];
                    // The row count is checked first, because pick(0) would return row 0 of an
                    // empty list.
                    if (list->rowCount() > 0) list->setSelectedRow(static_cast<int>(pick(static_cast<std::size_t>(list->rowCount()))));
                    break;
                }
                case 5: {
                    // A grid cell clicked and typed into.
                    const auto grids = usable<QTableView>(window);
                    if (grids.empty()) break;
                    QTableView* grid = grids[pick(grids.size())];
                    QWidget* port = grid->viewport();
                    // A random point inside the viewport; the max with 1 keeps a viewport of zero
                    // size at point 0.
                    const QPoint at(static_cast<int>(pick(static_cast<std::size_t>(std::max(1, port->width())))),
                                    static_cast<int>(pick(static_cast<std::size_t>(std::max(1, port->height())))));
                    QTest::mouseClick(port, Qt::LeftButton, {}, at);
                    QTest::keyClicks(grid, QString::fromUtf8(kTyped[pick(std::size(kTyped))]));
                    // Return or Tab ends the cell edit, so the typed text is taken in.
                    QTest::keyClick(grid, pick(2) ? Qt::Key_Return : Qt::Key_Tab);
                    break;
                }
                default: {
                    // F4 appears twice, so it gets 2 of the 8 choices.
                    const Qt::Key keys[] = {Qt::Key_F4, Qt::Key_F4, Qt::Key_F3, Qt::Key_F1, Qt::Key_Escape,
                                            Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down};
                    // Keys go to the focused widget only while it lies inside this window;
                    // otherwise they go to the window itself.
                    QWidget* target = QApplication::focusWidget() && window->isAncestorOf(QApplication::focusWidget())
                                          ? QApplication::focusWidget()
                                          : window.data();
                    const Qt::Key key = keys[pick(std::size(keys))];
                    // Enter presses the focused button: on the return button
                    // it leaves, as a click on it would, which the walk avoids.
                    if (key == Qt::Key_Return && target->objectName() == QLatin1String("cmdReturnMainMenu")) break;
                    QTest::keyClick(target, key);
                    break;
                }
                }
                QCoreApplication::processEvents();
            }
            // Both a deleted window and one that has hidden itself count as failures.
            QVERIFY2(window && window->isVisible(), qPrintable(entry.key + " closed itself"));
            delete window.data();
            QCoreApplication::processEvents();
        }
        // More than 20 windows must have run, so an almost empty list bar or window table cannot
        // pass.
        QVERIFY(windows > 20);
        ResetProgramState(".");
    }

    // The main window opens windows by key through its list bar, plays up to four random rounds in
    // each and leaves by one of three ways chosen at random, for STEPS rounds.
    void openingAndLeavingThroughTheMainWindow() {
        test::TestPlatform platform;
        platform.messages.allowAny();
        ResetProgramState(".");
        frmQuobixmain main(StartOptions{.showSplash = false});
        main.resize(768, 537);
        main.show();
        QVERIFY(test::waitForWindowExposed(&main));
        std::vector<QString> keys;
        for (const ListBarEntry& e : listBarItems())
            if (WindowTable::instance().contains(e.key)) keys.push_back(e.key);
        std::mt19937 random(qEnvironmentVariableIsSet("SEED") ? qEnvironmentVariableIntValue("SEED") : 1);
        auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % std::max<std::size_t>(1, n)); };
        const int steps = qEnvironmentVariableIsSet("STEPS") ? qEnvironmentVariableIntValue("STEPS") : 80;
        for (int step = 0; step < steps; ++step) {
            // Keys are drawn with repeats, so a window can be opened again after it has been left.
            const QString& key = keys[pick(keys.size())];
            main.ListBarItemClick(key);
            QCoreApplication::processEvents();
            // The QPointer turns null if a later key closes the window, which ends the inner
            // rounds.
            QPointer<QWidget> window = main.loadedWindow(key);
            QVERIFY2(window, qPrintable(key));
            for (int k = 0; k < 4 && window; ++k) {
                const auto boxes = usable<QLineEdit>(window);
                // Typing happens in about half the rounds; nothing is selected first, so the text
                // is added to what the box holds.
                if (!boxes.empty() && pick(2)) {
                    QLineEdit* box = boxes[pick(boxes.size())];
                    box->setFocus();
                    QTest::keyClicks(box, QString::fromUtf8(kTyped[pick(std::size(kTyped))]));
                }
                const Qt::Key keys4[] = {Qt::Key_F4, Qt::Key_F3, Qt::Key_F1, Qt::Key_Escape, Qt::Key_Return};
                QWidget* focus = QApplication::focusWidget();
                // Without a focused widget the key goes to the opened window.
                QTest::keyClick(focus ? focus : window.data(), keys4[pick(std::size(keys4))]);
                QCoreApplication::processEvents();
            }
            QWidget* focus = QApplication::focusWidget();
            // F8, Shift+F8 or the return button, each with one chance in three.
            switch (pick(3)) {
            case 0: QTest::keyClick(focus ? focus : &main, Qt::Key_F8); break;
            case 1: QTest::keyClick(focus ? focus : &main, Qt::Key_F8, Qt::ShiftModifier); break;
            default:
                // If the window is gone or has no visible return button, this round does nothing
                // to leave it.
                if (window)
                    if (auto* back = window->findChild<QPushButton*>(QStringLiteral("cmdReturnMainMenu")))
                        if (back->isVisible()) back->click();
                break;
            }
            QCoreApplication::processEvents();
        }
        // The reset leaves the shared program state as the next test expects to find it.
        ResetProgramState(".");
    }
};

QUOBIX_QTEST(TstEveryWindowHostile)
#include "tst_every_window_hostile.moc"
