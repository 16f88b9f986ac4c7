// The mouse wheel turned through the X server over a closed drop-down list
// that does not have the focus: the list keeps its choice, the focus stays
// where it was, and a window smaller than its layout scrolls instead.
#include "QtTestSupport.h"

#include "EveryWindow.h"
#include "WheelTurn.h"
#include "XServerInput.h"
#include "core/Globals.h"
#include "shell/CalculatorWindow.h"
#include "sparam/frmInfo.h"

#include <QComboBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

using namespace quobix;
using namespace quobix::shell;

// Each row opens one window at the given size, takes the focus off the named list, sends a real
// wheel click over it through xdotool, then checks that the choice, the focus and the message
// count are unchanged and, where the row says so, that the window scrolled.
class TstListWheelUnderX : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::useEveryWindow(); }

    void aTurnOverAnUnfocusedListGoesToTheWindow_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("scrolls");  // whether the window has room to scroll down
        // The shrunken size is lower than the start size, so only the microstrip row at 600 x 300
        // expects its scroll bar to have room below the list.
        const QSize start(768, 537), shrunken(600, 300);
        QTest::newRow("microstrip dielectric") << "Passive-Microstrip" << "cbofpDielectric" << start << false;
        QTest::newRow("microstrip dielectric, window scrolls") << "Passive-Microstrip" << "cbofpDielectric" << shrunken << true;
        QTest::newRow("complex calculator frequency unit")
            << "Circuit-Complex Math Calculator" << "cbofpFreqUnits" << start << false;
        QTest::newRow("analyser gain circles") << "Circuit-Zizudazidi Z-Udodidivud" << "ID_NumberGainCircles" << start << false;
    }
    void aTurnOverAnUnfocusedListGoesToTheWindow() {
        QFETCH(QString, key);
        QFETCH(QString, list);
        QFETCH(QSize, size);
        QFETCH(bool, scrolls);
        test::TestPlatform platform;
        platform.messages.allowAny();
        ResetProgramState(".");
        QPointer<CalculatorWindow> window = test::showWindowOf(key, size);
        QVERIFY(window);
        QVERIFY(test::waitForWindowActive(window));
        // Any frmInfo window still up is closed, so the calculator window alone is in front when
        // the pointer is moved over the list.
        if (auto* note = sparam::frmInfo::instance()) note->close();
        auto* choices = test::child<QComboBox>(window, list);
        QVERIFY(choices && choices->isVisible());
        QScrollArea* area = window->clientScrollArea();
        // A list outside the client scroll area gets no bar, and every scroll check below is then
        // skipped.
        QScrollBar* bar = area->isAncestorOf(choices) ? area->verticalScrollBar() : nullptr;
        if (bar) {
            // Scrolling to the top first and then bringing the list into view with zero margins
            // gives each run the same starting value for the comparison at the end.
            bar->setValue(0);
            area->ensureWidgetVisible(choices, 0, 0);
        }
        // The rule under test is about a list without the focus, so the focus must sit elsewhere
        // before the turn.
        test::moveFocusOff(choices);
        QWidget* focus = test::focusWidget();
        QVERIFY(focus && focus != choices);
        const int row = choices->currentIndex();
        const QString text = choices->currentText();
        const int scrolled = bar ? bar->value() : 0;
        // The row's flag must agree with the window's real room: at the start size there is either
        // no bar or it is already at its maximum.
        QCOMPARE(bar && scrolled < bar->maximum(), scrolls);

        QVERIFY(test::xdotool(test::pointerTo(choices) << "click" << "5"));  // button 5: one turn down
        // The checks below are read only after the X server's events have been taken in, so they
        // see the turn's effect.
        QVERIFY(test::xServerEventsTaken());
        QCOMPARE(choices->currentIndex(), row);
        QCOMPARE(choices->currentText(), text);
        QCOMPARE(test::focusWidget(), focus);
        QCOMPARE(platform.messages.count(), 0);
        if (scrolls) QVERIFY(bar->value() > scrolled);
        // The window, any note and the program state are cleared here, so that the next row starts
        // fresh.
        delete window.data();
        if (auto* note = sparam::frmInfo::instance()) delete note;
        ResetProgramState(".");
    }
};

QUOBIX_QTEST(TstListWheelUnderX)
#include "tst_list_wheel_under_x.moc"
