#include "system/StagePictures.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

namespace quobix::system {
namespace {

// One renderer per drawing, kept for the run: the grids repaint often.
QSvgRenderer* renderer(const QString& path) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.insert(path, std::make_shared<QSvgRenderer>(path));
    return it.value()->isValid() ? it.value().get() : nullptr;
}

QString& folder() {
    static QString f = QStringLiteral(":/pictures");
    return f;
}

}  // namespace

void SetStagePictureFolder(const QString& f) { folder() = f.isEmpty() ? QStringLiteral(":/pictures") : f; }

QString StagePicturePath(const QString& name) { return QStringLiteral("%1/stage-%2.svg").arg(folder(), name); }

bool IsReadablePicture(const QString& path) { return !path.isEmpty() && renderer(path) != nullptr; }

void PaintPicture(QPainter& painter, const QRect& rect, const QString& path) {
    QSvgRenderer* r = path.isEmpty() ? nullptr : renderer(path);
    if (!r || rect.isEmpty()) return;
    QSizeF size = r->defaultSize();
    size.scale(rect.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(0, 0), size);
    target.moveCenter(QRectF(rect).center());
    r->render(&painter, target);
}

}  // namespace quobix::system
