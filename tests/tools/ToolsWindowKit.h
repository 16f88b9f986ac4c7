#pragma once
// Helpers for the RF utility windows' Qt tests: open a window as the list bar
// would, type into boxes and press Enter, and read boxes, labels and panels.
#include "QtTestSupport.h"
#include "WindowFixture.h"

#include "core/Globals.h"
#include "core/ui/InputCheck.h"
#include "core/ui/MultiColumnCombo.h"
#include "shell/CalculatorWindow.h"
#include "shell/StatusInfoBar.h"
#include "shell/WindowTable.h"
#include "tools/RegisterWindows.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace quobix::test::tools {

using shell::CalculatorWindow;
using shell::Lamp;
using test::click;
using test::typeInto;

struct ToolsWindowFixture : WindowFixture<CalculatorWindow> {
    bool openWindow(const QString& key) { return WindowFixture::openWindow(key, quobix::tools::registerWindows); }

    QLineEdit* box(const char* name) const { return child<QLineEdit>(window, name); }
    QString text(const char* name) const {
        if (auto* b = box(name)) return b->text();
        if (auto* l = child<QLabel>(window, name)) return l->text();
        return QStringLiteral("<missing %1>").arg(name);
    }
    QAction* action(const char* name) const { return child<QAction>(window, name); }
    // Types the text into the box and presses Enter in it.
    void enter(const char* name, const QString& typed) {
        QLineEdit* b = box(name);
        typeInto(b, typed);
        QTest::keyClick(b, Qt::Key_Return);
    }
    QString panelText(int panel) const { return window->statusBar()->panelText(panel); }
    Lamp panelLamp(int panel) const { return window->statusBar()->panelLamp(panel); }
    bool panelShown(int panel) const { return window->statusBar()->isPanelShown(panel); }
};

}  // namespace quobix::test::tools
