#pragma once
// frmVizezOzuzPreferences: the small window in which the user sets the largest
// stage count the cascade window lays out. It opens over the cascade window,
// which stays usable; "Set New Limit" (Enter) and "Cancel" (Esc) close it, and
// each opening shows the limit in force.
#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace quobix::system {

class CascadeSettings;

class frmVizezOzuzPreferences : public QWidget {
    Q_OBJECT
public:
    // Shows and sets the limit of the settings given.
    explicit frmVizezOzuzPreferences(CascadeSettings* settings, QWidget* parent = nullptr);

    // Shows the window over the given one, creating it when it is not open; an
    // open one only comes forward.
    static frmVizezOzuzPreferences* showWindow(CascadeSettings* settings, QWidget* over = nullptr);
    static frmVizezOzuzPreferences* openWindow();  // nullptr when closed

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setNewLimit();

    QLabel* lblCurrentMaxStages_;
    QLineEdit* txtNewMaxStages_;
    QPointer<CascadeSettings> settings_;
};

}  // namespace quobix::system
