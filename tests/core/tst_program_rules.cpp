// The program's rules hold in every window from the start, in a window that
// is no calculator as well: the one call each program makes at start
// installs them all.
#include "QtTestSupport.h"
#include "WheelTurn.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

class TstProgramRules : public QObject {
    Q_OBJECT

private slots:
    // The wheel over a closed list the user has not focused leaves its choice.
    void theWheelLeavesAnUnfocusedListAlone() {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* box = new QLineEdit(&window);
        auto* list = new QComboBox(&window);
        list->addItems({QStringLiteral("MHz"), QStringLiteral("GHz"), QStringLiteral("THz")});
        list->setCurrentIndex(1);
        column->addWidget(box);
        column->addWidget(list);
        window.show();
        window.activateWindow();
        QVERIFY(quobix::test::waitForWindowActive(&window));
        box->setFocus(Qt::TabFocusReason);
        for (const bool down : {true, false}) {
            quobix::test::turnWheelAt(list, list->rect().center(), down);
            QCOMPARE(list->currentIndex(), 1);
            QCOMPARE(quobix::test::focusWidget(), box);
        }
    }
};

QUOBIX_QTEST(TstProgramRules)
#include "tst_program_rules.moc"
