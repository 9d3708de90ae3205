#pragma once

#include <cstdint>

namespace tarvex {

// Random draws that are the same on every platform and with every standard library: SplitMix64
// (a 64-bit counter stepped by the golden ratio's constant and mixed), and a uniform mapping of
// its own. The standard distributions would do, but their output is left to each library.
class SeededDraws {
 public:
  explicit SeededDraws(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  // Uniform on [0, 1): the top 53 bits as a binary fraction, which a double holds exactly.
  double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

 private:
  std::uint64_t state_;
};

}  // namespace tarvex
