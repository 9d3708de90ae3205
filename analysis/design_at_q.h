#pragma once

#include <optional>
#include <string>

#include "analysis/design.h"

namespace tarvex {

// What the last check of the fields ("Continue", "Get LC" or "Change Vals ?") left in the
// window's design values: all that "Get LC" designs from, apart from the Q.
struct CheckedEntries {
  int network = 0;  // 1 to 14
  double rs = 0;    // ohms, as corrected by the check
  double rl = 0;    // ohms
  double f0 = 0;    // Hz
  double minQ = 0;  // the minimum Q; for networks 13 and 14 the Q that RS and RL fix
  bool operator==(const CheckedEntries&) const = default;
};

// The text "Get LC" leaves in the Q field for a Q too low to use: the minimum raised by 1 % and
// 0.01, with at most two decimals ("1.76"). For networks 13 and 14, the fixed Q as the check
// writes it ("1.732").
std::string RaisedQText(const CheckedEntries& entries);

// The design "Get LC" makes from the entries at a Q (ignored by networks 13 and 14), computed
// by the calculation module itself over a window of its own, so that every value is exactly the
// one "Get LC" would show: the third capacitor in single precision, and no design where "Get
// LC" writes no values.
std::optional<Design> DesignAtQ(const CheckedEntries& entries, double q);

}  // namespace tarvex
