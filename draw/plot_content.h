#pragma once

#include <optional>

#include "analysis/response_plot.h"

namespace tarvex::draw {

// A stretch of frequencies in hertz. An empty low end reaches down to DC; an empty high end goes
// on above every frequency; both empty, every frequency.
struct FrequencyRange {
  std::optional<double> lowHz;
  std::optional<double> highHz;
};

// What the gain plot shows: the response (the gain over F0/10 to 10·F0, a close look at a narrow
// band, the -3 dB band and the harmonics) and, where the match holds anywhere, the ranges around
// F0 where the VSWR at the input is 2 or less and 1.5 or less.
struct GainPlotContent {
  ResponsePlot response;
  std::optional<FrequencyRange> vswr2;   // empty: not even at F0
  std::optional<FrequencyRange> vswr15;  // the same for 1.5
};

}  // namespace tarvex::draw
