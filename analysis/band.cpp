#include "analysis/band.h"

#include <cmath>

#include "analysis/bounds.h"
#include "analysis/character.h"

namespace tarvex {
namespace {

using bounds::kHighestHz;
using bounds::kLowestHz;
// -3.0 dB as a power ratio: comparing the gain itself keeps a logarithm out of every step.
const double kMinusThreeDbGain = std::pow(10.0, -0.3);

// The first step is a few parts in 1E15 of F0, a few units in the last place: a band no
// double can resolve still gets an edge next to F0. Each step is 2 % longer than the last, so
// a dip below -3 dB narrower than 2 % of its distance from F0 could slip between two steps;
// the dips of these ladders come from reflection, not from resonant traps, and are far wider.
constexpr double kFirstStep = 4e-15;
constexpr double kGrowth = 1.02;

bool Inside(const Ladder& ladder, double hz) {
  return TransducerGain(ladder, hz) >= kMinusThreeDbGain;
}

// Halves the bracket on a log scale until its ends are adjacent doubles.
double Edge(const Ladder& ladder, double inside, double outside) {
  for (int i = 0; i < 200; ++i) {
    const double middle = std::sqrt(inside) * std::sqrt(outside);
    if (middle == inside || middle == outside) break;
    (Inside(ladder, middle) ? inside : outside) = middle;
  }
  return inside;
}

// The edge nearest F0 on one side (-1 below, +1 above), or nothing when the gain stays at or
// above -3 dB out to the end of the range.
std::optional<double> EdgeOnSide(const Ladder& ladder, double f0, int side) {
  double inside = f0;
  for (double step = kFirstStep;; step *= kGrowth) {
    const double hz = bounds::ClampHz(f0 * std::exp(side * step));
    if (!Inside(ladder, hz)) return Edge(ladder, inside, hz);
    if (hz == kLowestHz || hz == kHighestHz) return std::nullopt;
    inside = hz;
  }
}

}  // namespace

Band MinusThreeDbBand(const Ladder& ladder, double f0) {
  Band band;
  if (!(f0 > 0) || !std::isfinite(f0)) return band;
  f0 = bounds::ClampHz(f0);
  band.matched = Inside(ladder, f0);
  if (!band.matched) return band;
  band.low = EdgeOnSide(ladder, f0, -1);
  band.high = EdgeOnSide(ladder, f0, +1);
  return band;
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
  if (bestGain < kMinusThreeDbGain) return std::nullopt;
  return best;
}

}  // namespace tarvex
