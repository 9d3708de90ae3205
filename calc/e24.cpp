#include "calc/e24.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace tarvex {
namespace {

// The series in two significant digits: 10 stands for 1.0, 91 for 9.1.
constexpr std::array<int, 24> kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

struct Candidate {
  int digits;
  int exponent;  // the value is digits · 10^exponent
  double distance;
};

// The double nearest to digits · 10^exponent, read from its decimal text so that 3.9E-09 is
// exactly the double that "3.9E-09" gives; nothing when it lies beyond the normal doubles.
std::optional<double> ValueOf(const Candidate& c) {
  const std::string text = std::to_string(c.digits) + "e" + std::to_string(c.exponent);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || !std::isnormal(value)) return std::nullopt;
  return value;
}

}  // namespace

double NearestE24(double value) {
  if (!std::isfinite(value) || value <= 0) return 0;
  const double logValue = std::log10(value);
  // The decade of the value and those either side, so that a value just under a power of ten
  // meets the 1.0 above it, and one just over it the 9.1 below.
  const int exponent = static_cast<int>(std::floor(logValue)) - 1;
  std::array<Candidate, 3 * kE24.size()> candidates{};
  std::size_t n = 0;
  for (int e = exponent - 1; e <= exponent + 1; ++e) {
    for (const int digits : kE24) {
      const double distance = std::fabs(logValue - (std::log10(digits) + e));
      candidates[n++] = {digits, e, distance};
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  for (const Candidate& c : candidates) {
    if (const std::optional<double> part = ValueOf(c)) return *part;
  }
  return value;
}

Ladder E24Ladder(const Design& design) {
  Ladder ladder{design.rs, design.rl, {}};
  for (const DesignedElement& e : design.elements) {
    ladder.elements.emplace_back(e.element, NearestE24(e.held));
  }
  return ladder;
}

}  // namespace tarvex
