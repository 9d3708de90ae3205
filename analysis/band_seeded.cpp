#include "analysis/band_seeded.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "analysis/bounds.h"
#include "analysis/gain_search.h"

namespace tarvex {
namespace {

// An eighth of EveryPassband's sampling: 21 % apart. The edges and dips of the nearby ladder
// join the samples, and the extremes between samples are looked into.
constexpr int kSamplesPerDecade = 12;
constexpr int kMostExtremes = 32;
// Golden sections stop at this width in the logarithm of the frequency: 1 ppb.
constexpr double kGoldenWidth = 1e-9;
// Only extremes that could reach -3 dB are looked into: a peak above -30 dB, a trough below
// -0.5 dB. Where the gain lies flat (at 0 dB with RS = RL, or deep in a stop band) rounding
// makes a sample here and there higher or lower than its neighbours, and a band or gap that
// these smooth ladders could hide between two samples 21 % apart reaches much nearer.
constexpr double kPeaksAbove = 1e-3;
constexpr double kTroughsBelow = 0.89;

// A sample outside that is higher than both neighbours, or one inside that is lower than both,
// may hide a band or a gap between its neighbours: the extreme itself joins the samples.
void LookIntoExtremes(const Ladder& ladder, std::vector<GainSample>& samples) {
  std::vector<GainSample> found;
  for (std::size_t i = 1; i + 1 < samples.size() && found.size() < kMostExtremes; ++i) {
    const double g = samples[i].gain;
    const bool peak = !InsidePassband(g) && g > kPeaksAbove && g > samples[i - 1].gain &&
                      g >= samples[i + 1].gain;
    const bool trough = InsidePassband(g) && g < kTroughsBelow && g < samples[i - 1].gain &&
                        g <= samples[i + 1].gain;
    if (!peak && !trough) continue;
    const GainSample e =
        GainExtreme(ladder, samples[i - 1].hz, samples[i + 1].hz, peak ? +1 : -1, kGoldenWidth);
    if (InsidePassband(e.gain) == peak) found.push_back(e);
  }
  samples.insert(samples.end(), found.begin(), found.end());
  SortByFrequency(samples);
}

// The lowest sample of a gap between two bands' edges. Every gap holds a sample outside, since
// that is what split the run of samples inside in two; the first sample above `low` stands in
// should none lie between.
std::size_t LowestInGap(const std::vector<GainSample>& samples, double low, double high) {
  std::size_t lowest = samples.size();
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (samples[i].hz <= low) continue;
    if (lowest == samples.size()) lowest = i;
    if (samples[i].hz < high && samples[i].gain < samples[lowest].gain) lowest = i;
  }
  return std::min(lowest, samples.size() - 1);
}

// The sweep from `lowest` to `highest`, at F0 and at the nearby ladder's edges and dips too, in
// frequency order, with the extremes between samples looked into.
std::vector<GainSample> SeededSamples(const Ladder& ladder, double f0, double lowest,
                                      double highest, const Passbands& near) {
  std::vector<GainSample> samples;
  const int count = static_cast<int>(std::ceil(std::log10(highest / lowest) * kSamplesPerDecade));
  for (int i = 0; i <= count; ++i) {
    samples.push_back(GainAt(
        ladder, i == count ? highest : lowest * std::pow(highest / lowest, double(i) / count)));
  }
  // F0 (or where the computation's π has moved the match off it), and where the nearby ladder
  // had its edges and dips.
  std::vector<double> seeds{f0};
  if (!InsidePassband(TransducerGain(ladder, f0))) {
    if (const std::optional<double> match = MatchFrequency(ladder, f0)) seeds.push_back(*match);
  }
  for (const Passband& b : near.bands) {
    if (b.low) seeds.push_back(*b.low);
    if (b.high) seeds.push_back(*b.high);
  }
  for (const GainDip& d : near.gaps) seeds.push_back(d.hz);
  for (double hz : seeds) {
    if (hz > lowest && hz < highest) samples.push_back(GainAt(ladder, hz));
  }
  SortByFrequency(samples);
  LookIntoExtremes(ladder, samples);
  return samples;
}

}  // namespace

Passbands PassbandsNear(const Ladder& ladder, double f0, const Passbands& near) {
  Passbands result;
  if (!(f0 > 0) || !std::isfinite(f0)) return result;
  f0 = bounds::ClampHz(f0);
  const double lowest = bounds::ClampHz(f0 / kBandSearchSpan);
  const double highest = bounds::ClampHz(f0 * kBandSearchSpan);

  const std::vector<GainSample> samples = SeededSamples(ladder, f0, lowest, highest, near);

  result.bands = RunsInside(ladder, samples);
  // Each gap's deepest point: the trough around its lowest sample, within the gap's edges.
  for (std::size_t g = 0; g + 1 < result.bands.size(); ++g) {
    const std::size_t k = LowestInGap(samples, *result.bands[g].high, *result.bands[g + 1].low);
    const double from = std::max(*result.bands[g].high, samples[k > 0 ? k - 1 : k].hz);
    const double to =
        std::min(*result.bands[g + 1].low, samples[std::min(k + 1, samples.size() - 1)].hz);
    const GainSample trough =
        from < to ? GainExtreme(ladder, from, to, -1, kGoldenWidth) : samples[k];
    const GainSample& deepest = trough.gain < samples[k].gain ? trough : samples[k];
    result.gaps.push_back({deepest.hz, DecibelsOf(deepest.gain)});
  }
  return result;
}

}  // namespace tarvex
