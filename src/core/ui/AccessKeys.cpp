#include "core/ui/AccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QRadioButton>

namespace quobix {

void yieldAccessKeysToMenus(QWidget* root, const QMenuBar* bar) {
    if (!root || !bar) return;
    QList<QKeySequence> titles;
    for (const QAction* a : bar->actions())
        if (!a->isSeparator() && a->isVisible()) titles << QKeySequence::mnemonic(a->text());
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (!b->shortcut().isEmpty() && titles.contains(b->shortcut())) b->setShortcut(QKeySequence());
}

}  // namespace quobix
