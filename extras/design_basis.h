#pragma once

#include "analysis/part_series.h"
#include "analysis/requirement.h"

namespace tarvex {

// What the shown design's card, its description and its copies are made from, beside the
// design itself: the result it came from (DisplayView::ResultCount, never a shown text, so two
// designs that the display's four digits show alike never share anything), the series of
// parts, the requirement with its coil Q, and the sections. What is kept for a design is kept
// under this one value and compared whole, so that a choice added later cannot be forgotten in
// one comparison of many.
struct DesignBasis {
  unsigned result = 0;
  PartSeries series = kDefaultPartSeries;
  Requirement requirement{};
  int sections = 1;
  bool operator==(const DesignBasis&) const = default;
};

}  // namespace tarvex
