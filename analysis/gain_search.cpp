#include "analysis/gain_search.h"

#include <cmath>

#include "analysis/band.h"

namespace tarvex {

double MinusThreeDbGain() {
  static const double gain = std::pow(10.0, kPassbandDb / 10);
  return gain;
}

GainSample GainAt(const Ladder& ladder, double hz) { return {hz, TransducerGain(ladder, hz)}; }

Bracket Bisect(const GainLevel& level, Bracket b) {
  for (int i = 0; i < 200; ++i) {
    const double middle = std::sqrt(b.inside) * std::sqrt(b.outside);
    if (middle == b.inside || middle == b.outside) break;
    (level.Holds(middle) ? b.inside : b.outside) = middle;
  }
  return b;
}

GainSample GainExtreme(const Ladder& ladder, double low, double high, int sign, double logWidth) {
  constexpr int kGoldenSteps = 100;
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double a = std::log(low);
  double b = std::log(high);
  GainSample c = GainAt(ladder, std::exp(b - ratio * (b - a)));
  GainSample d = GainAt(ladder, std::exp(a + ratio * (b - a)));
  for (int i = 0; i < kGoldenSteps && c.hz < d.hz && b - a > logWidth; ++i) {
    if (sign * c.gain > sign * d.gain) {
      b = std::log(d.hz);
      d = c;
      c = GainAt(ladder, std::exp(b - ratio * (b - a)));
    } else {
      a = std::log(c.hz);
      c = d;
      d = GainAt(ladder, std::exp(a + ratio * (b - a)));
    }
  }
  return sign * c.gain > sign * d.gain ? c : d;
}

}  // namespace tarvex
