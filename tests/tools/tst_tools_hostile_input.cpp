// Whatever is typed into any box of the RF utility windows, the calculation
// never crashes and no box or label ever shows a non-finite number: a bad
// text is refused with a message, an extreme number calculates or takes the
// window's error path.
#include "HostileInput.h"
#include "ToolsWindowKit.h"

#include <functional>

using namespace quobix::test::tools;

class TstToolsHostileInput : public QObject, public ToolsWindowFixture {
    Q_OBJECT

    using Calculate = std::function<void(QLineEdit* typedIn)>;

    // Opens the window and allows any message, since refusals are expected. It then runs every
    // visible, editable box through the hostile texts, calling calculate after each one, and
    // closes the window again.
    void hammer(const QString& key, const Calculate& calculate) {
        QVERIFY(openWindow(key));
        platform->messages.allowAny();
        quobix::test::hammerBoxes(window, {.calculations = {calculate},
                                           .takesText = [this](const QLineEdit* b) {
                                               return b->isVisibleTo(window) && !b->isReadOnly();
                                           },
                                           .wordsOnly = true});
        QVERIFY(closeWindow());
    }
    // Sends Return to the named box without moving focus to it.
    void pressEnter(const char* name) { QTest::keyClick(box(name), Qt::Key_Return); }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }

    void reflection() {
        hammer(QStringLiteral("Signal-Reflectometer"), [this](QLineEdit* b) {
            // Enter in the typed box, then in txtPinc and txtPtran, so the power section also runs
            // on whatever the typed box left behind.
            QTest::keyClick(b, Qt::Key_Return);
            pressEnter("txtPinc");
            pressEnter("txtPtran");
        });
    }
    void standardValues() {
        hammer(QStringLiteral("Circuit-Standard Component Values"), [this](QLineEdit*) {
            // Each typed text is tried against all three component buttons in turn.
            for (const char* b : {"cmdResistor", "cmdCapacitor", "cmdInductor"})
                click(quobix::test::child<QPushButton>(window, b));
        });
    }
    void deviceThermal() {
        hammer(QStringLiteral("Reliability-Device Thermal Calc"), [this](QLineEdit* b) {
            QTest::keyClick(b, Qt::Key_Return);
            // A blank txtTa is refilled with 25, so the Enters on txtTa and txtTjn run with a
            // value in txtTa.
            if (box("txtTa")->text().trimmed().isEmpty()) box("txtTa")->setText("25");
            pressEnter("txtTa");
            pressEnter("txtTjn");
        });
    }
    void balun() {
        hammer(QStringLiteral("Passive-Balun"),
               [this](QLineEdit*) { click(quobix::test::child<QPushButton>(window, "cmdCalculate")); });
    }
    void constants() {
        hammer(QStringLiteral("Circuit-Constants"),
               [this](QLineEdit*) { click(quobix::test::child<QPushButton>(window, "Command1")); });
    }
};

QUOBIX_QTEST(TstToolsHostileInput)
#include "tst_tools_hostile_input.moc"
