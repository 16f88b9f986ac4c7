#pragma once
// The complex-number calculator: a seven-register stack for complex numbers in
// rectangular form with memories, undo, complex functions, normalisation to a
// reference impedance, reflection conversions, and equivalent R-L-C circuits
// of register x at the window's frequency (read-out and entry).
//
// The registers and keys live in tools/calc/ComplexStack.h, the circuits in
// tools/calc/ComplexCircuit.h; the window shows them and reads its boxes.
// Its controls are placed from ComplexMathLayout; the class is written in four
// files by job: building and start-up (frmComplexMath.cpp), the key pad
// (ComplexMathKeys.cpp), the register display and editing
// (ComplexMathRegisters.cpp) and the circuit panel (ComplexMathCircuit.cpp).
#include "shell/CalculatorWindow.h"
#include "tools/calc/ComplexCircuit.h"
#include "tools/calc/ComplexStack.h"

#include <array>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quobix {
class MultiColumnCombo;
}

namespace quobix::tools {

class frmComplexMath : public shell::CalculatorWindow {
    Q_OBJECT
public:
    explicit frmComplexMath(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    const ComplexStackModel& model() const { return model_; }
    const std::string& FreqUnit() const { return FreqUnit_; }

    // Rewrites all fourteen register boxes from the registers.
    void RefreshRegisters();

protected:
    void loadWindow() override;
    bool windowKey(int key, Qt::KeyboardModifiers modifiers) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building, in the order the constructor runs them.
    void buildCircuitPicture();
    void bindRegisters(const PlacedControls& c);
    void bindSettings(const PlacedControls& c);
    void bindCircuitPanel(const PlacedControls& c);
    void buildDecimalsUpDown();
    void buildKeys(const PlacedControls& c);
    void connectModelKeys(const PlacedControls& c);
    void connectMemoryKeys(const PlacedControls& c);
    void connectStackKeys(const PlacedControls& c);
    void connectCircuitKeys(const PlacedControls& c);
    void styleKeys();
    void connectEditing();
    void buildUnitList();
    void adjustMenus();

    // The key pad.
    void pressKey(ComplexKey key);
    void stackKey(void (ComplexStackModel::*op)());
    void clearX();
    void clearAll();

    // Register x and Zo as typed. x takes a typed text only when it is
    // committed (Enter, the page keys, any key of the pad, the focus leaving
    // the box), and then the whole text: a prefix of a refused text is never
    // stored.
    QLineEdit* xBox(int part) const;
    void xTextChanged(int part);
    void commitX();
    void commitXPart(int part);
    void checkXBox(int part);
    bool refuseEnter();
    void zoTextChanged();
    void checkZo();
    void queueMessage(const std::string& text);
    double zoFromText() const;

    // The circuit panel.
    void readOut(ReadOutButton button);
    void showUndefined(const std::string& message);
    void selectCircuit();
    void enterCircuit(EntryKind kind);
    // Runs the key's work; false when a failure ended it (told once).
    static bool oneKeyOneBox(const std::function<void()>& work);
    bool checkFrequency();
    void setCircuitPicture(int code);
    void setReactiveRowVisible(bool visible);

    ComplexStackModel model_;
    std::string FreqUnit_ = "MHz";
    int SavedListIndex_ = 0;
    bool Refreshing_ = false;
    bool checking_ = false;
    std::array<bool, 2> xTyped_{};  // real and imaginary box edited since the last commit

    std::array<QLineEdit*, kRegisterCount> txtRegisterRe_{};
    std::array<QLineEdit*, kRegisterCount> txtRegisterIm_{};
    QLineEdit* txtZo_ = nullptr;
    QLineEdit* txtYo_ = nullptr;
    QLineEdit* txtFreq_ = nullptr;
    QLineEdit* txtDecimalPlaces_ = nullptr;
    MultiColumnCombo* cbofpFreqUnits_ = nullptr;
    QLabel* picCircuit_ = nullptr;
    QLabel* lblResistor_ = nullptr;
    QLineEdit* txtResistor_ = nullptr;
    QLabel* lblRunits_ = nullptr;
    QLabel* lblReactive_ = nullptr;
    QLineEdit* txtReactive_ = nullptr;
    QLabel* lblXunits_ = nullptr;
    std::vector<QWidget*> hiddenRows_;  // conductance and susceptance rows
};

}  // namespace quobix::tools
