#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "calc/calc_mod.h"
#include "calc/no_values.h"
#include "calc/num_or_text.h"

namespace tarvex {

// What the formulas of one calculation start from.
struct Entries {
  double rs = 0;       // ohms
  double rl = 0;       // ohms
  double q = 0;        // the loaded Q; 0 for networks 13 and 14, which do not use it
  double w = 0;        // ω, rad/s
  const NumOrText& Q;  // as held: networks 3, 4, 7 and 8 report it as their total corrected Q
};

// How far a computed number may lie from the exact one worked from the same entries, relative
// to it, counted in roundings: units of the last bit of a double, 2^-53. A first-order bound:
// each operation adds its own rounding, and a difference magnifies what its operands carry by
// how far they cancel.
using Roundings = double;
inline constexpr double kRounding = 0x1p-53;

// A value of the result text, as shown (negated where the network holds it negative).
struct Shown {
  std::string_view name;
  double value = 0;
  Roundings carried = 0;
};

// A difference in the formulas where digits can cancel, and what it loses on its own: the
// rounding of its operands magnified by how far they cancel, not counting what they carry from
// an earlier difference.
struct Difference {
  std::string_view name;  // as the formulas write it: "X1 + X2"
  NoValues::Entries named;
  Roundings own = 0;
};

struct Result {
  std::vector<Shown> elements;    // source side first
  std::optional<NumOrText> totQ;  // networks 1 to 12
  std::optional<double> c3;       // the third capacitor before it is held in single precision
  std::vector<Difference> differences;
};

// The reactances of the pair that `network` belongs to, the element values of `network` and its
// total corrected Q, stored in `held` as the module keeps them. One function per pair of
// networks; both members of a pair compute the same reactances.
Result Networks1And2(int network, const Entries& e, ElementValues& held);
Result Networks3And4(int network, const Entries& e, ElementValues& held);
Result Networks5And6(int network, const Entries& e, ElementValues& held);
Result Networks7And8(int network, const Entries& e, ElementValues& held);
Result Networks9And10(int network, const Entries& e, ElementValues& held);
Result Networks11And12(int network, const Entries& e, ElementValues& held);
Result Networks13And14(int network, const Entries& e, ElementValues& held);

}  // namespace tarvex
