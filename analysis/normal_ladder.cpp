/*
 * Rescales a ladder to R0 = sqrt(RS·RL), working in logarithms. It also steps an impedance through
 * one normalised element: a series reactance is added to the impedance, a shunt susceptance to its
 * admittance.
 */
#include "analysis/normal_ladder.h"

#include <cmath>
#include <numbers>

#include "analysis/bounds.h"

namespace tarvex {

NormalLadder Normalised(const Ladder& ladder, double hz) {
  using namespace bounds;
  constexpr double kLogLimit = 230;  // e^230 is about 1E+100
  const double logRs = std::log(Magnitude(ladder.rs));
  const double logRl = std::log(Magnitude(ladder.rl));
  const double logR0 = (logRs + logRl) / 2;
  const double logW = std::log(2 * std::numbers::pi) + std::log(ClampHz(hz));
  NormalLadder normal;
  normal.rs = std::exp((logRs - logRl) / 2);
  normal.rl = std::exp((logRl - logRs) / 2);
  for (const auto& [element, value] : ladder.elements) {
    const bool series = element.place == Placement::Series;
    // Sense is +1 for a series coil (ωL/R0) or a shunt capacitor (ωC·R0), and -1 otherwise. A
    // series capacitor's log is -(log C + log ω) - log R0, which gives 1/(ωC·R0).
    const int sense = (element.kind == ElementKind::Inductor) == series ? 1 : -1;
    const double logT = sense * (std::log(Magnitude(value)) + logW) + (series ? -logR0 : logR0);
    normal.places.push_back(element.place);
    normal.senses.push_back(sense);
    normal.immittances.push_back(sense * std::exp(Clamp(logT, -kLogLimit, kLogLimit)));
  }
  return normal;
}

std::complex<double> ImmittanceThrough(std::complex<double> z, Placement place, double t) {
  if (place == Placement::Series) return z + std::complex<double>(0, t);
  return bounds::Inverse(bounds::Inverse(z) + std::complex<double>(0, t));
}

}  // namespace tarvex
