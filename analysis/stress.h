#pragma once

#include <string_view>
#include <vector>

#include "analysis/design.h"

namespace tarvex {

// What a part must stand: the rms voltage across it and the rms current through it, and the
// crest of that voltage, √2 times the rms of a sine, which capacitors are rated by.
struct ElementStress {
  std::string_view name;  // "C1"
  double volts = 0;
  double amps = 0;
  double peakVolts = 0;
};

// At F0, in the ideal network, with `watts` available from the source: an rms source voltage
// of sqrt(4·RS·watts) behind RS. Elements in the network's order; every figure finite and not
// negative (a figure beyond a double reads as the largest double).
std::vector<ElementStress> StressAt(const Design& design, double watts);

// The stress of every element together with the power it is for, which its lines name.
struct PowerStress {
  double watts = 0;
  std::vector<ElementStress> elements;
};

// StressAt with its power; a power that is not a positive, finite number of watts has no
// stress to state, so none is worked out.
PowerStress StressAtPower(const Design& design, double watts);

}  // namespace tarvex
