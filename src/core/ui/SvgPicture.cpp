#include "core/ui/SvgPicture.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace quobix {

namespace {
QSvgRenderer* cachedRenderer(const QString& path) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.insert(path, std::make_shared<QSvgRenderer>(path));
    return it.value()->isValid() ? it.value().get() : nullptr;
}
}  // namespace

QIcon svgIcon(const QString& resource) {
    // Let go with the application, before the icon engines' plug-ins go.
    static QHash<QString, QIcon>* icons = nullptr;
    if (!icons) {
        icons = new QHash<QString, QIcon>;
        qAddPostRoutine([] {
            delete icons;
            icons = nullptr;
        });
    }
    auto it = icons->find(resource);
    if (it == icons->end()) it = icons->insert(resource, QIcon(resource));
    return it.value();
}

void paintSvgResource(QPainter& painter, const QRect& rect, const QString& resource) {
    QSvgRenderer* r = resource.isEmpty() ? nullptr : cachedRenderer(resource);
    if (r && !rect.isEmpty()) paintSvgFitted(painter, *r, rect);
}

bool isReadableSvg(const QString& resource) { return !resource.isEmpty() && cachedRenderer(resource) != nullptr; }

QPixmap svgPixmap(const QString& resource, QSize size) {
    QSvgRenderer svg(resource);
    if (!svg.isValid()) return {};
    QPixmap pix(size.isEmpty() ? svg.defaultSize() : size);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    return pix;
}

void paintSvgFitted(QPainter& painter, QSvgRenderer& renderer, const QRectF& area) {
    if (!renderer.isValid()) return;
    QSizeF size = renderer.defaultSize();
    size.scale(area.size(), Qt::KeepAspectRatio);
    renderer.render(&painter, QRectF(area.x() + (area.width() - size.width()) / 2.0,
                                     area.y() + (area.height() - size.height()) / 2.0, size.width(), size.height()));
}

SvgPicture::SvgPicture(const QString& objectName, const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(new QSvgRenderer(resource, this)) {
    setObjectName(objectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool SvgPicture::isValidPicture() const { return renderer_->isValid(); }

void SvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSvgFitted(painter, *renderer_, rect());
}

}  // namespace quobix
