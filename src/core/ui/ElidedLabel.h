#pragma once
// A label of outside text (a file name) that takes the room its layout gives
// it and never asks for more: a text wider than that room shows its beginning
// and its end with an ellipsis between them, so a file's extension stays in
// view. The text is shown as it stands, never as markup.
#include <QLabel>
#include <QString>

namespace quobix {

class ElidedLabel : public QLabel {
public:
    ElidedLabel(const QString& text, QWidget* parent);

    // The whole text; the label shows as much of it as fits.
    void setFullText(const QString& text);
    const QString& fullText() const { return full_; }

    // As wide as the label's minimum width, whatever its text.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFitted();

    QString full_;
};

}  // namespace quobix
