#pragma once
// Window tests that open windows by their list-bar keys: the start of the
// test class, a window opened and shown, the analyser set to a listing.
#include "QtTestSupport.h"
#include "app/RegisterAllWindows.h"
#include "shell/CalculatorWindow.h"
#include "shell/WindowTable.h"
#include "sparam/calc/ParameterKeyNames.h"
#include "sparam/calc/ParameterTrees.h"
#include "sparam/frmInfo.h"
#include "sparam/frmSparam.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItemIterator>

namespace quobix::test {

inline void useEveryWindow() {
    useQtTestFailures();
    shell::WindowTable::instance().clear();
    app::registerAllWindows();
}

// The window of the list-bar key, built, sized and shown; null where it fails.
inline QPointer<shell::CalculatorWindow> showWindowOf(const QString& key, QSize size) {
    QPointer<shell::CalculatorWindow> window =
        qobject_cast<shell::CalculatorWindow*>(shell::WindowTable::instance().create(key));
    if (!window) return nullptr;
    window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return nullptr;
    return window;
}

// The analyser on its first worked example, its note read, listing MAG and
// MSG alone, calculated.
inline void showListingOfMagAndMsg(sparam::frmSparam* analyser) {
    analyser->RunExample(1);
    if (auto* note = sparam::frmInfo::instance()) note->close();
    auto* listing = child<QRadioButton>(analyser, "optDisplay(1)");
    QTest::mouseClick(listing, Qt::LeftButton, {}, QPoint(6, listing->height() / 2));
    for (QTreeWidgetItemIterator it(analyser->tree(sparam::TreeTabular)); *it; ++it)
        sparam::frmSparam::setTicked(*it, false);
    for (const char* k : {sparam::pkey::GMAG, sparam::pkey::GMSG})
        sparam::frmSparam::setTicked(analyser->node(sparam::TreeTabular, k), true);
    QTest::mouseClick(child<QPushButton>(analyser, "cmdCalc"), Qt::LeftButton);
}

}  // namespace quobix::test
