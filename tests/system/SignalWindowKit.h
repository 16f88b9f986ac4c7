#pragma once
// Helpers for the intercept-point, mixer-spur and amplifier-efficiency
// window tests: open a window through the window table as the list bar
// does, read boxes, labels and status panels.
#include "QtTestSupport.h"
#include "WindowFixture.h"

#include "core/Globals.h"
#include "core/ui/InputCheck.h"
#include "shell/CalculatorWindow.h"
#include "shell/StatusInfoBar.h"
#include "shell/WindowTable.h"
#include "system/RegisterWindows.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <map>
#include <memory>

namespace quobix::test::signal {

using shell::CalculatorWindow;

struct SignalWindowFixture : test::WindowFixture<CalculatorWindow> {
    bool openWindow(const QString& key) { return WindowFixture::openWindow(key, system::registerWindows); }

    QLineEdit* box(const char* name) const { return child<QLineEdit>(window, name); }
    QString text(const char* name) const {
        if (auto* b = box(name)) return b->text();
        if (auto* l = child<QLabel>(window, name)) return l->text();
        return QStringLiteral("<missing %1>").arg(name);
    }
    QRadioButton* option(const char* name) const { return child<QRadioButton>(window, name); }
    void fill(const std::map<const char*, QString>& values) const {
        for (const auto& [name, value] : values) box(name)->setText(value);
    }
    // A radio button reacts to clicks on its indicator and caption only.
    void choose(const char* name) const {
        QRadioButton* b = option(name);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    void calculate() const { click(child<QPushButton>(window, "cmdCalculate")); }
    void pressF4() const { QTest::keyClick(window->focusWidget() ? window->focusWidget() : window.data(), Qt::Key_F4); }
    QString panelText(int panel) const { return window->statusBar()->panelText(panel); }
    Lamp panelLamp(int panel) const { return window->statusBar()->panelLamp(panel); }
    bool panelShown(int panel) const { return window->statusBar()->isPanelShown(panel); }
    bool noPanelShown() const { return !panelShown(1) && !panelShown(2) && !panelShown(3); }
};

}  // namespace quobix::test::signal
