// Alt and a letter pressed on the X server's keyboard, as a user presses it:
// a letter nothing shows types nothing and moves no focus, a hidden menu
// title's letter included; Alt+F from the complex calculator's x box, which
// holds no number, opens the File menu without a word, and Esc gives the box
// the focus back.
#include "QtTestSupport.h"

#include "EveryWindow.h"
#include "XServerInput.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>


using namespace quobix;

namespace {

// Counts the key events (not of Alt, Shift, Ctrl) that the program's widgets
// get: pressed, let go of, or asked whether they would take it as a shortcut.
class KeysSeen : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) &&
            watched->isWidgetType()) {
            switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Alt:
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Meta: break;
            default: ++count;
            }
        }
        return false;
    }
};

// Keys sent through the X server to the active window (xdotool's names:
// "alt+b", "Escape", "1"), all taken by the program before this returns, the
// modifiers let go of after them included; false where they went elsewhere.
bool xKeys(const QStringList& keys) {
    KeysSeen seen;
    qApp->installEventFilter(&seen);
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + keys);
    const bool taken =
        xdotool.waitForFinished(test::kWindowWaitMs) && xdotool.exitCode() == 0 && test::xServerEventsTaken();
    qApp->removeEventFilter(&seen);
    if (seen.count < keys.size()) qWarning("%d key events for the keys %s", seen.count, qPrintable(keys.join(' ')));
    return taken && seen.count >= keys.size();
}

}  // namespace

class TstAltKeysUnderX : public QObject {
    Q_OBJECT

    test::WindowTestState state_;

private slots:
    void initTestCase() { test::useEveryWindow(); }
    void init() { state_.start(); }
    void cleanup() { state_.end(); }

    void anUnshownLetterTypesNothing_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("letter");
        QTest::newRow("microstrip, B") << "Passive-Microstrip" << "txtFreq" << "b";
        QTest::newRow("analyser, D") << "Circuit-Zizudazidi Z-Udodidivud" << "txtStart" << "d";
        QTest::newRow("efficiency, hidden A") << "Active-Amplifier Efficiency" << "txtPout" << "a";
        QTest::newRow("efficiency, hidden T") << "Active-Amplifier Efficiency" << "txtPout" << "t";
        QTest::newRow("mixer spurs, hidden A") << "Signal-SpurCalc" << "txtRFmin" << "a";
    }
    void anUnshownLetterTypesNothing() {
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(QString, letter);
        state_.window = test::showWindowOf<QWidget>(key);
        QVERIFY(state_.window);
        auto* edit = test::child<QLineEdit>(state_.window, box);
        QVERIFY(edit);
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        const QString before = edit->text();
        QVERIFY(xKeys({QStringLiteral("alt+") + letter}));
        QCOMPARE(test::focusWidget(), edit);
        QCOMPARE(edit->text(), before);
        QCOMPARE(edit->selectedText(), before);
    }

    void altFFromAnUncheckedXOpensTheMenuWithoutAWord() {
        state_.window = test::showWindowOf<QWidget>("Circuit-Complex Math Calculator");
        QVERIFY(state_.window);
        auto* x = test::child<QLineEdit>(state_.window, "txtRegisterRe(0)");
        x->setFocus(Qt::TabFocusReason);
        QVERIFY(xKeys({"1", "comma", "2"}));
        QCOMPARE(x->text(), QString("1,2"));
        QVERIFY(xKeys({"alt+f"}));
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu*>(QApplication::activePopupWidget()), test::kWindowWaitMs);
        QCOMPARE(state_.platform->messages.count(), 0);
        for (int i = 0; i < 2 && test::focusWidget() != x; ++i) QVERIFY(xKeys({"Escape"}));
        QCOMPARE(test::focusWidget(), x);
        QCOMPARE(state_.platform->messages.count(), 0);
    }
};

QUOBIX_QTEST(TstAltKeysUnderX)
#include "tst_alt_keys_under_x.moc"
