#include "shell/HelpWindow.h"

#include "core/ui/Twips.h"

#include <QFile>
#include <QPointer>

namespace quobix::shell {

namespace {
QPointer<HelpWindow> g_window;
}

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Quobix Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenLinks(true);
    setOpenExternalLinks(false);
    setSearchPaths({QStringLiteral(":/help")});
    resize(twips(9000), twips(7200));
    // Links to other topics stay here; web addresses go to the browser.
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == "http" || url.scheme() == "https") {
            setSource(QUrl());
            showTopic(topic_);
            platform::documentOpener().open(url.toString().toStdString());
        }
    });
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
    if (!g_window) g_window = new HelpWindow;
    g_window->showTopic(topic);
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
}

HelpWindow* QtHelpService::window() const { return g_window; }

void installHelpService() {
    static QtHelpService service;
    platform::setHelpService(&service);
}

}  // namespace quobix::shell
