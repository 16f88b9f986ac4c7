#pragma once
// The large-signal detector window's default inputs (before the temperature,
// which each test sets), shared by the detector computation tests.
#include "tools/calc/DetectorSweep.h"

namespace quobix::test {

inline quobix::tools::DetectorInputs largeSignalDefaults() {
    quobix::tools::DetectorInputs in;
    in.kind = quobix::tools::DetectorKind::Large;
    in.ioMicroA = 500;
    in.isoMicroA = 0.03;
    in.rs = 9;
    in.eg = 0.69;
    in.ideality = 1.08;
    in.pinStart = -20;
    in.pinStop = 30;
    in.pinStep = 5;
    in.rm = 68;
    in.rl = 5000;
    return in;
}

}  // namespace quobix::test
