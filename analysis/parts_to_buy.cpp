#include "analysis/parts_to_buy.h"

namespace tarvex {

std::optional<double> CapacitorBelowRange(double least, PartSeries series) {
  const double upper = 1 + SeriesInfo(series).fraction;
  // Every value the rule admits lies below the range's end, as C ≤ C·(1 + tolerance) ≤ least.
  // The series' neighbours are more than a tolerance apart, so the value below one that does
  // not fit always fits: this steps down once at most. A product beyond a double is infinite
  // and steps down as well.
  std::optional<double> part = PartBelow(least, series);
  while (part && !(*part * upper <= least)) part = PartBelow(*part, series);
  return part;
}

std::vector<PartToBuy> PartsToBuy(const Design& design, const Trim& trim, PartSeries series) {
  const std::optional<LeastTrim> pair = LeastTrimOf(trim);
  if (!pair) return {};
  const double tolerance = SeriesInfo(series).fraction;
  // Every part not trimmed is bought as the series' nearest value, as the trim fixed it.
  std::vector<PartToBuy> parts(design.elements.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    parts[i].element = i;
    parts[i].part = NearestPart(design.elements[i].held, series);
  }
  for (std::size_t k = 0; k < 2; ++k) {
    PartToBuy& buy = parts.at(pair->trimmed[k]);
    const TrimRange& range = pair->ranges[k];
    if (design.elements[buy.element].element.kind == ElementKind::Inductor) {
      buy.purchase = Purchase::AdjustableCoil;
      buy.part = 0;
      buy.adjust = range;
      continue;
    }
    buy.purchase = Purchase::CapacitorAndTrimmer;
    buy.part = CapacitorBelowRange(range.least, series).value_or(0);
    // The capacitor at the top of its tolerance with the trimmer at its least gives the range's
    // low end; at the bottom with the trimmer at its most, the high end.
    buy.adjust = {range.least - buy.part * (1 + tolerance),
                  range.greatest - buy.part * (1 - tolerance)};
  }
  return parts;
}

}  // namespace tarvex
