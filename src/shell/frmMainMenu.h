#pragma once
// frmMainMenu: the backdrop the main window shows whenever no calculator or
// page is in front. Loaded once per run (its start-up sound plays once), then
// only hidden and shown again.
#include <QWidget>

namespace quobix::shell {

class frmMainMenu : public QWidget {
    Q_OBJECT
public:
    explicit frmMainMenu(QWidget* parent = nullptr);

signals:
    // Shift+Ctrl+M: the credits window is wanted.
    void creditsRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quobix::shell
