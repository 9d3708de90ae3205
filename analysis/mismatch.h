#pragma once

#include <string_view>
#include <vector>

#include "analysis/design.h"
#include "analysis/stress.h"

namespace tarvex {

// An antenna is rarely the resistance the network was designed for. The load here is RL with a
// reflection of a given VSWR at any phase, the network lossless, at F0, and `watts` the power
// delivered into that load, which is what a transmitter's meter and a reader take "100 W" for.
// A lossless network matched at F0 shows its source the load's reflection magnitude |Γ| at
// every phase of the load, so the source behind RS makes watts / (1 - |Γ|²) available (112.5 W
// for 100 W into VSWR 2); StressAt (analysis/stress.h) drives the network the same way.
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

// What a list of parts to order states of each element at `watts`: matched, available from the
// source and delivered alike, and delivered into a load of kMismatchVswr at the element's worst
// phase.
struct PartsListStress {
  double watts = 0;
  std::vector<ElementStress> matched;
  std::vector<MismatchStress> mismatched;
};
PartsListStress StressForPartsList(const Design& design, double watts);

}  // namespace tarvex
