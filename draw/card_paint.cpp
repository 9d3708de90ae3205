/*
 * Paints a card that LayOutCard has arranged. The background comes first, then the schematic and
 * the text lines. Each plot is then painted in its own coordinates at its corner.
 */
#include "draw/card_layout.h"
#include "draw/schematic_paint.h"

namespace tarvex::draw {

void PaintCard(QPainter& painter, const CardLayout& card, const Ink& ink, const QFont& labelFont) {
  // Saving here and restoring at the end hands the caller's pen, font and transformation back
  // unchanged.
  painter.save();
  painter.fillRect(QRectF(QPointF(0, 0), card.size), ink.background);
  PaintSchematic(painter, card.schematic, ink, labelFont);
  painter.setFont(labelFont);
  painter.setPen(ink.text);
  // Facts and notes share one font, pen and alignment, so one loop draws both.
  for (const auto* lines : {&card.facts, &card.notes}) {
    for (const TextLine& line : *lines) {
      painter.drawText(line.rect, Qt::AlignLeft | Qt::AlignVCenter, line.text);
    }
  }
  if (card.plot) {
    // Each plot's translation sits inside its own save and restore, so every offset counts from
    // the card's corner and does not add onto the one before.
    painter.save();
    painter.translate(card.plotAt);
    PaintGainPlot(painter, *card.plot, ink, labelFont);
    painter.restore();
  }
  if (card.smith) {
    painter.save();
    painter.translate(card.smithAt);
    PaintSmithChart(painter, *card.smith, ink, labelFont);
    painter.restore();
  }
  if (card.percent) {
    painter.save();
    painter.translate(card.percentAt);
    PaintPercentLook(painter, *card.percent, ink, labelFont);
    painter.restore();
  }
  painter.restore();
}

}  // namespace tarvex::draw
