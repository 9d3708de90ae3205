#include "analysis/character.h"

#include <algorithm>
#include <cmath>

namespace tarvex {

Character CharacterOf(const Ladder& ladder) {
  bool passesDc = true;
  bool passesHigh = true;
  for (const auto& [element, value] : ladder.elements) {
    const bool inductor = element.kind == ElementKind::Inductor;
    const bool series = element.place == Placement::Series;
    // A series inductor or a shunt capacitor leaves DC through; a series capacitor or a shunt
    // inductor stops it. High frequencies meet the opposite.
    if (series != inductor) passesDc = false;
    if (series == inductor) passesHigh = false;
  }
  if (passesDc) return Character::LowPass;
  return passesHigh ? Character::HighPass : Character::BandPass;
}

double PassGainDb(const Ladder& ladder) {
  const double rs = std::fabs(ladder.rs);
  const double rl = std::fabs(ladder.rl);
  const double sum = rs + rl;
  if (!(sum > 0) || !std::isfinite(sum)) return rs == rl && std::isfinite(rs) ? 0 : kGainFloorDb;
  // Each factor lies within 0 and 1, so neither overflows for resistances near the largest
  // double; equal resistances give exactly 1.
  return std::min(DecibelsOf(4 * (rs / sum) * (rl / sum)), 0.0);
}

CharacterFigures CharacterFiguresOf(const Ladder& ladder) {
  return {CharacterOf(ladder), PassGainDb(ladder)};
}

}  // namespace tarvex
