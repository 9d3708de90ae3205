/*
 * Lays out and paints a card in one function and records it as a QPicture. The schematic sits at
 * the top left, its facts beside it, and a gain plot below them when the content has a curve. The
 * drawing's size is the logical extent of all three.
 */
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "draw/canvas.h"
#include "draw/cards.h"
#include "draw/gain_plot.h"
#include "draw/ink.h"
#include "draw/schematic_layout.h"
#include "draw/schematic_paint.h"

namespace tarvex::draw {

Drawing DrawCard(const CardContent& content, const QFont& font, const QPalette& palette,
                 qreal dpr) {
  // A network outside 1 to kNetworkCount gives a null Drawing, whose size is empty.
  if (content.network < 1 || content.network > kNetworkCount) return Drawing();
  dpr = UsableRatio(dpr);
  const Ink ink = InkFrom(palette);
  const QFont labelFont = RegularFont(font);
  const QFontMetricsF metrics = CanvasMetrics(labelFont, dpr);
  // Spacing follows the label font: a height of 15 gives a unit of 15 and a pad of 8, since 7.5
  // rounds up.
  const qreal unit = std::round(metrics.height());
  const qreal pad = std::round(unit / 2);

  const SchematicLayout schematic =
      LayOutSchematic(NetworkArrangement(content.network), content.elementLabels, metrics);

  // The facts beside the drawing, their first line level with the labels above the top line.
  const qreal lineHeight = std::ceil(metrics.lineSpacing());
  qreal factsWidth = 0;
  for (const QString& line : content.facts) {
    factsWidth = std::max(factsWidth, std::ceil(metrics.horizontalAdvance(line)));
  }
  const QPointF factsAt(schematic.size.width() + pad, schematic.sourceResistor.label.top());
  const qreal factsBottom = factsAt.y() + content.facts.size() * lineHeight + pad;
  // With no facts the card is only as wide as the schematic; otherwise it reaches one pad past the
  // widest fact.
  qreal width = content.facts.isEmpty() ? schematic.size.width() : factsAt.x() + factsWidth + pad;
  // The top row is as tall as the taller of the schematic and the facts with their pad.
  const qreal topRow = std::ceil(std::max(schematic.size.height(), factsBottom));

  std::optional<GainPlotLayout> plot;
  if (content.curve) {
    // The plot spans the card inside its pads, or more if the curve needs more, and is 13 units
    // tall.
    const QSizeF plotSize(std::max(width - 2 * pad, GainPlotWidth(*content.curve, metrics)),
                          13 * unit);
    plot = LayOutGainPlot(*content.curve, metrics, plotSize);
    width = std::max(width, plotSize.width() + 2 * pad);
  }
  const qreal height = topRow + (plot ? plot->size.height() + pad : 0);

  Drawing drawing;
  drawing.size = QSizeF(std::ceil(width), height);
  QPainter painter(&drawing.picture);
  // The background is painted first, so the recorded commands cover the whole size.
  painter.fillRect(QRectF(QPointF(0, 0), drawing.size), ink.background);
  PaintSchematic(painter, schematic, ink, labelFont);
  painter.setFont(labelFont);
  painter.setPen(ink.text);
  for (qsizetype i = 0; i < content.facts.size(); ++i) {
    const QRectF line(factsAt.x(), factsAt.y() + i * lineHeight, factsWidth, lineHeight);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, content.facts[i]);
  }
  if (plot) {
    // The plot is laid out in its own coordinates, so it is moved to the pad's left edge and the
    // top row's bottom.
    painter.translate(pad, topRow);
    PaintGainPlot(painter, *plot, ink, labelFont);
  }
  painter.end();
  return drawing;
}

}  // namespace tarvex::draw
