// A helper program for scripts/screenshot: starts the main window without its
// splash, opens one window the way a user would (through the list bar or the
// menus), lets it settle, and saves what the user sees as a PNG.
//
//   quobix-screenshot <item key | item text | window class | shell window> <file.png>
//
// Shell windows: main[:open group], frmMainMenu, frmSplash, frmPreferences[:tab],
// frmAbout, frmSysInfo, frmHelp[:topic]. The S-parameter window with one of its
// worked examples run: frmSparam:<example number>, and then, with a third
// part, frmSparam:<number>:circles (the circles display with all its leaves
// ticked), :labels (the data point labels shown) or :gain (the rectangular
// plot of every gain key), each calculated; a window with an
// "Application Examples" menu with one of them loaded: frmVizezOzuz:<number>.
#include "app/RegisterAllWindows.h"
#include "core/platform/qt/QtPlatform.h"
#include "core/ui/ProgramRules.h"
#include "shell/Dialogs.h"
#include "shell/HelpWindow.h"
#include "shell/ListBar.h"
#include "shell/ListBarContent.h"
#include "shell/WindowTable.h"
#include "shell/frmAbout.h"
#include "shell/frmPreferences.h"
#include "shell/frmQuobixmain.h"
#include "shell/frmSysInfo.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterTrees.h"
#include "sparam/frmSparam.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QTreeWidgetItem>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

using namespace quobix;

namespace {

// Lets timers (the banner's one second among them) and layouts run.
void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

const shell::ListBarEntry* findItem(const QString& name) {
    for (const auto& entry : shell::listBarItems())
        if (entry.key == name || entry.text.simplified() == name.simplified() || entry.window == name) return &entry;
    return nullptr;
}

// The main window at the size QUOBIX_SCREENSHOT_SIZE=WxH asks for (the whole
// virtual screen stands for a maximised window, as no window manager runs).
void applySizeFromEnvironment(shell::frmQuobixmain& main) {
    if (const QByteArray size = qgetenv("QUOBIX_SCREENSHOT_SIZE"); !size.isEmpty()) {
        const QList<QByteArray> wh = size.split('x');
        if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0) main.resize(wh[0].toInt(), wh[1].toInt());
    }
}

// Set when a box stayed open: the run ends without a picture.
bool boxStayedOpen = false;

// Runs one of the analyser's worked examples from the project's own library,
// wherever the tool is started from. A box left open ends the run: every
// event loop, the box's among them, is told to end, so the run unwinds and
// the program ends through main with nothing torn down under an open box.
bool runAnalyserExample(shell::frmQuobixmain& main, const QString& name, const QString& detail) {
    settle(300);
    auto* analyser = main.findChild<sparam::frmSparam*>();
    if (!analyser) {
        std::fprintf(stderr, "%s: only the S-parameter window runs examples\n", qPrintable(name));
        return false;
    }
    sparam::frmSparam::setLibraryFolder(QUOBIX_SOURCE_DIR "/library");
    QTimer::singleShot(20000, qApp, [] {
        const QWidget* box = QApplication::activeModalWidget();
        std::fprintf(stderr, "a box stayed open: %s\n", box ? qPrintable(box->windowTitle()) : "?");
        boxStayedOpen = true;
        QCoreApplication::exit(1);
    });
    analyser->RunExample(detail.section(':', 0, 0).toInt());
    const QString then = detail.section(':', 1);
    if (then == QLatin1String("labels")) {
        analyser->ToolActivated(QStringLiteral("ID_LabelFrequency(Smith)"));
    } else if (then == QLatin1String("circles") || then == QLatin1String("gain")) {
        const bool circles = then == QLatin1String("circles");
        const int tree = circles ? sparam::TreeSmithCircles : sparam::TreeRectangular;
        if (auto* option = analyser->findChild<QRadioButton*>(QStringLiteral("optDisplay(%1)").arg(tree + 1)))
            option->setChecked(true);
        const std::vector<const char*> circleKeys = {
            sparam::pkey::CGainCirclesIn, sparam::pkey::CGainCirclesOut, sparam::pkey::CStabilityCircleIn,
            sparam::pkey::CStabilityCircleOut, sparam::pkey::CnNoiseCircles};
        const std::vector<const char*> gainKeys = {
            sparam::pkey::GMAG, sparam::pkey::GMSG, sparam::pkey::Gt, sparam::pkey::Gtu,
            sparam::pkey::GU, sparam::pkey::GMMGainIn, sparam::pkey::GMMGainOut, sparam::pkey::FGainFlatness,
            sparam::pkey::Isol};
        for (const char* key : circles ? circleKeys : gainKeys)
            if (QTreeWidgetItem* node = analyser->node(tree, key)) sparam::frmSparam::setTicked(node, true);
        analyser->CalculateDisplay();
    }
    return true;
}

