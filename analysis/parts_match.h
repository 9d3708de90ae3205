#pragma once

#include <vector>

#include "analysis/design.h"
#include "analysis/part_series.h"

namespace tarvex {

// How well the network built from standard parts matches at F0.
struct PartsMatch {
  std::vector<double> parts;     // the nearest part of each element, source side first
  double returnLossDb = 0;       // with every part at its value
  double worstReturnLossDb = 0;  // the least of that and every corner of the tolerance
};

// Every corner puts each part at its value times 1 + tolerance or 1 - tolerance: four corners
// for two parts, eight for three, 512 for the nine of three sections. The parts at their values count too, so that the worst is
// never better than what the parts give as they are. Return losses as ReturnLossDb gives them
// (0 to 200 dB).
PartsMatch MatchOfParts(const Design& design, PartSeries series);

}  // namespace tarvex
