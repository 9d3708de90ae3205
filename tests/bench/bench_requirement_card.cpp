// Times the Q field's card drawn the first time and its description written, by a fresh cache
// each run, with a requirement and one, two or three sections chosen: the typical design's
// entries (network 1 at RS 50, RL 200, F0 1000 kHz) and a requirement that one section meets
// nowhere, so that every count's ranges and each item's own are searched. What the hover adds
// to the card's drawing, bench_card times. Prints the median, the fastest and the slowest of
// `runs`.
#include <QApplication>
#include <QFont>
#include <QPalette>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "calc/q_rules.h"
#include "extras/q_trade_cache.h"
#include "extras/requirement_choice.h"
#include "extras/sections_choice.h"

namespace {

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tarvex;
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  RequirementChoice requirement;
  requirement.Choose({40, 0.01, 0.5, 200});
  const CheckedEntries entries{1, 50, 200, 1e6, MinimumQ(50, 200)};
  const QFont font = QApplication::font();
  const QPalette palette = QApplication::palette();
  for (int count = 1; count <= 3; ++count) {
    SectionsChoice sections;
    sections.Choose(count);
    std::vector<double> cards, texts;
    for (int i = 0; i < runs; ++i) {
      QTradeCache cache(&requirement, &sections);
      auto start = std::chrono::steady_clock::now();
      if (cache.Card(entries, "3", font, palette, 1).isNull()) return 1;
      cards.push_back(Since(start));
      QTradeCache fresh(&requirement, &sections);
      start = std::chrono::steady_clock::now();
      if (fresh.Text(entries).isEmpty()) return 1;
      texts.push_back(Since(start));
    }
    std::sort(cards.begin(), cards.end());
    std::sort(texts.begin(), texts.end());
    std::printf(
        "%d section%s: the Q card drawn the first time %.1f ms (fastest %.1f ms, slowest %.1f "
        "ms; target under 20 ms with the hover), the description %.1f ms\n",
        count, count > 1 ? "s" : "", cards[cards.size() / 2], cards.front(), cards.back(),
        texts[texts.size() / 2]);
  }
  return 0;
}
