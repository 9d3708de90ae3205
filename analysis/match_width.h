#pragma once

#include <optional>

#include "analysis/response.h"
#include "analysis/vswr.h"

namespace tarvex {

// How far either side of F0 the match at the input holds, as a share of F0: the smaller of the
// two sides of the VSWR range around F0. A range from DC counts its low side as 1 (all of F0);
// a range from DC with no upper end holds at every frequency and has an infinite width.
// Nothing where not even F0 itself is within the limit.
std::optional<double> MatchWidth(const VswrRange& range, double f0);

// The VSWR 1.5 width of a ladder, searched as the card's range is.
std::optional<double> CloseMatchWidth(const Ladder& ladder, double f0);

// Whether the VSWR stays at or below `limit` at every frequency from F0·(1 - share) to
// F0·(1 + share): at the two ends exactly, and at evenly spread points between, which is what
// a search over many Qs can afford (the card's walk takes a hundred times as long). These
// ladders match at F0 alone, their gain falling away on either side, so the ends decide it.
bool MatchHoldsWithin(const Ladder& ladder, double f0, double share, double limit = kCloseVswr);

// The VSWR range around F0 for a plot over many Qs: each edge found by stepping out from F0 by
// half as far again each step and halving the last step down to a part in 10^9, some sixty
// looks a side instead of the card's walk of a thousand. A dip narrower than a step is missed,
// which a plot cannot show anyway.
VswrRange QuickVswrRange(const Ladder& ladder, double f0, double limit = kCloseVswr);

}  // namespace tarvex
