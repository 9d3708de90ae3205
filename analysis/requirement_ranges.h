#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "analysis/design_at_q.h"
#include "analysis/requirement.h"

namespace tarvex {

// The Qs a requirement is searched over: from the Q that "Get LC" raises a low Q to, up to this.
inline constexpr double kMostSearchedQ = 10000;

// A run of Qs that meets a requirement or one of its items. Each end is a Q of three
// significant digits, rounded towards the inside, so that every Q written inside meets it; an
// empty low end is the first Q searched, an empty high end kMostSearchedQ.
struct QRange {
  std::optional<double> low;
  std::optional<double> high;
  bool operator==(const QRange&) const = default;
};
using QRanges = std::vector<QRange>;

// Where a requirement is met over Q for the entries of a check: the runs where every item is,
// and where there are none, each item's own runs. Networks 13 and 14, whose Q RS and RL fix, have one design: whether
// it meets the requirement, with its figures.
struct RequirementRanges {
  Requirement requirement;
  bool fixed = false;  // networks 13 and 14
  double first = 0;    // the first Q searched; the fixed Q of networks 13 and 14
  QRanges met;
  // Where no Q meets every item, each item's own, in the order of kItems (empty for an item not
  // asked); otherwise all three empty.
  std::array<QRanges, 3> items;
  // Networks 13 and 14: the one design's figures, and whether it meets the requirement.
  std::optional<RequirementFigures> fixedFigures;
  bool metAtFixed = false;
};

// Searched on a logarithmic grid of Qs, each change of an item between two of them narrowed
// down until the rounding of its end is certain. A run narrower than the grid's spacing may be
// missed.
RequirementRanges FindRanges(const CheckedEntries& entries, const Requirement& requirement);

// The exact runs of Qs, before their ends are rounded: each end the Q nearest the change that
// still meets; an empty end as in QRange. Exposed for the tests of the rounding.
struct ExactRun {
  std::optional<double> low;
  std::optional<double> high;
};

// The runs from `first` to kMostSearchedQ where `meets` holds, searched as FindRanges searches
// each item: on its grid, each change narrowed down.
std::vector<ExactRun> RunsWhere(double first, const std::function<bool(double)>& meets);

// Rounds each run's ends inward to three significant digits, leaving out a run too narrow to
// keep a Q of three digits.
QRanges RoundInward(const std::vector<ExactRun>& runs, double first);

}  // namespace tarvex
