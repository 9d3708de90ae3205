// Times the search of a requirement's Q ranges for all fourteen networks, as the comparison of
// the typical design makes it (network 1 at RS 50, RL 200, F0 1000 kHz, Q 3): with the
// requirement met between two Qs (harmonics 30 dB down, VSWR 1.5 within ±1 %, loss at most
// 0.5 dB with coils of Q 200), and with one met nowhere (coils of Q 100), where each item's own
// ranges are searched too. Prints the median and the fastest of `runs`, in milliseconds. First
// the slowest entries found, RS a hair below RL; last the fourteen networks' ranges at every
// count of sections, as the comparison would search them for each count chosen.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "analysis/comparison.h"
#include "analysis/design.h"
#include "analysis/requirement_ranges.h"
#include "calc/q_rules.h"

namespace {

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The slowest entries found: RS a hair below RL, where the first Q is 0.01 and the Qs at which
// "Get LC" writes no values cut the ranges into many. The fourteen networks' ranges, as the Q
// field's description searches each, and the comparison of a design there with them.
bool WorstCase(int runs) {
  using namespace tarvex;
  const double rs = 50 * (1 - 1e-12), rl = 50;
  const Requirement asked{50, 0.005, 0.5, kTypicalCoilQ};
  std::vector<double> ranges, compared, eachWorst;
  const std::optional<Design> shown = DesignOf(CalculateLC(1, rs, rl, 1e6, 3, "3"));
  if (!shown) return false;
  for (int i = 0; i < runs; ++i) {
    double slowest = 0;
    auto start = std::chrono::steady_clock::now();
    for (int network = 1; network <= kNetworkCount; ++network) {
      const auto one = std::chrono::steady_clock::now();
      FindRanges({network, rs, rl, 1e6, MinimumQ(rs, rl)}, asked);
      slowest = std::max(slowest, Since(one));
    }
    ranges.push_back(Since(start));
    eachWorst.push_back(slowest);
    start = std::chrono::steady_clock::now();
    const Comparison withRanges = CompareNetworks(*shown, kDefaultPartSeries, asked);
    compared.push_back(Since(start));
    if (!withRanges.networks[7].ranges) return false;
  }
  std::printf(
      "RS 50(1 - 1e-12), RL 50, F0 1 MHz, harmonics 50 dB down, VSWR 1.5 within "
      "\u00B10.5 %%, loss 0.5 dB: the fourteen networks' ranges %.1f ms (target under "
      "20 ms; the slowest network %.1f ms), the comparison with them %.1f ms (target "
      "under 10 ms)\n",
      Median(ranges), Median(eachWorst), Median(compared));
  return true;
}

// The fourteen networks' ranges in one, two and three sections, at the entries of `rs`, `rl`:
// the median of `runs` for all forty-two searches, and the slowest count's fourteen.
void EveryCount(int runs, double rs, double rl, const tarvex::Requirement& asked,
                const char* what) {
  using namespace tarvex;
  std::vector<double> all, slowestCount;
  for (int i = 0; i < runs; ++i) {
    double slowest = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int sections = 1; sections <= 3; ++sections) {
      const auto count = std::chrono::steady_clock::now();
      for (int network = 1; network <= kNetworkCount; ++network) {
        FindRanges({network, rs, rl, 1e6, MinimumQ(rs, rl)}, asked, sections);
      }
      slowest = std::max(slowest, Since(count));
    }
    all.push_back(Since(start));
    slowestCount.push_back(slowest);
  }
  std::printf(
      "%s: the fourteen networks' ranges in one, two and three sections %.1f ms (target "
      "under 50 ms; the slowest count %.1f ms)\n",
      what, Median(all), Median(slowestCount));
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tarvex;
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const std::optional<Design> shown = DesignOf(CalculateLC(1, 50, 200, 1e6, 3, "3"));
  if (!shown) return 1;
  if (!WorstCase(runs)) return 1;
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
    std::printf(
        "coil Q %.0f (%s): the ranges %.1f ms (comparison %.1f ms with them, %.1f ms "
        "without; fastest %.1f ms with)\n",
        coilQ, coilQ == 200 ? "met for Q 7.41 to 13.2" : "met for no Q", ranges, Median(withRanges),
        Median(without), *std::min_element(withRanges.begin(), withRanges.end()));
  }
  EveryCount(runs, 50, 200, {40, 0.01, 0.5, 200},
             "RS 50, RL 200, harmonics 40 dB down, VSWR 1.5 within \u00B11 %, loss 0.5 dB with "
             "coil Q 200 (one section meets it nowhere)");
  EveryCount(runs, 50 * (1 - 1e-12), 50, {50, 0.005, 0.5, kTypicalCoilQ},
             "RS 50(1 - 1e-12), RL 50, as above");
  return 0;
}
