/*
 * Shows a read-only dialog of system facts taken from QSysInfo and qVersion(), closed by a single
 * OK button. showInstance keeps one window through a static QPointer: the window deletes itself on
 * close, the pointer then reads null, and the next call builds a fresh one.
 */
#include "shell/frmSysInfo.h"

#include "core/ui/Twips.h"
#include "shell/DialogFrame.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

namespace quobix::shell {

QStringList frmSysInfo::systemLines() {
    return {
        QStringLiteral("Operating system: ") + QSysInfo::prettyProductName(),
        QStringLiteral("Kernel: ") + QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion(),
        QStringLiteral("Processor architecture: ") + QSysInfo::currentCpuArchitecture(),
        QStringLiteral("Built for: ") + QSysInfo::buildCpuArchitecture(),
        QStringLiteral("Qt version: ") + QString::fromLatin1(qVersion()),
    };
}

frmSysInfo::frmSysInfo(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("frmSysInfo"));
    setWindowTitle(QStringLiteral("System Information"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* column = new QVBoxLayout(this);
    // The lines are joined with newlines into one plain text, so each fact is one row.
    auto* text = new QPlainTextEdit(systemLines().join('\n'), this);
    text->setObjectName(QStringLiteral("txtSystem"));
    text->setReadOnly(true);
    column->addWidget(text);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    makeDialogFrame(this, ok);
    column->addWidget(ok, 0, Qt::AlignRight);
    resize(twips(6000), twips(2600));
}

frmSysInfo* frmSysInfo::showInstance() {
    static QPointer<frmSysInfo> instance;
    // Created without a parent, so it is a top-level window that no other widget deletes.
    if (!instance) instance = new frmSysInfo;
    instance->show();
    instance->raise();
    return instance;
}

}  // namespace quobix::shell
