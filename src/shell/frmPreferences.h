#pragma once
// frmPreferences, "User Preferences": the only place where the program-wide
// settings change during a run. Every option takes effect when clicked and the
// junction-temperature limit while it is typed; OK and the close box only check
// the limit. Nothing is undone on closing, nothing is saved.
#include <QWidget>

#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace quobix::shell {

class frmPreferences : public QWidget {
    Q_OBJECT
public:
    explicit frmPreferences(QWidget* parent = nullptr);

    QLineEdit* txtTjMaxTrip() const { return txtTjMaxTrip_; }
    QTabWidget* tabs() const { return SStabPreferences_; }

    // Shows the current settings in the controls without changing any.
    void LoadPreferenceControls();
    // The two checks of OK and of the close box; selects tab 3 on failure.
    bool checkLimit();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildFormatTab();
    QWidget* buildComponentTab();
    QWidget* buildBypassTab();
    QWidget* buildMiscTab();

    void optToleranceClick(int index);
    void optComponentClick(int index);
    void optSigFigClick(int index);
    void chkIntelligentFormatClick();
    void optPlaySoundClick(int index);
    void optBypassCapClick(int index);
    void txtTjMaxTripChange();
    void setToleranceEnabled(bool enabled);
    void setSigFigsEnabled(bool enabled);

    QTabWidget* SStabPreferences_ = nullptr;
    QCheckBox* chkIntelligentFormat_ = nullptr;
    QGroupBox* fraSigFigs_ = nullptr;
    QGroupBox* fraTolerance_ = nullptr;
    std::vector<QRadioButton*> optSigFig_, optComponent_, optTolerance_, optBypassCap_, optPlaySound_;
    QLineEdit* txtTjMaxTrip_ = nullptr;
    bool closing_ = false;
};

}  // namespace quobix::shell
