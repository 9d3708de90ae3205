/*
 * Finds each part's voltage and current at F0 when the source offers a given available power, by
 * solving the ladder built from the held values.
 */
#include "analysis/stress.h"

#include <cfloat>
#include <cmath>
#include <numbers>

#include "analysis/ladder_state.h"
#include "analysis/response.h"

namespace tarvex {
namespace {

double Finite(double x) {
  if (std::isnan(x)) return 0;
  return std::fmin(x, DBL_MAX);
}

}  // namespace

std::vector<ElementStress> StressAt(const Design& design, double watts) {
  // P = V²/(4·RS) into a matched RS, so V = 2·√RS·√P.
  const double source = 2 * std::sqrt(design.rs) * std::sqrt(watts);
  const LadderState state = SolveLadder(HeldLadder(design), design.f0, source);
  std::vector<ElementStress> stress;
  for (std::size_t k = 0; k < design.elements.size(); ++k) {
    const double volts = Finite(std::abs(state.volts[k]));
    stress.push_back({design.elements[k].element.name, volts, Finite(std::abs(state.amps[k])),
                      Finite(std::numbers::sqrt2 * volts)});
  }
  return stress;
}

PowerStress StressAtPower(const Design& design, double watts) {
  // Zero, negative, infinite or not-a-number power yields no parts.
  if (!(watts > 0) || !std::isfinite(watts)) return {watts, {}};
  return {watts, StressAt(design, watts)};
}

}  // namespace tarvex
