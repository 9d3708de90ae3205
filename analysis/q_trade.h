#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/band.h"
#include "analysis/band_seeded.h"
#include "analysis/design_at_q.h"
#include "calc/lc_result.h"
#include "analysis/loss.h"
#include "analysis/requirement_ranges.h"
#include "analysis/response.h"
#include "analysis/vswr.h"

namespace tarvex {

// One Q of the trade-off: the design "Get LC" makes at that Q and what it does.
struct TradePoint {
  double q = 0;
  Design design;
  Ladder ladder;
  Passbands bands;                              // every -3 dB passband, with the gaps between them
  GainPoint second;                             // the gain at 2·F0
  GainPoint third;                              // and at 3·F0
  std::array<double, kCoilQs.size()> lossDb{};  // at F0, one per coil Q, capacitors of kCapacitorQ
  std::optional<double> matchShare;  // the VSWR 1.5 width (MatchWidth); only the list's points
  VswrRange closeMatch;  // the VSWR 1.5 range around F0, found quickly; only the spread's points
  double coilQ = kTypicalCoilQ;                 // the coil Q that one quoted loss is given at
  double quotedLossDb = 0;                      // at F0 with that coil Q
};

// How the design moves with Q, for the entries of the last check: the Qs of the lines, and for
// a plot an even spread of Qs on a logarithmic scale over the same span. Networks 13 and 14
// have the one Q that RS and RL fix, and no spread.
struct QTrade {
  CheckedEntries entries;
  std::string firstText;           // the first Q as "Get LC" writes it in the Q field: "1.76"
  double first = 0;                // that Q as the field reads back
  double last = 0;                 // the larger of 20 and 20 times the first
  std::vector<TradePoint> listed;  // first, then every 1, 2, 5 value above it up to the last
  // From first to last, both included; empty for networks 13, 14. Their designs hold the values
  // alone, with no texts (HeldDesignAtQ).
  std::vector<TradePoint> swept;
  // Where no Q of the list has values: why "Get LC" writes none at the first, as the calculation
  // says (nothing where it gives no reason).
  std::optional<NoValues> why;
  Requirement requirement;         // its coil Q is the one the quoted loss is given at
  // Where it is met, when it asks something: over the design "Get LC" will make, with RS as it
  // reads and corrects it, in `sections` sections.
  std::optional<RequirementRanges> ranges;
  // How many sections every design of the trade-off is split into (InSections); with a
  // requirement, where the other counts meet it, one to three in order.
  int sections = 1;
  std::vector<RequirementRanges> otherCounts;
};

// Whether a coil Q is none of kCoilQs: chosen for a requirement, it then gets a loss curve and
// figure of its own beside theirs, from the point's quoted loss.
bool BeyondCoilQs(double coilQ);

// The Qs of the lines after the first: every value of the 1, 2, 5 series above it, up to the
// larger of 20 and 20 times it.
std::vector<double> SeriesAbove(double first);

// The design at a Q with its figures; nothing where "Get LC" makes no design. A point at a Q
// nearby lets the band search start from its edges.
// With more than one section, the design split into that many (DesignAtQ).
std::optional<TradePoint> PointAtQ(const CheckedEntries& entries, double q,
                                   const TradePoint* near = nullptr, double coilQ = kTypicalCoilQ,
                                   int sections = 1);

// The points of the lines, and with `sweepPoints` above one the spread for a plot; with a
// requirement that asks something, where over Q it is met, for `sections` and for the other
// counts.
QTrade TradeOff(const CheckedEntries& entries, int sweepPoints, const Requirement& requirement = {},
                int sections = 1);

}  // namespace tarvex
