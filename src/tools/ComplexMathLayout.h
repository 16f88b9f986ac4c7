#pragma once
// Where the complex-number calculator's controls sit, and which key of the
// register stack each button presses. Data only: the window builds the
// controls from complexMathControls() and connects the buttons from the key
// tables.
#include "core/ui/Placement.h"
#include "tools/calc/ComplexCircuit.h"
#include "tools/calc/ComplexStack.h"

#include <span>
#include <vector>

namespace quobix::tools::complexmath {

// Designed client size.
inline constexpr int kClientWidth = 11175;
inline constexpr int kClientHeight = 7305;

// A button that presses one key of the model.
struct KeyButton {
    const char* name;
    const char* caption;
    ComplexKey key;
};

// The keypad of functions and constants, row by row, six keys a row.
std::span<const KeyButton> keypadKeys();

// The model keys outside the keypad: recall of the references, reflection
// conversions and normalisation (their places are in the fixed rows).
struct ModelKey {
    const char* name;
    ComplexKey key;
};
std::span<const ModelKey> referenceKeys();

// A read-out button of the normalisation frames.
struct ReadOutKey {
    const char* name;
    ReadOutButton button;
};
std::span<const ReadOutKey> readOutKeys();

// Letters naming the memories: cmdStoA .. cmdStoF, cmdRclA .. cmdRclF.
inline constexpr const char* kMemoryLetters = "ABCDEF";

// Every control of the window, in the order they are built.
std::vector<Placement> complexMathControls();

}  // namespace quobix::tools::complexmath
