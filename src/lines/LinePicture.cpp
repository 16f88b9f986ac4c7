#include "lines/LinePicture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quobix::lines {

LinePicture::LinePicture(const QString& objectName, const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(resource, this)) {
    setObjectName(objectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool LinePicture::isValidPicture() const { return renderer_->isValid(); }

void LinePicture::paintEvent(QPaintEvent*) {
    if (!renderer_->isValid()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QSizeF size = renderer_->defaultSize();
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2.0, (height() - size.height()) / 2.0, size.width(),
                        size.height());
    renderer_->render(&painter, target);
}

}  // namespace quobix::lines
