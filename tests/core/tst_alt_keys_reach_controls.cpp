// Alt with a key that types no character is no access key: the program-wide
// rule that holds back an unshown Alt+letter lets it through to the focused
// control, which does with it what it always does.
#include "QtTestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

class TstAltKeysReachControls : public QObject {
    Q_OBJECT

    // A window of a drop-down list and a box, shown and active.
    struct Window {
        QWidget widget;
        QComboBox* list = new QComboBox(&widget);
        QLineEdit* box = new QLineEdit(&widget);
        Window() {
            auto* column = new QVBoxLayout(&widget);
            list->addItems({QStringLiteral("MHz"), QStringLiteral("GHz")});
            column->addWidget(list);
            column->addWidget(box);
            widget.show();
            widget.activateWindow();
        }
    };

private slots:
    void altDownOpensTheFocusedDropDown() {
        Window w;
        QVERIFY(quobix::test::waitForWindowActive(&w.widget));
        w.list->setFocus(Qt::TabFocusReason);
        QVERIFY(!w.list->view()->isVisible());
        quobix::test::pressKey(Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(w.list->view()->isVisible());
        QCOMPARE(w.list->currentText(), QStringLiteral("MHz"));
        w.list->hidePopup();
    }

    // Alt+Backspace reaches the box, which takes back the last typing with it.
    void altBackspaceReachesTheFocusedBox() {
        Window w;
        QVERIFY(quobix::test::waitForWindowActive(&w.widget));
        w.box->setText(QStringLiteral("125"));
        w.box->setFocus(Qt::TabFocusReason);
        w.box->end(false);
        QTest::keyClicks(w.box, "7");
        QCOMPARE(w.box->text(), QStringLiteral("1257"));
        quobix::test::pressKey(Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(w.box->text(), QStringLiteral("125"));
    }
};

QUOBIX_QTEST(TstAltKeysReachControls)
#include "tst_alt_keys_reach_controls.moc"
