#pragma once

#include <string>

#include "analysis/design.h"
#include "analysis/part_series.h"

namespace tarvex {

// The network alone as a two-port in Touchstone version 1, for laying over a network
// analyser's trace of the built board: "!" comment lines naming the network, RS, RL, F0, Q and
// the values, the option line "# Hz S RI R 50", then one line per frequency with S11, S21,
// S12 and S22 as real and imaginary parts, port 1 at the source end and port 2 at the load
// end: 401 frequencies spaced evenly in logarithm from F0/10 to 10·F0, the middle one F0
// itself, and 2F0 and 3F0 exactly among them, 403 in increasing order (TouchstoneFrequencies).
// Frequencies read back as the very doubles computed; parameters carry ten significant digits.
// Ended in RS and RL instead of 50 ohms, the file gives the design's gain. Numbers with a point
// whatever the locale; ASCII throughout.
std::string Touchstone(const Design& design);

// The same for the network built from the nearest parts of the series, each coil with a series
// resistance of its loss at F0 for the unloaded Q `coilQ` and each capacitor for Q
// kCapacitorQ (analysis/loss.h), as the parts' test deck builds it; a comment line names the
// series and the Qs, and the values line gives each loss resistance.
std::string PartsTouchstone(const Design& design, PartSeries series, double coilQ);

}  // namespace tarvex
