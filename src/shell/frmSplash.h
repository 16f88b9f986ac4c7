#pragma once
// frmSplash: the start-up window, no caption, shown while the main window is
// hidden. Any key pressed in it closes it; the start-up timers run on.
#include <QWidget>

class QLabel;

namespace quobix::shell {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);
    void setStartupText(const QString& text);
    QString startupText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* lblStartup_;
};

}  // namespace quobix::shell
