// The coplanar-waveguide window: its identity and defaults, both line
// models, its check order, and the range refusal shown as an error.
#include "LineWindowKit.h"

#include <QRadioButton>

using namespace quobix::test::lines;
using quobix::IsMarkedInvalid;
using quobix::test::child;
using quobix::test::click;
using quobix::test::MsgResult;

// Each test slot runs against a CPW window that init opens with its default inputs and cleanup
// closes, so every expected number below assumes the defaults unless the slot changes a box first.
class TstCpw : public QObject, public LineWindowFixture {
    Q_OBJECT


    QStringList results() const {
        // The seven result labels in a fixed order, which the expected lists match by position;
        // the fourth, lblKe, is the one entry that stays filled when a calculation fails.
        return labels(window, {"lblZ0", "lblKeff", "lblPropVel", "lblKe", "lblWavelength", "lblFractLambda",
                               "lblElectLength"});
    }
    // Option 0 of optGroundplane is the grounded model and is checked on opening; clicking option
    // 1 selects the model without a ground plane and hides the imgCpwGnd picture.
    void noGroundplane() { click(child<QRadioButton>(window, "optGroundplane(1)")); }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    void init() {
        QVERIFY(openWindow("Passive-CPW"));
    }
    void cleanup() { QVERIFY(closeWindow()); }

    void identityAndDefaults() {
        QCOMPARE(window->windowTitle(), QString("CPW"));
        QCOMPARE(label(window, "lblTitle"), QString("Coplanar Waveguide"));
        QCOMPARE(label(window, "Label3"), QString("Shape factor ="));
        QCOMPARE(window->helpTopic(), 7);
        QCOMPARE(action(window, "menHelpCoplanar")->text(), QString("Coplanar Waveguide &Help"));
        QCOMPARE(box(window, "txtGap")->toolTip(), QString("Enter spacing between center line and grounds"));
        // Keyed by const char*, the map orders its entries by pointer value rather than by name;
        // the order does not matter, since each entry is compared on its own.
        const std::map<const char*, QString> defaults = {
            {"txtWidth", "10"}, {"txtGap", "5"}, {"txtThickness", "0.1"}, {"txtHeight", "25"},
            {"txtLength", "1000"}, {"txtFreq", "1"}, {"txtEr", "1"}};
        for (const auto& [name, text] : defaults) QCOMPARE(box(window, name)->text(), text);
        QVERIFY(child<QRadioButton>(window, "optGroundplane(0)")->isChecked());
        QVERIFY(child<QWidget>(window, "imgCpwGnd")->isVisible());
    }

    void bothModels_data() {
        QTest::addColumn<QString>("er");
        QTest::addColumn<bool>("ground");
        QTest::addColumn<QStringList>("expected");
        // With Er 1 both models give Keff 1.00 and velocity 1.000, so the wavelength and what
        // follows from it are shared and only Z0 (115.7 against 117.2) tells the models apart. At
        // 1 GHz the wavelength is 11802.853 mils, 1000 mils is 0.085 of it, and 0.0847 times 360
        // gives 30.5 degrees.
        const QString wl = "  11802.853", fr = "  0.085", el = "  30.5";
        QTest::newRow("defaults, ground") << "1" << true
            << QStringList{"  115.7", "  1.00", "  1.000", "  0.500", wl, fr, el};
        QTest::newRow("defaults, no ground") << "1" << false
            << QStringList{"  117.2", "  1.00", "  1.000", "  0.500", wl, fr, el};
        // With Er 9.8 and the ground plane, Keff 5.42 gives velocity 0.430 and wavelength
        // 5072.044; 1000 over 5072.044 is 0.197, and times 360 that is 71.0 degrees.
        QTest::newRow("Er 9.8, ground") << "9.8" << true
            << QStringList{"  49.7", "  5.42", "  0.430", "  0.500", "  5072.044", "  0.197", "  71.0"};
        QTest::newRow("Er 9.8, no ground") << "9.8" << false
            << QStringList{"  51.2", "  5.24", "  0.437", "  0.500", "  5154.529", "  0.194", "  69.8"};
    }
    void bothModels() {
        QFETCH(QString, er);
        QFETCH(bool, ground);
        QFETCH(QStringList, expected);
        if (er != "1") customEr(window, er);
        if (!ground) noGroundplane();
        calculate(window);
        QCOMPARE(results(), expected);
        QCOMPARE(panelText(window, 1), QString("Normal"));
        QVERIFY(window->isBannerShown());
        QVERIFY(platform->sounds.played.empty());
    }

