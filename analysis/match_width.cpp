#include "analysis/match_width.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/band.h"
#include "analysis/response.h"

namespace tarvex {
namespace {

// The points looked at on each side of F0 by the quick check, the far end first: the far end
// fails first as Q rises, and the check stops at the first point that fails.
constexpr int kSamplesASide = 16;

}  // namespace

std::optional<double> MatchWidth(const VswrRange& range, double f0) {
  if (!range.atF0 || !(f0 > 0)) return std::nullopt;
  const double infinity = std::numeric_limits<double>::infinity();
  const double below = range.low ? (f0 - *range.low) / f0 : 1.0;
  const double above = range.high ? (*range.high - f0) / f0 : infinity;
  if (!range.low && !range.high) return infinity;
  return std::max(0.0, std::min(below, above));
}

std::optional<double> CloseMatchWidth(const Ladder& ladder, double f0) {
  return MatchWidth(VswrRangeAround(ladder, f0, kCloseVswr), f0);
}

bool MatchHoldsWithin(const Ladder& ladder, double f0, double share, double limit) {
  if (!(f0 > 0) || !std::isfinite(f0) || !(share >= 0) || !(share < 1)) return false;
  const double gamma = (limit - 1) / (limit + 1);
  const double least = 1 - gamma * gamma;
  // F0 and the two ends decide it; the points between catch a dip inside the stretch.
  if (!(TransducerGain(ladder, f0) >= least)) return false;
  for (int side : {-1, +1}) {
    for (int i = kSamplesASide; i >= 1; --i) {
      const double hz = f0 * (1 + side * share * i / kSamplesASide);
      if (!(TransducerGain(ladder, hz) >= least)) return false;
    }
  }
  return true;
}

namespace {

// The edge on one side: the last share of F0 within the limit, or nothing when the match holds
// out to F0 / 10^6 (below) or 10^6 · F0 (above).
std::optional<double> QuickEdge(const Ladder& ladder, double f0, double least, int side) {
  const auto holds = [&](double share) {
    const double hz = side < 0 ? f0 / (1 + share) : f0 * (1 + share);
    return TransducerGain(ladder, hz) >= least;
  };
  double inside = 0;
  double outside = 1e-9;
  while (holds(outside)) {
    inside = outside;
    outside *= 1.5;
    if (outside > kBandSearchSpan) return std::nullopt;
  }
  while (outside - inside > 1e-9 * (1 + inside)) {
    const double mid = (inside + outside) / 2;
    (holds(mid) ? inside : outside) = mid;
  }
  return side < 0 ? f0 / (1 + inside) : f0 * (1 + inside);
}

}  // namespace

VswrRange QuickVswrRange(const Ladder& ladder, double f0, double limit) {
  VswrRange range;
  range.limit = limit;
  const double gamma = (limit - 1) / (limit + 1);
  const double least = 1 - gamma * gamma;
  if (!(f0 > 0) || !std::isfinite(f0) || !(TransducerGain(ladder, f0) >= least)) return range;
  range.atF0 = true;
  range.low = QuickEdge(ladder, f0, least, -1);
  range.high = QuickEdge(ladder, f0, least, +1);
  return range;
}

}  // namespace tarvex
