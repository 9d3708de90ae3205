#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "analysis/design.h"
#include "analysis/part_series.h"
#include "analysis/trim.h"

namespace tarvex {

// What to order for the pair that needs the least trim, of three parts or of a longer ladder in
// sections: every part not trimmed as the series' nearest value, a trimmed coil as an adjustable
// one over its range, and a trimmed capacitor as a fixed capacitor of the series with a trimmer
// in parallel for the rest. Capacitors add in parallel whether the element is in series or
// across the path. The fixed capacitor may lie anywhere within its own tolerance, so it is the
// series' largest value whose upper tolerance end lies at or below the range's low end, and the
// trimmer covers from the low end less that upper end to the high end less the lower end:
// whichever value the capacitor has, the board reaches the whole range.
enum class Purchase { Fixed, AdjustableCoil, CapacitorAndTrimmer };

struct PartToBuy {
  std::size_t element = 0;  // source side first
  Purchase purchase = Purchase::Fixed;
  double part = 0;   // the series' value: the fixed part, or the capacitor beside the trimmer
  TrimRange adjust;  // the coil's range, or the trimmer's; unset for a fixed part
};

// The largest value C of the series with C·(1 + tolerance) ≤ least; nothing where no positive
// normal double of the series does.
std::optional<double> CapacitorBelowRange(double least, PartSeries series);

// One entry per element in the network's order; none where no pair matches (or for the
// two-element networks, which have no trim). A trimmed capacitor with no series value that fits
// below its range (at the ends of a double's range only) is a trimmer alone: its part is 0.
std::vector<PartToBuy> PartsToBuy(const Design& design, const Trim& trim, PartSeries series);

}  // namespace tarvex
