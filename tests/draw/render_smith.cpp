#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "analysis/part_series.h"
#include "analysis/smith_path.h"
#include "designed.h"
#include "draw/canvas.h"
#include "draw/smith_chart.h"
#include "palettes.h"
#include "tests/draw/draw_fixture.h"

using namespace tarvex::draw;

// render_smith PICTURE.png [dark|contrast] [NETWORK] [RL] [Q]: the Smith chart of a network
// designed for RS 50, RL 200, F0 1 MHz, Q 3 (or the RL and Q given), with the path of its nearest
// E24 parts, at the window's font and the given palette (light by default). TARVEX_DPR=2 renders
// for a screen of twice the pixel density.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_smith PICTURE.png [dark|contrast] [NETWORK] [RL] [Q]\n");
    return 2;
  }
  const QByteArray theme = argc > 2 ? QByteArray(argv[2]) : QByteArray();
  const QPalette palette = theme == "dark"       ? DarkerPalette()
                           : theme == "contrast" ? HighContrastPalette()
                                                 : LightPalette();
  const int network = argc > 3 ? QByteArray(argv[3]).toInt() : 1;
  const QByteArray ratio = qgetenv("TARVEX_DPR");
  const qreal dpr = UsableRatio(ratio.isEmpty() ? 1 : ratio.toDouble());
  const double rl = argc > 4 ? QByteArray(argv[4]).toDouble() : 200;
  const double q = argc > 5 ? QByteArray(argv[5]).toDouble() : 3;
  const auto design = Designed(network, 50, rl, 1000, q);
  if (!design) return 1;
  const auto ideal = tarvex::PathOnSmithChart(tarvex::HeldLadder(*design), design->f0);
  const auto parts =
      tarvex::PathOnSmithChart(tarvex::PartsLadder(*design, tarvex::PartSeries::E24), design->f0);
  const QFont font = RegularFont(WindowFont());
  const QFontMetricsF metrics = CanvasMetrics(font, dpr);
  const SmithLayout l =
      LayOutSmithChart(ideal, parts, metrics, kSmithChartUnits * std::round(metrics.height()));
  const Ink ink = InkFrom(palette);
  QImage image = NewCanvas(l.size, dpr, ink.background);
  QPainter painter(&image);
  PaintSmithChart(painter, l, ink, font);
  painter.end();
  return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
