#pragma once

#include <string>

#include "analysis/design.h"

namespace tarvex {

// A value in E-notation with `digits` significant digits (1 to 17), whatever the locale:
// "3.89848e-09". "0" for a value that cannot be written.
std::string ScientificDigits(double value, int digits);

// How many significant digits a netlist must write each value with (at least six) for the
// ladder as written to match the design's own at F0: its input impedance there within a
// tenth of the 0.01 % of RS that a simulation of the netlist is promised, leaving the
// simulator's own reading of the numbers and its arithmetic room.
int NetlistDigits(const Design& design);

}  // namespace tarvex
