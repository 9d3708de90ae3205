#include "calc/q_rules.h"

#include <cmath>

#include "calc/num_text.h"

namespace tarvex {

double MinimumQ(double rs, double rl) { return std::sqrt(rl / rs - 1); }

std::string FixedQText(double minQ) { return FormatPattern(minQ, "#0.000"); }

}  // namespace tarvex
