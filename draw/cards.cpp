/*
 * Draws a card by measuring its text as a canvas at the usable ratio would, laying the card out,
 * then recording its painting into a QPicture.
 */
#include "draw/cards.h"

#include <QPainter>

#include "draw/card_layout.h"
#include "draw/ink.h"

namespace tarvex::draw {

Drawing DrawCard(const CardContent& content, const QFont& font, const QPalette& palette,
                 qreal dpr) {
  dpr = UsableRatio(dpr);
  const QFont labelFont = RegularFont(font);
  const std::optional<CardLayout> card = LayOutCard(content, CanvasMetrics(labelFont, dpr));
  // An unusable network number yields a null drawing.
  if (!card) return Drawing();
  Drawing drawing;
  drawing.size = card->size;
  QPainter painter(&drawing.picture);
  PaintCard(painter, *card, InkFrom(palette), labelFont);
  // Ending the painter closes the recording before the picture is returned.
  painter.end();
  return drawing;
}

}  // namespace tarvex::draw
