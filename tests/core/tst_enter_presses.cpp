// Enter on a focused button, in a window of the program's kind (no dialog):
// Enter and the keypad's Enter press it once and go no further; with Ctrl or
// Shift held nothing is pressed and the window has the key.
#include "QtTestSupport.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Counts the presses of Enter that reach the window itself.
class EnterSeen : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) ++count;
        }
        return false;
    }
};

}  // namespace

class TstEnterPresses : public QObject {
    Q_OBJECT

private slots:
    void enterPressesTheFocusedButtonAlone_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("seenByWindow");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1 << 0;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1 << 0;
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0 << 1;
        QTest::newRow("Shift+Enter") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0 << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1 << 0;
    }
    void enterPressesTheFocusedButtonAlone() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, pressed);
        QFETCH(int, seenByWindow);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* button = new QPushButton(QStringLiteral("Calculate"), &window);
        column->addWidget(button);
        column->addWidget(new QPushButton(QStringLiteral("Main Menu"), &window));
        int clicks = 0;
        connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        EnterSeen seen;
        window.installEventFilter(&seen);
        window.show();
        window.activateWindow();
        QVERIFY(quobix::test::waitForWindowActive(&window));
        button->setFocus(Qt::TabFocusReason);
        quobix::test::pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(clicks, pressed);
        QCOMPARE(seen.count, seenByWindow);
    }
};

QUOBIX_QTEST(TstEnterPresses)
#include "tst_enter_presses.moc"
