#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <cstdio>

#include "analysis/comparison.h"
#include "designed.h"
#include "extras/card_content.h"
#include "palettes.h"
#include "tests/draw/draw_fixture.h"

using namespace tarvex::draw;

namespace {

// TARVEX_DPR=2 renders for a screen of twice the pixel density.
qreal Ratio() {
  const QByteArray ratio = qgetenv("TARVEX_DPR");
  return ratio.isEmpty() ? 1 : ratio.toDouble();
}

// TARVEX_SECTIONS=2 or 3 compares the networks in that many sections.
int Sections() {
  const QByteArray sections = qgetenv("TARVEX_SECTIONS");
  return sections.isEmpty() ? 1 : sections.toInt();
}

}  // namespace

// render_pictures CHART.png [light|dark|contrast] [compared]: the chart of the fourteen networks,
// as the window's font and the palette (light by default) draw it; with "compared", as it shows
// once network 1 is designed with RS 50, RL 200, F0 1000 kHz and Q 3; "required" adds the
// requirement of harmonics 10 dB down, VSWR 1.5 within ±5 % and loss at most 0.5 dB.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_pictures CHART.png [light|dark|contrast] [compared]\n");
    return 2;
  }
  const QByteArray theme = argc > 2 ? QByteArray(argv[2]) : QByteArray();
  const QPalette palette = theme == "dark"       ? DarkerPalette()
                           : theme == "contrast" ? HighContrastPalette()
                                                 : LightPalette();
  const QFont font = WindowFont();
  QImage image;
  if (argc > 3 && (QByteArray(argv[3]) == "compared" || QByteArray(argv[3]) == "required")) {
    const auto design = Designed(1, 50, 200, 1000, 3);
    if (!design) return 1;
    tarvex::Requirement requirement;
    if (QByteArray(argv[3]) == "required") requirement = {10, 0.05, 0.5, 100};
    const auto figures = tarvex::ChartContent(
        tarvex::CompareNetworks(*design, tarvex::kDefaultPartSeries, requirement, Sections()));
    image = ToImage(DrawChart(font, palette, Ratio(), figures), Ratio());
  } else {
    image = RenderChart(font, palette, Ratio());
  }
  return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
