#pragma once

#include <string>
#include <vector>

#include "analysis/design.h"
#include "analysis/mismatch.h"
#include "analysis/part_series.h"
#include "analysis/parts_to_buy.h"
#include "analysis/yield.h"

namespace tarvex {

// Lines about building the design, for the card and the description alike.

// What to order for the least trim's pair (analysis/parts_to_buy.h), elements in the network's
// order joined by "; " (network 1, RS 50, RL 200, F0 1000 kHz, Q 3, E24):
// "To buy: C1 3.9 nF (E24); L2 adjustable 13.15 µH to 13.74 µH; C3 2 nF (E24) with a trimmer
// of 209.0 pF to 568.2 pF in parallel". Standard values as short as they are exact, ranges in
// engineering units to four digits. Empty where no pair matches: the "Least trim" line says so.
std::string ToBuyLine(const Design& design, const std::vector<PartToBuy>& toBuy, PartSeries series);

// "Yield of 10,000 builds from E24 parts (±5 %, uniform): VSWR 1.5 or less at F0 in 43.7 %;
// L2 matters most (with L2 exact, 51.7 %)", shares with one decimal; where holding no one part
// exact raises the share beyond the draws' noise (analysis/yield.h), the last clause reads
// "no part held exact raises it".
std::string YieldLine(const Design& design, const Yield& yield, PartSeries series);

// "At 100 W delivered into a load of VSWR 2, worst phase: C1 141 V peak, 2.45 A rms; L2 378 V
// peak, 3.16 A rms; C3 283 V peak, 3.00 A rms": the power the stress is worked for
// (analysis/mismatch.h), each part at its own worst phase, three significant digits with
// prefixes and bounds as the stress lines.
std::string MismatchLine(const std::vector<MismatchStress>& stress, double watts);

}  // namespace tarvex
