#pragma once

#include <optional>
#include <vector>

#include "analysis/band.h"
#include "analysis/response.h"

namespace tarvex {

// Stand-in until the list of every passband lands: the one band around F0.
using QBands = std::vector<Band>;

QBands Passbands(const Ladder& ladder, double f0);
QBands PassbandsNear(const Ladder& ladder, double f0, const QBands& near);

// A passband as a plot draws it: no low edge reaches DC, no high edge goes on above.
struct PassSpan {
  std::optional<double> low;
  std::optional<double> high;
};
std::vector<PassSpan> Spans(const QBands& bands);

}  // namespace tarvex
