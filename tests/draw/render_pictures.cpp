#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <cstdio>

#include "tests/draw/draw_fixture.h"

using namespace tarvex::draw;

namespace {

// TARVEX_DPR=2 renders for a screen of twice the pixel density.
qreal Ratio() {
  const QByteArray ratio = qgetenv("TARVEX_DPR");
  return ratio.isEmpty() ? 1 : ratio.toDouble();
}

}  // namespace

// render_pictures CHART.png: the chart of the fourteen networks, as the window's font and the
// default light palette draw it.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_pictures CHART.png\n");
    return 2;
  }
  const QFont font = WindowFont();
  const QPalette palette;
  if (!RenderChart(font, palette, Ratio()).save(QString::fromLocal8Bit(argv[1]))) return 1;
  return 0;
}
