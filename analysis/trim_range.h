#pragma once

namespace tarvex {

// The values a trimmed part must reach, least to greatest.
struct TrimRange {
  double least = 0;
  double greatest = 0;
};

}  // namespace tarvex
