#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <cmath>
#include <cstdio>

#include "draw/cards.h"
#include "tests/draw/draw_fixture.h"

using namespace tarvex::draw;

namespace {

// A plausible response of network 1 for the typical design: a single -3 dB band round F0.
GainCurve SampleCurve() {
  GainCurve curve;
  curve.f0 = 1e6;
  curve.band = tarvex::Band{712.4e3, 1.404e6};
  for (int i = 0; i <= 200; ++i) {
    const double hz = 1e5 * std::pow(100.0, i / 200.0);
    const double detune = 2.3 * (hz / curve.f0 - curve.f0 / hz);
    curve.points.push_back({hz, -10 * std::log10(1 + detune * detune)});
  }
  return curve;
}

// TARVEX_DPR=2 renders for a screen of twice the pixel density.
qreal Ratio() {
  const QByteArray ratio = qgetenv("TARVEX_DPR");
  return ratio.isEmpty() ? 1 : ratio.toDouble();
}

}  // namespace

// render_pictures CHART.png [CARD.png]: the chart of the fourteen networks and a sample card,
// as the window's font and the default light palette draw them.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_pictures CHART.png [CARD.png]\n");
    return 2;
  }
  const QFont font = WindowFont();
  const QPalette palette;
  if (!RenderChart(font, palette, Ratio()).save(QString::fromLocal8Bit(argv[1]))) return 1;
  if (argc > 2) {
    const CardContent card{1,
                           {"C1 3.898 nF", "L2 13.45 µH", "C3 2.387 nF"},
                           {"Network 1", "RS 50 Ω, RL 200 Ω", "F0 1.000 MHz", "Q 3, total Q 4.22",
                            "-3 dB band 712.4 kHz to 1.404 MHz"},
                           SampleCurve()};
    if (!RenderCard(card, font, palette, Ratio()).save(QString::fromLocal8Bit(argv[2]))) return 1;
  }
  return 0;
}
