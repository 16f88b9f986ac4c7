#pragma once
// frmVizezOzuzPreferences: the small window in which the user sets the largest
// stage count the cascade window lays out. A dialog over the cascade window,
// which waits for its answer; "Set New Limit" (Enter) and "Cancel" (Esc) close
// it, and each opening shows the limit in force.
#include <QWidget>

class QLabel;
class QLineEdit;

namespace quobix::system {

class frmVizezOzuzPreferences : public QWidget {
    Q_OBJECT
public:
    explicit frmVizezOzuzPreferences(QWidget* parent = nullptr);

    // Shows the window over the given one, creating it when it is not open; an
    // open one only comes forward.
    static frmVizezOzuzPreferences* showWindow(QWidget* over = nullptr);
    static frmVizezOzuzPreferences* openWindow();  // nullptr when closed

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setNewLimit();

    QLabel* lblCurrentMaxStages_;
    QLineEdit* txtNewMaxStages_;
};

}  // namespace quobix::system