    // Switching the model does not recalculate: the old results and the Normal text stand until
    // the next calculation, which then gives the no-ground Z0 117.2 seen in bothModels.
    void groundplaneChoiceChangesOnlyThePicture() {
        calculate(window);
        const QStringList before = results();
        noGroundplane();
        QVERIFY(!child<QWidget>(window, "imgCpwGnd")->isVisible());
        QCOMPARE(results(), before);
        QCOMPARE(panelText(window, 1), QString("Normal"));
        calculate(window);
        QCOMPARE(label(window, "lblZ0"), QString("  117.2"));
    }

    // With both gap and width empty only the gap is marked, so the gap is checked first and
    // checking stops at the first refusal; each expect names the one message the next calculation
    // must show.
    void checksStartWithTheGapAndRefuseZeroThickness() {
        fill(window, {{"txtGap", ""}, {"txtWidth", ""}});
        platform->messages.expect(MsgResult::OK, "Input not optional");
        calculate(window);
        QVERIFY(IsMarkedInvalid(box(window, "txtGap")));
        QVERIFY(!IsMarkedInvalid(box(window, "txtWidth")));
        fill(window, {{"txtGap", "5"}, {"txtWidth", "10"}, {"txtThickness", "0"}});
        platform->messages.expect(MsgResult::OK, "Input cannot be zero");
        calculate(window);
        QVERIFY(IsMarkedInvalid(box(window, "txtThickness")));
        // Editing the gap clears only the gap; width and height clear each other.
        box(window, "txtGap")->setText("6");
        QVERIFY(IsMarkedInvalid(box(window, "txtThickness")));
    }

    void rangeRefusalIsShownAsAnError_data() {
        QTest::addColumn<bool>("ground");
        QTest::addColumn<QString>("title");
        QTest::newRow("ground") << true << "Input data out of range";
        QTest::newRow("no ground") << false << "Inputs out of range";
    }
    // Both models refuse a thickness of 3 with the same text under different message titles; the
    // failure goes to panel 2 in red, panel 1 and the banner are hidden, and every result but the
    // shape factor is emptied.
    void rangeRefusalIsShownAsAnError() {
        QFETCH(bool, ground);
        QFETCH(QString, title);
        if (!ground) noGroundplane();
        calculate(window);  // a normal result first
        fill(window, {{"txtThickness", "3"}});  // the widening (5.65 mils) exceeds the gap
        platform->messages.expect(MsgResult::OK, "Width, Gap, Height, Thickness, or Er out of range.");
        calculate(window);
        QCOMPARE(QString::fromStdString(platform->messages.last().title), title);
        QCOMPARE(panelText(window, 2), QString("Width, Gap, Height, Thickness, or Er out of range."));
        QCOMPARE(panelLamp(window, 2), Lamp::Red);
        QVERIFY(!panelShown(window, 1));
        QVERIFY(!window->isBannerShown());
        QCOMPARE(results(), (QStringList{"", "", "", "  0.500", "", "", ""}));
        // Restoring thickness 0.1 must bring back the model's normal Z0 and hide panel 2 again, so
        // the refusal leaves nothing behind.
        fill(window, {{"txtThickness", "0.1"}});
        calculate(window);
        QCOMPARE(label(window, "lblZ0"), ground ? QString("  115.7") : QString("  117.2"));
        QCOMPARE(panelText(window, 1), QString("Normal"));
        QVERIFY(!panelShown(window, 2));
    }

    void overflowingSubstrateTermIsOneFailureWithoutABox() {
        // (W + 2G)/H above about 904 (here 1333): tanh of the outer width
        // overflows. The calculation shows one verdict, the red B01 text with
        // one sound, no message box at all, and no result.
        fill(window, {{"txtHeight", "0.015"}});
        // With the default W 10 and G 5, (10 + 2*5)/0.015 is about 1333; no message is expected,
        // and the count of shown messages must stay 0.
        calculate(window);
        QCOMPARE(platform->messages.count(), 0);
        QCOMPARE(panelLamp(window, 2), Lamp::Red);
        QCOMPARE(panelText(window, 2), QString("Unexpected math error (B01). Combination of W, G, H, T, or Er out of range."));
        QVERIFY(!panelShown(window, 1));
        QCOMPARE(platform->sounds.played, (std::vector<std::string>{"ding.wav"}));
        QCOMPARE(results(), (QStringList{"", "", "", "  0.500", "", "", ""}));  // the shape factor of W and G alone
    }
};

QUOBIX_QTEST(TstCpw)
#include "tst_cpw.moc"
