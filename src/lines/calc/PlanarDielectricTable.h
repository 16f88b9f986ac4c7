#pragma once
// The substrate materials of the planar line windows (microstrip, coplanar
// waveguide, stripline): 132 materials in alphabetical order behind the custom
// row 0, with Er and supplier. Names and suppliers keep their blanks and marks.
#include "lines/calc/DielectricTable.h"

#include <vector>

namespace quobix::lines {

// Builds the table afresh: 133 rows, index 0 to 132.
std::vector<DielectricEntry> PlanarDielectricTable();

}  // namespace quobix::lines
