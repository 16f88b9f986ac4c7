#include "core/ui/UpDown.h"

#include "core/NumberText.h"
#include "core/ui/BoxText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace quobix {

UpDown::UpDown(const char* name, QLineEdit* buddy, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), buddy_(buddy), minimum_(minimum), maximum_(maximum) {
    setObjectName(QString::fromLatin1(name));
    up_ = new QToolButton(this);
    up_->setObjectName(objectName() + QStringLiteral("Up"));
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setObjectName(objectName() + QStringLiteral("Down"));
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) b->setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
    buddy_->installEventFilter(this);
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched != buddy_ || event->type() != QEvent::KeyPress || !isEnabled()) return false;
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->modifiers() & ~Qt::KeypadModifier) return false;
    if (k->key() != Qt::Key_Up && k->key() != Qt::Key_Down) return false;
    step(k->key() == Qt::Key_Up ? 1 : -1);
    return true;
}

void UpDown::step(int delta) {
    const auto typed = boxNumber(buddy_);
    double current = typed ? std::trunc(*typed) : 0.0;
    current = std::clamp(current, static_cast<double>(minimum_), static_cast<double>(maximum_));
    const int next = std::clamp(static_cast<int>(current) + delta, minimum_, maximum_);
    const QString text = QString::number(next);
    if (text == buddy_->text()) return;
    buddy_->setText(text);
    emit stepped();
}

void UpDown::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace quobix
