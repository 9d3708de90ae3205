#include "draw/cards.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "draw/gain_plot.h"
#include "draw/ink.h"
#include "draw/schematic_layout.h"
#include "draw/schematic_paint.h"
#include "draw/smith_chart.h"

namespace tarvex::draw {
namespace {

qreal WidestLine(const QStringList& lines, const QFontMetricsF& metrics) {
  qreal widest = 0;
  for (const QString& line : lines) {
    widest = std::max(widest, std::ceil(metrics.horizontalAdvance(line)));
  }
  return widest;
}

}  // namespace

Drawing DrawCard(const CardContent& content, const QFont& font, const QPalette& palette,
                 qreal dpr) {
  if (content.network < 1 || content.network > kNetworkCount) return Drawing();
  dpr = UsableRatio(dpr);
  const Ink ink = InkFrom(palette);
  const QFont labelFont = RegularFont(font);
  const QFontMetricsF metrics = CanvasMetrics(labelFont, dpr);
  const qreal unit = std::round(metrics.height());
  const qreal pad = std::round(unit / 2);

  const SchematicLayout schematic =
      LayOutSchematic(NetworkArrangement(content.network), content.elementLabels, metrics);

  // The facts beside the drawing, their first line level with the labels above the top line.
  const qreal lineHeight = std::ceil(metrics.lineSpacing());
  const qreal factsWidth = WidestLine(content.facts, metrics);
  const QPointF factsAt(schematic.size.width() + pad, schematic.sourceResistor.label.top());
  const qreal factsBottom = factsAt.y() + content.facts.size() * lineHeight + pad;
  qreal width = content.facts.isEmpty() ? schematic.size.width() : factsAt.x() + factsWidth + pad;
  const qreal topRow = std::ceil(std::max(schematic.size.height(), factsBottom));

  // The Smith chart stands beside the gain plot, as tall as it; the plot takes the rest of the
  // card's width.
  const qreal plotHeight = 13 * unit;
  std::optional<SmithLayout> smith;
  if (content.smith) {
    const qreal side = content.curve ? plotHeight : kSmithChartUnits * unit;
    smith = LayOutSmithChart(content.smith->ideal, content.smith->parts, metrics, side);
  }
  std::optional<GainPlotLayout> plot;
  if (content.curve) {
    const qreal besideSmith = smith ? smith->size.width() + pad : 0;
    const QSizeF plotSize(
        std::max(width - 2 * pad - besideSmith, GainPlotWidth(*content.curve, metrics)),
        plotHeight);
    plot = LayOutGainPlot(*content.curve, metrics, plotSize);
  }
  const qreal plotsWidth =
      (plot ? plot->size.width() + pad : 0) + (smith ? smith->size.width() + pad : 0);
  const qreal plotsHeight =
      std::max(plot ? plot->size.height() : 0, smith ? smith->size.height() : 0);
  const qreal notesTop = topRow + (plotsHeight > 0 ? plotsHeight + pad : 0);
  const qreal notesWidth = WidestLine(content.notes, metrics);
  width = std::max({width, plotsWidth + pad, content.notes.isEmpty() ? 0 : notesWidth + 2 * pad});
  const qreal height =
      notesTop + (content.notes.isEmpty() ? 0 : content.notes.size() * lineHeight + pad);

  Drawing drawing;
  drawing.size = QSizeF(std::ceil(width), std::ceil(height));
  QPainter painter(&drawing.picture);
  painter.fillRect(QRectF(QPointF(0, 0), drawing.size), ink.background);
  PaintSchematic(painter, schematic, ink, labelFont);
  painter.setFont(labelFont);
  painter.setPen(ink.text);
  for (qsizetype i = 0; i < content.facts.size(); ++i) {
    const QRectF line(factsAt.x(), factsAt.y() + i * lineHeight, factsWidth, lineHeight);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, content.facts[i]);
  }
  for (qsizetype i = 0; i < content.notes.size(); ++i) {
    const QRectF line(pad, notesTop + i * lineHeight, notesWidth, lineHeight);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, content.notes[i]);
  }
  qreal plotsLeft = pad;
  if (plot) {
    painter.save();
    painter.translate(plotsLeft, topRow);
    PaintGainPlot(painter, *plot, ink, labelFont);
    painter.restore();
    plotsLeft += plot->size.width() + pad;
  }
  if (smith) {
    painter.save();
    painter.translate(plotsLeft, topRow);
    PaintSmithChart(painter, *smith, ink, labelFont);
    painter.restore();
  }
  painter.end();
  return drawing;
}

}  // namespace tarvex::draw
