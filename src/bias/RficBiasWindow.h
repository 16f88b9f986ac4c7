#pragma once
// What the voltage- and current-biased RFIC windows share: the coupling
// capacitor toggles (clickable pictures and checkable menu items over one
// state), the loss-rule options, the frequency-unit drop-down, the
// "Cb Read Me" note, the Calculate and Select Parameters menus and the two
// status panels (1: green and orange, 2: yellow and red).
//
// A subclass gives its identity and drawing (RficLayout.h) and its own rows,
// which the frame places after the drawing's rows; it finds its own controls
// in placed() and calls loadShared() in its load step.
//
//   frmVBias::frmVBias(QWidget* parent) : RficBiasWindow(kIdentity, ownRows(), parent) {
//       findControls(placed());
//   }
#include "bias/RficLayout.h"
#include "shell/CalculatorWindow.h"

#include <QColor>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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
    // What a window gives the frame besides its own rows.
    struct Identity {
        const char* objectName;
        const char* windowTitle;
        const char* helpItemName;
        const char* helpItemText;
        rficlayout::Drawing drawing;
    };

    // The background of the window, the design-rule frame and its options.
    static QColor background() { return QColor(229, 235, 239); }

    bool isCinIncluded() const { return CinIncluded_; }
    bool isCoutIncluded() const { return CoutIncluded_; }
    const std::string& freqUnits() const { return FreqUnits_; }

    // Shows the circuit state of one coupling capacitor (picture, result row,
    // menu check mark).
    void SetCinIncluded(bool included);
    void SetCoutIncluded(bool included);

    virtual void CalculateBias() = 0;

protected:
    RficBiasWindow(const Identity& id, const std::vector<Placement>& ownRows, QWidget* parent);

    // Every control of the window, the drawing's rows first.
    const PlacedControls& placed() const { return placed_; }
    // Load steps shared by both windows: the first loss option, the loss
    // table, the unit list (row "MHz").
    void loadShared();
    // Both coupling capacitors in the circuit (the last load step).
    void includeBothCapacitors();
    // The loss of the checked option (dB, single precision).
    float selectedLoss();
    // Unit list selection changed (after FreqUnits is stored).
    virtual void freqUnitsShown() {}
    // Cout's result row repeats Cin's.
    void copyCinToCout();
    // Empties the capacitor results on the drawing: a run writes those it forms.
    void emptyCapacitorResults();

    void calculate() override { CalculateBias(); }

    QPushButton* cmdCalculate_ = nullptr;
    QLineEdit *txtFreqLow_ = nullptr, *txtZ0_ = nullptr;
    QLabel *lblCin_ = nullptr, *lblCinUnits_ = nullptr, *lblCout_ = nullptr, *lblCoutUnits_ = nullptr;
    QLabel *lblRfcUnits_ = nullptr, *lblCbypass_ = nullptr, *lblCbUnits_ = nullptr;
    MultiColumnCombo* cbofpFreqUnits_ = nullptr;

private:
    // The larger title, the four clickable capacitor pictures (capacitor and
    // straight connection on top of each other) at the coupling positions,
    // the shared controls connected and the shared boxes and labels found.
    void placeShared(const PlacedControls& c);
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
    void wireCapacitors(const PlacedControls& c);
    void wireUnitList(const PlacedControls& c);
    void showCapacitor(const CapacitorParts& parts, bool included);
    void storeUnitCode();

    PlacedControls placed_;
    std::array<QRadioButton*, 4> optLoss_{};
    std::array<float, 4> LossTable_{};
    float LossDB_ = 0.1f;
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
