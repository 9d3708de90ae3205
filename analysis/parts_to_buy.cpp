#include "analysis/parts_to_buy.h"

namespace tarvex {

std::vector<PartToBuy> PartsToBuy(const Design& design, const Trim& trim, PartSeries series) {
  if (!trim.least) return {};
  const TrimPair& pair = trim.pairs.at(*trim.least);
  std::vector<PartToBuy> parts(design.elements.size());
  for (std::size_t i = 0; i < parts.size(); ++i) parts[i].element = i;
  parts.at(pair.fixed).part = pair.fixedPart;
  for (std::size_t k = 0; k < 2; ++k) {
    PartToBuy& buy = parts.at(pair.trimmed[k]);
    const TrimRange& range = pair.ranges[k];
    if (design.elements[buy.element].element.kind == ElementKind::Inductor) {
      buy.purchase = Purchase::AdjustableCoil;
      buy.adjust = range;
      continue;
    }
    buy.purchase = Purchase::CapacitorAndTrimmer;
    buy.part = PartBelow(range.least, series).value_or(0);
    buy.adjust = {range.least - buy.part, range.greatest - buy.part};
  }
  return parts;
}

}  // namespace tarvex
