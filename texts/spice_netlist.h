#pragma once

#include <string>
#include <string_view>

#include "analysis/design.h"

namespace tarvex {

// A plain SPICE3 subcircuit, the same for ngspice and LTspice: comment lines naming the network,
// RS, RL, F0 and Q, then ".subckt TARVEX_N<number> in out" ("in" on the source side, "out" on
// the load side, ground "0", internal nodes n1, n2), one line per element with its held value
// in E-notation ("C1 in 0 3.89849e-09"), and ".ends".
//
// Every value gets the same number of significant digits: six, or as many more (up to 17, which
// give back the double itself) as it takes for the network as written to present, at F0, an
// input impedance within 0.001 % of RS of the design's own. A design of high Q between far
// apart resistances turns a rounding of a few parts in 10^6 into a mismatch of a few tenths of
// a percent.
//
// `valuesComment`, when not empty, is one more comment line after the first, saying where the
// values come from ("Values: the nearest E24 parts (+/-5 %)"); ASCII, as every comment line.
std::string SpiceNetlist(const Design& design, std::string_view valuesComment = {});

}  // namespace tarvex
