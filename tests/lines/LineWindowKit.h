#pragma once
// Helpers for the line windows' Qt tests: open a window as the list bar
// would, fill boxes, calculate, and read labels and status panels.
#include "QtTestSupport.h"
#include "WindowFixture.h"

#include "core/ui/InputCheck.h"
#include "core/ui/MultiColumnCombo.h"
#include "lines/RegisterWindows.h"
#include "shell/CalculatorWindow.h"
#include "shell/StatusInfoBar.h"
#include "shell/WindowTable.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <initializer_list>
#include <map>
#include <memory>

namespace quobix::test::lines {

using shell::CalculatorWindow;
using shell::Lamp;

// A window from the window table, shown and loaded.
// The list-bar keys of the coax and wire windows.
inline constexpr const char* kRound = "Passive-Coax (Round)";
inline constexpr const char* kSquare = "Passive-Coax (Square)";
inline constexpr const char* kSlab = "Passive-Slab Line";
inline constexpr const char* kTrough = "Passive-Trough Line";
inline constexpr const char* kParallel = "Passive-Parallel Line";
inline constexpr const char* kOverGround = "Passive-Wire Over Groundplane";

inline CalculatorWindow* openLineWindow(const QString& key) {
    return openFromTable<CalculatorWindow>(key, quobix::lines::registerWindows);
}

struct LineWindowFixture : WindowFixture<CalculatorWindow> {
    bool openWindow(const QString& key) { return WindowFixture::openWindow(key, quobix::lines::registerWindows); }
    // Opens a window in place of the one open, active so that keys reach it.
    void open(const char* key) {
        if (window) QVERIFY(closeWindow());
        QVERIFY(openWindow(key));
        QApplication::setActiveWindow(window);
    }
    int soundCount() const { return static_cast<int>(platform->sounds.played.size()); }
};

inline QLineEdit* box(QWidget* w, const char* name) { return child<QLineEdit>(w, name); }
inline QString label(QWidget* w, const char* name) {
    auto* l = child<QLabel>(w, name);
    return l ? l->text() : QStringLiteral("<missing %1>").arg(name);
}
// The texts of several labels, in the order named.
inline QStringList labels(QWidget* w, std::initializer_list<const char*> names) {
    QStringList texts;
    for (const char* name : names) texts << label(w, name);
    return texts;
}
inline MultiColumnCombo* list(QWidget* w, const char* name) { return child<MultiColumnCombo>(w, name); }

// Sets boxes by name, as typing would (the change handlers run).
inline void fill(QWidget* w, const std::map<const char*, QString>& values) {
    for (const auto& [name, text] : values) box(w, name)->setText(text);
}

// Custom Er: the custom row, then the value typed into txtEr.
inline void customEr(QWidget* w, const QString& er) {
    list(w, "cbofpDielectric")->setSelectedRow(0);
    box(w, "txtEr")->setText(er);
}

inline void calculate(QWidget* w) { click(child<QPushButton>(w, "cmdCalculate")); }

inline QString panelText(CalculatorWindow* w, int panel) { return w->statusBar()->panelText(panel); }
inline Lamp panelLamp(CalculatorWindow* w, int panel) { return w->statusBar()->panelLamp(panel); }
inline bool panelShown(CalculatorWindow* w, int panel) { return w->statusBar()->isPanelShown(panel); }

// Clicks a row of an open list as the mouse does.
inline void clickListRow(MultiColumnCombo* combo, int row) {
    QTableView* view = combo->table();
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QTest::qWait(QApplication::doubleClickInterval() + 100);  // the popup's guard against the opening click
    const QPoint at = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!combo->isListOpen());
    QTest::qWait(0);  // the close-up is reported on the next turn of the event loop
}

inline void openList(MultiColumnCombo* combo) {
    QTest::mouseClick(combo, Qt::LeftButton);
    QTRY_VERIFY(combo->isListOpen());
}

inline QAction* action(QWidget* w, const char* name) { return child<QAction>(w, name); }

}  // namespace quobix::test::lines
