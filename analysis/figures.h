#pragma once

#include <optional>

#include "analysis/character.h"
#include "analysis/design.h"
#include "analysis/loss.h"
#include "analysis/mismatch.h"
#include "analysis/part_series.h"
#include "analysis/parts_match.h"
#include "analysis/parts_to_buy.h"
#include "analysis/requirement.h"
#include "analysis/response.h"
#include "analysis/response_plot.h"
#include "analysis/smith_path.h"
#include "analysis/stress.h"
#include "analysis/trim.h"
#include "analysis/yield.h"

namespace tarvex {

// The power an engineer is likely to run a small transmitter at, beside the 1 W of the
// description, so that the card shows figures to compare with a part's ratings directly.
inline constexpr double kCardPowerWatts = 100;

// One design with the figures that its card, its description and its copies are made from.
// The response (the sweep, every passband, the VSWR ranges and the harmonics) takes the
// longest to work out: it is worked out once, here, and every line and picture that needs it
// reads it from here, as they read the Smith chart's path.
struct DesignFigures {
  Design design;
  PartSeries series = kDefaultPartSeries;
  Ladder ladder;                         // the network as designed
  std::optional<ResponsePlot> response;  // empty for the brief description
  std::optional<SmithPath> smith;        // the designed network's path; empty when brief
  std::optional<SmithPath> partsSmith;   // the path built from the series' parts; empty when brief
  // The parts to trim in the series: three parts' pairs in closed form, or every pair of a
  // ladder in sections over its fixed parts' tolerance box; empty when brief.
  std::optional<Trim> trim;
  std::optional<Yield> yield;                  // of builds from the series' parts; empty when brief
  std::optional<CharacterFigures> character;   // far from F0; empty when brief
  std::optional<PartsMatch> partsMatch;        // of the series' nearest parts; empty when brief
  std::optional<PartLosses> losses;            // of real coils and capacitors; empty when brief
  std::optional<PowerStress> stressAtOneWatt;  // empty when brief
  // What to order for the least-trim pair; empty when brief, or with no pair to trim.
  std::vector<PartToBuy> toBuy;
  // Each element's worst at kCardPowerWatts into a load of kMismatchVswr; empty when brief.
  std::vector<MismatchStress> mismatch;
  std::optional<PowerStress> stressAtCardPower;  // at kCardPowerWatts; empty when brief
  Requirement requirement;  // what the design is held against; its coil Q that of one loss
};

// The figures of a design that are quick to work out: the design and its ladder, for the brief
// description and each row of the comparison.
DesignFigures BriefFigures(const Design& design, PartSeries series,
                           const Requirement& requirement = {});

// All the figures of a design: with the response, the Smith chart's paths (as designed and built
// from the series' parts), the trim of the series' parts and the yield of builds from them, the
// character, the match of the series' parts, the losses (at the requirement's coil Q among
// them) and the stress at 1 W and at the card's power, for its card and its complete
// description.
DesignFigures FullFigures(const Design& design, PartSeries series,
                          const Requirement& requirement = {});

}  // namespace tarvex
