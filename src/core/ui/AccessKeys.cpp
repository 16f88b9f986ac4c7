#include "core/ui/AccessKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QRadioButton>

namespace quobix {

QString withoutAccessKey(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            out += QLatin1String("&&");  // a written ampersand stays one
            ++i;
        }
    }
    return out;
}

void yieldAccessKeysToMenus(QWidget* root, const QMenuBar* bar) {
    if (!root || !bar) return;
    const QList<QAbstractButton*> buttons = root->findChildren<QAbstractButton*>();
    QList<QKeySequence> shown;
    for (const QAbstractButton* b : buttons)
        if (!b->shortcut().isEmpty()) shown << b->shortcut();
    // A command standing in the bar itself, with no menu behind it, gives its
    // letter to the button that shows it: Alt and the letter do what the
    // window shows, and the command keeps its click and its key.
    for (QAction* a : bar->actions())
        if (!a->isSeparator() && !a->menu() && shown.contains(QKeySequence::mnemonic(a->text())))
            a->setText(withoutAccessKey(a->text()));
    QList<QKeySequence> titles;
    for (const QAction* a : bar->actions())
        if (!a->isSeparator() && a->isVisible()) titles << QKeySequence::mnemonic(a->text());
    for (QAbstractButton* b : buttons)
        if (!b->shortcut().isEmpty() && titles.contains(b->shortcut())) b->setShortcut(QKeySequence());
}

}  // namespace quobix
