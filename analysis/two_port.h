#pragma once

#include <complex>
#include <vector>

#include "analysis/build.h"

namespace tarvex {

// The network alone as a two-port, port 1 at the source end and port 2 at the load end: its
// scattering parameters with both ports referred to the same resistance.
struct SParameters {
  std::complex<double> s11, s21, s12, s22;
};

// At `hz`, with both ports referred to `z0` ohms. Each is worked out by driving one port from a
// source of z0 with the other port ended in z0, through the same division of voltages as the
// response, so that a deep stop band keeps its digits and nothing overflows: every parameter
// is finite, and (the network being passive) no larger in magnitude than 1 but for rounding.
SParameters Scattering(const Build& build, double hz, double z0);

// `points` frequencies spaced evenly in logarithm from F0/10 to 10·F0, the middle one (for an
// odd count) F0 itself, to the bit: a file read back at F0 meets no interpolation. F0 is
// taken within the frequencies the response works at, so that 10·F0 stays finite.
std::vector<double> DecadesAroundF0(double f0, int points);

// The frequencies a Touchstone copy holds: the 401 of DecadesAroundF0 (F0 itself the middle
// one), with 2F0 and 3F0 themselves put among them in increasing order, 403 in all, so that a
// harmonic is read off the file at its very frequency instead of between two of its points.
inline constexpr int kDecadePoints = 401;
std::vector<double> TouchstoneFrequencies(double f0);

}  // namespace tarvex
