// Start-up only: the heap's reuse of freed memory, the program's style and its rules, the platform seams,
// the window table, then the main window, whose load step runs the rest of the start-up.
#include "app/RegisterAllWindows.h"
#include "core/FreedMemory.h"
#include "core/platform/qt/QtPlatform.h"
#include "core/ui/ProgramRules.h"
#include "shell/HelpWindow.h"
#include "shell/frmQuobixmain.h"

#include <QApplication>

int main(int argc, char** argv) {
    quobix::KeepFreedMemoryForReuse();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quobix"));
    quobix::installProgramRules();
    quobix::platform::installQtPlatform();
    quobix::shell::installHelpService();
    quobix::app::registerAllWindows();
    quobix::shell::frmQuobixmain main;
    return app.exec();
}
