// The analyser's top row stays under the user's pointer: at the start size
// the frequency and display-type frames keep the place they have at opening
// through loads, Calculate and a failed load. A file name too long for its
// label shows its end (the file's extension) and stands whole in the tool tip.
#include "AnalyserClicks.h"
#include "AnalyserFixture.h"

#include "sparam/calc/ParameterKeyNames.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

using namespace quobix;
using quobix::test::child;
using quobix::test::kSmallAmplifier;
using quobix::test::MsgResult;

namespace {

// A frequency that falls: refused.
const QByteArray kTopRowFalling =
    "# MHz S MA R 50\n"
    "1000 0.5 -50.0 4 130.0 0.05 25.0 0.4 -40.0\n"
    "900 0.5 -50.0 4 130.0 0.05 25.0 0.4 -40.0\n";
const QString kTopRowLongName = QStringLiteral("amplifier_measured_at_three_biases_and_two_temperatures_final.s2p");

}  // namespace

class TstSparamTopRow : public QObject, public test::AnalyserFixture {
    Q_OBJECT

    // Where the two frames stand in the window, once its layouts have settled.
    QString placeNow() const {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        auto x = [this](const char* name) {
            return QString::number(child<QGroupBox>(window, name)->mapTo(window, QPoint(0, 0)).x());
        };
        return QStringLiteral("fraFreq %1, fraDisplay %2").arg(x("fraFreq"), x("fraDisplay"));
    }
    void open(int k, const QByteArray& text, const QString& name) {
        QVERIFY(answerFileDialogWith(text, name));
        child<QAction>(window, k == 1 ? "id_OpenDataFile1" : QStringLiteral("ID_OpenDataFile%1").arg(k))->trigger();
    }

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { QVERIFY(openAnalyser(QSize(768, 537))); }
    void cleanup() { QVERIFY(closeAnalyser()); }

    void framesKeepTheirPlace() {
        const QString opening = placeNow();
        open(1, kSmallAmplifier, QStringLiteral("amp.s2p"));
        QCOMPARE(placeNow(), opening);
        test::clickNode(window, 2, sparam::pkey::S11);  // on the Smith chart shown at opening
        test::clickCalculate(window);
        QVERIFY(green());
        QCOMPARE(placeNow(), opening);

        open(2, kSmallAmplifier, kTopRowLongName);
        test::clickCalculate(window);
        QCOMPARE(placeNow(), opening);
        auto* name = child<QLabel>(window, "lblChkDataSets(2)");
        QVERIFY2(name->text().endsWith(QLatin1String(".s2p")) && name->text().size() < kTopRowLongName.size(),
                 qPrintable(name->text()));
        QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= name->contentsRect().width());
        QCOMPARE(QDir::cleanPath(name->toolTip()), QDir::cleanPath(chosenFiles.filePath(kTopRowLongName)));

        platform->messages.expect(MsgResult::OK, "Frequencies must rise");
        open(1, kTopRowFalling, QStringLiteral("falls.s2p"));
        QVERIFY(platform->messages.allExpectedShown());
        QCOMPARE(placeNow(), opening);
        test::clickCalculate(window);
        QCOMPARE(placeNow(), opening);
    }
};

QUOBIX_QTEST(TstSparamTopRow)
#include "tst_sparam_top_row.moc"
