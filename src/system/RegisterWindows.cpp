#include "system/RegisterWindows.h"

#include "shell/WindowTable.h"
#include "system/frmVizezOzuz.h"

namespace quobix::system {

void registerWindows(quobix::shell::WindowTable& table) {
    table.add(QStringLiteral("Signal-VizezOzuz"), [] { return new frmVizezOzuz; });
}

}  // namespace quobix::system
