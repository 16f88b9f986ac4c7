#pragma once
// The end of the polar chart's magnitude axis when it follows the data: the
// largest magnitude rounded up to a value whose grid circles read easily.
namespace quobix::sparam {

// The smallest of 1, 2, 2.5 and 5 times a power of ten that is at least
// largest (a value within 1E-12 of its own below it counts as reaching it, so
// that a magnitude of exactly 2 keeps 2). 1 where largest is not a finite
// positive number: the axis then keeps the unit circle.
double PolarMagnitudeScale(double largest);

}  // namespace quobix::sparam
