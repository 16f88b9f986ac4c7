// Whatever is typed into any box of the intercept-point, mixer-spur and
// amplifier-efficiency windows, Calculate never crashes and no box or label
// shows a non-finite number: a bad text is refused with a message, an
// extreme number either calculates or takes the error path.
#include "HostileInput.h"
#include "SignalWindowKit.h"

#include <QCoreApplication>

using namespace quobix;
using namespace quobix::test::signal;

class TstSignalHostileInput : public QObject, public SignalWindowFixture {
    Q_OBJECT

    void hammer(const QString& key) {
        QVERIFY(openWindow(key));
        platform->messages.allowAny();
        calculate();  // shows the spur window's decimals box
        test::hammerBoxes(window, {.calculations = {[this](QLineEdit*) { calculate(); }},
                                   .takesText = [](const QLineEdit* b) { return b->isVisible() && b->isEnabled(); }});
        QVERIFY(closeWindow());
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void interceptPoint() { hammer(QStringLiteral("Signal-Intermodulation")); }
    void mixerSpurs() { hammer(QStringLiteral("Signal-SpurCalc")); }
    void amplifierEfficiency() { hammer(QStringLiteral("Active-Amplifier Efficiency")); }
};

QUOBIX_QTEST(TstSignalHostileInput)
#include "tst_signal_hostile_input.moc"
