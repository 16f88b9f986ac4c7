#include "lines/RegisterWindows.h"

#include "lines/frmCPW.h"
#include "lines/frmMicrostrip.h"
#include "lines/frmStripline.h"
#include "shell/WindowTable.h"

namespace quobix::lines {

void registerWindows(quobix::shell::WindowTable& table) {
    table.add(QStringLiteral("Passive-Microstrip"), [] { return new frmMicrostrip; });
    table.add(QStringLiteral("Passive-CPW"), [] { return new frmCPW; });
    table.add(QStringLiteral("Passive-Stripline"), [] { return new frmStripline; });
}

}  // namespace quobix::lines
