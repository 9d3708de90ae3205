#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/character.h"
#include "analysis/figures.h"
#include "analysis/requirement_ranges.h"
#include "calc/no_values.h"

namespace tarvex {

// The fourteen networks designed with the RS, RL, F0 and Q of one shown design, each as "Get LC"
// would design it: a Q not above the minimum raised as "Get LC" raises it, networks 13 and 14
// at the Q that RS and RL fix. Each design's figures come from the analysis behind the design
// card's lines, so that a network's row says what its card would say.

enum class Outcome {
  Designed,
  NeedsRsBelowRl,  // RS equal to RL, on a network whose formulas need RS < RL
  NoValues,        // "Get LC" would write no values
};

struct ComparedNetwork {
  int network = 0;
  Outcome outcome = Outcome::NoValues;
  std::string q;  // the text "Get LC" would leave in the Q field; empty when not designed
  std::optional<DesignFigures> figures;  // brief: the design and its ladder, when designed
  std::optional<NoValues> why;           // why "Get LC" would write no values, where it says
  Character character = Character::BandPass;
  double secondDb = 0;               // transducer gain at 2·F0
  double thirdDb = 0;                // and at 3·F0
  double lossDb = 0;                 // at F0, the requirement's coil Q, capacitor Q kCapacitorQ
  std::optional<double> matchShare;  // the VSWR 1.5 width (MatchWidth); empty: not even at F0
  double worstReturnLossDb = 0;      // over every tolerance corner of the series' nearest parts
  double mostVolts = 0;              // the largest rms voltage across any element, 1 W available
  double mostAmps = 0;               // the largest rms current through any element, 1 W available
  // With a requirement that asks something: where over Q it is met at the held RS, RL and F0,
  // and whether this design meets it.
  std::optional<RequirementRanges> ranges;
  bool meets = false;
};

struct Comparison {
  Design shown;  // the design whose RS, RL, F0 and Q the others are designed with
  PartSeries series = kDefaultPartSeries;
  Requirement requirement;
  std::array<ComparedNetwork, kNetworkCount> networks;
  int sections = 1;  // each network in this many sections
};

// The requirement's coil Q stands for the coils of the loss; only a requirement that asks
// something has its ranges searched, which takes milliseconds a network. With `sections` above
// one, each network's design is split into that many sections (analysis/sections.h) and its
// figures and ranges are those of the whole ladder. `shown` is the design "Get LC" made, in one
// section.
Comparison CompareNetworks(const Design& shown, PartSeries series,
                           const Requirement& requirement = {}, int sections = 1);

// The networks best by each figure, ties included, in number order; empty where no network was
// designed. Figures are ranked at the resolution they are stated with (gains and losses to
// 0.01 dB, return losses to 0.1 dB, and anything beyond 200 dB as a bound), so that networks
// whose figures read the same are best together.
struct BestNetworks {
  std::vector<int> rejection;    // the lowest gain at 2F0
  std::vector<int> loss;         // the least loss
  std::vector<int> tolerance;    // the best worst return loss
  std::vector<int> requirement;  // those whose design meets the requirement, where one is asked
};

BestNetworks BestOf(const Comparison& comparison);

}  // namespace tarvex
