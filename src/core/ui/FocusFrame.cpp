/*
 * A child widget of the view, laid over its whole rect, paints the frame, and an event filter on
 * the view resizes, raises and shows or hides it. frameTheFocus only creates it with the view as
 * parent, so Qt deletes it with the view.
 */
#include "core/ui/FocusFrame.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>

namespace quobix {

namespace {

// Laid over the view's edge, letting the mouse through; shown with the focus.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QAbstractScrollArea* view) : QWidget(view), view_(view) {
        setObjectName(view->objectName() + QStringLiteral("FocusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        view->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the watched view matters; returning false lets the view handle every event as
        // usual.
        if (watched != view_) return false;
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Resize: follow(); break;
        default: break;
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::Active, QPalette::Highlight));
        const QRect r = rect();
        p.drawRect(r.left(), r.top(), r.width(), kWidth);
        // QRect::bottom() and right() are one less than the far edge, so +1 places each band
        // flush, e.g. height 100: bottom 99, band on rows 98 and 99.
        p.drawRect(r.left(), r.bottom() - kWidth + 1, r.width(), kWidth);
        p.drawRect(r.left(), r.top(), kWidth, r.height());
        p.drawRect(r.right() - kWidth + 1, r.top(), kWidth, r.height());
    }

private:
    static constexpr int kWidth = 2;

    void follow() {
        setGeometry(view_->rect());
        // Raised each time so children added to the view later do not cover the frame.
        raise();
        setVisible(view_->hasFocus());
    }

    QAbstractScrollArea* view_;
};

}  // namespace

void frameTheFocus(QAbstractScrollArea* view) { new FocusFrame(view); }

}  // namespace quobix
