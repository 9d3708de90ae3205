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

// The deepest gain that any figure states, in dB: a deeper one reads "below -200 dB", and a
// return loss or a loss beyond its magnitude "over 200 dB".
inline constexpr double kGainFloorDb = -200;

// A power ratio in dB, never below kGainFloorDb (nor for 0 or not a number).
double DecibelsOf(double power);

// 1 - |Γ|², Γ = (Zin - RS) / (Zin + RS): from 0 to 1.
double TransducerGain(const Ladder& ladder, double hz);

// 10 log10 of the transducer gain, never below kGainFloorDb.
double GainDb(const Ladder& ladder, double hz);

// -20 log10 |Γ|, in dB; capped at -kGainFloorDb for a perfect match.
double ReturnLossDb(const Ladder& ladder, double hz);

struct GainPoint {
  double hz = 0;
  double gainDb = 0;  // 10 log10 of the transducer gain, never below kGainFloorDb
};

// The gains at the second and third harmonics of F0: what every figure of harmonics states.
struct HarmonicGains {
  GainPoint second;  // at 2·F0
  GainPoint third;   // at 3·F0
};
HarmonicGains HarmonicsOf(const Ladder& ladder, double f0);

// A logarithmic sweep from F0/10 to 10·F0, both ends included.
std::vector<GainPoint> Sweep(const Ladder& ladder, double f0, int points = 401);

// Evenly spaced frequencies from lowHz to highHz, both ends included: a close look at a band
// too narrow for the logarithmic sweep to resolve.
std::vector<GainPoint> LinearSweep(const Ladder& ladder, double lowHz, double highHz, int points);

}  // namespace tarvex
