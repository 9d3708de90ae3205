#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/design.h"
#include "analysis/part_series.h"
#include "analysis/vswr.h"

namespace tarvex {

// How many boards built straight from the series' parts, untuned, match at F0: each build
// draws every part uniformly within its tolerance around its standard value, and the network
// is taken as lossless. The draws are seeded, so the same design always gives the same figures.
inline constexpr int kYieldBuilds = 10000;
inline constexpr std::uint64_t kYieldSeed = 0x7A52'7645'0033'0001u;

struct Yield {
  int builds = 0;
  double vswr = kCloseVswr;  // a build matches where its VSWR at F0 is at most this
  double share = 0;          // of the builds that match: 0 to 1
  // The share with each part held exact at its standard value while the others take the same
  // draws, in the network's order.
  std::vector<double> withExact;
  // For each part, over the same draws: a, the builds that match only with the part exact, and
  // b, those that match only with it drawn. The raise (a - b)/builds is withExact less share.
  // The builds where exact and drawn agree add nothing to the difference, so its noise is that
  // of a and b alone: a standard error of sqrt(a + b)/builds.
  std::vector<int> onlyExact;  // a
  std::vector<int> onlyDrawn;  // b
  // The part with the largest raise of those whose raise exceeds three standard errors (the
  // first of equals); none where no part's does, for a raise within the draws' noise is no
  // reason to pay for a closer part.
  std::optional<std::size_t> mattersMost;
};

// 10,000 builds take well under a millisecond on three parts, about 1.5 ms on the nine of three
// sections (release build): each is a few multiplications along the ladder, in R0's units
// (analysis/normal_ladder.h), with no division. A ladder of any length is walked once for each
// part held exact; carrying the source side's map along instead, to spare the walks, came out
// slower on nine parts.
Yield YieldOfBuilds(const Design& design, PartSeries series, int builds = kYieldBuilds,
                    std::uint64_t seed = kYieldSeed);

}  // namespace tarvex
