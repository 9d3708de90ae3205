#pragma once

#include <span>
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
//
// `lossOhms`, when not empty, holds a resistance for each element, source side first: one that
// is above zero is written as a resistor in series with its element, on the element's far side
// through a node of its own ("L2 n1 n_L2 1.34524e-05", "R_L2 n_L2 out 0.845234"), with the same
// digits as the values.
std::string SpiceNetlist(const Design& design, std::string_view valuesComment = {},
                         std::span<const double> lossOhms = {});

// The design in one ASCII line, as the netlist's comment gives it and other copies repeat it:
// "RS 50 ohm, RL 200 ohm, F0 1000000 Hz, Q 3, total corrected Q 4.22".
std::string DesignSummary(const Design& design);

// The subcircuit's name: "TARVEX_N1", or "TARVEX_N1_S2" for two sections of network 1.
std::string SubcircuitName(const Design& design);

}  // namespace tarvex
