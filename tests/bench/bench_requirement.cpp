// Times the search of a requirement's Q ranges for all fourteen networks, as the comparison of
// the typical design makes it (network 1 at RS 50, RL 200, F0 1000 kHz, Q 3): with the
// requirement met between two Qs (harmonics 30 dB down, VSWR 1.5 within ±1 %, loss at most
// 0.5 dB with coils of Q 200), and with one met nowhere (coils of Q 100), where each item's own
// ranges are searched too. Prints the median and the fastest of `runs`, in milliseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "analysis/comparison.h"
#include "analysis/design.h"

namespace {

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tarvex;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const std::optional<Design> shown = DesignOf(CalculateLC(1, 50, 200, 1e6, 3, "3"));
  if (!shown) return 1;
  for (const double coilQ : {200.0, 100.0}) {
    const Requirement asked{30, 0.01, 0.5, coilQ};
    std::vector<double> withRanges, without;
    for (int i = 0; i < runs; ++i) {
      auto start = std::chrono::steady_clock::now();
      const Comparison plain = CompareNetworks(*shown, kDefaultPartSeries, {{}, {}, {}, coilQ});
      auto end = std::chrono::steady_clock::now();
      without.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      start = std::chrono::steady_clock::now();
      const Comparison ranged = CompareNetworks(*shown, kDefaultPartSeries, asked);
      end = std::chrono::steady_clock::now();
      withRanges.push_back(std::chrono::duration<double, std::milli>(end - start).count());
      if (!ranged.networks[0].ranges || plain.networks[0].ranges) return 1;
    }
    const double ranges = Median(withRanges) - Median(without);
    std::printf("coil Q %.0f (%s): the ranges %.1f ms (comparison %.1f ms with them, %.1f ms "
                "without; fastest %.1f ms with)\n",
                coilQ, coilQ == 200 ? "met for Q 7.41 to 13.2" : "met for no Q", ranges,
                Median(withRanges), Median(without),
                *std::min_element(withRanges.begin(), withRanges.end()));
  }
  return 0;
}
