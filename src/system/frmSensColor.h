#pragma once
// frmSensColor: the strength of the sensitivity shading. A click on an option
// sets the level at once; "Set and &Return" hides the window and recalculates
// the open cascade window; "&Cancel" only hides it. The window stays (hidden)
// for the rest of the run and shows the option clicked last; its close box
// releases it.
#include <QWidget>

#include <array>

class QRadioButton;

namespace quobix::system {

class frmSensColor : public QWidget {
    Q_OBJECT
public:
    explicit frmSensColor(QWidget* parent = nullptr);

    static frmSensColor* showWindow();
    static frmSensColor* existingWindow();  // nullptr before the first opening

    // The level each option sets (single precision).
    static float levelOf(int option);

private:
    std::array<QRadioButton*, 6> optColor_{};
};

}  // namespace quobix::system
