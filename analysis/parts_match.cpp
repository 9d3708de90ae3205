/*
 * Rounds a design's ladder to the series' nearest parts, then rates it at F0 with every part
 * nominal and at every tolerance corner, keeping the least return loss.
 */
#include "analysis/parts_match.h"

#include <algorithm>

#include "analysis/response.h"

namespace tarvex {

PartsMatch MatchOfParts(const Design& design, PartSeries series) {
  const Ladder parts = PartsLadder(design, series);
  PartsMatch match;
  for (const auto& [element, value] : parts.elements) match.parts.push_back(value);
  match.returnLossDb = ReturnLossDb(parts, design.f0);

  const double tolerance = SeriesInfo(series).fraction;
  const std::size_t corners = std::size_t{1} << parts.elements.size();
  match.worstReturnLossDb = match.returnLossDb;
  // One ladder rewritten at each corner: nine parts of three sections have 512 of them.
  Ladder built = parts;
  for (std::size_t corner = 0; corner < corners; ++corner) {
    for (std::size_t k = 0; k < built.elements.size(); ++k) {
      // Bit k of the corner picks element k's end: corner 5, binary 101, raises elements 0 and 2
      // and lowers element 1.
      const bool high = ((corner >> k) & 1) != 0;
      built.elements[k].second = parts.elements[k].second * (high ? 1 + tolerance : 1 - tolerance);
    }
    match.worstReturnLossDb = std::min(match.worstReturnLossDb, ReturnLossDb(built, design.f0));
  }
  return match;
}

}  // namespace tarvex
