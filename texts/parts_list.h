#pragma once

#include <string>

#include "analysis/design.h"
#include "analysis/mismatch.h"
#include "analysis/part_series.h"

namespace tarvex {

// Clipboard text for ordering parts, tab-separated for a spreadsheet, one row per element in the
// network's order after a header:
//   Part  Place  Value  Standard value  Series  Tolerance %  Rms V at 100 W  Rms A at 100 W
//   Peak V at 100 W  Peak V at 100 W delivered into VSWR 2  Rms A at 100 W delivered into VSWR 2
// "C1	shunt	3.898E-09	3.900E-09	E24	5	7.071E+01	...": values in the
// display's pattern, the tolerance as a plain number of percent, the figures as "0.000E+00", those
// into VSWR 2 at each part's worst phase; a point as decimal separator whatever the locale, lines
// ending in "\n". The power is the stresses' own (analysis/mismatch.h).
std::string PartsListCopy(const Design& design, PartSeries series, const PartsListStress& stress);

}  // namespace tarvex
