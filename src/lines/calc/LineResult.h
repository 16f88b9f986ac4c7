#pragma once
// What a line function leaves for its window.
#include <string>

namespace quobix::lines {

struct LineResult {
    double Z0 = 0.0;      // ohms; 0 when the step that forms it failed
    double Keff = 0.0;    // effective permittivity; the caller's previous value
                          // when the steps that write it failed
    int FailedSteps = 0;  // run-time failures; each one takes the window's
                          // failure path (sound, red "B01" text)
    bool OutOfRange = false;  // coplanar functions only: a modulus outside (0, 1)
    std::string Failure;      // the window's failure text
    // The text of a derived quantity (velocity, wavelength, length in
    // wavelengths, electrical length) that could not be formed from a good
    // line result; empty when the window uses its failure text for it.
    std::string DerivedFailure;

    bool failed() const { return FailedSteps > 0; }
};

}  // namespace quobix::lines
