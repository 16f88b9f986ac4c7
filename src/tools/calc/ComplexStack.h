#pragma once
// The register stack of the complex-number calculator, without widgets.
//
// Seven complex registers (x is register 0, y register 1, then 3 to 7), a
// one-level undo copy, memories A to F, the reference impedance Zo with its
// admittance Yo, the number of decimals shown and the circuit state of the
// read-out panel. Operations follow the usual four-level-plus stack of RPN
// calculators: Enter lifts (x is copied into y), a two-operand key combines y
// and x into x and drops the registers above, a constant or recall lifts first.
//
// Undo rules: every stack and operation key saves the undo copy before it
// changes anything (a store key saves the unchanged registers); Undo restores
// the copy and leaves it in place, so a second Undo gives the same state. A
// refused key, and a key whose computation failed, saves nothing and changes
// nothing.
#include "core/Complex.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace quobix::tools {

inline constexpr int kRegisterCount = 7;
inline constexpr int kMemoryCount = 6;

// The keypad's e, to 15 digits; its pi is the program's Pi (core/MathFunctions.h),
// the same the degree conversions of the complex library use.
inline constexpr double kKeyE = 2.71828182845905;

// Operation keys that compute from x (and y, and Zo).
enum class ComplexKey {
    // two operands
    Add, Sub, Mult, Div, YtoX,
    // one operand
    Square, Inverse, Sqrt, Sin, Cos, Tan, Cot, Asin, Acos, Atan, Acot, Sinh, Cosh, Tanh, Coth, Atanh, Ln, Log,
    InverseLn, Conjg, RectToPolarDeg, PolarToRectDeg, NormalizeZ, UnNormalizeZn, NormalizeY, UnNormalizeYn,
    ZtoGamma, GammaToZ, Mag,
    // constants and recalls of the reference values
    Pi, ConstE, RclZo, RclYo,
};

bool isTwoOperand(ComplexKey key);
// Keys that read the text of the Zo box again before they compute.
bool readsZo(ComplexKey key);

// A message box a key asks for: exclamation icon, OK button.
struct KeyMessage {
    std::string text;
    std::string title;
    bool operator==(const KeyMessage&) const = default;
};

// What a key did: done is false when it was refused or its computation
// failed (then nothing changed); message is the refusal or failure box. A
// complex procedure that fails has told its own report already, once (its
// sound and box): the key then ends there, with no message of its own.
struct KeyOutcome {
    bool done = true;
    std::optional<KeyMessage> message;
};

class ComplexStackModel {
public:
    ComplexStackModel();  // the start state: x = 0.25 + j0.5, Zo 50, 3 decimals

    // Registers by index (0 = x).
    const Complex& reg(int i) const { return registers_.at(static_cast<std::size_t>(i)); }
    Complex x() const { return registers_[0]; }
    void setX(const Complex& v) { registers_[0] = v; }
    void setXRe(double v) { registers_[0].Re = v; }
    void setXIm(double v) { registers_[0].Im = v; }
    const Complex& undo(int i) const { return undo_.at(static_cast<std::size_t>(i)); }
    const Complex& memory(int m) const { return memories_.at(static_cast<std::size_t>(m)); }

    // Stack procedures.
    void SaveUndo();
    void PushStack();            // SaveUndo, lift; x unchanged
    void DropAfterOperation();   // registers 2..6 into 1..5, register 6 := 0
    void Drop();                 // SaveUndo, everything down one, register 6 := 0
    void Swap();                 // SaveUndo, x <-> y
    void ClearX();               // SaveUndo, x := 0
    void ClearAll();             // SaveUndo, registers and memories := 0
    void Undo();                 // registers := undo copy (copy kept)

    // Operation keys. zoText is the value of the Zo box as read again by the
    // key (0 when the box holds no number); only keys that readsZo use it.
    KeyOutcome press(ComplexKey key, double zoText = 0.0);
    void store(int memory);      // SaveUndo, memory := x
    void recall(int memory);     // SaveUndo, PushStack, x := memory

    // Reference impedance: a typed non-zero Zo sets Zo and Yo = 1/Zo; false
    // (nothing changes) for 0 or a Zo whose reciprocal is not finite.
    bool setZo(double zo);
    const Complex& ZoValue() const { return ZoValue_; }
    const Complex& YoValue() const { return YoValue_; }

    // Decimals shown in the register boxes, held to 0..9.
    int NumDecimals() const { return NumDecimals_; }
    void setNumDecimals(int n);

    float FreqSI = 0.0f;       // hertz, single precision, of the last read-out or entry
    int SelectedCircuit = 0;   // 0 none, 1 R, 2 R+L series, 3 R+C series, 4 R||L, 5 R||C

private:
    std::optional<KeyMessage> refusal(ComplexKey key, double zo) const;
    Complex compute(ComplexKey key) const;

    std::array<Complex, kRegisterCount> registers_{};
    std::array<Complex, kRegisterCount> undo_{};
    std::array<Complex, kMemoryCount> memories_{};
    Complex ZoValue_{50.0, 0.0};
    Complex YoValue_{0.02, 0.0};
    int NumDecimals_ = 3;
};

// The register text at n decimals, in the locale's decimal separator.
std::string RegisterText(double value, int decimals);
// The same for a box that holds only the texts `fits` accepts: a value whose
// fixed text is wider shows in the fitting rule's scientific form (FitNumber);
// the register itself keeps the full value.
std::string RegisterText(double value, int decimals, const std::function<bool(const std::string&)>& fits);

}  // namespace quobix::tools
