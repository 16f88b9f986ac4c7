// The texts that name the operating system: the about box's title and the
// print commands' notice name the system the program runs on, not always Windows.
#include "QtTestSupport.h"

#include "shell/Dialogs.h"
#include "shell/PlatformName.h"
#include "shell/PrintWorkaround.h"
#include "shell/frmAbout.h"

#include <QLabel>
#include <QSysInfo>

#include <memory>

using namespace quobix;
using namespace quobix::shell;

namespace {
// The notice as written for Windows, word for word.
const std::string kWindowsNotice =
    "Sorry, a 'real' print option is not available at this time.  For a work-around, use Alternate-Print Screen "
    "to copy the Quobix window to the Windows clipboard.  Then, Paste the contents of the clipboard into Windows "
    "Paint, where the screen dump can be printed.  A little funky, but better than copying by hand. Printing is on "
    "the list for a future upgrade - thanks for your patience.";
// The same notice on the other desktops: their screenshot key, any image editor.
const std::string kDesktopNotice =
    "Sorry, a 'real' print option is not available at this time.  For a work-around, use Alternate-Print Screen "
    "(or your desktop's own screenshot key) to copy the Quobix window to the clipboard.  Then, Paste the contents "
    "of the clipboard into any image editor, where the screen dump can be printed.  A little funky, but better "
    "than copying by hand. Printing is on the list for a future upgrade - thanks for your patience.";
}  // namespace

// Each test gets a fresh TestPlatform from init(); cleanup() deletes any about box a test left
// open before dropping the platform, and delete on a null pointer does nothing when no box was
// shown.
class TestPlatformTexts : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestPlatform> platform;

private slots:
    void initTestCase() { test::useQtTestFailures(); }
    void init() { platform = std::make_unique<test::TestPlatform>(); }
    void cleanup() {
        delete aboutBox();
        platform.reset();
    }

    // Each row gives a product type and a kernel type as QSysInfo reports them, plus the expected
    // name. An unknown product on kernel "linux" still gives "Linux", and an unlisted kernel such
    // as "haiku" comes back capitalised as "Haiku".
    void platformNamesFromTheSystemTypes_data() {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("kernel");
        QTest::addColumn<QString>("name");
        QTest::newRow("debian") << "debian" << "linux" << "Linux";
        QTest::newRow("ubuntu") << "ubuntu" << "linux" << "Linux";
        QTest::newRow("unknown-linux") << "unknown" << "linux" << "Linux";
        QTest::newRow("windows") << "windows" << "winnt" << "Windows";
        QTest::newRow("macos") << "macos" << "darwin" << "macOS";
        QTest::newRow("freebsd") << "freebsd" << "freebsd" << "FreeBSD";
        QTest::newRow("other") << "unknown" << "haiku" << "Haiku";
    }
    void platformNamesFromTheSystemTypes() {
        QFETCH(QString, product);
        QFETCH(QString, kernel);
        QFETCH(QString, name);
        QCOMPARE(platformName(product, kernel), name);
    }

    // The title is checked against the name derived from the running system's own QSysInfo values,
    // so it holds on any host; Linux builds also check the exact text.
    void aboutBoxNamesTheRunningSystem() {
        ShowAboutBox();
        const QString title = test::child<QLabel>(aboutBox(), "lblTitle")->text();
        QCOMPARE(title, QString("Quobix for ") + platformName(QSysInfo::productType(), QSysInfo::kernelType()));
#if defined(Q_OS_LINUX)
        QCOMPARE(title, QString("Quobix for Linux"));
#endif
    }

    // The notice is chosen by the platform name string: "Windows" gets the Windows wording, while
    // "Linux" and "macOS" share the desktop wording.
    void printNoticePerPlatform() {
        QCOMPARE(printWorkaroundText("Windows"), kWindowsNotice);
        QCOMPARE(printWorkaroundText("Linux"), kDesktopNotice);
        QCOMPARE(printWorkaroundText("macOS"), kDesktopNotice);
    }

    void printNoticeShownOnThisSystem() {
        // The expectation has to be registered before the box opens, so it can answer OK to a box
        // whose text contains this fragment; last() then reads the box that was recorded.
        platform->messages.expect(test::MsgResult::OK, "Alternate-Print Screen");
        ShowPrintWorkaround();
        const auto& box = platform->messages.last();
        QCOMPARE(box.title, std::string(kPrintWorkaroundTitle));
#if defined(Q_OS_WIN)
        QCOMPARE(box.text, kWindowsNotice);
#else
        QCOMPARE(box.text, kDesktopNotice);
        // Beyond the exact match, this guards that no other desktop's notice mentions Windows at
        // all.
        QVERIFY(box.text.find("Windows") == std::string::npos);
#endif
    }
};

QUOBIX_QTEST(TestPlatformTexts)
#include "tst_platform_texts.moc"
