// A Qt test linked against the test support fails when the message-box
// recorder is shown a wrong text or a box it was not told of. The class that
// is shown them runs in a process of its own (this program, named), so that
// its failures are read here instead of turning the suite red.
#include "QtTestRegistry.h"
#include "TestPlatform.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>

using namespace quobix;

// Run only when named: two of its three functions must fail.
class TstMisledByBoxes : public QObject {
    Q_OBJECT
private slots:
    void expectedBox() {
        test::TestPlatform p;
        p.messages.expect(platform::MsgResult::OK, "right text");
        platform::MsgBox("the right text");
        QVERIFY(p.messages.allExpectedShown());
    }
    void wrongText() {
        test::TestPlatform p;
        p.messages.expect(platform::MsgResult::OK, "right text");
        platform::MsgBox("a wrong text");
    }
    void extraBox() {
        test::TestPlatform p;
        p.messages.expect(platform::MsgResult::OK, "right text");
        platform::MsgBox("the right text");
        platform::MsgBox("one box too many", platform::MsgButtons::OK, platform::MsgIcon::None, "Extra");
    }
};

namespace {
const bool misledRegistered = test::registerQtTest(
    {"tst_misled_by_boxes", []() -> std::unique_ptr<QObject> { return std::make_unique<TstMisledByBoxes>(); }, 0,
     0, false});
}  // namespace

class TstTestSupport : public QObject {
    Q_OBJECT
private slots:
    void wrongOrUnexpectedBoxesFailTheirTest() {
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("tst_misled_by_boxes")});
        QVERIFY(run.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(run.readAll());
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QVERIFY2(run.exitCode() == 2, qPrintable(out));  // Qt Test's exit code: the number of failed functions
        QVERIFY2(out.contains(QStringLiteral("PASS   : TstMisledByBoxes::expectedBox()")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("FAIL!  : TstMisledByBoxes::wrongText() message box text "
                                             "\"a wrong text\" lacks \"right text\"")),
                 qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("FAIL!  : TstMisledByBoxes::extraBox() unexpected message box "
                                             "\"Extra\": one box too many")),
                 qPrintable(out));
    }
};

QUOBIX_QTEST(TstTestSupport)
#include "tst_test_support.moc"
