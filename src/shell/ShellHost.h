#pragma once
// What a child window needs of the main window, without knowing its class.
// The main window registers itself while it exists; windows built alone (in
// tests) find no host and fall back to doing the work themselves.
#include <QString>

#include <functional>

class QWidget;
class QTimer;

namespace quobix::shell {

class ShellHost {
public:
    virtual ~ShellHost() = default;

    // The main window while it exists, else nullptr.
    static ShellHost* current();

    // tmrSpam: reveals the active child's banner once, ms after this call.
    virtual void startSpamTimer(int designedMs) = 0;
    // Unloads the child (when given), makes the list bar visible, then ShowMainMenu.
    virtual void returnToMainMenu(QWidget* child) = 0;
    // The list bar's visibility (maker pages show it again when they unload).
    virtual void setListBarVisible(bool visible) = 0;
    // The main window's outer width in pixels, as the frame's layout rules use it.
    virtual int mainOuterWidth() const = 0;
    // Normal window state at the standard size.
    virtual void resetMainWindow() = 0;

    // Pages by their window-table key ("KX-Web", "frmSPCS2"): a page is not
    // loaded, loaded and hidden, or loaded and visible.
    // Loads the page when it is not loaded, shows it maximised and in front.
    virtual void showPage(const QString& key) = 0;
    // Hides the page; a page that is not loaded is loaded without being shown.
    virtual void hidePage(const QString& key) = 0;
    // Unloads the page (its closing step runs); nothing when it is not loaded.
    virtual void unloadPage(const QString& key) = 0;
    // The loaded page of the key, or nullptr: a page chain keeps the keyboard on its arrow.
    virtual QWidget* pageWindow(const QString& key) const = 0;
    // Shows the one credits window in front, building it when it is not there.
    virtual void showCredits() = 0;

protected:
    static void setCurrent(ShellHost* host);
};

// Ends the program at once: no window's closing step runs. Tests replace the
// handler so that they can see the request without ending.
void ExitProgram();
void setExitHandler(std::function<void()> handler);  // empty: the default

}  // namespace quobix::shell
