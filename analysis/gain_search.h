#pragma once

#include <vector>

#include "analysis/band.h"
#include "analysis/response.h"

namespace tarvex {

// The searches over a ladder's transducer gain that finding its passbands is made of, shared by
// the search afresh (band.cpp) and the one seeded from a nearby ladder (band_seeded.cpp).

// -3 dB as a power ratio: comparing the gain itself keeps a logarithm out of every step, and
// the gain keeps its digits far below the -200 dB that decibels stop at.
double MinusThreeDbGain();
inline bool InsidePassband(double gain) { return gain >= MinusThreeDbGain(); }

struct GainSample {
  double hz;
  double gain;  // transducer gain, 0 to 1
};

GainSample GainAt(const Ladder& ladder, double hz);

// Puts the samples in frequency order.
void SortByFrequency(std::vector<GainSample>& samples);

// Whether a frequency lies inside: the gain there is at least `least`.
struct GainLevel {
  const Ladder& ladder;
  double least;
  bool Holds(double hz) const { return TransducerGain(ladder, hz) >= least; }
};

struct Bracket {
  double inside;
  double outside;
};

// Halves the bracket on a log scale until its ends are adjacent doubles.
Bracket Bisect(const GainLevel& level, Bracket b);

// The extreme of the gain between two frequencies, by golden section on a log scale: the
// highest (sign +1) or the lowest (sign -1). The gain is taken to rise to one peak, or fall to
// one trough, between them. The section stops once narrower than `logWidth` in the logarithm
// of the frequency, or after a hundred steps.
GainSample GainExtreme(const Ladder& ladder, double low, double high, int sign,
                       double logWidth = 0);

// The passbands that runs of samples inside -3 dB make, the samples in frequency order: each
// edge lies between a sample inside and its neighbour outside, found to adjacent doubles. A run
// from the first sample reaches DC; one to the last goes on above.
std::vector<Passband> RunsInside(const Ladder& ladder, const std::vector<GainSample>& samples);

}  // namespace tarvex
