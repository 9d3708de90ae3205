#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "analysis/design.h"
#include "analysis/response.h"

namespace tarvex {

// The standard series of preferred values (IEC 60063) that parts are bought in, each with the
// tolerance its parts are usually sold with.
enum class PartSeries { E12, E24, E48, E96 };

inline constexpr PartSeries kDefaultPartSeries = PartSeries::E24;
inline constexpr std::array<PartSeries, 4> kPartSeries{PartSeries::E12, PartSeries::E24,
                                                       PartSeries::E48, PartSeries::E96};

struct PartSeriesInfo {
  std::string_view name;       // "E24"
  std::string_view caption;    // "E24 (±5 %)", the choice as a menu offers it
  std::string_view tolerance;  // "±5 %"
  double fraction;             // 0.05: a part lies within its value times 1 ± this
  // The values of one decade, in their significant digits: 10 stands for 1.0 in the two-digit
  // series, 100 for 1.00 in the three-digit ones.
  std::span<const int> digits;
};

const PartSeriesInfo& SeriesInfo(PartSeries series);

// The nearest value of the series on a logarithmic scale, across decade boundaries: in E24,
// 9.6E-09 gives 1E-08; of two equally near, the lower. Zero, negative or non-finite values give
// 0. At the ends of the range of a double the nearest series value that is a normal double is
// taken, and a value with none near it is returned as it is. The value is the very double that
// its decimal text gives ("3.9E-09"), so that a part's text and its use in a response agree.
double NearestPart(double value, PartSeries series);

// The largest value of the series below the value (strictly), across decade boundaries: in E24,
// 2.309E-09 gives 2.2E-09 and 1E-09 gives 9.1E-10; the very double of its decimal text, as
// NearestPart's. Nothing for a value that is not a positive normal double or has no such value
// that is one.
std::optional<double> PartBelow(double value, PartSeries series);

// The network built from the nearest part of every element.
Ladder PartsLadder(const Design& design, PartSeries series);

}  // namespace tarvex
