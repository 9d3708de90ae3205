#pragma once

#include <optional>

#include "analysis/response.h"

namespace tarvex {

// The -3 dB band: the stretch of frequencies around F0, without a gap, where the transducer
// gain stays at or above -3.0 dB (the band is named for -3 dB, so not half power, -3.01 dB).
// Its edges may lie anywhere: a low-pass section keeps its gain down to DC, a high-pass one up
// to any frequency, and a section that passes DC may still dip below -3 dB between DC and F0.
struct Band {
  bool matched = false;        // the gain at F0 itself is -3 dB or more; otherwise no band
  std::optional<double> low;   // Hz; empty when the band reaches down to DC
  std::optional<double> high;  // Hz; empty when it reaches every higher frequency
};

// Walks outward from F0 on each side, in steps that start far below any band this program
// designs and grow geometrically to the ends of the range of a double, and halves the first
// bracket that falls below -3 dB down to adjacent doubles. A side that never falls below
// -3 dB has no edge.
Band MinusThreeDbBand(const Ladder& ladder, double f0);

// The frequency near F0 (within 0.1 %) where the ladder comes closest to a match, for a ladder
// whose band misses F0: the computation's own 3.14159 for π puts the match 0.8 ppm below F0,
// which a band narrower than that no longer covers. Empty when the gain there stays below
// -3 dB (the band is then too narrow for a double to find).
std::optional<double> MatchFrequency(const Ladder& ladder, double f0);

}  // namespace tarvex
