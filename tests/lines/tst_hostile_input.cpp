// Whatever is typed into any box of a line window, Calculate never crashes and
// no label ever shows a non-finite number: a bad text is refused with a
// message, an extreme number either calculates or takes the error path.
#include "HostileInput.h"
#include "LineWindowKit.h"

#include <QLabel>

using namespace quobix::test::lines;

class TstHostileInput : public QObject, public LineWindowFixture {
    Q_OBJECT

    void hammer(const QString& key) {
        QVERIFY(openWindow(key));
        platform->messages.allowAny();
        customEr(window, QStringLiteral("2.2"));
        quobix::test::hammerBoxes(window, {.calculations = {[this](QLineEdit*) { calculate(window); }}});
        QVERIFY(closeWindow());
    }

    // A frequency so low that the wavelength overflows is a failure of the
    // window, not a "Normal" result beside an empty or zero wavelength, and
    // no result of the run stands beside it.
    void overflowingWavelength(const QString& key) {
        QVERIFY(openWindow(key));
        platform->sounds.played.clear();
        box(window, "txtFreq")->setText(QStringLiteral("1E-300"));
        list(window, "cbofpFreqUnits")->setSelectedRow(3);  // Hz
        calculate(window);
        QCOMPARE(panelLamp(window, 2), Lamp::Red);
        QVERIFY(panelText(window, 2).startsWith(QStringLiteral("Unexpected math error (B01).")));
        QVERIFY(!panelShown(window, 1));
        QCOMPARE(label(window, "lblWavelength"), QString());
        QCOMPARE(label(window, "lblFractLambda"), QString());
        QCOMPARE(label(window, "lblElectLength"), QString());
        QCOMPARE(label(window, "lblZ0"), QString());
        QCOMPARE(platform->sounds.played, std::vector<std::string>{"ding.wav"});
        QVERIFY(closeWindow());
    }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    // A line 1E299 mils long: its length in wavelengths shows in scientific
    // form within its label, never as a run of digits cut off at the edge.
    void aHugeResultShowsInScientificForm() {
        QVERIFY(openWindow(QStringLiteral("Passive-Microstrip")));
        box(window, "txtLength")->setText(QStringLiteral("1E299"));
        calculate(window);
        auto* fract = quobix::test::child<QLabel>(window, "lblFractLambda");
        QVERIFY2(fract->text().contains(QStringLiteral("E+29")), qPrintable(fract->text()));
        QVERIFY(fract->fontMetrics().horizontalAdvance(fract->text()) <= fract->contentsRect().width());
        QCOMPARE(panelText(window, 1), QString("Normal"));
        QVERIFY(closeWindow());
    }
    void overflowingWavelengthIsAFailure() {
        for (const char* key : {"Passive-Microstrip", "Passive-CPW", "Passive-Stripline"})
            overflowingWavelength(QString::fromLatin1(key));
    }
    void microstrip() { hammer(QStringLiteral("Passive-Microstrip")); }
    void coplanarWaveguide() { hammer(QStringLiteral("Passive-CPW")); }
    void stripline() { hammer(QStringLiteral("Passive-Stripline")); }
};

QUOBIX_QTEST(TstHostileInput)
#include "tst_hostile_input.moc"
