#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "analysis/design.h"
#include "analysis/part_series.h"
#include "analysis/trim_range.h"

namespace tarvex {

// Trimming a ladder of any length: two parts made adjustable, every other part bought from the
// series and lying anywhere within its tolerance. The fixed parts' values span a box; the two
// trimmed parts must reach the values that match at each of its corners.

// One pair of trimmed parts.
struct LadderTrimPair {
  std::array<std::size_t, 2> trimmed{};  // the elements' indices, source side first
  std::array<double, 2> trimmedParts{};  // their nearest standard values
  // Two series or two shunt neighbours act as one reactance: no trimming of them can make up
  // for the others, so there is no solution to give.
  bool oneReactance = false;
  // The pair's values that match with every fixed part at its standard value, then at each
  // corner of the tolerance box; none where any of them has no match with positive values on
  // the design's branch.
  std::vector<std::array<double, 2>> solutions;
  std::array<TrimRange, 2> ranges{};  // least to greatest over the solutions

  bool Matches() const { return !solutions.empty(); }
  // As a three-part pair's: the farther end of either range from the part it would be bought
  // as, as a share of that part.
  double Reach() const;
};

struct LadderTrim {
  std::vector<LadderTrimPair> pairs;  // every pair, in order of their indices
  // The matching pairs, least reach first (of equals, the earlier pair first).
  std::vector<std::size_t> byReach;
};

// The trim of the design built from the series' parts, at the design's F0. Each corner is
// solved exactly: the match fixes the real part of the impedance where the source-side trimmed
// part sits, a quadratic in the load-side part, and the source-side part then cancels what is
// left of the reactance. Of the two roots, the one on the design's own branch: the branch of
// the root nearest the designed values with every part at its designed value, kept at every
// corner. On three parts it gives the closed forms' ranges of TrimToMatch.
LadderTrim TrimAnyPair(const Design& design, PartSeries series);

}  // namespace tarvex
