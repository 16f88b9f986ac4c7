#pragma once
// frmSensColor: the strength of the sensitivity shading. A click on an option
// (or an arrow key in the group) sets the level at once; "Set and &Return"
// (Enter) hides the window and sends levelSet(), on which an open cascade
// window recalculates; "&Cancel" (Esc) only hides it. A dialog over the
// cascade window, which waits for its answer; it opens with the focus on the
// checked option. The window stays (hidden) for the rest of the run and shows
// the option clicked last; its close box releases it.
#include <QWidget>

#include <array>

class QRadioButton;

namespace quobix::system {

class frmSensColor : public QWidget {
    Q_OBJECT
public:
    explicit frmSensColor(QWidget* parent = nullptr);

    // Shows the window over the given one, creating it when there is none.
    static frmSensColor* showWindow(QWidget* over = nullptr);
    // The window, created hidden when there is none: a cascade window listens
    // to it from its own start.
    static frmSensColor* window();
    static frmSensColor* existingWindow();  // nullptr when there is none

    // The level each option sets (single precision).
    static float levelOf(int option);

protected:
    void showEvent(QShowEvent* event) override;

signals:
    // "Set and Return": the level is chosen and the window hidden.
    void levelSet();

private:
    std::array<QRadioButton*, 6> optColor_{};
};

}  // namespace quobix::system
