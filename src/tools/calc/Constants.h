#pragma once
// A reference table of physical and mathematical constants, in table order.
// Values are those of CODATA 2018, the set that follows the 2019 redefinition
// of the SI (sources in Constants.cpp).
#include <span>

namespace quobix::tools {

struct EngineeringConstant {
    const char* name;
    double value;
    const char* units;    // UTF-8
    const char* comment;
    const char* symbol;
};

// The 23 rows.
std::span<const EngineeringConstant> EngineeringConstants();

}  // namespace quobix::tools
