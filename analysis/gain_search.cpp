/*
 * Provides the pieces that a passband search over a ladder's transducer gain is made of: single
 * samples, ordering by frequency, bisection of a -3 dB edge, a golden-section search for a peak or
 * trough, and turning runs of samples inside into passbands, all on a logarithmic frequency scale.
 */
#include "analysis/gain_search.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "analysis/band.h"

namespace tarvex {

double MinusThreeDbGain() {
  // Worked out once, on the first call, and kept for every later one.
  static const double gain = std::pow(10.0, kPassbandDb / 10);
  return gain;
}

GainSample GainAt(const Ladder& ladder, double hz) { return {hz, TransducerGain(ladder, hz)}; }

void SortByFrequency(std::vector<GainSample>& samples) {
  std::sort(samples.begin(), samples.end(),
            [](const GainSample& a, const GainSample& b) { return a.hz < b.hz; });
}

Bracket Bisect(const GainLevel& level, Bracket b) {
  for (int i = 0; i < 200; ++i) {
    // The geometric mean, taken as a product of square roots so that two large frequencies cannot
    // overflow; once the mean equals an end, the ends are adjacent doubles and the loop stops.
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

std::vector<Passband> RunsInside(const Ladder& ladder, const std::vector<GainSample>& samples) {
  const GainLevel level{ladder, MinusThreeDbGain()};
  std::vector<Passband> bands;
  std::optional<Passband> open;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const bool in = InsidePassband(samples[i].gain);
    if (in && !open) {
      open = Passband{};
      // With no sample before it, the run begins at the first sample and its low edge is left
      // unset.
      if (i > 0) open->low = Bisect(level, {samples[i].hz, samples[i - 1].hz}).inside;
    } else if (!in && open) {
      open->high = Bisect(level, {samples[i - 1].hz, samples[i].hz}).inside;
      bands.push_back(*open);
      open.reset();
    }
  }
  if (open) bands.push_back(*open);
  return bands;
}

}  // namespace tarvex
