#include "core/ui/FillWith.h"

#include <QVBoxLayout>
#include <QWidget>

namespace quobix {

void fillWith(QWidget* host, QWidget* content) {
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(content);
    host->setSizePolicy(content->sizePolicy());
    // A click on the content focuses it, and keys it leaves go on to the host.
    host->setFocusPolicy(content->focusPolicy());
    host->setFocusProxy(content);
}

}  // namespace quobix
