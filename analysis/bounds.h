#pragma once

#include <cmath>
#include <complex>

namespace tarvex::bounds {

// Every resistance, reactance and susceptance that the network's analyses work with is kept
// within these magnitudes, so that no sum, quotient or inversion can overflow, underflow to
// zero or meet 0/0. Designs that the value checks admit stay well inside them.
inline constexpr double kSmallest = 1e-250;
inline constexpr double kLargest = 1e250;
// Frequencies are kept within these, so that ω and a decade either side of F0 stay finite; ω
// times an element value may still overflow, and then meets the bounds above.
inline constexpr double kLowestHz = 1e-300;
inline constexpr double kHighestHz = 1e300;

// Not a number gives the low end.
inline double Clamp(double x, double lo, double hi) {
  if (!(x >= lo)) return lo;
  return x > hi ? hi : x;
}

inline double Magnitude(double x) { return Clamp(std::fabs(x), kSmallest, kLargest); }

inline double ClampHz(double hz) { return Clamp(hz, kLowestHz, kHighestHz); }

// 1 / z, with an exact zero (an ideal open or short circuit) taken as the largest value.
inline std::complex<double> Inverse(std::complex<double> z) {
  if (std::abs(z) < kSmallest) return {kLargest, 0};
  return 1.0 / z;
}

}  // namespace tarvex::bounds
