#include "shell/HelpWindow.h"

#include "core/ui/Twips.h"
#include "shell/DialogFrame.h"
#include "shell/frmQuobixmain.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <optional>

namespace quobix::shell {

namespace {
QPointer<HelpWindow> g_window;
// The place (outer top left) and client size the user last gave the help
// window; kept for the rest of the run, also after the window is closed.
std::optional<QRect> g_userPlace;

// The window the help belongs beside: the main window, or the active window
// when there is none (a calculator opened on its own).
QWidget* ownerWindow() {
    if (auto* main = frmQuobixmain::instance(); main && main->isVisible()) return main;
    QWidget* active = QApplication::activeWindow();
    return active && !qobject_cast<HelpWindow*>(active) ? active : nullptr;
}
}  // namespace

QPoint helpWindowPlace(const QRect& mainFrame, const QSize& helpFrame, const QRect& screen) {
    int x;
    if (mainFrame.right() + helpFrame.width() <= screen.right())
        x = mainFrame.right() + 1;  // beside, on the right
    else if (mainFrame.left() - helpFrame.width() >= screen.left())
        x = mainFrame.left() - helpFrame.width();  // beside, on the left
    else
        x = mainFrame.right() + 1 - helpFrame.width();  // over the main window's right part
    // On the screen wherever it fits there.
    x = std::max(screen.left(), std::min(x, screen.right() + 1 - helpFrame.width()));
    int y = std::max(screen.top(), std::min(mainFrame.top(), screen.bottom() + 1 - helpFrame.height()));
    return {x, y};
}

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Quobix Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenLinks(true);
    setOpenExternalLinks(false);
    setSearchPaths({QStringLiteral(":/help")});
    resize(twips(9000), twips(7200));
    closeOnEscape(this);
    // Links to other topics stay here; web addresses go to the browser.
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == "http" || url.scheme() == "https") {
            setSource(QUrl());
            showTopic(topic_);
            platform::documentOpener().open(url.toString().toStdString());
        }
    });
}

void HelpWindow::moveEvent(QMoveEvent* event) {
    QTextBrowser::moveEvent(event);
    remember();
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
    QTextBrowser::resizeEvent(event);
    remember();
}

void HelpWindow::remember() {
    // Only a shown window's place counts; our own placing is not the user's.
    if (!placing_ && isVisible()) g_userPlace = QRect(pos(), size());
}

QString HelpWindow::topicPath(int topic) { return QStringLiteral(":/help/topic-%1.html").arg(topic); }

void HelpWindow::showTopic(int topic) {
    topic_ = topic;
    const QString path = topicPath(topic);
    if (QFile::exists(path)) {
        setSource(QUrl(QStringLiteral("qrc") + path));
    } else {
        setHtml(QStringLiteral("<h2>Quobix Help</h2><p>Help topic %1 is not available.</p>"
                               "<p><a href=\"topic-1.html\">Quobix Help contents</a></p>")
                    .arg(topic));
    }
}

void QtHelpService::openTopic(int topic) {
    if (!g_window) {
        g_window = new HelpWindow;
        g_window->placing_ = true;
        if (g_userPlace) {
            g_window->resize(g_userPlace->size());
            g_window->move(g_userPlace->topLeft());
        } else if (QWidget* owner = ownerWindow()) {
            // The help's frame is taken to be as thick as the owner's.
            const QSize frame = owner->frameGeometry().size() - owner->geometry().size();
            QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
            const QRect room = screen ? screen->availableGeometry() : owner->frameGeometry();
            g_window->move(helpWindowPlace(owner->frameGeometry(), g_window->size() + frame, room));
        }
    }
    g_window->showTopic(topic);
    g_window->show();
    g_window->placing_ = false;
    g_window->raise();
    g_window->activateWindow();
}

HelpWindow* QtHelpService::window() const { return g_window; }

void QtHelpService::forgetPlace() { g_userPlace.reset(); }

void installHelpService() {
    static QtHelpService service;
    platform::setHelpService(&service);
}

}  // namespace quobix::shell