// Opens a list-bar item's window as a click on the item does.
bool openListBarWindow(shell::frmQuobixmain& main, const shell::ListBarEntry& entry, const QString& name,
                       const QString& detail) {
    if (!shell::WindowTable::instance().contains(entry.key)) {
        std::fprintf(stderr, "%s: no window in this build\n", qPrintable(name));
        return false;
    }
    main.SSListBar1()->setCurrentGroup(entry.group);
    main.ListBarItemClick(entry.key);
    if (detail.isEmpty()) return true;
    // A window with application examples loads the one named by its number.
    if (auto* example = main.findChild<QAction*>(QStringLiteral("mnuAppExample") + detail)) {
        settle(300);
        example->trigger();
        return true;
    }
    return runAnalyserExample(main, name, detail);
}

// Opens a window the list bar does not name; the widget to save, or nothing
// (with the reason printed) when there is none. The help window lives in help.
QWidget* openShellWindow(shell::frmQuobixmain& main, const QString& name, const QString& base, const QString& detail,
                         std::unique_ptr<shell::QtHelpService>& help) {
    if (base.startsWith("frmBrowser") || base.startsWith("frmSPCS")) {
        // A later page of a chain: the chain's item first, then the page.
        const bool web = base.startsWith("frmBrowser");
        main.ListBarItemClick(web ? QStringLiteral("KX-Web") : QStringLiteral("Semiconductors-SPCS"));
        main.showPage(base);
        return &main;
    }
    if (base == "frmCredits") {
        main.showCredits();
        return main.credits();
    }
    if (base == "frmSplash") {
        auto* splash = new shell::frmSplash;
        splash->setStartupText(QStringLiteral("Loading . . . ."));
        splash->show();
        return splash;
    }
    if (base == "frmPreferences") {
        shell::ShowPreferences();
        if (!detail.isEmpty()) shell::preferencesDialog()->tabs()->setCurrentIndex(detail.toInt());
        return shell::preferencesDialog();
    }
    if (base == "frmAbout") {
        shell::ShowAboutBox();
        return shell::aboutBox();
    }
    if (base == "frmSysInfo") return shell::frmSysInfo::showInstance();
    if (base == "frmHelp") {
        help = std::make_unique<shell::QtHelpService>();
        help->openTopic(detail.isEmpty() ? 1 : detail.toInt());
        return help->window();
    }
    if (base == "main" && !detail.isEmpty()) {
        main.SSListBar1()->setCurrentGroup(detail.toInt());
        return &main;
    }
    if (base != "main" && base != "frmMainMenu") {
        std::fprintf(stderr, "%s: unknown window\n", qPrintable(name));
        return nullptr;
    }
    return &main;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: quobix-screenshot <window> <file.png>\n");
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QString file = QString::fromLocal8Bit(argv[2]);
    installProgramRules();
    platform::installQtPlatform();
    shell::installHelpService();
    app::registerAllWindows();
    shell::frmQuobixmain main(shell::StartOptions{.showSplash = false});
    applySizeFromEnvironment(main);
    settle(300);

    const QString base = name.section(':', 0, 0);
    const QString detail = name.section(':', 1);
    QWidget* target = &main;
    std::unique_ptr<shell::QtHelpService> help;
    if (const auto* entry = findItem(name.contains(':') ? base : name)) {
        if (!openListBarWindow(main, *entry, name, detail)) return 1;
    } else {
        target = openShellWindow(main, name, base, detail, help);
        if (!target) return 1;
    }
    settle(1500);
    if (boxStayedOpen) return 1;
    if (!target->grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    std::printf("%s\n", qPrintable(file));
    return 0;
}
