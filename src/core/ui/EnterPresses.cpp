#include "core/ui/EnterPresses.h"
#include "core/ui/ProgramRule.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace quobix {

namespace {

// The button an Enter key event would press: a push or tool button with the
// focus that does not press itself on Enter (Qt's dialog buttons do).
QAbstractButton* pressedByEnter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return nullptr;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return nullptr;
    if (key->modifiers() & ~Qt::KeypadModifier) return nullptr;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !button->hasFocus() || !button->isEnabled() || button->isCheckable()) return nullptr;
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        if (push->autoDefault() || push->isDefault()) return nullptr;
        return push;
    }
    return qobject_cast<QToolButton*>(button);
}

class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        QAbstractButton* button = pressedByEnter(watched, event);
        if (!button) return false;
        button->click();
        return true;
    }
};

}  // namespace

void installEnterPresses() { installProgramRule<EnterPresses>(); }

}  // namespace quobix
