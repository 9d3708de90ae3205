#pragma once

#include <optional>
#include <vector>

#include "analysis/response.h"

namespace tarvex {

// The gain a passband holds: -3.0 dB (the band is named for -3 dB, so not half power, -3.01 dB).
inline constexpr double kPassbandDb = -3.0;

// One -3 dB passband: a stretch of frequencies, without a gap, where the transducer gain stays
// at or above kPassbandDb.
struct Passband {
  std::optional<double> low;   // Hz; empty when the band reaches down to DC
  std::optional<double> high;  // Hz; empty when it goes on above every frequency searched
};

// The deepest point of the gap between two neighbouring passbands.
struct GainDip {
  double hz = 0;
  double gainDb = 0;  // never below kGainFloorDb
};

// Every passband of a ladder, in frequency order, and the deepest point of each gap:
// gaps[i] lies between bands[i] and bands[i + 1]. A low-pass ladder may pass DC, dip below
// -3 dB and pass again around F0; a ladder with RS = RL may pass from DC to above F0 in one.
struct Passbands {
  std::vector<Passband> bands;
  std::vector<GainDip> gaps;
};

// How far either side of F0 the search for passbands reaches, as a factor: a band that still
// holds at F0 / kBandSearchSpan reaches DC, one that holds at F0 · kBandSearchSpan goes on above.
inline constexpr double kBandSearchSpan = 1e6;

// Every passband from F0 / 10^6 to 10^6 · F0. The band around F0 (or, where the computation's
// π moves the match off F0 at an extreme Q, the band around the match) gets its edges to
// adjacent doubles however narrow it is; the rest of the range is sampled a hundred times a
// decade, with each local peak between samples looked into, so that no band a few samples
// narrow is missed. Empty for an F0 that is not a positive, finite number.
Passbands EveryPassband(const Ladder& ladder, double f0);

// The passband that holds F0, as the plot shades it and the match's text asks for it.
// MinusThreeDbBand searches for every passband to find it; BandHolding picks it from a search
// already made.
struct Band {
  bool matched = false;        // the gain at F0 itself is -3 dB or more; otherwise no band
  std::optional<double> low;   // Hz; empty when the band reaches down to DC
  std::optional<double> high;  // Hz; empty when it goes on above
};

Band BandHolding(const Passbands& passbands, double f0);
Band MinusThreeDbBand(const Ladder& ladder, double f0);

// The stretch around `hz`, without a gap, where the transducer gain stays at or above
// `leastGain` (a power ratio), searched out to `lowest` and `highest`: an end that reaches
// them is empty. Its edges lie on adjacent doubles however narrow it is. Nothing when the gain
// at `hz` itself is below `leastGain`.
std::optional<Passband> StretchAround(const Ladder& ladder, double hz, double leastGain,
                                      double lowest, double highest);

// The frequency near F0 (within 0.1 %) where the ladder comes closest to a match, for a ladder
// whose band misses F0: the computation's own 3.14159 for π puts the match 0.8 ppm below F0,
// which a band narrower than that no longer covers. Empty when the gain there stays below
// -3 dB (the band is then too narrow for a double to find).
std::optional<double> MatchFrequency(const Ladder& ladder, double f0);

}  // namespace tarvex
