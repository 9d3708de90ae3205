#pragma once

#include <complex>
#include <optional>
#include <vector>

#include "calc/design.h"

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

// -20 log10 |Γ|, in dB; capped at 200 dB for a perfect match.
double ReturnLossDb(const Ladder& ladder, double hz);

struct GainPoint {
  double hz = 0;
  double gainDb = 0;  // 10 log10 of the transducer gain, never below -200
};

// A logarithmic sweep from F0/10 to 10·F0, both ends included.
std::vector<GainPoint> Sweep(const Ladder& ladder, double f0, int points = 401);

// The -3 dB band around F0 within F0/10 to 10·F0: on each side, the frequency nearest F0 where
// the gain falls to -3.0 dB. An edge that the gain never reaches on its side within that range
// is empty: the card then says "below F0/10" or "above 10·F0". When the gain at F0 itself is
// below -3 dB (a network far from matched) there is no band at all.
struct Band {
  std::optional<double> low;   // Hz
  std::optional<double> high;  // Hz
  bool matched = true;         // the gain at F0 is -3 dB or more
};
Band MinusThreeDbBand(const Ladder& ladder, double f0);

}  // namespace tarvex
