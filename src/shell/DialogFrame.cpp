#include "shell/DialogFrame.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace quobix::shell {

namespace {

// Sees the keys the dialog's controls leave unused (an edit box passes Enter
// and Esc on to its window).
class DialogKeys : public QObject {
public:
    DialogKeys(QWidget* dialog, QPushButton* defaultButton)
        : QObject(dialog), dialog_(dialog), default_(defaultButton) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != dialog_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            auto* focused = qobject_cast<QPushButton*>(dialog_->focusWidget());
            QPushButton* pressed = focused ? focused : default_.data();
            if (pressed && pressed->isEnabled()) pressed->click();
            return true;
        }
        case Qt::Key_Escape: dialog_->close(); return true;
        default: return false;
        }
    }

private:
    QWidget* dialog_;
    QPointer<QPushButton> default_;
};

// Closes its window on an Esc the window's controls leave unused.
class EscapeCloses : public QObject {
public:
    explicit EscapeCloses(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier)) return false;
        window_->close();
        return true;
    }

private:
    QWidget* window_;
};

}  // namespace

void closeOnEscape(QWidget* window) { window->installEventFilter(new EscapeCloses(window)); }

void makeDialogFrame(QWidget* dialog, QPushButton* defaultButton, int extraFlags) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowFlags(extraFlags));
    if (defaultButton) defaultButton->setDefault(true);
    dialog->installEventFilter(new DialogKeys(dialog, defaultButton));
}

}  // namespace quobix::shell
