// The line frame on the microstrip window: unit lists, the dielectric list's
// mouse, keyboard and menu routes, custom Er, and the load state.
#include "LineWindowKit.h"

#include "core/Globals.h"
#include "lines/LineCalcForm.h"


using namespace quobix::test::lines;
using quobix::IsMarkedInvalid;
using quobix::test::child;
using quobix::MultiColumnCombo;
using quobix::lines::LineCalcForm;

// Each slot opens a fresh microstrip window and makes it the active window, so focus moved inside
// it shows in focusWidget; cleanup closes the window after every slot.
class TstLineFrame : public QObject, public LineWindowFixture {
    Q_OBJECT

    LineCalcForm* form() const { return qobject_cast<LineCalcForm*>(window.data()); }
    // The dielectric list and the Er box it fills, whose enabled state and invalid mark depend on
    // the route by which a row was chosen.
    MultiColumnCombo* dielectric() const { return list(window, "cbofpDielectric"); }
    QLineEdit* er() const { return box(window, "txtEr"); }
    // The window's focus widget: the offscreen platform does not hand the
    // activation back from a closed popup, so hasFocus() would not tell.
    QWidget* calculateButton() const { return child<QPushButton>(window, "cmdCalculate"); }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    void init() {
        QVERIFY(openWindow("Passive-Microstrip"));
        QApplication::setActiveWindow(window);
    }
    void cleanup() { QVERIFY(closeWindow()); }

    // The form reports unit codes (GHz, mil, deg) while the lists show captions (mils, degrees);
    // the dielectric list shows Free Space with no row selected, so selectedRow is -1 and Er sits
    // disabled at 1.
    void loadState() {
        QCOMPARE(form()->FreqUnits(), std::string("GHz"));
        QCOMPARE(form()->LengthUnits(), std::string("mil"));
        QCOMPARE(form()->AngleUnits(), std::string("deg"));
        QCOMPARE(list(window, "cbofpFreqUnits")->shownText(), QString("GHz"));
        QCOMPARE(list(window, "cbofpLengthUnits")->shownText(), QString("mils"));
        QCOMPARE(list(window, "cbofpAngleUnits")->shownText(), QString("degrees"));
        QCOMPARE(dielectric()->shownText(), QString("  Free Space"));
        QCOMPARE(dielectric()->selectedRow(), -1);
        QCOMPARE(dielectric()->rowCount(), 133);
        QCOMPARE(dielectric()->columnCaption(0), QString("Dielectric Material"));
        QCOMPARE(dielectric()->rowText(37, 0), QString("FR-4  "));
        QCOMPARE(er()->text(), QString("1"));
        QVERIFY(!er()->isEnabled());
        QCOMPARE(label(window, "lblWavelengthUnits"), QString("mils"));
        QCOMPARE(box(window, "txtFreq")->text(), QString("1"));
        QCOMPARE(box(window, "txtLength")->text(), QString("1000"));
        QCOMPARE(action(window, "mnuCalculateZo")->text(), QString("Calculate &ZO"));
        QCOMPARE(action(window, "mnuSelectAngleUnits")->text(), QString("&Angle Untis"));
        QCOMPARE(calculateButton()->toolTip(), QString("Calculate Z0 from physical parameters"));
    }

    // Choosing row 4 of the length list switches the form to mm at once, yet the width box keeps
    // its 12: the boxes are not converted to the new unit.
    void unitChangeRescalesNothing() {
        list(window, "cbofpLengthUnits")->setSelectedRow(4);
        QCOMPARE(form()->LengthUnits(), std::string("mm"));
        QCOMPARE(box(window, "txtWidth")->text(), QString("12"));
        QCOMPARE(label(window, "lblWavelengthUnits"), QString("mils"));  // until the next calculation
    }

