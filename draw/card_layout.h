#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

#include "draw/cards.h"
#include "draw/gain_plot.h"
#include "draw/ink.h"
#include "draw/schematic_layout.h"
#include "draw/smith_chart.h"

namespace tarvex::draw {

// A line of text where the card writes it.
struct TextLine {
  QString text;
  QRectF rect;
};

// A card's arrangement in logical pixels from its top left corner: the schematic at the corner,
// the facts beside it, the gain plot below them, the Smith chart on the right of all three, the
// close look in per cent of F0 across the card under them, and the notes across the card under
// the plots. Each plot is laid out in its own coordinates, placed
// at its corner.
struct CardLayout {
  QSizeF size;  // whole logical pixels
  SchematicLayout schematic;
  std::vector<TextLine> facts;
  std::optional<GainPlotLayout> plot;
  QPointF plotAt;
  std::optional<SmithLayout> smith;
  QPointF smithAt;
  std::optional<PercentLookLayout> percent;
  QPointF percentAt;
  std::vector<TextLine> notes;
};

// The gain plot stands this many label-font heights tall, and the close look in per cent of F0
// under it and the Smith chart, as wide as the card, a little less: with the drawing above them
// and the notes below, the card then lies wholly on a 1024 by 768 screen at full size.
inline constexpr qreal kGainPlotUnits = 13;
inline constexpr qreal kPercentLookUnits = 11;

// Lays out a card with the metrics its text will be painted with (CanvasMetrics); nothing for a
// network outside 1 to 14.
std::optional<CardLayout> LayOutCard(const CardContent& content, const QFontMetricsF& metrics);

// Paints a laid-out card, background included, with the painter's current transformation.
void PaintCard(QPainter& painter, const CardLayout& layout, const Ink& ink, const QFont& labelFont);

}  // namespace tarvex::draw
