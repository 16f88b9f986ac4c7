// The keyboard's place can be seen: a dialog's default button looks
// different with the focus, Preferences opens with its first control focused
// and marked, and the analyser's parameter tree shows the focus plainly.
#include "QtTestSupport.h"

#include "EveryWindow.h"
#include "core/ui/AccessKeys.h"
#include "shell/Dialogs.h"
#include "shell/frmPreferences.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>


using namespace quobix;
using namespace quobix::shell;

namespace {

QImage shotOf(QWidget* w) {
    QCoreApplication::processEvents();
    return w->grab().toImage();
}

// The pixels that differ plainly (by a quarter of the grey scale or more)
// between two pictures of one widget.
int plainlyChanged(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) >= 64) ++changed;
    return changed;
}

// A frame around the widget's inside, dotted at least: some half of its outline.
int halfOutline(const QWidget* w) { return (w->width() + w->height()) / 2; }

QPushButton* buttonCaptioned(const QWidget* window, const QString& caption) {
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (withoutAccessKey(b->text()) == caption) return b;
    return nullptr;
}

// Tab pressed on the focus until w has it.
bool tabTo(const QWidget* w) {
    for (int i = 0; i < 40 && test::focusWidget() != w; ++i) test::pressKey(Qt::Key_Tab);
    return test::focusWidget() == w;
}

}  // namespace

class TstFocusShown : public QObject {
    Q_OBJECT

    test::WindowTestState state_;
    QPointer<QWidget> dialog_;

private slots:
    void initTestCase() { test::useEveryWindow(); }
    void init() { state_.start(); }
    void cleanup() {
        delete preferencesDialog();
        delete dialog_.data();
        state_.end();
    }

    void aDialogsDefaultButtonShowsTheFocus_data() {
        QTest::addColumn<QString>("opener");  // a cascade menu item, or none for Preferences
        QTest::addColumn<QString>("caption");
        QTest::newRow("Preferences") << "" << "OK";
        QTest::newRow("stage limit") << "mnuOptMaxStages" << "Set New Limit";
        QTest::newRow("colours") << "mnuOptSensColor" << "Set and Return";
    }
    void aDialogsDefaultButtonShowsTheFocus() {
        QFETCH(QString, opener);
        QFETCH(QString, caption);
        QWidget* dialog = nullptr;
        if (opener.isEmpty()) {
            ShowPreferences();
            dialog = preferencesDialog();
        } else {
            state_.window = test::showWindowOf<QWidget>("Signal-VizezOzuz");
            QVERIFY(state_.window);
            state_.window->findChild<QAction*>(opener)->trigger();
            QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != state_.window);
            dialog = dialog_ = QApplication::activeWindow();
        }
        QVERIFY(test::waitForWindowActive(dialog));
        QPushButton* button = buttonCaptioned(dialog, caption);
        QVERIFY(button && button->isDefault());
        QVERIFY(!button->hasFocus());
        const QImage without = shotOf(button);
        QVERIFY(tabTo(button));
        const QImage with = shotOf(button);
        if (qEnvironmentVariableIsSet("FOCUS_SHOT")) with.save(qEnvironmentVariable("FOCUS_SHOT") + "/" + caption + ".png");
        const int changed = plainlyChanged(without, with);
        QVERIFY2(changed >= halfOutline(button), qPrintable(QString::number(changed) + " pixels changed"));
    }

    // Preferences opens with the focus on the first control of its first
    // page, marked as Tab marks it.
    void preferencesOpensOnItsFirstControlMarked() {
        ShowPreferences();
        frmPreferences* prefs = preferencesDialog();
        QVERIFY(test::waitForWindowActive(prefs));
        QCOMPARE(test::focusName(), QString("chkIntelligentFormat"));
        QWidget* first = test::focusWidget();
        const QImage marked = shotOf(first);
        test::pressKey(Qt::Key_Tab);
        QVERIFY(test::focusWidget() != first);
        QVERIFY(plainlyChanged(marked, shotOf(first)) >= first->fontMetrics().height());
    }

    // The parameter tree reached by Tab: a frame of its own plainly seen.
    void theAnalysersTreeShowsTheFocusPlainly() {
        state_.window = test::showWindowOf<QWidget>("Circuit-Zizudazidi Z-Udodidivud");
        QVERIFY(state_.window);
        QTreeWidget* tree = nullptr;
        for (QTreeWidget* t : state_.window->findChildren<QTreeWidget*>())
            if (t->isVisible()) tree = t;
        QVERIFY(tree);
        const QImage without = shotOf(tree);
        QVERIFY(tabTo(tree));
        const QImage with = shotOf(tree);
        if (qEnvironmentVariableIsSet("FOCUS_SHOT")) with.save(qEnvironmentVariable("FOCUS_SHOT") + "/tree.png");
        // Half a ring round the tree at least (where the tree's own blue
        // caption row lies under the frame, the frame shows little).
        const int changed = plainlyChanged(without, with);
        QVERIFY2(changed >= tree->width() + tree->height(),
                 qPrintable(QStringLiteral("%1 pixels changed, tree %2 x %3").arg(changed).arg(tree->width()).arg(tree->height())));
    }
};

QUOBIX_QTEST(TstFocusShown)
#include "tst_focus_shown.moc"
