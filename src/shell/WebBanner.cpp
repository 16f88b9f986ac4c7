#include "shell/WebBanner.h"

#include "core/Globals.h"
#include "core/ui/SvgPicture.h"
#include "core/ui/Twips.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>

namespace quobix::shell {

QColor colourFromNumber(float number) {
    long n = std::isfinite(number) ? std::lround(number) : 0;
    if (n < 0 || n > 0xFFFFFF) n = 0;
    return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF));
}

QCursor linkCursor() {
    static const QCursor cursor = [] {
        const QPixmap pix = svgPixmap(QStringLiteral(":/icons/0rcvr1.svg"), {32, 32});
        if (pix.isNull()) return QCursor(Qt::PointingHandCursor);
        return QCursor(pix, 9, 2);  // the fingertip is the hot spot
    }();
    return cursor;
}

WebBanner::WebBanner(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("picWeb"));
    setAutoFillBackground(true);
    setFixedHeight(twips(300));
    lblWeb_ = new QLabel(QStringLiteral("temp"), this);
    lblWeb_->setObjectName(QStringLiteral("lblWeb"));
    lblWeb_->setGeometry(twips(100), 0, lblWeb_->sizeHint().width(), twips(255));
    lblWeb_->installEventFilter(this);
    setCursor(linkCursor());
    lblWeb_->setCursor(linkCursor());
}

void WebBanner::setUp() {
    QPalette lp = lblWeb_->palette();
    lp.setColor(QPalette::WindowText, colourFromNumber(WebLinkForeColor));
    lblWeb_->setPalette(lp);
    lblWeb_->setText(QString::fromStdString(WebLinkCaption));
    lblWeb_->setGeometry(twips(100), 0, lblWeb_->sizeHint().width(), twips(255));
    QPalette bp = palette();
    bp.setColor(QPalette::Window, colourFromNumber(WebLinkBackColor));
    setPalette(bp);
    // The strip keeps the label's margin on both sides, so the caption's end is not cut off.
    setFixedWidth(lblWeb_->width() + twips(200));
}

void WebBanner::setBannerVisible(bool visible) {
    setVisible(visible);
    lblWeb_->setVisible(visible);
    if (visible) raise();
}

bool WebBanner::isBannerShown() const { return !isHidden() && !lblWeb_->isHidden(); }

bool WebBanner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblWeb_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        emit clicked();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void WebBanner::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    QFrame::mouseReleaseEvent(event);
}

}  // namespace quobix::shell
