#pragma once
// A drawing of a line's cross-section, painted from one of our SVG pictures
// and scaled into the widget's rectangle with its aspect ratio kept.
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace quobix::lines {

class LinePicture : public QWidget {
    Q_OBJECT
public:
    LinePicture(const QString& objectName, const QString& resource, QWidget* parent);
    bool isValidPicture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* renderer_;
};

}  // namespace quobix::lines
