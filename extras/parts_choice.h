#pragma once

#include "analysis/part_series.h"

namespace tarvex {

// The series of standard parts that the design's card, its description and the copies of parts
// offer. Chosen in the display's menu, it lasts while the program runs and is kept nowhere else.
class PartsChoice {
 public:
  PartSeries Series() const { return series_; }
  void Choose(PartSeries series) { series_ = series; }

 private:
  PartSeries series_ = kDefaultPartSeries;
};

}  // namespace tarvex
