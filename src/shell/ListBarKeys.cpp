// The list bar from the keyboard: a marked place among the headers and the
// open group's items, moved by Up and Down, acted on by Enter and Space.
#include "shell/ListBar.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

namespace quobix::shell {

namespace {

// A frame drawn over the marked header or item, following its size; it lets
// the mouse through to what it marks.
class FocusMark : public QWidget {
public:
    explicit FocusMark(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("listBarFocusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    void markOn(QWidget* stop) {
        if (parentWidget()) parentWidget()->removeEventFilter(this);
        setParent(stop);
        stop->installEventFilter(this);
        setGeometry(stop->rect());
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }
    // A dark line inside a white one, over a faint light fill: it shows on
    // the bar's pictures, on its grey and on the light headers alike.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(255, 255, 255, 48));
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(QPen(QColor(0, 0, 128), 1));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

}  // namespace

std::vector<QWidget*> ListBar::keyStops() const {
    std::vector<QWidget*> stops;
    for (int i = 1; i <= groupCount(); ++i) {
        ListBarGroup* g = group(i);
        if (g->header()->isVisibleTo(this)) stops.push_back(g->header());
        if (i != current_) continue;
        for (ListBarItem* item : g->items())
            if (item->isVisibleTo(this)) stops.push_back(item);
    }
    return stops;
}

void ListBar::setMark(QWidget* stop) {
    marked_ = stop;
    if (!stop) {
        if (mark_) mark_->hide();
        return;
    }
    if (!mark_) mark_ = new FocusMark(stop);
    static_cast<FocusMark*>(mark_.data())->markOn(stop);
    mark_->setVisible(hasFocus());
    if (auto* item = qobject_cast<ListBarItem*>(stop))
        for (ListBarGroup* g : groups_)
            if (auto* scroll = qobject_cast<QScrollArea*>(g->page()); scroll && scroll->widget()->isAncestorOf(item))
                scroll->ensureWidgetVisible(item, 0, 0);
}

void ListBar::moveMark(int step) {
    const std::vector<QWidget*> stops = keyStops();
    if (stops.empty()) return;
    const auto at = std::find(stops.begin(), stops.end(), marked_.data());
    if (at != stops.end()) {
        const auto next = at - stops.begin() + step;
        if (next >= 0 && next < static_cast<long>(stops.size())) setMark(stops[size_t(next)]);
        return;
    }
    // From nothing: the open group's first item going down, its last going up.
    std::vector<QWidget*> items;
    for (ListBarItem* item : group(current_)->items())
        if (item->isVisibleTo(this)) items.push_back(item);
    if (items.empty()) {
        setMark(step > 0 ? stops.front() : stops.back());
        return;
    }
    setMark(step > 0 ? items.front() : items.back());
}

void ListBar::actOnMark() {
    if (auto* item = qobject_cast<ListBarItem*>(marked_.data())) {
        emit itemClicked(item->key());
        return;
    }
    for (ListBarGroup* g : groups_)
        if (g->header() == marked_) headerClicked(g);
}

void ListBar::keyPressEvent(QKeyEvent* event) {
    const auto held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Down: moveMark(1); return;
    case Qt::Key_Up: moveMark(-1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: actOnMark(); return;
    default: QWidget::keyPressEvent(event);
    }
}

void ListBar::markOpenGroup() {
    const std::vector<QWidget*> stops = keyStops();
    QWidget* header = group(current_) ? group(current_)->header() : nullptr;
    if (std::find(stops.begin(), stops.end(), header) != stops.end())
        setMark(header);
    else
        setMark(stops.empty() ? nullptr : stops.front());
}

void ListBar::focusInEvent(QFocusEvent* event) {
    // The bar shows where the keyboard stands as soon as it has the focus.
    if (!marked_) markOpenGroup();
    if (mark_) mark_->setVisible(marked_ != nullptr);
    QWidget::focusInEvent(event);
}

void ListBar::focusOutEvent(QFocusEvent* event) {
    if (mark_) mark_->hide();
    QWidget::focusOutEvent(event);
}

void ListBar::hideEvent(QHideEvent* event) {
    // Shown again (back at the main menu), the keyboard starts from nothing.
    marked_ = nullptr;
    if (mark_) mark_->hide();
    QWidget::hideEvent(event);
}

}  // namespace quobix::shell
