#pragma once
// The program's help: our own HTML pages, one per topic number
// (":/help/topic-<n>.html"), shown in one help window.
#include "core/platform/Services.h"

#include <QTextBrowser>

namespace quobix::shell {

class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Shows the topic's page, or a short note when the topic has none.
    void showTopic(int topic);
    int topic() const { return topic_; }

    static QString topicPath(int topic);

private:
    int topic_ = 0;
};

// The help service of the program: one help window, raised at each request.
class QtHelpService final : public platform::HelpService {
public:
    void openTopic(int topic) override;
    HelpWindow* window() const;
};

// Installs the service above.
void installHelpService();

}  // namespace quobix::shell
