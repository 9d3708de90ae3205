#include "calc/q_rules.h"

#include <cmath>

#include "calc/calc_mod.h"
#include "calc/networks.h"
#include "calc/num_text.h"

namespace tarvex {

// With RS 50 and RL 200 this is sqrt(3), about 1.732; RS equal to RL gives 0.
double MinimumQ(double rs, double rl) { return std::sqrt(rl / rs - 1); }

std::string FixedQText(double minQ) { return FormatPattern(minQ, "#0.000"); }

bool PromptsForQ(double typedNumber) { return typedNumber <= 12; }

bool RaisesLowQ(double typedNumber) { return typedNumber < 13; }

bool RaisesQ(double q, double minQ) { return q <= minQ || q > kLargestEntry; }

// A minimum of 1.732 becomes 1.732 × 1.01 + 0.01 = 1.75932, shown as "1.76".
std::string RaisedQText(double minQ) { return FormatPattern(minQ * 1.01 + 0.01, kRaisedQPattern); }

// A default result, not raised with an empty text, leaves the Q field as typed.
QForGetLc ChooseQ(double typedNumber, double minQ, std::string_view qField) {
  if (!RaisesLowQ(typedNumber) || !RaisesQ(ReadNumber(qField), minQ)) return {};
  return {true, RaisedQText(minQ)};
}

// Networks without a total Q get the Q that RS and RL fix, to three places; the others get the
// raised minimum.
std::string FirstQText(int network, double minQ) {
  if (!NetworkArrangement(network).hasTotalQ()) return FixedQText(minQ);
  return RaisedQText(minQ);
}

}  // namespace tarvex
