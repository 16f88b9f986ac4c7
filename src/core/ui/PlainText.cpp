#include "core/ui/PlainText.h"

#include <QLabel>
#include <QString>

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

}  // namespace quobix
