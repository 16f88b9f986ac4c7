#pragma once
// frmVizezOzuzPreferences: the small window in which the user sets the largest
// stage count the cascade window lays out. Modeless and top-level; "Set New
// Limit" and "Cancel" close it, and each opening shows the limit in force.
#include <QWidget>

class QLabel;
class QLineEdit;

namespace quobix::system {

class frmVizezOzuzPreferences : public QWidget {
    Q_OBJECT
public:
    explicit frmVizezOzuzPreferences(QWidget* parent = nullptr);

    // Shows the window, creating it when it is not open; an open one only comes forward.
    static frmVizezOzuzPreferences* showWindow();
    static frmVizezOzuzPreferences* openWindow();  // nullptr when closed

private:
    void setNewLimit();

    QLabel* lblCurrentMaxStages_;
    QLineEdit* txtNewMaxStages_;
};

}  // namespace quobix::system
