#include "analysis/part_series.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace tarvex {
namespace {

// The values of IEC 60063. E12 and E24 keep their historical values (2.7, 3.3, 4.7, 8.2 and
// the like, not the 2.6, 3.2, 4.6, 8.3 that rounding 10^(i/24) would give); E48 and E96 are
// that rounding to three digits. E12 is every other E24 value, E48 every other E96 value.
constexpr std::array kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                          33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array kE48{100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                          178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                          316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                          562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array kE96{100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137,
                          140, 143, 147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191,
                          196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255, 261, 267,
                          274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374,
                          383, 392, 402, 412, 422, 432, 442, 453, 464, 475, 487, 499, 511, 523,
                          536, 549, 562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
                          750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

const std::array<PartSeriesInfo, 4> kInfo{{
    {"E12", "E12 (\u00B110 %)", "\u00B110 %", 0.10, kE12},
    {"E24", "E24 (\u00B15 %)", "\u00B15 %", 0.05, kE24},
    {"E48", "E48 (\u00B12 %)", "\u00B12 %", 0.02, kE48},
    {"E96", "E96 (\u00B11 %)", "\u00B11 %", 0.01, kE96},
}};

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

const PartSeriesInfo& SeriesInfo(PartSeries series) {
  return kInfo.at(static_cast<std::size_t>(series));
}

double NearestPart(double value, PartSeries series) {
  if (!std::isfinite(value) || value <= 0) return 0;
  const std::span<const int> digits = SeriesInfo(series).digits;
  // 1 for two-digit series (10 stands for 1.0), 2 for three-digit ones.
  const int places = digits.front() == 100 ? 2 : 1;
  const double logValue = std::log10(value);
  // The decade of the value and those either side, so that a value just under a power of ten
  // meets the 1.0 above it, and one just over it the decade's last value below.
  const int exponent = static_cast<int>(std::floor(logValue)) - places;
  std::vector<Candidate> candidates;
  candidates.reserve(3 * digits.size());
  for (int e = exponent - 1; e <= exponent + 1; ++e) {
    for (const int d : digits) {
      candidates.push_back({d, e, std::fabs(logValue - (std::log10(d) + e))});
    }
  }
  // Candidates run from low to high, so the first of two equally near ones is the lower.
  const auto nearest = std::min_element(
      candidates.begin(), candidates.end(),
      [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  if (const std::optional<double> part = ValueOf(*nearest)) return *part;
  // Only at the ends of the range of a double: the nearest that a double can hold.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
  for (const Candidate& c : candidates) {
    if (const std::optional<double> part = ValueOf(c)) return *part;
  }
  return value;
}

std::optional<double> PartBelow(double value, PartSeries series) {
  if (!std::isnormal(value) || value < 0) return std::nullopt;
  const std::span<const int> digits = SeriesInfo(series).digits;
  const int places = digits.front() == 100 ? 2 : 1;
  // The value's decade and those either side hold the largest value under it, whatever rounding
  // log10 does at a power of ten.
  const int exponent = static_cast<int>(std::floor(std::log10(value))) - places;
  std::optional<double> below;
  for (int e = exponent - 1; e <= exponent + 1; ++e) {
    for (const int d : digits) {
      const std::optional<double> part = ValueOf({d, e, 0});
      if (part && *part < value && (!below || *part > *below)) below = part;
    }
  }
  return below;
}

Ladder PartsLadder(const Design& design, PartSeries series) {
  Ladder ladder{design.rs, design.rl, {}};
  for (const DesignedElement& e : design.elements) {
    ladder.elements.emplace_back(e.element, NearestPart(e.held, series));
  }
  return ladder;
}

}  // namespace tarvex
