// Hostile input in the RFIC and FET bias windows: every box takes texts at
// the edges of what a number can be; each calculation ends in a message, a
// lamp or results, never in a crash, and no label shows "nan" or "inf".
#include "FieldFit.h"
#include "RficFetWindowKit.h"

using namespace quobix::test::bias;  // FieldFit.h
using namespace quobix::test::rficbias;

class TstRficFetHostileInput : public QObject, public RficFetFixture {
    Q_OBJECT

    void hammer(const QString& key) {
        QVERIFY(openWindow(key));
        platform->messages.allowAny();
        const QStringList texts = {"1E+308", "-1E+308", "1E-308", "0", "-0", "abc", "", " ", "1e400", "4.9E-324",
                                   "12,5", "--1"};
        const auto boxes = window->findChildren<QLineEdit*>();
        for (QLineEdit* target : boxes) {
            if (!target->isEnabled() || target->isReadOnly()) continue;
            for (const QString& t : texts) {
                const QString before = target->text();
                target->setText(t);
                calculate(window);
                for (QLabel* l : window->findChildren<QLabel*>()) {
                    const QString s = l->text().toLower();
                    QVERIFY2(!s.contains("nan") && !s.contains("inf"),
                             qPrintable(target->objectName() + " = " + t + ": " + l->objectName() + " " + s));
                }
                target->setText(before);
            }
        }
        QVERIFY(closeWindow());
    }

    // An extreme number in any one box: every number shown fits its field and
    // one calculation shows at most one message box.
    void extremes(const QString& key) {
        QVERIFY(openWindow(key));
        platform->messages.allowAny();
        for (QLineEdit* target : window->findChildren<QLineEdit*>()) {
            if (!target->isEnabled() || target->isReadOnly()) continue;
            const QString original = target->text();
            for (const QString& t : extremeNumbers()) {
                target->setText(t);
                const int before = platform->messages.count();
                QTest::keyClick(target, Qt::Key_F4);
                const QString what = target->objectName() + " = " + t;
                QVERIFY2(platform->messages.count() - before <= 1, qPrintable(what));
                const QStringList wide = numbersWiderThanTheirField(window);
                QVERIFY2(wide.isEmpty(), qPrintable(what + ": " + wide.join(", ")));
                target->setText(original);
            }
        }
        QVERIFY(closeWindow());
    }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    void voltageBiased() { hammer("Active-Voltage Biased"); }
    void currentBiased() { hammer("Active-Current Biased"); }
    void fetBias() { hammer("Active-FETbias"); }
    void voltageBiasedExtremes() { extremes("Active-Voltage Biased"); }
    void currentBiasedExtremes() { extremes("Active-Current Biased"); }
    void fetBiasExtremes() { extremes("Active-FETbias"); }
};

QUOBIX_QTEST(TstRficFetHostileInput)
#include "tst_rfic_fet_hostile_input.moc"
