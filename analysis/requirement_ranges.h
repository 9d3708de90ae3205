#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/design_at_q.h"
#include "analysis/requirement.h"

namespace tarvex {

// The Qs a requirement is searched over: from the Q that "Get LC" raises a low Q to, up to the
// larger of 10000 and a hundred times that first Q, so that a first Q of 10000 or more still
// leaves two decades to search.
inline constexpr double kLeastLastQ = 10000;
inline constexpr double kLastPerFirstQ = 100;
double LastSearchedQ(double first);

// A run of Qs that meets a requirement or one of its items. Each end is a Q of three
// significant digits, rounded towards the inside, so that every Q written inside meets it; an
// empty low end is the first Q searched, an empty high end the last (LastSearchedQ).
struct QRange {
  std::optional<double> low;
  std::optional<double> high;
  bool operator==(const QRange&) const = default;
};
using QRanges = std::vector<QRange>;

// Where "Get LC" will correct the RS of the entries before it designs: the RS its field reads
// and the RS it is corrected to.
struct RsCorrection {
  double read = 0;       // ohms, as the RS field reads after the check
  double corrected = 0;  // ohms
  double rl = 0;         // ohms
  bool mayEqualRl = false;  // the network takes RS equal to RL
};

// Where a requirement is met over Q for the entries of a check: the runs where every item is,
// and where there are none, each item's own runs. Networks 13 and 14, whose Q RS and RL fix,
// have one design: whether it meets the requirement, with its figures.
struct RequirementRanges {
  Requirement requirement;
  int sections = 1;    // of the design searched at each Q, as InSections splits it
  bool fixed = false;  // networks 13 and 14
  // The first Q searched; the fixed Q of networks 13 and 14, in sections the Q that each
  // section's resistances fix.
  double first = 0;
  std::string firstText;  // that Q as "Get LC" writes it in the Q field: "1.76", "1.732"
  double last = 0;        // the last Q searched
  // Set where the ranges are of the design "Get LC" makes after correcting RS.
  std::optional<RsCorrection> correction;
  QRanges met;
  // Where no Q meets every item, each item's own, in the order of kItems (empty for an item not
  // asked); otherwise all three empty.
  std::array<QRanges, 3> items;
  // Networks 13 and 14: the one design's figures, and whether it meets the requirement.
  std::optional<RequirementFigures> fixedFigures;
  bool metAtFixed = false;
};

// Searched on a logarithmic grid of Qs, each change of an item between two of them bisected
// over the three-digit Qs between the two. A run narrower than the grid's spacing may be
// missed. Every end is a Q at which "Get LC" writes values that meet what the run meets; a Q
// where it writes none meets nothing. With more than one section, the design at each Q is the
// one "Get LC" makes there split into that many (HeldDesignAtQ), and a Q at which any section
// gets no values meets nothing; every count searches from the Q that "Get LC" raises to.
RequirementRanges FindRanges(const CheckedEntries& entries, const Requirement& requirement,
                             int sections = 1);

// The entries "Get LC" will design from, after the entries of a check: the RS field read back
// (two decimals, a missing RS its default) and checked again, as the click does.
struct GetLcEntries {
  CheckedEntries entries;
  std::optional<RsCorrection> correction;
};
GetLcEntries EntriesForGetLc(const CheckedEntries& checked);

// The ranges of the design "Get LC" will make from the fields a check left: those of
// EntriesForGetLc, with the correction of RS where there is one.
RequirementRanges FindRangesForGetLc(const CheckedEntries& checked, const Requirement& requirement,
                                     int sections = 1);

// Where the requirement is met for each count of sections other than `chosen`, one to
// kMostSections in order, as FindRangesForGetLc finds it: the runs that meet every item, each
// item's own left unsearched, for the lines that set the counts side by side.
std::vector<RequirementRanges> OtherCountsForGetLc(const CheckedEntries& checked,
                                                   const Requirement& requirement, int chosen);

// The runs of Qs, before their ends are rounded: each end the outermost three-digit Q before the
// change that still meets (a Q of the grid where none lies between two of its Qs); an empty end
// as in QRange. Exposed for the tests of the rounding.
struct ExactRun {
  std::optional<double> low;
  std::optional<double> high;
};

// The runs from `first` to LastSearchedQ(first) where `meets` holds, searched as FindRanges
// searches each item: on its grid, each change narrowed down.
std::vector<ExactRun> RunsWhere(double first, const std::function<bool(double)>& meets);

// Rounds each run's ends inward to three significant digits, leaving out a run too narrow to
// keep a Q of three digits.
QRanges RoundInward(const std::vector<ExactRun>& runs, double first);

}  // namespace tarvex
