// The multi-column drop-down: rows, shown text, and the order of its four
// events for the mouse, the keyboard and the program.
#include "QtTestSupport.h"

#include "core/ui/MultiColumnCombo.h"

#include <QTableView>
#include <QtTest>

using quobix::MultiColumnCombo;

// Builds a new combo in init for every test and turns each of its four signals into a string in
// events. Each test then compares the whole sequence, so both the order of the signals and the
// selected row at each signal are checked.
class TstMultiColumnCombo : public QObject {
    Q_OBJECT

    MultiColumnCombo* combo = nullptr;
    QStringList events;
    int swallowKey = -1;  // ListKeyPress sets the code to 0 for this key

    // Connects after the rows are added and events is cleared, so only signals raised inside the
    // test body get logged.
    void record() {
        connect(combo, &MultiColumnCombo::ListDropDown, this, [this] { events << "DropDown"; });
        connect(combo, &MultiColumnCombo::ListSelChange, this,
                [this] { events << QString("SelChange %1").arg(combo->selectedRow()); });
        connect(combo, &MultiColumnCombo::ListCloseUp, this, [this] { events << "CloseUp"; });
        // The key is passed by reference and logged before any change. Setting it to 0 stops the
        // key, as aHandlerMaySwallowAKey shows.
        connect(combo, &MultiColumnCombo::ListKeyPress, this, [this](int& key) {
            events << QString("KeyPress %1").arg(key);
            if (key == swallowKey) key = 0;
        });
    }
    // The popup need not be visible at once, so QTRY_VERIFY polls until the table shows.
    void openList() {
        combo->setListOpen(true);
        QTRY_VERIFY(combo->table()->isVisible());
    }
    // scrollTo brings the row into view in the 31-row list before its centre is taken, so the
    // click lands on that row.
    void clickRow(int row) {
        QTableView* view = combo->table();
        const QModelIndex index = view->model()->index(row, 0);
        view->scrollTo(index);
        // The popup ignores a release right after it opened (the opening click's own).
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        const QPoint at = view->visualRect(index).center();
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }

    // Row 0 has one column, with trailing spaces. Rows 1 to 30 are tab-separated into three
    // columns, with Er = i × 0.5, so row 3 gives 1.5 and row 4 gives 2. The " Maker " column keeps
    // its spaces. Clearing events and swallowKey before record lets each test start empty.
    void init() {
        combo = new MultiColumnCombo;
        combo->setColumnCount(3);
        combo->setColumnCaption(0, "Material");
        combo->setColumnCaption(1, "Er");
        combo->setColumnCaption(2, "Supplier");
        combo->addRow("-> custom   ");
        for (int i = 1; i <= 30; ++i) combo->addRow(QString("Material %1\t%2\t Maker ").arg(i).arg(i * 0.5));
        combo->resize(300, 24);
        combo->show();
        QVERIFY(quobix::test::waitForWindowExposed(combo));
        events.clear();
        swallowKey = -1;
        record();
    }
    // Deleting the combo also drops every connection to it, including the extra one added in
    // enterAndEscReachTheHandlerWhichDecides.
    void cleanup() { delete combo; }

    // There are 31 rows: the custom row plus 30 materials.
    void rowsAreDataAndNothingIsSelectedByAddingThem() {
        QCOMPARE(combo->rowCount(), 31);
        QCOMPARE(combo->selectedRow(), -1);
        QCOMPARE(combo->rowText(0, 1), QString());  // a row of one column leaves the others empty
        QCOMPARE(combo->rowText(4, 1), QString("2"));
        QCOMPARE(combo->rowText(4, 2), QString(" Maker "));
        QCOMPARE(combo->columnCaption(1), QString("Er"));
        combo->setCurrentColumn(1);
        QCOMPARE(combo->columnText(), QString());  // no row selected
        QVERIFY(events.isEmpty());
    }

