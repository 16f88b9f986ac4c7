/*
 * Keeps the whole text in full_ and gives QLabel only a middle-elided copy, made again whenever
 * the text is set or the label is resized. The room for the copy is the contents width less
 * margins and indent.
 */
#include "core/ui/ElidedLabel.h"

#include <QFontMetrics>

#include <algorithm>

namespace quobix {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setFullText(text);
}

void ElidedLabel::setFullText(const QString& text) {
    full_ = text;
    showFitted();
}

// Width comes from the minimum width, not from the text, so a long name never widens the layout.
QSize ElidedLabel::sizeHint() const { return {minimumWidth(), QLabel::sizeHint().height()}; }
QSize ElidedLabel::minimumSizeHint() const { return {minimumWidth(), QLabel::minimumSizeHint().height()}; }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    showFitted();
}

void ElidedLabel::showFitted() {
    // Margin is taken off on both sides; a negative indent, QLabel's default, counts as 0.
    const int room = std::max(0, contentsRect().width() - 2 * margin() - std::max(0, indent()));
    setText(fontMetrics().elidedText(full_, Qt::ElideMiddle, room));
}

}  // namespace quobix
