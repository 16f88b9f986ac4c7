// Normal use of the analyser writes nothing to the terminal: opening it and
// running the worked examples raises no Qt warning (once raised by a minimum
// size set before the window's layout had one).
#include "QtTestSupport.h"

#include "core/Globals.h"
#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

using namespace quobix;
using namespace quobix::sparam;

class TstSparamQuiet : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> platform;

private slots:
    void initTestCase() { test::useQtTestFailures(); }

    void init() {
        platform = std::make_unique<test::TestPlatform>();
        ResetProgramState(".");
        frmSparam::setLibraryFolder(QUOBIX_SOURCE_DIR "/library");
    }

    void cleanup() {
        if (auto* note = frmInfo::instance()) delete note;
        QVERIFY(platform->messages.allExpectedShown());
        platform.reset();
    }

    void openingAndExamplesRaiseNoWarning_data() {
        QTest::addColumn<int>("example");
        for (int i = 1; i <= 6; ++i) QTest::addRow("example %d", i) << i;
    }

    void openingAndExamplesRaiseNoWarning() {
        QFETCH(int, example);
        // Any warning of the program's own fails; the offscreen platform's notes
        // about window features it lacks (raise, size hints) are not the program's.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support )")));
        auto window = std::make_unique<frmSparam>();
        window->show();
        QVERIFY(test::waitForWindowExposed(window.get()));
        window->RunExample(example);
        QCoreApplication::processEvents();
        window->resize(window->width() / 2, window->height() / 2);
        QCoreApplication::processEvents();
    }
};

QUOBIX_QTEST(TstSparamQuiet)
#include "tst_sparam_quiet.moc"
