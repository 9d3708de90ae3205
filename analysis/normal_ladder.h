#pragma once

#include <complex>
#include <vector>

#include "analysis/response.h"

namespace tarvex {

// A ladder at one frequency in units of R0 = sqrt(RS·RL): each series element's reactance over
// R0, each shunt element's susceptance times R0, and RS and RL as sqrt(RS/RL) and its inverse.
// A designed network's immittances then lie between about 1/Q and Q, whatever its ohms and
// hertz, so that sums and products of a few of them stay far from a double's limits.
struct NormalLadder {
  double rs = 1;
  double rl = 1;
  std::vector<Placement> places;  // source side first
  std::vector<double> immittances;
  // +1 where the immittance grows with the element's value (a series coil's reactance, a shunt
  // capacitor's susceptance), -1 where it shrinks: a part off its value by a factor f has its
  // immittance times f or over f.
  std::vector<int> senses;
};

// Worked out in logarithms, so that no product of ω, a value and R0 overflows on the way; each
// immittance is kept within 1E-100 to 1E+100 in magnitude, and RS, RL, the frequency and the
// values within the analyses' bounds.
NormalLadder Normalised(const Ladder& ladder, double hz);

// The impedance of z with an element of normalised immittance t before it: a series reactance
// added to it, or a shunt susceptance added to its admittance.
std::complex<double> ImmittanceThrough(std::complex<double> z, Placement place, double t);

}  // namespace tarvex
