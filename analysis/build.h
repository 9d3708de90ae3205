#pragma once

#include <vector>

#include "analysis/design.h"
#include "analysis/ladder_state.h"
#include "analysis/part_series.h"

namespace tarvex {

// One element as built: its value in henries or farads and the resistance in series with it
// that stands for its loss.
struct BuiltElement {
  NetworkElement element;
  double value = 0;
  double lossOhms = 0;  // 0 for a lossless part
};

// A network as it would be soldered, between the design's RS and RL: what a simulation deck or
// a network analyser's file describes. Unlike SolveLadder's Q, which scales each loss with
// frequency, a loss here is a fixed resistance, as a resistor in a simulation is.
struct Build {
  double rs = 0;
  double rl = 0;
  std::vector<BuiltElement> elements;  // source side first
};

// The design's held values, each with its loss at F0 for parts of the given Q: a coil ωL/Q, a
// capacitor 1/(ωCQ), ω at F0, as the insertion loss takes them. Ideal parts (the default) give
// no loss; a loss that is not a finite, positive number of ohms gives none either.
Build BuildOf(const Design& design, PartQ q = {});

// The design with each held value replaced by the nearest part of the series, as the parts
// netlist writes it.
Design PartsDesign(const Design& design, PartSeries series);

// The network as it will be soldered from the series' parts: each coil with its loss at F0 for
// coils of Q `coilQ`, each capacitor for capacitors of Q kCapacitorQ; what the decks and the
// Touchstone files of parts describe.
Build PartsBuild(const Design& design, PartSeries series, double coilQ);

}  // namespace tarvex
