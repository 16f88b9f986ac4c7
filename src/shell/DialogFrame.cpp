#include "shell/DialogFrame.h"

#include "core/ui/TabOrder.h"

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
    DialogKeys(QWidget* dialog, QPushButton* defaultButton, QPushButton* cancelButton)
        : QObject(dialog), dialog_(dialog), default_(defaultButton), cancel_(cancelButton) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        if (watched != dialog_) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A focused button has pressed itself already (installEnterPresses).
            if (default_ && default_->isEnabled()) default_->click();
            return true;
        case Qt::Key_Escape:
            if (cancel_ && cancel_->isEnabled())
                cancel_->click();
            else
                dialog_->close();
            return true;
        default: return false;
        }
    }

private:
    QWidget* dialog_;
    QPointer<QPushButton> default_;
    QPointer<QPushButton> cancel_;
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

void makeDialogFrame(QWidget* dialog, QPushButton* defaultButton, int extraFlags, QPushButton* cancelButton) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowFlags(extraFlags));
    if (defaultButton) defaultButton->setDefault(true);
    auto* keys = new DialogKeys(dialog, defaultButton, cancelButton);
    dialog->installEventFilter(keys);
}

void placeOver(QWidget* dialog, QWidget* window) {
    if (!window) return;
    // The window may be a child window inside the main window: its middle on the screen.
    const QPoint middle = window->mapToGlobal(window->rect().center());
    const QSize size = dialog->frameGeometry().size().expandedTo(dialog->size());
    dialog->move(middle - QPoint(size.width() / 2, size.height() / 2));
}

void focusAsTabWould(QWidget* dialog) {
    oneTabStopPerOptionGroup(dialog);
    const std::vector<QWidget*> stops = readingOrder(dialog);
    chainTabOrder(stops);
    if (focusFirstInput(dialog, stops)) dialog->setAttribute(Qt::WA_KeyboardFocusChange);
}

}  // namespace quobix::shell
