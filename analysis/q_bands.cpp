/*
 * Gives the one -3 dB band around F0 as the band list, empty when unmatched; PassbandsNear ignores
 * the earlier bands and searches afresh.
 */
#include "analysis/q_bands.h"

namespace tarvex {

QBands Passbands(const Ladder& ladder, double f0) {
  const Band band = MinusThreeDbBand(ladder, f0);
  if (!band.matched) return {};
  return {band};
}

QBands PassbandsNear(const Ladder& ladder, double f0, const QBands&) {
  return Passbands(ladder, f0);
}

std::vector<PassSpan> Spans(const QBands& bands) {
  std::vector<PassSpan> spans;
  for (const Band& b : bands) spans.push_back({b.low, b.high});
  return spans;
}

}  // namespace tarvex
