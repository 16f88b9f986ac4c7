#include "core/ui/AccessKeys.h"
#include "core/ui/ProgramRule.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

namespace quobix {

namespace {

// An Alt+letter (digit, sign) that reached a control: no access key took it.
bool isUnclaimedAltLetter(QObject* watched, const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->text().isEmpty() || !key->text().at(0).isPrint() || !watched->isWidgetType()) return false;
    // An open menu, or the bar walked by the keyboard, reads the letter as its own access key.
    if (qobject_cast<QMenu*>(watched) || qobject_cast<QMenuBar*>(watched)) return false;
    return (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::AltModifier;
}

// The bar's hidden titles show no access key, its shown titles their own:
// the bar grabs the letters of the titles' texts.
void matchAccessKeysToShownTitles(QMenuBar* bar) {
    static const char* const kAccessText = "quobixAccessText";
    for (QAction* a : bar->actions()) {
        const QVariant kept = a->property(kAccessText);
        if (!a->isVisible() && !kept.isValid() && !QKeySequence::mnemonic(a->text()).isEmpty()) {
            a->setProperty(kAccessText, a->text());
            a->setText(withoutAccessKey(a->text()));
        } else if (a->isVisible() && kept.isValid()) {
            a->setProperty(kAccessText, QVariant());
            if (a->text() == withoutAccessKey(kept.toString())) a->setText(kept.toString());
        }
    }
}

class AccessKeyRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (isUnclaimedAltLetter(watched, event)) return true;
        if (event->type() == QEvent::ActionChanged || event->type() == QEvent::ActionAdded)
            if (auto* bar = qobject_cast<QMenuBar*>(watched)) matchAccessKeysToShownTitles(bar);
        return false;
    }
};

}  // namespace

void installAccessKeyRules() { installProgramRule<AccessKeyRules>(); }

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
