#pragma once
// Helpers for the RFIC and FET bias windows' Qt tests: open a window as the
// list bar would, fill boxes, calculate, read labels, panels and grid cells.
#include "BiasProbes.h"
#include "QtTestSupport.h"
#include "WindowFixture.h"

#include "bias/RegisterWindows.h"
#include "core/Globals.h"
#include "core/ui/CellBorders.h"
#include "core/ui/CellGrid.h"
#include "core/ui/InputCheck.h"
#include "core/ui/MultiColumnCombo.h"
#include "shell/CalculatorWindow.h"
#include "shell/StatusInfoBar.h"
#include "shell/WindowTable.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

#include <initializer_list>
#include <map>
#include <memory>

namespace quobix::test::rficbias {

using shell::CalculatorWindow;
using quobix::Lamp;

using quobix::test::bias::box;
using quobix::test::bias::calculate;
using quobix::test::bias::fill;
using quobix::test::bias::label;
inline QString panelText(CalculatorWindow* w, int panel);
inline Lamp panelLamp(CalculatorWindow* w, int panel);
inline bool panelShown(CalculatorWindow* w, int panel);

struct RficFetFixture : WindowFixture<CalculatorWindow> {
    // Opens the window of a list-bar key with the program's start-up settings.
    bool openWindow(const QString& key) { return WindowFixture::openWindow(key, quobix::bias::registerWindows); }

    // One action, one message: text typed into the named box makes the first
    // failing rule end the calculation, with no box of its own, on the red
    // lamp of panel 2 and its one sound.
    void expectFirstFailureEnds(const QString& name, const QString& text) {
        platform->messages.allowAny();
        box(window, name.toLatin1().constData())->setText(text);
        QTest::keyClick(box(window, "txtZ0"), Qt::Key_F4);
        QCOMPARE(platform->messages.count(), 0);
        QCOMPARE(sounds(), (std::vector<std::string>{"ding.wav"}));
        QCOMPARE(panelText(window, 2), QString("Unexpected math error (015). "));
        QCOMPARE(panelLamp(window, 2), Lamp::Red);
        QVERIFY(!panelShown(window, 1));
    }

    // A good calculation fills the named results; one that then ends on a
    // failure before forming any of them leaves them all empty, none standing
    // from the good run beside the red lamp.
    void expectFailureEmpties(const char* name, const QString& text, std::initializer_list<const char*> results);
};

inline QStringList labels(QWidget* w, std::initializer_list<const char*> names) {
    QStringList texts;
    for (const char* name : names) texts << label(w, name);
    return texts;
}
inline QAction* action(QWidget* w, const char* name) { return child<QAction>(w, name); }
inline MultiColumnCombo* list(QWidget* w, const char* name) { return child<MultiColumnCombo>(w, name); }

inline QString panelText(CalculatorWindow* w, int panel) { return w->statusBar()->panelText(panel); }
inline Lamp panelLamp(CalculatorWindow* w, int panel) { return w->statusBar()->panelLamp(panel); }
inline bool panelShown(CalculatorWindow* w, int panel) { return w->statusBar()->isPanelShown(panel); }

inline QString cell(QWidget* w, const char* grid, int row, int column) {
    auto* g = child<CellGrid>(w, grid);
    return g ? g->cells()->text(row, column) : QStringLiteral("<no grid>");
}
inline quobix::CellBorders* outlines(QWidget* w, const char* grid) {
    auto* g = child<CellGrid>(w, grid);
    return g ? qobject_cast<quobix::CellBorders*>(g->itemDelegate()) : nullptr;
}

inline void RficFetFixture::expectFailureEmpties(const char* name, const QString& text,
                                                   std::initializer_list<const char*> results) {
    platform->messages.allowAny();
    QTest::keyClick(box(window, "txtZ0"), Qt::Key_F4);
    for (const char* r : results) QVERIFY2(!label(window, r).isEmpty(), r);
    box(window, name)->setText(text);
    QTest::keyClick(box(window, "txtZ0"), Qt::Key_F4);
    QCOMPARE(panelLamp(window, 2), Lamp::Red);
    for (const char* r : results) QVERIFY2(label(window, r).isEmpty(), qPrintable(QString(r) + " = " + label(window, r)));
}

// Left-clicks a picture of the circuit as the mouse does.
inline void clickPicture(QWidget* w, const char* name) {
    auto* p = child<QWidget>(w, name);
    QTest::mouseClick(p, Qt::LeftButton, {}, p->rect().center());
}

}  // namespace quobix::test::rficbias
