// The main window's navigation: the list bar's item clicks and group changes,
// and loading, hiding and unloading child windows by their table key.
#include "shell/frmQuobixmain.h"

#include "core/Globals.h"
#include "core/platform/Services.h"
#include "shell/CalculatorWindow.h"
#include "shell/ListBar.h"
#include "shell/ListBarContent.h"
#include "shell/WindowTable.h"
#include "shell/frmMainMenu.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace quobix::shell {

QWidget* frmQuobixmain::loadedWindow(const QString& key) const {
    auto it = windows_.find(key);
    return it != windows_.end() && it->second ? it->second->widget() : nullptr;
}

QMdiSubWindow* frmQuobixmain::addChild(QWidget* window) {
    auto* cw = qobject_cast<CalculatorWindow*>(window);
    const bool maximised = !cw || cw->opensMaximised();
    auto* sub = new QMdiSubWindow;
    sub->setWidget(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // No control box: the window is left only through its own commands.
    sub->setWindowFlags(maximised ? Qt::FramelessWindowHint : Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    mdi_->addSubWindow(sub);
    return sub;
}

QMdiSubWindow* frmQuobixmain::loadWindow(const QString& key) {
    if (auto it = windows_.find(key); it != windows_.end() && it->second) return it->second;
    QWidget* window = WindowTable::instance().create(key);
    if (!window) return nullptr;
    auto* sub = addChild(window);
    windows_[key] = sub;
    auto* cw = qobject_cast<CalculatorWindow*>(window);
    if (!cw || cw->opensMaximised()) {
        sub->showMaximized();
    } else {
        fitNormalChild(sub);
        sub->show();
    }
    mdi_->setActiveSubWindow(sub);
    window->setFocus();
    return sub;
}

// A child shown in the normal state takes its own size where the child area
// has room for it and the area's size where it has not (its client then
// scrolls), so that its status bar and banner stay in sight.
void frmQuobixmain::fitNormalChild(QMdiSubWindow* sub) {
    const QSize room = mdi_->viewport()->size();
    const QSize size = sub->sizeHint().boundedTo(room);
    if (sub->size() != size) sub->resize(size);
    const QPoint at(std::max(0, std::min(sub->x(), room.width() - size.width())),
                    std::max(0, std::min(sub->y(), room.height() - size.height())));
    if (sub->pos() != at) sub->move(at);
}

void frmQuobixmain::fitNormalChildren() {
    for (QMdiSubWindow* sub : mdi_->subWindowList()) {
        auto* cw = qobject_cast<CalculatorWindow*>(sub->widget());
        if (cw && !cw->opensMaximised() && !sub->isMaximized()) fitNormalChild(sub);
    }
}

void frmQuobixmain::setWindowHidden(const QString& key) {
    if (auto it = windows_.find(key); it != windows_.end() && it->second) {
        it->second->hide();
        return;
    }
    if (QWidget* window = WindowTable::instance().create(key)) windows_[key] = addChild(window);
}

void frmQuobixmain::unloadWindow(const QString& key) {
    auto it = windows_.find(key);
    if (it == windows_.end()) return;
    QPointer<QMdiSubWindow> sub = it->second;
    windows_.erase(it);
    if (sub) sub->close();
}

void frmQuobixmain::hideBackdrop() {
    if (backdropSub_) backdropSub_->hide();
}

void frmQuobixmain::ShowMainMenu() {
    if (!backdrop_) {
        backdrop_ = new frmMainMenu;
        connect(backdrop_, &frmMainMenu::creditsRequested, this, &frmQuobixmain::showCredits);
        backdropSub_ = addChild(backdrop_);
    }
    backdropSub_->showMaximized();
    mdi_->setActiveSubWindow(backdropSub_);
    // The keyboard starts in the list bar, the way into every window, on the
    // open group's header whichever item opened the window left.
    if (!listBar_->isHidden()) {
        listBar_->markOpenGroup();
        listBar_->setFocus(Qt::OtherFocusReason);
    }
    else
        backdrop_->setFocus();
    syncMenus();
}

void frmQuobixmain::showCredits() {
    if (!credits_) credits_ = WindowTable::instance().create(QStringLiteral("frmCredits"));
    if (!credits_) return;
    credits_->show();
    credits_->raise();
    credits_->activateWindow();
}

void frmQuobixmain::showPage(const QString& key) {
    auto* sub = loadWindow(key);
    if (!sub) return;
    sub->showMaximized();
    mdi_->setActiveSubWindow(sub);
    if (sub->widget()) sub->widget()->setFocus();
    syncMenus();
}

void frmQuobixmain::hidePage(const QString& key) {
    setWindowHidden(key);
    syncMenus();
}

void frmQuobixmain::unloadPage(const QString& key) {
    unloadWindow(key);
    syncMenus();
}

void frmQuobixmain::returnToMainMenu(QWidget* child) {
    for (auto it = windows_.begin(); it != windows_.end(); ++it)
        if (it->second && it->second->widget() == child) {
            unloadWindow(it->first);
            break;
        }
    setListBarVisible(true);
    ShowMainMenu();
}

void frmQuobixmain::ListBarItemClick(const QString& key) {
    const ListBarEntry* entry = findListBarItem(key);
    // An item whose window this build lacks is not shown; a click on it from
    // code changes nothing rather than leaving an empty main window.
    if (!entry || !WindowTable::instance().contains(key)) return;
    auto unloadMakerPagesExcept = [this](const QString& keep) {
        for (const auto& k : makerPageKeys())
            if (k != keep) unloadWindow(k);
    };
    switch (entry->kind) {
    case ItemClass::MakerPage:
        loadWindow(key);
        hideBackdrop();
        unloadMakerPagesExcept(key);
        break;
    case ItemClass::DesignDataPage:
        for (const auto& page : designDataGuidePages()) setWindowHidden(page);
        if (auto* sub = loadWindow(key)) {
            sub->showMaximized();
            mdi_->setActiveSubWindow(sub);
        }
        hideBackdrop();
        unloadMakerPagesExcept(key);
        break;
    case ItemClass::ReliabilityPages:
        for (const auto& page : reliabilityFollowPages()) setWindowHidden(page);
        if (auto* sub = loadWindow(key)) sub->show();
        [[fallthrough]];
    case ItemClass::Calculator:
        if (entry->kind == ItemClass::Calculator) loadWindow(key);
        // The list bar hides itself after the maker pages go: their closing
        // steps show it again.
        unloadMakerPagesExcept(QString());
        setListBarVisible(false);
        hideBackdrop();
        break;
    }
    if (auto* sub = windows_.count(key) ? windows_[key].data() : nullptr) mdi_->setActiveSubWindow(sub);
    syncMenus();
}

namespace {

bool takesTab(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isVisible() && w->isEnabled();
}

// The control of child that Tab reaches first (Shift+Tab: last) in the focus chain; the child itself when none.
QWidget* endStop(QWidget* child, bool first) {
    QWidget* found = nullptr;
    for (QWidget* w = child->nextInFocusChain(); w != child; w = w->nextInFocusChain())
        if (child->isAncestorOf(w) && takesTab(w)) {
            found = w;
            if (first) break;
        }
    return found ? found : child;
}

}  // namespace

// A child window keeps Tab to itself (Qt walks a sub-window's controls round):
// while the list bar is shown, Tab past the front child's last control goes
// to the bar, and Shift+Tab before its first.
bool frmQuobixmain::tabToListBar(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !listBar_->isVisible()) return false;
    const auto* k = static_cast<QKeyEvent*>(event);
    if ((k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) ||
        (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    QWidget* focus = QApplication::focusWidget();
    QMdiSubWindow* front = frontChild();
    if (!focus || watched != focus || !front || !front->isAncestorOf(focus)) return false;
    const bool forward = k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
    QWidget* child = front->widget();
    if (!child || focus != endStop(child, !forward)) return false;
    listBar_->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// From the list bar Tab goes into the front child (its first control),
// Shift+Tab to its last. A child with no control of its own to act on (the
// backdrop, a page of pictures) is passed over: the bar keeps the focus.
bool frmQuobixmain::focusNextPrevChild(bool next) {
    QMdiSubWindow* front = frontChild();
    if (!listBar_->hasFocus() || !front || !front->widget()) return QMainWindow::focusNextPrevChild(next);
    QWidget* child = front->widget();
    if (endStop(child, next) == child) return true;
    mdi_->setActiveSubWindow(front);
    if (next)
        child->setFocus(Qt::TabFocusReason);  // a window hands the focus to its first control
    else
        endStop(child, false)->setFocus(Qt::BacktabFocusReason);
    return true;
}

void frmQuobixmain::ListBarGroupChanged() {
    const int current = listBar_->currentGroup();
    const bool play = (current != previousGroupIndex_ && !startingUp_) || (startingUp_ && current != 1);
    // The list bar plays its own sound, not through the program's sound procedure.
    if (play && SoundOn) platform::soundService().play("whoosh.wav");
    previousGroupIndex_ = listBar_->currentGroup();
    startingUp_ = false;
}

}  // namespace quobix::shell
