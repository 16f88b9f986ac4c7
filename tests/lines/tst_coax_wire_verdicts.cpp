// The verdicts of the coax and wire windows that weigh more than one step: a
// synthesis judged also by the analysis of the geometry it wrote, and a
// failure of the derived chain (velocity, wavelength, length in wavelengths,
// electrical length) told apart from a failure of the line function.
#include "LineWindowKit.h"

using namespace quobix::test::lines;
using quobix::test::child;
using quobix::test::click;
using quobix::test::MsgResult;

namespace {
const QString kWavelengthText = QStringLiteral("Frequency or length out of range for the wavelength.");
const QString kInverseText = QStringLiteral("Unexpected math error (D01). Combination of Er and Z0 out of range.");
}  // namespace

class TstCoaxWireVerdicts : public QObject, public LineWindowFixture {
    Q_OBJECT

    QLineEdit* z0() const { return box(window, "txtZ0"); }
    void useHertz(const char* freq) {
        list(window, "cbofpFreqUnits")->setSelectedRow(3);  // Hz
        box(window, "txtFreq")->setText(QString::fromLatin1(freq));
    }

private slots:
    void initTestCase() { quobix::test::useQtTestFailures(); }
    void cleanup() {
        if (window) QVERIFY(closeWindow());
    }

    // F3 shows the worse of its Z0-table verdict and the verdict F4 gives the
    // geometry it wrote, with that verdict's sounds, once.
    void synthesisIsJudgedByItsGeometry_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Lamp>("lamp");
        QTest::addColumn<int>("sounds");
        QTest::addColumn<bool>("asF4");  // F4 on the written geometry says the same
        // S/D 1.651: Z0 100 is fine by the table, the geometry is not (about 130 ohm in truth).
        QTest::newRow("parallel wires, Z0 100")
            << kParallel << "100"
            << "Near unity D1/D2 ratio ratio may impair accuracy" << Lamp::Red << 2 << true;
        // D1/D2 1.096 and 1.098: the analysis's silent yellow ratio warning.
        QTest::newRow("slab line, Z0 20")
            << kSlab << "20"
            << "High or near unity D1/D2 ratio ratio may affect accuracy" << Lamp::Yel << 0 << true;
        QTest::newRow("trough line, Z0 15")
            << kTrough << "15"
            << "High or near unity D1/D2 ratio ratio may affect accuracy" << Lamp::Yel << 0 << true;
        // Both red: the table's own verdict and its two sounds stand, once.
        QTest::newRow("round coax, Z0 300")
            << kRound << "300"
            << "Extremely high or low Z0 may impair accuracy" << Lamp::Red << 2 << false;
        QTest::newRow("round coax, Z0 50") << kRound << "50"
                                           << "Normal" << Lamp::Grn << 0 << true;
    }
    void synthesisIsJudgedByItsGeometry() {
        QFETCH(QString, key);
        QFETCH(QString, wanted);
        QFETCH(QString, text);
        QFETCH(Lamp, lamp);
        QFETCH(int, sounds);
        QFETCH(bool, asF4);
        open(key.toLatin1().constData());
        z0()->setText(wanted);
        QTest::keyClick(z0(), Qt::Key_F3);
        QCOMPARE(panelText(window, 1), text);
        QCOMPARE(panelLamp(window, 1), lamp);
        QCOMPARE(soundCount(), sounds);
        QCOMPARE(window->isBannerShown(), lamp == Lamp::Grn);
        QVERIFY(!panelShown(window, 2));
        if (!asF4) return;
        const std::vector<std::string> played = platform->sounds.played;
        platform->sounds.played.clear();
        QTest::keyClick(z0(), Qt::Key_F4);
        QCOMPARE(panelText(window, 1), text);
        QCOMPARE(panelLamp(window, 1), lamp);
        QCOMPARE(platform->sounds.played, played);
    }

    // The same button and menu item run the same judgement.
    void everySynthesisCommandIsJudged() {
        open(kParallel);
        z0()->setText("100");
        click(child<QPushButton>(window, "cmdCalculateD2"));
        QCOMPARE(panelLamp(window, 1), Lamp::Red);
        action(window, "mnuCalculateD2")->trigger();
        QCOMPARE(panelLamp(window, 1), Lamp::Red);
        QCOMPARE(soundCount(), 4);
    }

    // At 1E-300 Hz the wavelength overflows: its quantities are empty, and the
    // lamp names the frequency and length, not the geometry, after F4 and F3,
    // with one sound. The wire windows refuse a Z0 whose inverse would fail.
    void derivedChainFailure_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("inverseCanFail");
        QTest::newRow("round coax") << kRound << false;
        QTest::newRow("square coax") << kSquare << false;
        QTest::newRow("slab line") << kSlab << false;
        QTest::newRow("trough line") << kTrough << false;
        QTest::newRow("parallel wires") << kParallel << true;
        QTest::newRow("wire over ground") << kOverGround << true;
    }
    void derivedChainFailure() {
        QFETCH(QString, key);
        QFETCH(bool, inverseCanFail);
        open(key.toLatin1().constData());
        useHertz("1E-300");
        QTest::keyClick(z0(), Qt::Key_F4);
        QVERIFY(!z0()->text().isEmpty());
        QCOMPARE(labels(window, {"lblWavelength", "lblFractLambda", "lblElectLength"}),
                 QStringList({QString(), QString(), QString()}));
        QCOMPARE(panelText(window, 1), kWavelengthText);
        QCOMPARE(panelLamp(window, 1), Lamp::Red);
        QVERIFY(!panelShown(window, 2));
        QCOMPARE(platform->sounds.played, std::vector<std::string>{"ding.wav"});

        platform->sounds.played.clear();
        z0()->setText("100");
        QTest::keyClick(z0(), Qt::Key_F3);
        QCOMPARE(label(window, "lblWavelength"), QString());
        QCOMPARE(panelText(window, 1), kWavelengthText);
        QCOMPARE(panelLamp(window, 1), Lamp::Red);
        QCOMPARE(platform->sounds.played, std::vector<std::string>{"ding.wav"});
        if (!inverseCanFail) return;

        // A Z0 that would overflow the inverse lies past the widest geometry
        // the analysis takes: the synthesis refuses it at its box instead.
        box(window, "txtInnerDiam")->setText("1E+300");
        customEr(window, "1000");
        z0()->setText("910");
        platform->messages.expect(MsgResult::OK, "Input value too high.  Must be < ");
        QTest::keyClick(z0(), Qt::Key_F3);
        QVERIFY(platform->messages.allExpectedShown());
        QVERIFY(panelText(window, 1) != kInverseText);
    }
};

QUOBIX_QTEST(TstCoaxWireVerdicts)
#include "tst_coax_wire_verdicts.moc"
