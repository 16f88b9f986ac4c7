// Whatever is typed into any box of the intercept-point, mixer-spur and
// amplifier-efficiency windows, Calculate never crashes and no box or label
// shows a non-finite number: a bad text is refused with a message, an
// extreme number either calculates or takes the error path.
#include "SignalWindowKit.h"

#include <QCoreApplication>

using namespace quobix;
using namespace quobix::test::signal;

namespace {
const char* const kTexts[] = {
    "",     "abc",    "nan",    "inf",  "-inf", "1e400", "-1e400", "1e308", "1e300", "-1e300", "1e-300",
    "1e-320", "0",    "-0",     "-5",   "1e15", "0.0000001", "999999999999", "1,5", " 2 ", "1e", "--1", "1000",
};

bool showsNonFinite(const QWidget* w) {
    for (const auto* l : w->findChildren<QLabel*>()) {
        const QString t = l->text().toLower();
        if (t.contains("nan") || t.contains("inf")) return true;
    }
    for (const auto* b : w->findChildren<QLineEdit*>()) {
        const QString t = b->text().toLower();
        if ((t.contains("nan") || t.contains("inf")) && !b->isModified()) return true;
    }
    return false;
}
}  // namespace

class TstSignalHostileInput : public QObject, public SignalWindowFixture {
    Q_OBJECT

    void hammer(const QString& key) {
        QVERIFY(openWindow(key));
        platform->messages.allowAny();
        calculate();  // shows the spur window's decimals box
        const auto boxes = window->findChildren<QLineEdit*>();
        QVERIFY(!boxes.isEmpty());
        for (QLineEdit* b : boxes) {
            if (!b->isVisible() || !b->isEnabled()) continue;
            const QString original = b->text();
            for (const char* text : kTexts) {
                b->setText(QString::fromUtf8(text));
                b->setModified(true);  // typed text may read "inf"; only results are judged
                calculate();
                QCoreApplication::processEvents();
                QVERIFY2(window, "the window went away");
                QVERIFY2(!showsNonFinite(window),
                         qPrintable(QStringLiteral("%1 = \"%2\" shows a non-finite value")
                                        .arg(b->objectName(), QString::fromUtf8(text))));
            }
            b->setText(original);
        }
        QVERIFY(closeWindow());
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void interceptPoint() { hammer(QStringLiteral("Signal-Intermodulation")); }
    void mixerSpurs() { hammer(QStringLiteral("Signal-SpurCalc")); }
    void amplifierEfficiency() { hammer(QStringLiteral("Active-Amplifier Efficiency")); }
};

QTEST_MAIN(TstSignalHostileInput)
#include "tst_signal_hostile_input.moc"
