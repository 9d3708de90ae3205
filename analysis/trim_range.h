#pragma once

#include <array>

namespace tarvex {

// The values a trimmed part must reach, least to greatest.
struct TrimRange {
  double least = 0;
  double greatest = 0;
};

// How far a trimmed pair must be adjusted from the standard values it would be bought as: the
// farther of each range's two ends from its part, as a share of it, the larger of the two.
// A range that shrinks to one value off the series still needs adjusting to reach it, which a
// range's width alone would miss. Both ends and the parts are positive, normal doubles: the
// quotient may overflow to infinity at the ends of a double's range, but is never not a number.
double ReachOf(const std::array<TrimRange, 2>& ranges, const std::array<double, 2>& parts);

}  // namespace tarvex
