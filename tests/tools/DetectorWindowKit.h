/*
 * Test helpers for the detector windows. A fixture opens a DetectorWindow through the tools'
 * window registration, then finds its child widgets by object name to type into boxes, press the
 * calculate button and read labels, output-list rows, the chart and the status-bar panels. label
 * and row turn a missing widget or item into placeholder text or an empty list, so a comparison
 * fails with a readable value.
 */
#pragma once
// Helpers for the detector windows' Qt tests: open a window as the list bar
// does, fill boxes, press buttons, read labels, the list and the panels.
#include "QtTestSupport.h"
#include "WindowFixture.h"

#include "core/Globals.h"
#include "core/ui/InputCheck.h"
#include "shell/StatusInfoBar.h"
#include "shell/WindowTable.h"
#include "tools/DetectorChart.h"
#include "tools/DetectorWindow.h"
#include "tools/RegisterWindows.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <map>
#include <memory>

namespace quobix::test::detector {

using quobix::tools::DetectorWindow;

inline DetectorWindow* openDetector(const QString& key) {
    return openFromTable<DetectorWindow>(key, quobix::tools::registerWindows);
}

struct DetectorFixture : WindowFixture<DetectorWindow> {
    bool openWindow(const QString& key) { return WindowFixture::openWindow(key, quobix::tools::registerWindows); }

    QLineEdit* box(const char* name) const { return child<QLineEdit>(window, name); }
    QPushButton* button(const char* name) const { return child<QPushButton>(window, name); }
    // A missing label gives "<missing name>", so a QCOMPARE shows which label was absent.
    QString label(const char* name) const {
        auto* l = child<QLabel>(window, name);
        return l ? l->text() : QStringLiteral("<missing %1>").arg(name);
    }
    QTreeWidget* list() const { return child<QTreeWidget>(window, "fpListVout"); }
    // The first three columns of top-level row i, or an empty list when i is past the last row.
    QStringList row(int i) const {
        QTreeWidgetItem* item = list()->topLevelItem(i);
        return item ? QStringList{item->text(0), item->text(1), item->text(2)} : QStringList{};
    }
    quobix::tools::DetectorChart* chart() const { return window->chart(); }
    QAction* action(const char* name) const { return child<QAction>(window, name); }

    // Types into boxes as a user does.
    void fill(const std::map<const char*, QString>& values) const {
        for (const auto& [name, text] : values) typeInto(box(name), text);
    }
    // cmdVo is the button that runs the calculation.
    void calculate() const { click(button("cmdVo")); }

    QString panelText(int panel) const { return window->statusBar()->panelText(panel); }
    Lamp panelLamp(int panel) const { return window->statusBar()->panelLamp(panel); }
    bool panelShown(int panel) const { return window->statusBar()->isPanelShown(panel); }
    // True only when panels 1 to 3 are all hidden and empty; panel 0 is not checked.
    bool statusEmpty() const {
        for (int p = 1; p <= 3; ++p)
            if (panelShown(p) || !panelText(p).isEmpty()) return false;
        return true;
    }
};

}  // namespace quobix::test::detector
