#pragma once

#include <string_view>
#include <vector>

#include "analysis/design.h"
#include "analysis/stress.h"

namespace tarvex {

// An antenna is rarely the resistance the network was designed for. The load here is RL with a
// reflection of a given VSWR at any phase; the source and the network as in StressAt
// (analysis/stress.h): `watts` available from RS, the network lossless, at F0.
inline constexpr double kMismatchVswr = 2;

// Each part's worst over the load's phase, each figure at its own worst phase.
struct MismatchStress {
  std::string_view name;  // "C1"
  double peakVolts = 0;   // the crest of the voltage across the part
  double amps = 0;        // the rms current through it
};

// Elements in the network's order; every figure finite and not negative. The worst phase is
// found exactly, not by a sweep: the voltage across a part, over the source's voltage, is a
// Möbius function of the load's reflection Γ, which takes the circle |Γ| = (VSWR - 1)/(VSWR + 1)
// to a circle whose farthest point from 0 is its centre's distance plus its radius.
std::vector<MismatchStress> StressIntoMismatch(const Design& design, double watts, double vswr);

// What a list of parts to order states of each element at `watts` from the source: matched, and
// into a load of kMismatchVswr at the element's worst phase.
struct PartsListStress {
  double watts = 0;
  std::vector<ElementStress> matched;
  std::vector<MismatchStress> mismatched;
};
PartsListStress StressForPartsList(const Design& design, double watts);

}  // namespace tarvex
