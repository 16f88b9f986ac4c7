/*
 * Keeps one shared window for choosing the colour level of the sensitivity shading from six
 * options. showWindow creates the window on first use, or again after its close box deleted it,
 * points it at a settings object and shows it over another window. Each option click writes its
 * kLevels entry straight into those settings. "Set and Return" hides the window and emits
 * levelSet; Cancel only hides it.
 */
#include "system/frmSensColor.h"

#include "core/ui/Twips.h"
#include "shell/DialogFrame.h"
#include "shell/SingleWindow.h"
#include "system/CascadeSettings.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace quobix::system {
namespace {

// Becomes null when the window is deleted on close, so the next showWindow builds a new one.
QPointer<frmSensColor> theWindow;

// 80 % and 60 % are deliberately softer than their captions.
constexpr float kLevels[6] = {0.0f, 0.2f, 0.4f, 0.5f, 0.6f, 1.0f};
// Indexed like kLevels: kCaptions[i] labels kLevels[i].
const char* const kCaptions[6] = {"0%  (no color)", "20%", "40%  (default)", "60%", "80%", "100%"};

}  // namespace

frmSensColor::frmSensColor(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmSensColor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(twips(3900), twips(3600));

    auto* label = new QLabel(QStringLiteral("Set color level for sensitivity analysis:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(twips(240), twips(120), twips(3480), twips(255));
    auto* frame = new QGroupBox(QStringLiteral("Select Intensity "), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twips(600), twips(480), twips(2700), twips(2280));
    // Top to bottom: 100 % first.
    for (int option = 5; option >= 0; --option) {
        auto* b = new QRadioButton(QString::fromLatin1(kCaptions[option]), frame);
        b->setObjectName(QStringLiteral("optColor(%1)").arg(option));
        // As wide as its caption, so that a click anywhere on it selects it.
        b->setGeometry(twips(360), twips(300 + (5 - option) * 315), b->sizeHint().width(), twips(285));
        connect(b, &QRadioButton::clicked, this, [this, option] {
            // Nothing is written when no settings were given or they have since been destroyed,
            // because the QPointer is then null.
            if (settings_) settings_->colourLevel = kLevels[option];
        });
        optColor_[option] = b;
    }
    // The 40% option starts checked; checking it here does not write the settings.
    optColor_[2]->setChecked(true);

    auto* set = new QPushButton(QStringLiteral("Set and &Return"), this);
    set->setObjectName(QStringLiteral("Command1"));
    set->setGeometry(twips(360), twips(2940), twips(1500), twips(375));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setGeometry(twips(2040), twips(2940), twips(1500), twips(375));
    shell::makeDialogFrame(this, set, 0, cancel);

    connect(set, &QPushButton::clicked, this, [this] {
        hide();
        emit levelSet();
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

frmSensColor* frmSensColor::showWindow(CascadeSettings* settings, QWidget* over) {
    if (!theWindow) theWindow = new frmSensColor;
    theWindow->useSettings(settings);
    // A window that is already showing keeps its place.
    if (!theWindow->isVisible()) shell::placeOver(theWindow, over);
    return shell::ShowSingleWindow(theWindow);
}

void frmSensColor::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shell::focusAsTabWould(this);
}

void frmSensColor::useSettings(CascadeSettings* settings) { settings_ = settings; }

frmSensColor* frmSensColor::existingWindow() { return theWindow.data(); }

}  // namespace quobix::system
