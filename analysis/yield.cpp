#include "analysis/yield.h"

#include <cmath>
#include <vector>

#include "analysis/normal_ladder.h"
#include "analysis/seeded_draws.h"

namespace tarvex {
namespace {

// Each part's factor off its standard value, in the network's order.
using Factors = std::vector<double>;

// Whether the ladder with each immittance off by its factor has |Γ|² ≤ gamma2 at the input.
// Walked from the load with the voltage and current at each point as a pair (V, I), starting
// from (RL, 1): a series element adds jX·I to V, a shunt one jB·V to I, and
// Γ = (V - RS·I) / (V + RS·I). Real and imaginary parts are written out so that nothing calls
// the library's complex multiplication, which checks for infinities on every product.
bool Matches(const NormalLadder& n, const Factors& factors, double gamma2) {
  double vr = n.rl, vi = 0, ir = 1, ii = 0;
  for (std::size_t k = n.immittances.size(); k-- > 0;) {
    const double t =
        n.senses[k] > 0 ? n.immittances[k] * factors[k] : n.immittances[k] / factors[k];
    if (n.places[k] == Placement::Series) {
      vr -= t * ii;
      vi += t * ir;
    } else {
      ir -= t * vi;
      ii += t * vr;
    }
  }
  const double dr = vr - n.rs * ir, di = vi - n.rs * ii;
  const double sr = vr + n.rs * ir, si = vi + n.rs * ii;
  const double sum = sr * sr + si * si;
  // A build whose figures overflow (only at the ends of a double's range) does not match.
  return std::isfinite(sum) && dr * dr + di * di <= gamma2 * sum;
}

}  // namespace

Yield YieldOfBuilds(const Design& design, PartSeries series, int builds, std::uint64_t seed) {
  Yield yield;
  const std::size_t parts = design.elements.size();
  if (builds < 1 || parts == 0) return yield;
  yield.builds = builds;
  const NormalLadder n = Normalised(PartsLadder(design, series), design.f0);
  const double tolerance = SeriesInfo(series).fraction;
  const double gamma = (yield.vswr - 1) / (yield.vswr + 1);
  SeededDraws draws(seed);
  int matched = 0;
  yield.onlyExact.assign(parts, 0);
  yield.onlyDrawn.assign(parts, 0);
  // Drawn part by part from the source, one draw each, so that a ladder's builds take the draws
  // in the same order whatever its length. Both buffers live across the builds: nothing is
  // allocated in the loop.
  Factors factors(parts, 1);
  Factors exact(parts, 1);
  for (int build = 0; build < builds; ++build) {
    for (std::size_t k = 0; k < parts; ++k) {
      factors[k] = 1 + tolerance * (2 * draws.Uniform() - 1);
    }
    const bool drawn = Matches(n, factors, gamma * gamma);
    matched += drawn ? 1 : 0;
    exact = factors;
    for (std::size_t k = 0; k < parts; ++k) {
      exact[k] = 1;
      const bool withExact = Matches(n, exact, gamma * gamma);
      exact[k] = factors[k];
      yield.onlyExact[k] += withExact && !drawn ? 1 : 0;
      yield.onlyDrawn[k] += drawn && !withExact ? 1 : 0;
    }
  }
  yield.share = static_cast<double>(matched) / builds;
  int bestRaise = 0;
  for (std::size_t k = 0; k < parts; ++k) {
    const int raise = yield.onlyExact[k] - yield.onlyDrawn[k];
    yield.withExact.push_back(static_cast<double>(matched + raise) / builds);
    // raise > 3·sqrt(a + b), in counts; squared, as both sides are then whole numbers well
    // within a double's exact range.
    const bool beyondNoise =
        raise > 0 && static_cast<double>(raise) * raise >
                         9.0 * (yield.onlyExact[k] + static_cast<double>(yield.onlyDrawn[k]));
    if (beyondNoise && (!yield.mattersMost || raise > bestRaise)) {
      yield.mattersMost = k;
      bestRaise = raise;
    }
  }
  return yield;
}

}  // namespace tarvex
