#include "analysis/ladder_state.h"

#include <cmath>
#include <numbers>

#include "analysis/bounds.h"

namespace tarvex {
namespace {

using Complex = std::complex<double>;
using namespace bounds;

// The impedance of an element with its loss: the reactance's magnitude x, positive for a coil
// and negative for a capacitor, in series with x / Q.
Complex ImpedanceOf(const NetworkElement& element, double value, double w, PartQ q) {
  const bool inductor = element.kind == ElementKind::Inductor;
  const double wv = Magnitude(w * Clamp(std::fabs(value), 0.0, kLargest));
  const double x = inductor ? wv : Magnitude(1 / wv);
  const double partQ = inductor ? q.coil : q.capacitor;
  const double r = partQ > 0 ? x / partQ : 0;
  return Complex(std::isfinite(r) ? r : 0, inductor ? x : -x);
}

}  // namespace

LadderState SolveLadder(const Ladder& ladder, double hz, double sourceVolts, PartQ q) {
  const double w = 2 * std::numbers::pi * Clamp(hz, kLowestHz, kHighestHz);
  const std::size_t n = ladder.elements.size();
  std::vector<Complex> z(n);
  for (std::size_t k = 0; k < n; ++k) {
    z[k] = ImpedanceOf(ladder.elements[k].first, ladder.elements[k].second, w, q);
  }
  // looking[k]: the impedance seen from just before element k towards the load.
  std::vector<Complex> looking(n + 1);
  looking[n] = Magnitude(ladder.rl);
  for (std::size_t k = n; k-- > 0;) {
    if (ladder.elements[k].first.place == Placement::Series) {
      looking[k] = z[k] + looking[k + 1];
    } else {
      looking[k] = Inverse(Inverse(z[k]) + Inverse(looking[k + 1]));
    }
  }

  LadderState state;
  state.volts.resize(n);
  state.amps.resize(n);
  Complex current = sourceVolts / (Magnitude(ladder.rs) + looking[0]);
  Complex node = current * looking[0];
  for (std::size_t k = 0; k < n; ++k) {
    if (ladder.elements[k].first.place == Placement::Series) {
      state.volts[k] = current * z[k];
      state.amps[k] = current;
      node = current * looking[k + 1];
    } else {
      state.volts[k] = node;
      state.amps[k] = node * Inverse(z[k]);
      current = node * Inverse(looking[k + 1]);
    }
  }
  state.load = node;
  return state;
}

}  // namespace tarvex
