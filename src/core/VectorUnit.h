#pragma once
// The upper halves of the processor's vector registers, and the maths.
//
// Parts of Qt run wide vector instructions and return without clearing the
// upper halves of the vector registers: the fill routine of the painting code
// (reached by image fills, filled rectangles and lines) and the seeded hash of
// the core library. Text drawing and text measuring leave them clear. Until
// they are cleared, processors that pay for mixing wide and narrow vector
// instructions run the double functions of the maths library (sin, cos,
// atan2, log, pow) several times slower. Clearing them costs one
// instruction, and nothing where the processor has no such registers.
//
// A paint dirties them again within itself, so clearing once per event or per
// turn of the event loop gains nothing: the clearing has to stand right before
// the maths. FormNumbers puts it there. Every heavy numeric loop of the
// program (the analyser's interpolation, the chart displays' values, the
// Smith and polar chart's plane points, the cascade's chain) runs through it:
// it clears the halves once, then the loop forms all its numbers into an
// array; whoever draws or shows them does so afterwards, from the array. (The
// listing forms only the cells in view, each as it is painted: no heavy loop.)

#include <utility>

namespace quobix {

// Clears the upper halves of the vector registers (where there are any).
void SettleVectorUnit();

// Clears the upper halves, then runs `form` and returns what it formed.
// `form` is maths only: a call into painting, text or hashing code inside it
// would leave the rest of the loop in the slow state again.
template <class Form>
decltype(auto) FormNumbers(Form&& form) {
    SettleVectorUnit();
    return std::forward<Form>(form)();
}

}  // namespace quobix
