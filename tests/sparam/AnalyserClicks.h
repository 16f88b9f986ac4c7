#pragma once
// Clicks on the analyser as a user makes them: a display-type button on its
// indicator, a parameter-tree node at its centre, the Calculate button.
#include "QtTestSupport.h"

#include "sparam/frmSparam.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>

namespace quobix::test {

// A radio button reacts to clicks on its indicator and caption only.
inline void chooseDisplay(sparam::frmSparam* window, int index) {
    auto* b = child<QRadioButton>(window, QStringLiteral("optDisplay(%1)").arg(index));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    QVERIFY(b->isChecked());
}

inline void clickNode(sparam::frmSparam* window, int tree, const char* key) {
    QTreeWidget* t = window->tree(tree);
    QTreeWidgetItem* n = window->node(tree, key);
    QVERIFY(n);
    t->scrollToItem(n);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(n).center());
}

// The window shown full screen (a chart's full-screen view), or nullptr.
inline QWidget* fullScreenWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isFullScreen()) return w;
    return nullptr;
}

// Calculate, and the window's answer to it.
inline void clickCalculate(sparam::frmSparam* window) {
    QTest::mouseClick(child<QPushButton>(window, QStringLiteral("cmdCalc")), Qt::LeftButton);
    QCoreApplication::processEvents();
}

}  // namespace quobix::test
