/*
 * Builds a design's figures at two depths: BriefFigures keeps the design, the part series, the
 * requirement and the ladder of held values, and FullFigures starts from those and adds the
 * response, both Smith chart paths, the trim, the yield, the character, the parts match, the
 * losses, the stress and the mismatch stress.
 */
#include "analysis/figures.h"

namespace tarvex {

DesignFigures BriefFigures(const Design& design, PartSeries series,
                           const Requirement& requirement) {
  DesignFigures figures;
  figures.requirement = requirement;
  figures.design = design;
  figures.series = series;
  figures.ladder = HeldLadder(design);
  return figures;
}

DesignFigures FullFigures(const Design& design, PartSeries series, const Requirement& requirement) {
  DesignFigures figures = BriefFigures(design, series, requirement);
  figures.response = PlotResponse(figures.ladder, design.f0);
  figures.smith = PathOnSmithChart(figures.ladder, design.f0);
  figures.partsSmith = PathOnSmithChart(PartsLadder(design, series), design.f0);
  figures.trim = TrimToMatch(design, series);
  figures.yield = YieldOfBuilds(design, series);
  figures.character = CharacterFiguresOf(figures.ladder);
  figures.partsMatch = MatchOfParts(design, series);
  figures.losses = LossesOf(design, requirement.coilQ);
  figures.stressAtOneWatt = StressAtPower(design, 1);
  figures.stressAtCardPower = StressAtPower(design, kCardPowerWatts);
  // PartsToBuy reads the trim worked out above, so this step must come after TrimToMatch.
  figures.toBuy = PartsToBuy(design, *figures.trim, series);
  figures.mismatch = StressIntoMismatch(design, kCardPowerWatts, kMismatchVswr);
  return figures;
}

}  // namespace tarvex
