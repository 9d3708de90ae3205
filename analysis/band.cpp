#include "analysis/band.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "analysis/bounds.h"
#include "analysis/gain_search.h"

namespace tarvex {
namespace {

// The walk out of the band around F0: the first step is a few parts in 1E15 of F0, a few units
// in the last place, so that a band no double can resolve still gets an edge next to F0. Each
// step doubles the last while the walk is within 10^-4 of F0 (the peaks of these ladders lie
// a factor apart, so no dip comes and goes that close to F0: the first step out is the edge),
// then grows by 2 %: a dip narrower than 2 % of its distance from F0 could slip between two
// steps, and the sampling of the rest of the range finds the band beyond it. A walk takes some
// 600 steps instead of 1900 at 2 % throughout.
constexpr double kFirstStep = 4e-15;
constexpr double kNearF0 = 1e-4;
constexpr double kGrowth = 1.02;

// The rest of the range is sampled this many times a decade (2.3 % apart). Between samples,
// a peak that rises towards -3 dB is looked into: a sharp resonance narrower than the spacing
// still shows as the highest of three samples.
constexpr int kSamplesPerDecade = 100;
constexpr int kMostPeaksLookedInto = 32;
constexpr int kGapSamples = 33;

// The edge nearest `from` on one side (-1 below, +1 above), or nothing when the gain holds out
// to `limit`.
std::optional<Bracket> EdgeOnSide(const GainLevel& level, double from, int side, double limit) {
  double inside = from;
  for (double step = kFirstStep;; step *= step < kNearF0 ? 2 : kGrowth) {
    double hz = from * std::exp(side * step);
    if (side < 0 ? !(hz > limit) : !(hz < limit)) hz = limit;
    if (!level.Holds(hz)) return Bisect(level, {inside, hz});
    if (hz == limit) return std::nullopt;
    inside = hz;
  }
}

// Samples from `low` to `high`, both included, evenly on a log scale: at least `least` of them.
void AddSamples(const Ladder& ladder, double low, double high, std::vector<GainSample>& samples,
                int least = 2) {
  const double decades = std::log10(high / low);
  const int count = std::max(least, static_cast<int>(std::ceil(decades * kSamplesPerDecade)) + 1);
  for (int i = 0; i < count; ++i) {
    const double hz = i == count - 1 ? high : low * std::pow(high / low, double(i) / (count - 1));
    samples.push_back(GainAt(ladder, hz));
  }
}

// Where a sample is higher than both neighbours yet below -3 dB, the peak between them may
// still rise above it: the peak itself joins the samples.
void LookIntoPeaks(const Ladder& ladder, std::vector<GainSample>& samples) {
  std::vector<GainSample> peaks;
  for (std::size_t i = 1; i + 1 < samples.size() && peaks.size() < kMostPeaksLookedInto; ++i) {
    const double g = samples[i].gain;
    if (InsidePassband(g) || !(g > samples[i - 1].gain) || !(g >= samples[i + 1].gain)) continue;
    const GainSample peak = GainExtreme(ladder, samples[i - 1].hz, samples[i + 1].hz, +1);
    if (InsidePassband(peak.gain)) peaks.push_back(peak);
  }
  samples.insert(samples.end(), peaks.begin(), peaks.end());
  SortByFrequency(samples);
}

// The deepest point between two passbands' edges: the lowest sample between them, then the
// trough between its neighbours.
GainDip DeepestBetween(const Ladder& ladder, double low, double high,
                       const std::vector<GainSample>& samples) {
  std::vector<GainSample> between;
  for (const GainSample& s : samples) {
    if (s.hz > low && s.hz < high) between.push_back(s);
  }
  // A gap narrower than the sampling gets samples of its own.
  if (between.size() < 3) {
    between.clear();
    AddSamples(ladder, low, high, between, kGapSamples);
  }
  std::size_t k = 0;
  for (std::size_t i = 1; i < between.size(); ++i) {
    if (between[i].gain < between[k].gain) k = i;
  }
  const double from = k > 0 ? between[k - 1].hz : low;
  const double to = k + 1 < between.size() ? between[k + 1].hz : high;
  const GainSample trough = GainExtreme(ladder, from, to, -1);
  const GainSample& deepest = trough.gain < between[k].gain ? trough : between[k];
  return {deepest.hz, DecibelsOf(deepest.gain)};
}

}  // namespace

Passbands EveryPassband(const Ladder& ladder, double f0) {
  Passbands result;
  if (!(f0 > 0) || !std::isfinite(f0)) return result;
  f0 = bounds::ClampHz(f0);
  const double lowest = bounds::ClampHz(f0 / kBandSearchSpan);
  const double highest = bounds::ClampHz(f0 * kBandSearchSpan);

  // The band around F0, walked out from F0 to its edges however narrow it is; where the match
  // has moved off F0, from the match.
  const GainLevel level{ladder, MinusThreeDbGain()};
  std::optional<double> anchor;
  if (level.Holds(f0)) {
    anchor = f0;
  } else if (const std::optional<double> match = MatchFrequency(ladder, f0)) {
    anchor = *match;
  }
  std::vector<GainSample> samples;
  if (anchor) {
    const std::optional<Bracket> below = EdgeOnSide(level, *anchor, -1, lowest);
    const std::optional<Bracket> above = EdgeOnSide(level, *anchor, +1, highest);
    if (below) AddSamples(ladder, lowest, below->outside, samples);
    for (const double hz :
         {below ? below->inside : lowest, *anchor, above ? above->inside : highest})
      samples.push_back(GainAt(ladder, hz));
    if (above) AddSamples(ladder, above->outside, highest, samples);
  } else {
    AddSamples(ladder, lowest, highest, samples);
  }
  SortByFrequency(samples);
  LookIntoPeaks(ladder, samples);
  result.bands = RunsInside(ladder, samples);

  for (std::size_t i = 0; i + 1 < result.bands.size(); ++i) {
    result.gaps.push_back(
        DeepestBetween(ladder, *result.bands[i].high, *result.bands[i + 1].low, samples));
  }
  return result;
}

std::optional<Passband> StretchAround(const Ladder& ladder, double hz, double leastGain,
                                      double lowest, double highest) {
  const GainLevel level{ladder, leastGain};
  if (!(hz >= lowest && hz <= highest) || !level.Holds(hz)) return std::nullopt;
  Passband stretch;
  if (const std::optional<Bracket> below = EdgeOnSide(level, hz, -1, lowest)) {
    stretch.low = below->inside;
  }
  if (const std::optional<Bracket> above = EdgeOnSide(level, hz, +1, highest)) {
    stretch.high = above->inside;
  }
  return stretch;
}

Band BandHolding(const Passbands& passbands, double f0) {
  f0 = bounds::ClampHz(f0);
  for (const Passband& b : passbands.bands) {
    if ((!b.low || *b.low <= f0) && (!b.high || f0 <= *b.high)) return {true, b.low, b.high};
  }
  return {};
}

Band MinusThreeDbBand(const Ladder& ladder, double f0) {
  return BandHolding(EveryPassband(ladder, f0), f0);
}

std::optional<double> MatchFrequency(const Ladder& ladder, double f0) {
  if (!(f0 > 0) || !std::isfinite(f0)) return std::nullopt;
  f0 = bounds::ClampHz(f0);
  // Near a sharp match the gain falls off on both sides like a resonance curve, and the raw
  // gain keeps its digits far below -200 dB: the best of an even spread of samples lies next
  // to the match. Narrowing around it twenty-fold a round finds the match in a few hundred
  // evaluations.
  constexpr int kSamples = 41;
  double low = f0 * (1 - 1e-3);
  double high = f0 * (1 + 1e-3);
  double best = f0;
  double bestGain = TransducerGain(ladder, f0);
  for (int round = 0; round < 16 && low < high; ++round) {
    const double step = (high - low) / (kSamples - 1);
    for (int i = 0; i < kSamples; ++i) {
      const double hz = low + i * step;
      const double gain = TransducerGain(ladder, hz);
      if (gain > bestGain) {
        bestGain = gain;
        best = hz;
      }
    }
    low = best - step;
    high = best + step;
  }
  if (bestGain < MinusThreeDbGain()) return std::nullopt;
  return best;
}

}  // namespace tarvex
