#include "analysis/vswr.h"

#include <cfloat>
#include <cmath>

#include "analysis/band.h"
#include "analysis/bounds.h"

namespace tarvex {

double Vswr(const Ladder& ladder, double hz) {
  const std::complex<double> z = InputImpedance(ladder, hz);
  const double rs = bounds::Magnitude(ladder.rs);
  const double gamma = std::abs(z - rs) / std::abs(z + rs);
  if (!(gamma < 1)) return DBL_MAX;
  return std::fmin((1 + gamma) / (1 - gamma), DBL_MAX);
}

VswrRange VswrRangeAround(const Ladder& ladder, double f0, double limit) {
  VswrRange range;
  range.limit = limit;
  if (!(f0 > 0) || !std::isfinite(f0) || !(limit >= 1)) return range;
  f0 = bounds::ClampHz(f0);
  // A lossless network passes what it does not reflect: VSWR ≤ s is |Γ| ≤ (s - 1) / (s + 1),
  // a transducer gain of at least 1 - |Γ|², so the range is the stretch above that gain.
  const double gamma = (limit - 1) / (limit + 1);
  const std::optional<Passband> stretch =
      StretchAround(ladder, f0, 1 - gamma * gamma, bounds::ClampHz(f0 / kBandSearchSpan),
                    bounds::ClampHz(f0 * kBandSearchSpan));
  if (!stretch) return range;
  range.atF0 = true;
  range.low = stretch->low;
  range.high = stretch->high;
  return range;
}

}  // namespace tarvex
