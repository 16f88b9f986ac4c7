// Whatever is typed into any box of the coaxial and wire windows, neither F4
// nor F3 crashes, and no label or result box ever shows a non-finite number:
// a bad text is refused with a message, an extreme number either calculates
// or takes the red failure path.
#include "HostileInput.h"
#include "LineWindowKit.h"

#include <QLabel>

using namespace quobix::test::lines;

namespace {
// A result box showing a number near the top of double's range.
QString hugeNumberShown(const QWidget* w, const QLineEdit* typed) {
    for (const auto* b : w->findChildren<QLineEdit*>())
        if (b != typed && b->text().toLower().contains("e+3")) return b->objectName() + " \"" + b->text() + "\"";
    return {};
}
}  // namespace

class TstCoaxWireHostile : public QObject, public LineWindowFixture {
    Q_OBJECT

    void hammer(const QString& key) {
        QVERIFY(openWindow(key));
        platform->messages.allowAny();
        customEr(window, QStringLiteral("2.2"));
        box(window, "txtZ0")->setText(QStringLiteral("50"));
        quobix::test::hammerBoxes(
            window, {.calculations = {[](QLineEdit* b) { QTest::keyClick(b, Qt::Key_F4); },
                                      [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_F3); }},
                     .alsoWrong = [this](const QLineEdit* b) { return hugeNumberShown(window, b); }});
        QVERIFY(closeWindow());
    }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    void roundCoax() { hammer(QStringLiteral("Passive-Coax (Round)")); }
    void squareCoax() { hammer(QStringLiteral("Passive-Coax (Square)")); }
    void slabLine() { hammer(QStringLiteral("Passive-Slab Line")); }
    void troughLine() { hammer(QStringLiteral("Passive-Trough Line")); }
    void parallelWires() { hammer(QStringLiteral("Passive-Parallel Line")); }
    void wireOverGround() { hammer(QStringLiteral("Passive-Wire Over Groundplane")); }
};

QUOBIX_QTEST(TstCoaxWireHostile)
#include "tst_coax_wire_hostile.moc"
