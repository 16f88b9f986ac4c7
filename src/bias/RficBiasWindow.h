#pragma once
// What the voltage- and current-biased RFIC windows share: the coupling
// capacitor toggles (clickable pictures and checkable menu items over one
// state), the loss-rule options, the frequency-unit drop-down, the
// "Cb Read Me" note, the Calculate and Select Parameters menus and the two
// status panels (1: green and orange, 2: yellow and red).
//
// A subclass places its controls (the shared ones under the names used here),
// then calls placeShared() and, in its load step, loadShared().
#include "shell/CalculatorWindow.h"

#include <QColor>

#include <array>
#include <cstdint>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quobix {
class MultiColumnCombo;
}

namespace quobix::bias {

class PartPicture;

class RficBiasWindow : public shell::CalculatorWindow {
    Q_OBJECT
public:
    // The background of the window, the design-rule frame and its options.
    static QColor background() { return QColor(229, 235, 239); }

    bool isCinIncluded() const { return CinIncluded_; }
    bool isCoutIncluded() const { return CoutIncluded_; }
    const std::string& freqUnits() const { return FreqUnits_; }

    // Shows the circuit state of one coupling capacitor (picture, result row,
    // menu check mark).
    void SetCinIncluded(bool& included);
    void SetCoutIncluded(bool& included);

    virtual void CalculateBias() = 0;

protected:
    struct SharedTexts {
        const char* helpItemName;
        const char* helpItemText;
    };
    RficBiasWindow(const SharedTexts& texts, QWidget* parent);

    // The set-up both windows share once their controls are placed: the
    // larger title, the four clickable capacitor pictures (capacitor and
    // straight connection on top of each other) at the coupling positions,
    // the shared controls connected and the shared boxes and labels found.
    void placeShared(const PlacedControls& c);
    // Load steps shared by both windows: loss table, unit list (row "MHz"),
    // both capacitors included.
    void loadShared();
    // The loss of the checked option (dB, single precision).
    float selectedLoss();
    // Unit list selection changed (after FreqUnits is stored).
    virtual void freqUnitsShown() {}

    void calculate() override { CalculateBias(); }

    QPushButton* cmdCalculate = nullptr;
    QLineEdit *txtFreqLow = nullptr, *txtZ0 = nullptr;
    QLabel *lblCin = nullptr, *lblCinUnits = nullptr, *lblCout = nullptr, *lblCoutUnits = nullptr;
    QLabel *lblRfcUnits = nullptr, *lblCbypass = nullptr, *lblCbUnits = nullptr;
    MultiColumnCombo* cbofpFreqUnits = nullptr;
    std::array<QRadioButton*, 4> optLoss{};
    std::array<float, 4> LossTable{};
    float LossDB = 0.1f;
    bool ErrorFlag = false;

private:
    struct CapacitorParts {
        PartPicture* cap = nullptr;
        PartPicture* shortWire = nullptr;
        QLabel* value = nullptr;
        QLabel* equal = nullptr;
        QLabel* units = nullptr;
        QAction* menu = nullptr;
    };
    void placeCapacitorPictures(int cinLeft, int cinTop, int coutLeft, int coutTop);
    void wireShared(const PlacedControls& c);
    void showCapacitor(const CapacitorParts& parts, bool& included);
    void storeUnitCode();

    bool CinIncluded_ = true;
    bool CoutIncluded_ = true;
    std::string FreqUnits_ = "MHz";
    std::int16_t SavedListIndex_ = 0;
    CapacitorParts cin_, cout_;
    QAction* mnuCalculateBias_ = nullptr;
    QAction* mnuSelectFreqUnits_ = nullptr;
};

// The note behind "Cb Read Me", word for word.
inline constexpr const char* kCbNoteTitle = "Note on Intermodulation Performance";
inline constexpr const char* kCbNoteText =
    "While the value of bypass capacitor, Cb, shown is completely adequate for this RF operating frequency, "
    "maximizing Third Order Incercept Point (IP3, TOI) may require additional bypassing with large value "
    "capacitors to suppress low frequency intermodulation (IM) components.";

}  // namespace quobix::bias
