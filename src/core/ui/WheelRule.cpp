#include "core/ui/WheelRule.h"
#include "core/ui/ProgramRule.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>

namespace quobix {

namespace {

// A wheel turn over a closed list the user has not focused.
bool wheelLeftToWindow(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return false;
    auto* list = qobject_cast<QComboBox*>(watched);
    if (!list || !list->isWidgetType()) return false;
    if (list->view() && list->view()->isVisible()) return false;  // an open list scrolls its choices
    const QWidget* focus = QApplication::focusWidget();
    return !(focus && (focus == list || list->isAncestorOf(focus)));
}

// Qt gives a widget of wheel focus the focus on a wheel turn before anything
// else sees the turn; a list keeps the focus by click and Tab only, so the
// rule below still finds the focus where the user left it.
void takeNoFocusByWheel(QObject* object) {
    auto* list = qobject_cast<QComboBox*>(object);
    if (list && list->focusPolicy() == Qt::WheelFocus) list->setFocusPolicy(Qt::StrongFocus);
}

class WheelRule : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) takeNoFocusByWheel(watched);
        if (!wheelLeftToWindow(watched, event)) return false;
        auto* list = static_cast<QComboBox*>(watched);
        // The same turn of the wheel, as it would reach the window if the
        // list were not there: the parents on the way up take it in turn
        // (the scroll area's view among them) until one uses it.
        const auto* w = static_cast<QWheelEvent*>(event);
        event->accept();  // handed on here, so not again by the application
        for (QWidget* p = list->parentWidget(); p; p = p->parentWidget()) {
            QWheelEvent passed(list->mapTo(p, w->position()), w->globalPosition(), w->pixelDelta(), w->angleDelta(),
                               w->buttons(), w->modifiers(), w->phase(), w->inverted(), w->source());
            passed.ignore();
            QCoreApplication::sendEvent(p, &passed);
            if (passed.isAccepted() || p->isWindow()) break;
        }
        return true;
    }
};

}  // namespace

void installWheelRule() {
    if (!installProgramRule<WheelRule>()) return;
    for (QWidget* w : QApplication::allWidgets()) takeNoFocusByWheel(w);
}

}  // namespace quobix
