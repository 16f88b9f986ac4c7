#pragma once
// Some libraries under the windows (text and font code among them) run wide
// vector instructions and return without clearing the upper halves of the
// vector registers. Until they are cleared, the ordinary double arithmetic of
// the maths library (log, atan2, pow) runs up to thirty times slower on
// processors that keep those halves. A long computation started from a window
// clears them first; it costs one instruction, and nothing where the
// processor has no such registers.

namespace quobix {

void SettleVectorUnit();

}  // namespace quobix