    // Opening the list saves row 1 (MHz) in SavedListIndex; Down moves to kHz and applies it while
    // the list is still open, and Esc puts back the saved row and its unit before focus goes to
    // Calculate.
    void escInAUnitListGoesBackToTheRowItOpenedOn() {
        MultiColumnCombo* freq = list(window, "cbofpFreqUnits");
        freq->setSelectedRow(1);
        openList(freq);
        QCOMPARE(form()->SavedListIndex(), 1);
        QTest::keyClick(freq->table(), Qt::Key_Down);
        QCOMPARE(form()->FreqUnits(), std::string("kHz"));
        QTest::keyClick(freq->table(), Qt::Key_Escape);
        QCOMPARE(freq->selectedRow(), 1);
        QCOMPARE(form()->FreqUnits(), std::string("MHz"));
        QTRY_COMPARE(window->focusWidget(), calculateButton());
        QVERIFY(!freq->isListOpen());
    }

    // End moves to the last row, um, and Return takes it; the closing of the list is waited for
    // with QTRY_VERIFY.
    void enterInAUnitListTakesTheRow() {
        MultiColumnCombo* length = list(window, "cbofpLengthUnits");
        openList(length);
        QTest::keyClick(length->table(), Qt::Key_End);
        QTest::keyClick(length->table(), Qt::Key_Return);
        QCOMPARE(form()->LengthUnits(), std::string("um"));
        QTRY_VERIFY(!length->isListOpen());
    }

    // A material chosen by mouse fills Er from its row (FR-4 gives 4.6) and keeps the box disabled
    // and unmarked.
    void mouseChoosesAMaterial() {
        openList(dielectric());
        clickListRow(dielectric(), 37);  // FR-4
        QCOMPARE(er()->text(), QString("4.6"));
        QVERIFY(!er()->isEnabled());
        QVERIFY(!IsMarkedInvalid(er()));
        QCOMPARE(dielectric()->shownText(), QString("FR-4  "));
        QTRY_COMPARE(window->focusWidget(), calculateButton());
    }

    // Row 0 is the custom entry: choosing it empties Er, enables it and marks it invalid until
    // something is typed; one digit clears the mark.
    void mouseChoosesTheCustomRow() {
        openList(dielectric());
        clickListRow(dielectric(), 0);
        QCOMPARE(dielectric()->shownText(), QString("-> Enter custom Er value"));
        QCOMPARE(er()->text(), QString());
        QVERIFY(er()->isEnabled());
        QVERIFY(IsMarkedInvalid(er()));
        QTRY_COMPARE(window->focusWidget(), er());  // closing the list leaves the focus there
        QTest::keyClicks(er(), "3");
        QVERIFY(!IsMarkedInvalid(er()));
    }

    // In a fresh window no row is selected, so Return takes row 0 and starts the custom entry,
    // closing the list and moving focus to Er.
    void enterWithNoRowSelectedStartsTheCustomEntry() {
        openList(dielectric());
        QTest::keyClick(dielectric()->table(), Qt::Key_Return);
        QCOMPARE(dielectric()->selectedRow(), 0);
        QVERIFY(er()->isEnabled());
        QVERIFY(IsMarkedInvalid(er()));
        QTRY_VERIFY(!dielectric()->isListOpen());
        QTRY_COMPARE(window->focusWidget(), er());
    }

    // Return on row 11 (row 10 plus Down) takes 4.5; on reopening, row 11 is the saved row, so
    // Down to row 12 applies 6 at once and Esc restores row 11 and 4.5.
    void enterOnAMaterialTakesItAndEscGoesBack() {
        dielectric()->setSelectedRow(10);
        openList(dielectric());
        QTest::keyClick(dielectric()->table(), Qt::Key_Down);
        QTest::keyClick(dielectric()->table(), Qt::Key_Return);
        QCOMPARE(er()->text(), QString("4.5"));  // AR 450
        QVERIFY(!er()->isEnabled());
        openList(dielectric());
        QTest::keyClick(dielectric()->table(), Qt::Key_Down);
        QCOMPARE(er()->text(), QString("6"));  // AR 600, taken as the row changes
        QTest::keyClick(dielectric()->table(), Qt::Key_Escape);
        QCOMPARE(dielectric()->selectedRow(), 11);
        QCOMPARE(er()->text(), QString("4.5"));
    }

