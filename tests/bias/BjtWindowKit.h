#pragma once
// Helpers for the bipolar bias windows' Qt tests: open a window from the
// window table as the list bar does, fill boxes, read labels, grid cells and
// status panels.
#include "BiasProbes.h"
#include "QtTestSupport.h"
#include "WindowFixture.h"

#include "bias/BjtBiasWindow.h"
#include "bias/RegisterWindows.h"
#include "core/Globals.h"
#include "core/ui/CellGrid.h"
#include "shell/StatusInfoBar.h"
#include "shell/WindowTable.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <map>
#include <memory>

namespace quobix::test::bias {

using quobix::Lamp;
using quobix::bias::BjtBiasWindow;

inline BjtBiasWindow* openBiasWindow(int n) {
    return openFromTable<BjtBiasWindow>(QStringLiteral("Active-Bias%1").arg(n), quobix::bias::registerWindows);
}

// A fresh platform and program state, exact resistor display unless a test
// turns standard values on.
struct BiasWindowFixture : WindowFixture<BjtBiasWindow> {
    bool openWindow(int n) {
        platform = std::make_unique<TestPlatform>();
        ResetProgramState(".");
        ShowStandardValues = false;  // before the window's load step reads it
        window = openBiasWindow(n);
        return window;
    }
};

// The cells of a grid region, row by row.
inline QStringList cells(CellGrid* g, int row1, int column1, int row2, int column2) {
    QStringList t;
    for (int r = row1; r <= row2; ++r)
        for (int c = column1; c <= column2; ++c) t << g->cells()->text(r, c);
    return t;
}
inline QStringList icCells(BjtBiasWindow* w) { return cells(w->grdIc(), 1, 1, 3, 3); }
inline QStringList factorCells(BjtBiasWindow* w) { return cells(w->grdStability(), 1, 1, 3, 1); }

inline QString panelText(BjtBiasWindow* w, int panel) { return w->statusBar()->panelText(panel); }
inline Lamp panelLamp(BjtBiasWindow* w, int panel) { return w->statusBar()->panelLamp(panel); }
inline bool panelShown(BjtBiasWindow* w, int panel) { return w->statusBar()->isPanelShown(panel); }

}  // namespace quobix::test::bias
