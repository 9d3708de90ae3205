#pragma once

#include <complex>
#include <vector>

#include "analysis/design.h"

namespace tarvex {

// A network between its source resistance and its load: the elements from source to load,
// each with the value it is built from (the module's own values, or standard parts).
struct Ladder {
  double rs = 0;
  double rl = 0;
  std::vector<std::pair<NetworkElement, double>> elements;
};

Ladder HeldLadder(const Design& design);

// The impedance the network presents to the source, with RL at its far end. Always finite:
// frequencies and values at the ends of the range of a double are clamped.
std::complex<double> InputImpedance(const Ladder& ladder, double hz);

// 1 - |Γ|², Γ = (Zin - RS) / (Zin + RS): from 0 to 1.
double TransducerGain(const Ladder& ladder, double hz);

// 10 log10 of the transducer gain, never below -200 dB.
double GainDb(const Ladder& ladder, double hz);

// -20 log10 |Γ|, in dB; capped at 200 dB for a perfect match.
double ReturnLossDb(const Ladder& ladder, double hz);

struct GainPoint {
  double hz = 0;
  double gainDb = 0;  // 10 log10 of the transducer gain, never below -200
};

// A logarithmic sweep from F0/10 to 10·F0, both ends included.
std::vector<GainPoint> Sweep(const Ladder& ladder, double f0, int points = 401);

// Evenly spaced frequencies from lowHz to highHz, both ends included: a close look at a band
// too narrow for the logarithmic sweep to resolve.
std::vector<GainPoint> LinearSweep(const Ladder& ladder, double lowHz, double highHz, int points);

}  // namespace tarvex
