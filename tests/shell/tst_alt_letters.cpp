// Alt and a letter in every window: a letter that no control and no shown
// menu title underlines does nothing at all. The focused box keeps its text
// and its selection and the focus stays put, also where a menu title the
// window hides has that letter, alone and inside the main window.
#include "QtTestSupport.h"

#include "EveryWindow.h"
#include "shell/ListBarContent.h"
#include "shell/frmQuobixmain.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>


using namespace quobix;
using namespace quobix::shell;

namespace {

// The access keys the window shows: on its controls, on labels naming a box,
// on frames and on the shown titles of the bars over it.
QList<QKeySequence> shownAccessKeys(const QWidget* window, const QWidget* barOwner) {
    QList<QKeySequence> keys;
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible()) keys << b->shortcut();
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisible() && l->buddy()) keys << QKeySequence::mnemonic(l->text());
    for (const QGroupBox* g : window->findChildren<QGroupBox*>())
        if (g->isVisible()) keys << QKeySequence::mnemonic(g->title());
    for (const QMenuBar* bar : barOwner->findChildren<QMenuBar*>())
        if (bar->isVisible())
            for (const QAction* a : bar->actions())
                if (a->isVisible()) keys << QKeySequence::mnemonic(a->text());
    return keys;
}

// Alt and each letter the window does not show, pressed on the focus; what
// changed, one line for each letter that did anything.
QStringList unshownLettersThatAct(const QWidget* window, const QWidget* barOwner) {
    QStringList acted;
    const QList<QKeySequence> shown = shownAccessKeys(window, barOwner);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter - 'A'));
        if (shown.contains(QKeySequence(Qt::AltModifier | key))) continue;
        QWidget* focus = test::focusWidget();
        auto* box = qobject_cast<QLineEdit*>(focus);
        if (box) box->selectAll();
        const QString before = box ? box->text() : QString();
        test::pressKey(key, Qt::AltModifier);
        QString what;
        if (test::focusWidget() != focus) what = "the focus went to " + test::focusName();
        else if (box && box->text() != before) what = "typed: " + box->text();
        else if (box && box->selectedText() != before) what = "the selection went";
        if (!what.isEmpty()) acted << QStringLiteral("Alt+%1 in %2: %3").arg(letter).arg(focus->objectName(), what);
        if (test::focusWidget() != focus && focus) focus->setFocus(Qt::TabFocusReason);
    }
    return acted;
}

}  // namespace

class TstAltLetters : public QObject {
    Q_OBJECT

    test::WindowTestState state_;

private slots:
    void initTestCase() { test::useEveryWindow(); }
    void init() { state_.start(); }
    void cleanup() { state_.end(); }

    void anUnshownLetterDoesNothingInAnyWindow() {
        QStringList acted;
        for (const ListBarEntry& entry : listBarItems()) {
            if (!WindowTable::instance().contains(entry.key)) continue;
            QPointer<QWidget> w = test::showWindowOf<QWidget>(entry.key);
            QVERIFY2(w, qPrintable(entry.key));
            for (const QString& line : unshownLettersThatAct(w, w)) acted << entry.key + ": " + line;
            delete w.data();
        }
        QVERIFY2(acted.isEmpty(), qPrintable(acted.join('\n')));
    }

    // Inside the main window the calculator's titles stand in the main
    // window's bar, its hidden ones with them.
    void anUnshownLetterDoesNothingInsideTheMainWindow() {
        frmQuobixmain main(StartOptions{.showSplash = false});
        main.resize(768, 537);
        main.show();
        main.activateWindow();
        QVERIFY(test::waitForWindowActive(&main));
        QStringList acted;
        for (const char* key : {"Active-Amplifier Efficiency", "Signal-SpurCalc", "Passive-Microstrip"}) {
            main.ListBarItemClick(key);
            QCoreApplication::processEvents();
            QWidget* w = main.loadedWindow(key);
            QVERIFY2(w && w->isAncestorOf(test::focusWidget()), key);
            for (const QString& line : unshownLettersThatAct(w, &main)) acted << QString(key) + ": " + line;
            test::pressKey(Qt::Key_F8);
        }
        QVERIFY2(acted.isEmpty(), qPrintable(acted.join('\n')));
    }
};

QUOBIX_QTEST(TstAltLetters)
#include "tst_alt_letters.moc"
