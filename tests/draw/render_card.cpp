#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/figures.h"
#include "analysis/sections.h"
#include "designed.h"
#include "draw/canvas.h"
#include "draw/cards.h"
#include "extras/card_content.h"
#include "palettes.h"
#include "tests/draw/draw_fixture.h"

using namespace tarvex::draw;

// render_card PICTURE.png [light|dark|contrast] NETWORK RS RL Q [F0kHz]: the display's card of a
// design as the window shows it, at the window's font, and beside it, where the card is larger
// than an 800×600 screen, PICTURE-800x600.png: the card made smaller to fit that screen, as the
// card window does. TARVEX_VSWR2=LOW:HIGH adds a VSWR-2 range to the plot. TARVEX_DPR=2 renders for
// a screen of twice the pixel density. TARVEX_SECTIONS=2 or 3 draws the design in that many
// sections.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 7) {
    std::fprintf(stderr,
                 "usage: render_card PICTURE.png light|dark|contrast NETWORK RS RL Q [F0kHz]\n");
    return 2;
  }
  const QByteArray theme(argv[2]);
  const QPalette palette = theme == "dark"       ? DarkerPalette()
                           : theme == "contrast" ? HighContrastPalette()
                                                 : LightPalette();
  const QByteArray ratio = qgetenv("TARVEX_DPR");
  const qreal dpr = UsableRatio(ratio.isEmpty() ? 1 : ratio.toDouble());
  auto design = Designed(
      QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toDouble(), QByteArray(argv[5]).toDouble(),
      argc > 7 ? QByteArray(argv[7]).toDouble() : 1000, QByteArray(argv[6]).toDouble());
  if (!design) {
    std::fprintf(stderr, "no design\n");
    return 1;
  }
  // TARVEX_SECTIONS=2 or 3 draws the design in that many sections.
  const QByteArray sections = qgetenv("TARVEX_SECTIONS");
  if (!sections.isEmpty()) {
    design = tarvex::InSections(*design, sections.toInt()).design;
    if (!design) {
      std::fprintf(stderr, "no values in sections\n");
      return 1;
    }
  }
  CardContent content =
      tarvex::DesignContent(tarvex::FullFigures(*design, tarvex::kDefaultPartSeries));
  // TARVEX_VSWR2=LOW:HIGH (hertz, either empty for an open end) draws that range on the plot.
  const QByteArray range = qgetenv("TARVEX_VSWR2");
  if (!range.isEmpty() && content.plot) {
    const QList<QByteArray> ends = range.split(':');
    FrequencyRange vswr2;
    if (!ends.value(0).isEmpty()) vswr2.lowHz = ends.value(0).toDouble();
    if (!ends.value(1).isEmpty()) vswr2.highHz = ends.value(1).toDouble();
    content.plot->vswr2 = vswr2;
  }
  const Drawing card = DrawCard(content, WindowFont(), palette, dpr);
  const QString out = QString::fromLocal8Bit(argv[1]);
  if (!ToImage(card, dpr).save(out)) return 1;
  const qreal scale = std::min({1.0, 798 / card.size.width(), 598 / card.size.height()});
  if (scale >= 1) return 0;
  QImage small = NewCanvas(card.size * scale, dpr, Qt::white);
  QPainter painter(&small);
  painter.scale(scale, scale);
  painter.drawPicture(0, 0, card.picture);
  painter.end();
  QString name = out;
  name.replace(QStringLiteral(".png"), QStringLiteral("-800x600.png"));
  return small.save(name) ? 0 : 1;
}
