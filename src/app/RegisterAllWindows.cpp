// The one place where every subsystem registers its windows in the shell's
// window table (item key -> factory).
#include "app/RegisterAllWindows.h"

#include "bias/RegisterWindows.h"
#include "info/RegisterWindows.h"
#include "lines/RegisterWindows.h"
#include "shell/WindowTable.h"
#include "sparam/RegisterWindows.h"
#include "system/RegisterWindows.h"
#include "tools/RegisterWindows.h"

namespace quobix::app {

void registerAllWindows() {
    auto& table = shell::WindowTable::instance();
    lines::registerWindows(table);
    system::registerWindows(table);
    bias::registerWindows(table);
    tools::registerWindows(table);
    info::registerWindows(table);
    sparam::registerWindows(table);
}

}  // namespace quobix::app
