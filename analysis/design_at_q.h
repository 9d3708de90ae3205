#pragma once

#include <optional>
#include <string>

#include "analysis/design.h"
#include "calc/lc_result.h"

namespace tarvex {

// The design "Get LC" makes from the entries at a Q (ignored by networks 13 and 14), computed by
// the calculation module's own formulas, so that every value is exactly the one "Get LC" would
// show: the third capacitor in single precision, and no design where "Get LC" writes no values.
// With more than one section, that design split as InSections splits it: nothing where the
// design itself or any section gets no values.
std::optional<Design> DesignAtQ(const CheckedEntries& entries, double q, int sections = 1);

// The same design with its held values alone, for a search over many Qs that reads no text of
// it: each element's shown value is its held one, and the Q and total corrected Q texts are
// empty. Sections are designed and joined as InSections does, without the texts of each, and
// only where the one-section design has values, as DesignAtQ.
std::optional<Design> HeldDesignAtQ(const CheckedEntries& entries, double q, int sections = 1);

// The Q a design of these entries is written at: for networks 1 to 12 `qText`, the Q of every
// section; for networks 13 and 14 the Q that each section's own resistances fix, as "Get LC"
// writes it for one section alone ("1.732" for one section of RS 50, RL 200, "1.000" for two).
std::string SectionQText(const CheckedEntries& entries, const std::string& qText, int sections);
// The same for a design, from its Q text and its sections.
std::string SectionQText(const Design& design);

}  // namespace tarvex
