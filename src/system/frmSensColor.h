#pragma once
// frmSensColor: the strength of the sensitivity shading. A click on an option
// (or an arrow key in the group) sets the level of the cascade window's
// settings at once; "Set and &Return" (Enter) hides the window and sends
// levelSet(), on which an open cascade window recalculates; "&Cancel" (Esc)
// only hides it. It opens over the cascade window, which stays usable, with
// the focus on the checked option. The window stays (hidden) for the rest of
// the run and shows the option clicked last; its close box releases it.
#include <QPointer>
#include <QWidget>

#include <array>

class QRadioButton;

namespace quobix::system {

class CascadeSettings;

class frmSensColor : public QWidget {
    Q_OBJECT
public:
    explicit frmSensColor(QWidget* parent = nullptr);

    // Shows the window over the given one, creating it when there is none;
    // its options set the level of the settings given.
    static frmSensColor* showWindow(CascadeSettings* settings, QWidget* over = nullptr);
    static frmSensColor* existingWindow();  // nullptr when there is none
    // The settings whose level the options set.
    void useSettings(CascadeSettings* settings);

protected:
    void showEvent(QShowEvent* event) override;

signals:
    // "Set and Return": the level is chosen and the window hidden.
    void levelSet();

private:
    std::array<QRadioButton*, 6> optColor_{};
    QPointer<CascadeSettings> settings_;
};

}  // namespace quobix::system
