#pragma once
// frmSysInfo: a small read-only listing of the operating system, kernel,
// processor architecture and Qt version, in place of an outside
// system-information program.
#include <QWidget>

namespace quobix::shell {

class frmSysInfo : public QWidget {
    Q_OBJECT
public:
    explicit frmSysInfo(QWidget* parent = nullptr);
    // The rows shown, as "name: value" lines.
    static QStringList systemLines();
    // Shows the one instance, creating it when needed.
    static frmSysInfo* showInstance();
};

}  // namespace quobix::shell
