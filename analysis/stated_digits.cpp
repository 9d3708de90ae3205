#include "analysis/stated_digits.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "analysis/significant.h"

namespace tarvex {
namespace {

constexpr double kEdgeToleranceDb = 0.02;
constexpr double kVswrTolerance = 0.005;
constexpr int kMostDigits = 17;  // any double reads back from this many

// Frequencies written in a row, each with the fewest significant digits (at least four) for
// which the frequency that its text reads still lies where it should, and each reading above
// the one before it (never the same). Digits added to tell two apart can round a frequency to
// a point where it no longer holds (the ends of a range a few hertz wide around 1 MHz), so
// each is checked again after every addition until both rules are met together.
template <typename Holds>
std::vector<StatedHz> WithDigits(const std::vector<double>& row, Holds holds) {
  std::vector<StatedHz> stated;
  for (double hz : row) stated.push_back({hz});
  for (bool changed = true; changed;) {
    changed = false;
    for (StatedHz& s : stated) {
      while (s.digits < kMostDigits && !holds(RoundedToDigits(s.hz, s.digits))) {
        ++s.digits;
        changed = true;
      }
    }
    for (std::size_t i = 1; i < stated.size(); ++i) {
      StatedHz& a = stated[i - 1];
      StatedHz& b = stated[i];
      const int most = std::max(a.digits, b.digits);
      const bool inOrder = RoundedToDigits(a.hz, a.digits) < RoundedToDigits(b.hz, b.digits);
      if (most < kMostDigits && !inOrder) {
        a.digits = b.digits = most + 1;
        changed = true;
      }
    }
  }
  return stated;
}

}  // namespace

std::vector<StatedHz> BandEdgeDigits(const Ladder& ladder, const Passbands& passbands) {
  const auto atEdge = [&ladder](double written) {
    return std::fabs(GainDb(ladder, written) - kPassbandDb) <= kEdgeToleranceDb;
  };
  std::vector<double> edges;
  for (const Passband& b : passbands.bands) {
    for (const std::optional<double>& hz : {b.low, b.high}) {
      if (hz) edges.push_back(*hz);
    }
  }
  return WithDigits(edges, atEdge);
}

std::vector<StatedHz> VswrEndDigits(const Ladder& ladder, const VswrRange& range) {
  const auto atLimit = [&ladder, limit = range.limit](double written) {
    return std::fabs(Vswr(ladder, written) - limit) <= kVswrTolerance;
  };
  std::vector<double> row;
  for (const std::optional<double>& hz : {range.low, range.high}) {
    if (hz) row.push_back(*hz);
  }
  return WithDigits(row, atLimit);
}

}  // namespace tarvex
