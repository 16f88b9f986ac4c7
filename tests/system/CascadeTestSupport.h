#pragma once
// Driving the cascade window's grids as a user does: make a cell current,
// type into its editor, press Enter.
#include "QtTestSupport.h"

#include "core/ui/CellGrid.h"
#include "system/frmSensColor.h"
#include "system/frmVizezOzuz.h"
#include "system/frmVizezOzuzPreferences.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace quobix::test {

inline QString cellText(const CellGrid* g, int row, int column) { return g->cells()->text(row, column); }
inline QColor cellColour(const CellGrid* g, int row, int column) {
    return g->cells()->background(row, column);
}

// Types text into a cell and finishes the edit with Enter.
inline bool typeCell(CellGrid* g, int row, int column, const QString& text) {
    g->setFocus();
    g->setCurrentCell(row, column);
    QTest::keyClick(g, Qt::Key_F2);  // opens the editor, the caret at the end of its text
    QLineEdit* editor = nullptr;
    for (auto* e : g->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    if (!editor) return false;
    editor->selectAll();
    if (text.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the grid commits Enter on the next turn
    return true;
}

// A fresh cascade window on a recording platform for every test function:
// call openWindow() in init() and closeWindow() in cleanup().
struct CascadeWindowFixture {
    std::unique_ptr<TestPlatform> platform;
    QPointer<system::frmVizezOzuz> w;

    QAction* action(const char* name) { return w->findChild<QAction*>(name); }

    // The two small windows, opened from the Options menu.
    system::frmVizezOzuzPreferences* openLimitWindow() {
        action("mnuOptMaxStages")->trigger();
        return system::frmVizezOzuzPreferences::openWindow();
    }
    system::frmSensColor* openColourWindow() {
        action("mnuOptSensColor")->trigger();
        return system::frmSensColor::existingWindow();
    }

    void openWindow() {
        platform = std::make_unique<TestPlatform>();
        w = new system::frmVizezOzuz;
        w->show();
        QVERIFY(quobix::test::waitForWindowExposed(w));
    }

    void closeWindow() {
        delete w.data();
        QVERIFY(platform->messages.allExpectedShown());
        platform.reset();
    }
};

}  // namespace quobix::test
