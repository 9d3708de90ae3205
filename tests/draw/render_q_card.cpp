#include <QApplication>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "extras/q_trade_cache.h"
#include "extras/requirement_choice.h"
#include "extras/sections_choice.h"
#include "palettes.h"
#include "tests/draw/draw_fixture.h"

// render_q_card PICTURE.png [light|dark|contrast] [NETWORK RS RL F0_KHZ [Q_FIELD]]: the Q
// field's card for the entries a check would leave (network 1, RS 50, RL 200, F0 1000 kHz by
// default), with the field's Q marked where it lies on the axis.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_q_card PICTURE.png [light|dark|contrast] [N RS RL F0 Q]\n");
    return 2;
  }
  const QByteArray look = argc > 2 ? QByteArray(argv[2]) : QByteArray("light");
  const QPalette palette = look == "dark"       ? DarkerPalette()
                           : look == "contrast" ? HighContrastPalette()
                                                : LightPalette();
  tarvex::CheckedEntries entries{1, 50, 200, 1e6, 0};
  if (argc > 6) {
    entries = {std::atoi(argv[3]), std::atof(argv[4]), std::atof(argv[5]),
               std::atof(argv[6]) * 1000, 0};
  }
  entries.minQ = std::sqrt(entries.rl / entries.rs - 1);
  const std::string q = argc > 7 ? argv[7] : "3";
  tarvex::RequirementChoice choice;
  if (const QList<QByteArray> asked = qgetenv("TARVEX_REQUIREMENT").split(' '); asked.size() == 4) {
    const auto item = [&](int i) -> std::optional<double> {
      const double v = asked[i].toDouble();
      return v > 0 ? std::optional<double>(v) : std::nullopt;
    };
    choice.Choose({item(0), item(1), item(2), asked[3].toDouble()});
  }
  // TARVEX_SECTIONS=2 or 3: the card of the design in that many sections.
  tarvex::SectionsChoice sections;
  sections.Choose(qEnvironmentVariableIntValue("TARVEX_SECTIONS"));
  tarvex::QTradeCache cache(&choice, &sections);
  const QImage image = ToImage(cache.Card(entries, q, WindowFont(), palette, 1), 1);
  return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
