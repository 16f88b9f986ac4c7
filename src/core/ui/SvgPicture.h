#pragma once
// Our SVG pictures (icons, drawings, backdrops) as pixmaps and as a widget. A
// missing or unreadable picture draws nothing: callers fall back or stay empty.
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;
class QSvgRenderer;

namespace quobix {

// The picture drawn into a transparent pixmap of this size (its own size when
// size is empty); a null pixmap when the picture cannot be read.
QPixmap svgPixmap(const QString& resource, QSize size = {});

// The icon of a picture, one for the run. An icon keeps each size it is drawn
// at in Qt's pixmap cache under keys that hold the icon's own number, and Qt
// 6.4 keeps such a key for good once it is made; a window that made a fresh
// icon each time it opened added keys every time (about 600 bytes per opening
// of a window with three pictured buttons). With one icon per picture the
// keys stay as few as the pictures and sizes in use.
QIcon svgIcon(const QString& resource);

// Draws the renderer's picture into area, proportions kept and centred.
void paintSvgFitted(QPainter& painter, QSvgRenderer& renderer, const QRectF& area);

// The picture of a resource path drawn centred in rect, proportions kept.
// Renderers are kept for the run, one per path: grids repaint often.
void paintSvgResource(QPainter& painter, const QRect& rect, const QString& resource);
// True when the resource exists and is a readable drawing.
bool isReadableSvg(const QString& resource);

// A widget showing one picture scaled into its rectangle, proportions kept.
// Mouse events pass through to what lies beneath.
class SvgPicture : public QWidget {
    Q_OBJECT
public:
    SvgPicture(const QString& objectName, const QString& resource, QWidget* parent);
    bool isValidPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* renderer_;
};

}  // namespace quobix