    // Unlike the mouse route, a material taken from the list the menu opened leaves an Er box that
    // the custom row had enabled still enabled; DielectricFromMenu is set while that list is open
    // and cleared once a row is taken.
    void menuRouteKeepsACustomBoxEnabled() {
        openList(dielectric());
        clickListRow(dielectric(), 0);  // custom state first
        action(window, "mnuSelectDielectric")->trigger();
        QTRY_VERIFY(dielectric()->isListOpen());
        QVERIFY(form()->DielectricFromMenu());
        clickListRow(dielectric(), 5);  // Alumina (96% Al2O3)
        QCOMPARE(er()->text(), QString("9.5"));
        QVERIFY(er()->isEnabled());
        QVERIFY(!form()->DielectricFromMenu());
        QTRY_COMPARE(window->focusWidget(), calculateButton());
    }

    // On the menu route, reaching row 0 with Home does not yet start the custom entry; only
    // closing the list does, enabling and marking Er, showing the custom caption and handing focus
    // to Er.
    void menuRouteStartsTheCustomEntryOnClose() {
        dielectric()->setSelectedRow(37);
        action(window, "mnuSelectDielectric")->trigger();
        QTRY_VERIFY(dielectric()->isListOpen());
        QTest::keyClick(dielectric()->table(), Qt::Key_Home);  // row 0: no custom entry yet
        QVERIFY(!er()->isEnabled());
        dielectric()->setListOpen(false);
        QTRY_VERIFY(er()->isEnabled());
        QVERIFY(IsMarkedInvalid(er()));
        QCOMPARE(dielectric()->shownText(), QString("-> Enter custom Er value"));
        QTRY_COMPARE(window->focusWidget(), er());
    }

    // In a fresh window the list has no row to go back to: Esc in the list
    // opened from the menu leaves it on none, and closing it so starts the
    // custom entry, Er emptied for typing.
    void escInTheMenusListOfAFreshWindowStartsTheCustomEntry() {
        QCOMPARE(dielectric()->selectedRow(), -1);
        action(window, "mnuSelectDielectric")->trigger();
        QTRY_VERIFY(dielectric()->isListOpen());
        QTest::keyClick(dielectric()->table(), Qt::Key_Escape);
        QTRY_VERIFY(!dielectric()->isListOpen());
        QTRY_COMPARE(dielectric()->shownText(), QString("-> Enter custom Er value"));  // on the close-up
        // The caption changes on close-up while selectedRow stays -1, so here the shown text does
        // not follow the selection.
        QCOMPARE(dielectric()->selectedRow(), -1);
        QCOMPARE(er()->text(), QString());
        QVERIFY(er()->isEnabled());
        QVERIFY(IsMarkedInvalid(er()));
        QTRY_COMPARE(window->focusWidget(), er());
    }

    // The menu opens the angle list with focus on the list itself, and row 1 of it is radians.
    void menuOpensTheAngleList() {
        MultiColumnCombo* angle = list(window, "cbofpAngleUnits");
        action(window, "mnuSelectAngleUnits")->trigger();
        QTRY_VERIFY(angle->isListOpen());
        QCOMPARE(window->focusWidget(), angle);
        clickListRow(angle, 1);
        QCOMPARE(form()->AngleUnits(), std::string("rad"));
    }

    // The window is rebuilt after the separator is switched to a comma, so the material table, the
    // Er filled from row 1 and the default thickness all show a comma.
    void decimalCommaReachesTheErBox() {
        delete window;
        quobix::DecimalSeparator = ",";
        window = openLineWindow("Passive-Microstrip");
        QCOMPARE(dielectric()->rowText(1, 1), QString("3,25"));
        dielectric()->setSelectedRow(1);
        QCOMPARE(er()->text(), QString("3,25"));
        QCOMPARE(box(window, "txtThickness")->text(), QString("2,1"));
        quobix::DecimalSeparator = ".";
    }
};

QUOBIX_QTEST(TstLineFrame)
#include "tst_line_frame.moc"
