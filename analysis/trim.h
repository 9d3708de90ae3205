#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "analysis/design.h"
#include "analysis/ladder_trim.h"
#include "analysis/part_series.h"
#include "analysis/trim_range.h"

namespace tarvex {

// Building a three-element network from standard parts, an engineer keeps one part fixed and
// makes the other two adjustable (a trimmer capacitor, a slug-tuned coil), then tunes for a
// perfect match. The fixed part may lie anywhere within its tolerance, so each trimmed part
// must reach over the values that match at either end of it.

// The two trimmed parts' values that make the input impedance at F0 exactly RS, with the fixed
// part at one value.
struct TrimSolution {
  double fixed = 0;
  std::array<double, 2> trimmed{};  // in the order of TrimPair::trimmed
};

// One choice of the fixed part; the other two are trimmed.
struct TrimPair {
  std::size_t fixed = 0;                 // the element's index, source side first
  std::array<std::size_t, 2> trimmed{};  // the other two, source side first
  double fixedPart = 0;                  // the fixed element's nearest standard value
  std::array<double, 2> trimmedParts{};  // the trimmed elements' nearest standard values
  // The trimmed parts are two series or two shunt neighbours, which act as one reactance: no
  // trimming of them can make up for the fixed part, so there is no solution to give.
  bool oneReactance = false;
  // With the fixed part at its tolerance below its value, at its value and above it; all three
  // or none, where one of them has no match with positive values on the design's branch.
  std::vector<TrimSolution> solutions;
  std::array<TrimRange, 2> ranges{};  // least to greatest over the solutions

  bool Matches() const { return !solutions.empty(); }
  // How far a trimmed part must be adjusted from the standard value it would be bought as: the
  // farther of its range's two ends from that value, as a share of it; the pair's reach is the
  // larger of its two parts'. A range that shrinks to one value off the series still needs
  // adjusting to reach it, which a range's width alone would miss. Zero where the pair does
  // not match.
  double Reach() const;
};

struct Trim {
  // Three parts: one pair per fixed element, source side first. None for two-element networks,
  // whose two parts are both set by the match, nor for a longer ladder, whose pairs are below.
  std::vector<TrimPair> pairs;
  // The matching pair of `pairs` whose reach is least (the first of equals), if any matches.
  std::optional<std::size_t> least;
  // More than three parts (a network in sections): every pair of parts, each over the corners of
  // the other parts' tolerance box (analysis/ladder_trim.h). Empty for three parts or fewer.
  LadderTrim ladder;
};

// The least-trim pair of either kind of trim: the two trimmed parts and the ranges they span.
struct LeastTrim {
  std::array<std::size_t, 2> trimmed{};
  std::array<TrimRange, 2> ranges{};
};
std::optional<LeastTrim> LeastTrimOf(const Trim& trim);

// The trim of the design built from the series' parts, at the design's F0. On three parts each
// solution is worked out in closed form and follows the branch of the design itself: of the two
// networks that match with the fixed part at its designed value, the one that is the design.
// Values beyond what a double holds, or a branch that has no real solution there, make the pair
// "no exact match"; nothing is iterated and no figure is infinite or not a number. On more than
// three parts every pair is trimmed by TrimAnyPair, which on three agrees with the closed forms.
Trim TrimToMatch(const Design& design, PartSeries series);

}  // namespace tarvex
