#pragma once
// A widget painted in one background colour of its own (a frame, a title, a
// picture on a coloured window).
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace quobix {

inline void fillBackground(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace quobix
