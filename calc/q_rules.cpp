#include "calc/q_rules.h"

#include <cmath>

#include "calc/calc_mod.h"
#include "calc/num_text.h"

namespace tarvex {
namespace {

// On a whole network number a number below 13 is the same as the network having a total Q; on
// a fractional one (12.5) it is not, and the raise then follows the typed number.
bool RaisesQ(double typedNumber) { return typedNumber < 13; }

}  // namespace

double MinimumQ(double rs, double rl) { return std::sqrt(rl / rs - 1); }

std::string FixedQText(double minQ) { return FormatPattern(minQ, "#0.000"); }

std::optional<std::string> RaisedQText(double typedNumber, std::string_view qText, double minQ) {
  if (!RaisesQ(typedNumber)) return std::nullopt;
  const double q = ReadNumber(qText);
  if (q > minQ && q <= kLargestEntry) return std::nullopt;
  return FormatPattern(minQ * 1.01 + 0.01, "#0.##");
}

}  // namespace tarvex
