#pragma once

#include <cstddef>
#include <vector>

#include "analysis/design.h"
#include "analysis/part_series.h"
#include "analysis/trim.h"

namespace tarvex {

// What to order for the pair that needs the least trim: the fixed part as the series' value, a
// trimmed coil as an adjustable one over its range, and a trimmed capacitor as the series'
// largest value below its range with a trimmer in parallel for the rest. Capacitors add in
// parallel whether the element is in series or across the path, so the trimmer's range is the
// trimmed range less the fixed capacitor, end for end.
enum class Purchase { Fixed, AdjustableCoil, CapacitorAndTrimmer };

struct PartToBuy {
  std::size_t element = 0;  // source side first
  Purchase purchase = Purchase::Fixed;
  double part = 0;   // the series' value: the fixed part, or the capacitor beside the trimmer
  TrimRange adjust;  // the coil's range, or the trimmer's; unset for a fixed part
};

// One entry per element in the network's order; none where no pair matches (or for the
// two-element networks, which have no trim). A trimmed capacitor with no series value below its
// range (at the ends of a double's range only) is a trimmer alone: its part is 0.
std::vector<PartToBuy> PartsToBuy(const Design& design, const Trim& trim, PartSeries series);

}  // namespace tarvex
