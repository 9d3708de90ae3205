#pragma once

#include <optional>

#include "analysis/design.h"
#include "calc/lc_result.h"

namespace tarvex {

// The design "Get LC" makes from the entries at a Q (ignored by networks 13 and 14), computed by
// the calculation module's own formulas, so that every value is exactly the one "Get LC" would
// show: the third capacitor in single precision, and no design where "Get LC" writes no values.
std::optional<Design> DesignAtQ(const CheckedEntries& entries, double q);

// The same design with its held values alone, for a search over many Qs that reads no text of
// it: each element's shown value is its held one, and the Q and total corrected Q texts are
// empty.
std::optional<Design> HeldDesignAtQ(const CheckedEntries& entries, double q);

}  // namespace tarvex
