// The mouse wheel over the drop-down lists of every window, turned as the
// window system turns it. A closed list the user has not given the focus
// keeps its choice and leaves the focus where it was; the turn goes to the
// window, which scrolls when it can. The windows are opened smaller than
// their start size, so that they have somewhere to scroll.
#include "QtTestSupport.h"

#include "EveryWindow.h"
#include "WheelTurn.h"
#include "core/Globals.h"
#include "shell/CalculatorWindow.h"
#include "shell/ListBarContent.h"
#include "shell/WindowTable.h"
#include "sparam/frmInfo.h"

#include <QComboBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

using namespace quobix;
using namespace quobix::shell;

namespace {

bool holds(const QWidget* list, const QWidget* w) { return w && (w == list || list->isAncestorOf(w)); }

// One turn each way over the list; what went against the rule is added to failures.
void turnOver(CalculatorWindow* window, QComboBox* list, const test::MessageRecorder& messages,
              QStringList& failures) {
    QScrollArea* area = window->clientScrollArea();
    const bool inScrollArea = area && area->isAncestorOf(list);
    QScrollBar* bar = inScrollArea ? area->verticalScrollBar() : nullptr;
    for (const bool down : {true, false}) {
        if (inScrollArea) area->ensureWidgetVisible(list, 0, 0);
        QCoreApplication::processEvents();
        test::moveFocusOff(list);
        const QString where = QStringLiteral("%1, turn %2").arg(list->objectName(), down ? "down" : "up");
        const QPoint at = list->rect().center();
        if (!holds(list, window->childAt(list->mapTo(window, at)))) {
            failures << where + ": the pointer is not over the list";
            return;
        }
        QWidget* focus = test::focusWidget();
        const int row = list->currentIndex();
        const QString text = list->currentText();
        const int shownBefore = messages.count();
        const int barBefore = bar ? bar->value() : 0;
        const bool windowCanMove = bar && (down ? barBefore < bar->maximum() : barBefore > bar->minimum());
        test::turnWheelAt(list, at, down);
        if (list->currentIndex() != row || list->currentText() != text)
            failures << where + ": the choice changed to \"" + list->currentText() + "\"";
        if (test::focusWidget() != focus) failures << where + ": the focus moved to " + test::focusName();
        if (messages.count() != shownBefore) failures << where + ": a message box showed";
        if (windowCanMove && bar->value() == barBefore) failures << where + ": the window did not scroll";
    }
}

}  // namespace

class TstListWheel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::useEveryWindow(); }

    void aTurnOverAnUnfocusedListGoesToTheWindow_data() {
        QTest::addColumn<QString>("key");
        for (const ListBarEntry& entry : listBarItems())
            if (WindowTable::instance().contains(entry.key)) QTest::newRow(qPrintable(entry.key)) << entry.key;
    }
    void aTurnOverAnUnfocusedListGoesToTheWindow() {
        QFETCH(QString, key);
        test::TestPlatform platform;
        platform.messages.allowAny();
        ResetProgramState(".");
        QPointer<CalculatorWindow> window = test::showWindowOf(key, QSize(600, 380));
        if (!window) QSKIP("not a calculator window");
        QTRY_COMPARE(window->size(), QSize(600, 380));
        QStringList failures;
        for (QComboBox* list : window->findChildren<QComboBox*>())
            if (list->isVisible() && list->isEnabled()) turnOver(window, list, platform.messages, failures);
        delete window.data();
        if (auto* note = sparam::frmInfo::instance()) delete note;
        QCoreApplication::processEvents();
        ResetProgramState(".");
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
    }
};

QUOBIX_QTEST(TstListWheel)
#include "tst_list_wheel.moc"
