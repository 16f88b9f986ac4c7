#include "core/ui/PlainText.h"

#include <QLabel>
#include <QString>
#include <QTextDocument>

namespace quobix {

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(parent);
    ShowPlainText(l, text);
    return l;
}

void ShowPlainText(QLabel* label, const QString& text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

void ShowPlainToolTip(QWidget* widget, const QString& text) {
    // Text that could pass for markup goes as markup that shows it, on one line.
    widget->setToolTip(Qt::mightBeRichText(text)
                           ? QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped())
                           : text);
}

}  // namespace quobix
