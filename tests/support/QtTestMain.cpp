// The main of every gathered Qt Test program: `qtests_tools tst_thermal [Qt
// Test options]` runs one class as QTEST_MAIN would in a program of its own;
// with no class named, every class runs, each in a process of its own, so that
// what one leaves behind (settings, windows, the screen it asked for) never
// reaches the next.
#include "QtTestRegistry.h"
#include "QtTestSupport.h"

#include "core/ui/ProgramRules.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

extern char** environ;

namespace quobix::test {

std::vector<QtTestEntry>& qtTestRegistry() {
    static std::vector<QtTestEntry> entries;
    return entries;
}

bool registerQtTest(QtTestEntry entry) {
    qtTestRegistry().push_back(std::move(entry));
    return true;
}

std::string qtTestNameOf(const char* sourceFile) { return std::filesystem::path(sourceFile).stem().string(); }

}  // namespace quobix::test

namespace {

using quobix::test::QtTestEntry;
using quobix::test::qtTestRegistry;

const QtTestEntry* entryNamed(const char* name) {
    for (const QtTestEntry& e : qtTestRegistry())
        if (e.name == name) return &e;
    return nullptr;
}

// The offscreen platform with one screen of the given size, described in a
// file of dir (which must outlive the application).
void useScreen(int width, int height, const QTemporaryDir& dir) {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((!platform.isEmpty() && platform != "offscreen") || !dir.isValid()) return;
    QFile config(dir.filePath("screens.json"));
    if (!config.open(QIODevice::WriteOnly)) return;
    config.write(QStringLiteral(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": %1, "height": %2,
                                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(width)
                     .arg(height)
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

// What QTEST_MAIN does for one class; argv[1] (the class's name) is not
// handed to Qt Test.
int runOne(const QtTestEntry& entry, int argc, char** argv) {
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + 2, argv + argc);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    QTemporaryDir screenDir;
    if (entry.screenWidth > 0) useScreen(entry.screenWidth, entry.screenHeight, screenDir);
    QApplication app(count, args.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Windows are drawn as the program draws them and answer the keyboard as
    // it makes them answer.
    quobix::installProgramRules();
    // A wrong or unexpected message box fails the test, whether or not the
    // class asks for it.
    quobix::test::useQtTestFailures();
    const std::unique_ptr<QObject> test = entry.make();
    return QTest::qExec(test.get(), count, args.data());
}

// Every class run by default, each by this program in a child process with
// the same options; the number of classes that failed.
int runEach(int argc, char** argv) {
    int failed = 0, run = 0;
    for (QtTestEntry& entry : qtTestRegistry()) {
        if (!entry.runByDefault) continue;
        ++run;
        std::vector<char*> args{argv[0], entry.name.data()};
        args.insert(args.end(), argv + 1, argv + argc);
        args.push_back(nullptr);
        pid_t child = 0;
        int status = 0;
        const bool ran = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, args.data(), environ) == 0 &&
                         waitpid(child, &status, 0) == child;
        if (!ran || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ++failed;
            std::fprintf(stderr, "%s failed\n", entry.name.c_str());
        }
    }
    std::printf("%d of %d test classes failed\n", failed, run);
    return failed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && argv[1][0] != '-') {
        if (const QtTestEntry* entry = entryNamed(argv[1])) return runOne(*entry, argc, argv);
        std::fprintf(stderr, "No test class %s here; the classes are:\n", argv[1]);
        for (const QtTestEntry& e : qtTestRegistry()) std::fprintf(stderr, "  %s\n", e.name.c_str());
        return 2;
    }
    return runEach(argc, argv);
}
