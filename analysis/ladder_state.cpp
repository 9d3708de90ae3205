/*
 * Solves a ladder's phasors at one frequency in two passes: from the load back towards the source
 * it builds the impedance seen before each element, then from the source forward it divides the
 * source voltage down through those impedances.
 */
#include "analysis/ladder_state.h"

#include <cmath>

#include "analysis/bounds.h"

namespace tarvex {
namespace {

using Complex = std::complex<double>;
using namespace bounds;

}  // namespace

LadderState SolveLadder(const Ladder& ladder, double hz, double sourceVolts, PartQ q) {
  const std::size_t n = ladder.elements.size();
  std::vector<Complex> z(n);
  for (std::size_t k = 0; k < n; ++k) {
    z[k] = PartImpedance(ladder.elements[k].first, ladder.elements[k].second, hz, q);
  }
  // looking[k]: the impedance seen from just before element k towards the load.
  std::vector<Complex> looking(n + 1);
  looking[n] = Magnitude(ladder.rl);
  // A series element adds to the impedance beyond it, and a shunt one combines with it in
  // parallel, through admittances.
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
      // After a shunt element, the current carried on is the one the node voltage drives into the
      // rest of the network towards the load.
      current = node * Inverse(looking[k + 1]);
    }
  }
  state.load = node;
  return state;
}

}  // namespace tarvex
