#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// Designs across the range that matters: resistance ratios from 1.07 to 1000, frequencies from
// 1 kHz to 1 GHz, and Qs from just above the minimum (where the elements react most to an
// error) up to 50. Shared by the tests that check the element values and the response.
struct GridDesign {
  double rs;
  double rl;
  double f0kHz;
  double q;
};

inline std::vector<GridDesign> DesignGrid() {
  const double resistances[][2] = {{50, 200}, {50, 100}, {1, 1000}, {75, 80}, {0.5, 3}, {300, 1e4}};
  const double frequencies[] = {1, 455, 1e4, 1e6};
  std::vector<GridDesign> grid;
  for (const auto& r : resistances) {
    const double minQ = std::sqrt(r[1] / r[0] - 1);
    for (const double f0 : frequencies) {
      for (const double factor : {1.02, 1.5, 3.0, 50.0}) {
        const double q = std::min(std::max(minQ * factor, minQ + 0.01), 50.0);
        if (q > minQ) grid.push_back({r[0], r[1], f0, q});
      }
    }
  }
  return grid;
}