    // Setting free text selects nothing. Selecting row 3 replaces the shown text with its first
    // column. Setting text afterwards keeps row 3, whose Er column reads 3 × 0.5 = 1.5.
    void shownTextIsIndependentOfTheSelection() {
        combo->setShownText("  Free Space");
        QCOMPARE(combo->selectedRow(), -1);
        QCOMPARE(combo->shownText(), QString("  Free Space"));
        combo->setSelectedRow(3);
        QCOMPARE(combo->shownText(), QString("Material 3"));
        combo->setShownText("other");
        QCOMPARE(combo->selectedRow(), 3);
        combo->setCurrentColumn(1);
        QCOMPARE(combo->columnText(), QString("1.5"));
    }

    // Repeating row 2 raises nothing. Row 99 maps to no selection, which is already the state
    // after -1, so it raises nothing either.
    void programSelectionRaisesSelChangeOnlyOnAChange() {
        combo->setSelectedRow(2);
        combo->setSelectedRow(2);
        combo->setSelectedRow(-1);
        combo->setSelectedRow(99);  // outside the rows: none
        QCOMPARE(events, QStringList({"SelChange 2", "SelChange -1"}));
    }

    // QTRY_COMPARE waits for all three events, since the click is handled through the popup.
    // SelChange must come before CloseUp.
    void mouseChoiceReportsSelectionBeforeCloseUp() {
        openList();
        clickRow(5);
        QTRY_COMPARE(events.size(), 3);
        QCOMPARE(events, QStringList({"DropDown", "SelChange 5", "CloseUp"}));
        QVERIFY(!combo->isListOpen());
        QCOMPARE(combo->shownText(), QString("Material 5"));
    }

    // From row 4, Down, Down, Up moves to 5, 6 and back to 5. Each step raises SelChange while the
    // list stays open.
    void arrowKeysInTheOpenListSelectAtEveryStep() {
        combo->setSelectedRow(4);
        events.clear();
        openList();
        QTest::keyClick(combo->table(), Qt::Key_Down);
        QTest::keyClick(combo->table(), Qt::Key_Down);
        QTest::keyClick(combo->table(), Qt::Key_Up);
        QCOMPARE(events, QStringList({"DropDown", "SelChange 5", "SelChange 6", "SelChange 5"}));
        QVERIFY(combo->isListOpen());
    }

    // Escape is 27 and Return is 13. The closing handler is connected after record's, so the key
    // is logged before the close.
    void enterAndEscReachTheHandlerWhichDecides() {
        openList();
        // A handler that closes the list itself: the close-up follows the key.
        connect(combo, &MultiColumnCombo::ListKeyPress, this, [this](int& key) {
            if (key == 27) combo->setListOpen(false);
        });
        QTest::keyClick(combo->table(), Qt::Key_Escape);
        QTRY_COMPARE(events, QStringList({"DropDown", "KeyPress 27", "CloseUp"}));
        // Without a handler's close, Enter closes the list and selects nothing.
        events.clear();
        openList();
        QTest::keyClick(combo->table(), Qt::Key_Return);
        QTRY_COMPARE(events, QStringList({"DropDown", "KeyPress 13", "CloseUp"}));
        QCOMPARE(combo->selectedRow(), -1);
    }

    // 'm' arrives as 109. When swallowed, row 0 stays selected. When passed on, type-ahead moves
    // to row 1, the first row after "-> custom" that starts with m.
    void aHandlerMaySwallowAKey() {
        combo->setSelectedRow(0);
        events.clear();
        swallowKey = 'm';
        QTest::keyClick(combo, 'm');
        QCOMPARE(events, QStringList({"KeyPress 109"}));
        QCOMPARE(combo->selectedRow(), 0);
        // Not swallowed, the key goes on to the list's own type-ahead.
        swallowKey = -1;
        QTest::keyClick(combo, 'm');
        QCOMPARE(events, QStringList({"KeyPress 109", "KeyPress 109", "SelChange 1"}));
    }

    // A close made by code still raises CloseUp and hides the table.
    void listOpensAndClosesFromCode() {
        openList();
        combo->setListOpen(false);
        QTRY_COMPARE(events, QStringList({"DropDown", "CloseUp"}));
        QVERIFY(!combo->table()->isVisible());
    }
};

QUOBIX_QTEST(TstMultiColumnCombo)
#include "tst_multicolumncombo.moc"
