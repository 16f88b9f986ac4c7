#pragma once
// frmQuobixmain: the program's one main window. Every calculator and page opens
// as a child of its document area; the list bar on the left opens them. It owns
// the three one-shot timers (splash steps and banner reveal) and runs start-up
// and shut-down.
#include "shell/ShellHost.h"
#include "shell/frmMainMenu.h"
#include "shell/frmSplash.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>

#include <map>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;

namespace quobix::shell {

class ListBar;

struct StartOptions {
    // false: no splash; the main window and the backdrop are shown at once
    // (tests and screenshots).
    bool showSplash = true;
};

class frmQuobixmain : public QMainWindow, public ShellHost {
    Q_OBJECT
public:
    explicit frmQuobixmain(const StartOptions& options = {}, QWidget* parent = nullptr);
    ~frmQuobixmain() override;

    static frmQuobixmain* instance();

    ListBar* SSListBar1() const { return listBar_; }
    QTimer* tmrSplash() const { return tmrSplash_; }
    QTimer* tmrLoading() const { return tmrLoading_; }
    QTimer* tmrSpam() const { return tmrSpam_; }
    frmSplash* splash() const { return splash_; }       // the loaded splash, or nullptr
    frmMainMenu* mainMenu() const { return backdrop_; }  // the backdrop once loaded

    // Windows by table key: the loaded one (nullptr when not loaded).
    QWidget* loadedWindow(const QString& key) const;

    // Start-up steps, run by the timers.
    void tmrSplash_Timer();   // the splash's second text, then the loading wait
    void tmrLoading_Timer();  // the main window and its menu shown, the splash closed
    void tmrSpam_Timer();     // the active window's web banner shown, once

    // The list bar's events.
    void ListBarItemClick(const QString& key);
    void ListBarGroupChanged();

    void ShowMainMenu();

    // ShellHost
    void startSpamTimer(int designedMs) override;
    void returnToMainMenu(QWidget* child) override;
    void setListBarVisible(bool visible) override;
    int mainOuterWidth() const override;
    void resetMainWindow() override;
    void showPage(const QString& key) override;
    void hidePage(const QString& key) override;
    void unloadPage(const QString& key) override;
    QWidget* pageWindow(const QString& key) const override { return loadedWindow(key); }
    void showCredits() override;
    QWidget* credits() const { return credits_; }  // the credits window while it is there

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The child in front: the active one, else the top visible one; nullptr when none.
    QMdiSubWindow* frontChild() const;
    // Tab after the front child's last control (Shift+Tab before its first)
    // goes to the list bar while the bar is shown; true when it did.
    bool tabToListBar(QObject* watched, QEvent* event);
    void MDIForm_Load(const StartOptions& options);
    void buildMenus();
    void showOwnMenus();
    void syncMenus();
    frmSplash* splashInstance();  // loads a fresh splash when none is loaded
    // Sizes the window so that its outer frame (title bar and borders
    // included) measures outer, now and again once the frame is known.
    void setOuterSize(const QSize& outer);
    void applyOuterSize(bool now);

    // Window handling by table key: load shows the window (maximised where it is
    // designed so); setWindowHidden loads a window that is not loaded, hidden.
    QMdiSubWindow* loadWindow(const QString& key);
    void setWindowHidden(const QString& key);
    void unloadWindow(const QString& key);
    void hideBackdrop();
    QMdiSubWindow* addChild(QWidget* window);
    void fitNormalChild(QMdiSubWindow* sub);
    void fitNormalChildren();  // after the child area changes size

    QMdiArea* mdi_ = nullptr;
    ListBar* listBar_ = nullptr;
    QTimer* tmrSplash_ = nullptr;
    QTimer* tmrLoading_ = nullptr;
    QTimer* tmrSpam_ = nullptr;
    QPointer<frmSplash> splash_;
    QPointer<frmMainMenu> backdrop_;
    QPointer<QMdiSubWindow> backdropSub_;
    QPointer<QWidget> credits_;
    std::map<QString, QPointer<QMdiSubWindow>> windows_;
    QList<QMenu*> ownMenus_;
    QSize wantedOuter_;  // outer size still to be reached; invalid when none
    QSize appliedFrame_;  // the frame the last application allowed for
    QElapsedTimer outerClock_;  // from the first showing after the request
    int helpContext_ = 1;
    bool startingUp_ = false;
    int previousGroupIndex_ = 0;  // empty before the first group change
};

}  // namespace quobix::shell
