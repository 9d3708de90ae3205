#pragma once

#include <optional>

#include "analysis/response.h"

namespace tarvex {

// The VSWR at the input, looking into the network from RS: (1 + |Γ|) / (1 - |Γ|), 1 for a
// perfect match; the largest double for a total reflection.
double Vswr(const Ladder& ladder, double hz);

// The VSWRs whose ranges the card states: 1.5, which most transmitters take at full power,
// and 2, where many start to fold back.
inline constexpr double kCloseVswr = 1.5;
inline constexpr double kLooseVswr = 2.0;

// How far either side of F0 the match holds: the stretch around F0, without a gap, where the
// VSWR stays at or below `limit`, searched as far as the passbands are (F0 / 10^6 to 10^6 · F0).
struct VswrRange {
  double limit = 0;
  bool atF0 = false;           // false: not even F0 itself is within the limit; nothing else set
  std::optional<double> low;   // Hz; empty when the range reaches DC
  std::optional<double> high;  // Hz; empty when it goes on above
};

VswrRange VswrRangeAround(const Ladder& ladder, double f0, double limit);

}  // namespace tarvex
