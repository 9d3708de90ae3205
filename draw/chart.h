#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "calc/networks.h"
#include "draw/canvas.h"
#include "draw/ink.h"
#include "draw/schematic_layout.h"

namespace tarvex::draw {

// What the chart shows of one comparison of the networks: a heading above the grid (a title,
// then a legend), and under each network's drawing its lines of figures. A line is a row of
// runs of text; a run marked best is framed, so that the best network of each figure stands out.
struct ChartRun {
  QString text;
  bool best = false;
};
using ChartLine = std::vector<ChartRun>;

struct ChartFigures {
  QString title;
  QString legend;
  std::array<std::vector<ChartLine>, kNetworkCount> lines;  // network 1 first
};

// A run of text where it goes; `box` is what a best run's frame goes around.
struct PlacedRun {
  QString text;
  QRectF box;
  bool best = false;
};

struct ChartCell {
  QRectF frame;         // the cell, its border on pixel centres
  QRectF number;        // the network's number
  QPointF schematicAt;  // the drawing's top left corner
  std::vector<PlacedRun> runs;
};

// The whole chart as plain values; coordinates are logical pixels from the top left corner.
struct ChartLayout {
  QSizeF size;                    // whole logical pixels
  std::vector<PlacedRun> title;   // in the window's font; empty without figures
  std::vector<PlacedRun> legend;  // under the title
  std::array<SchematicLayout, kNetworkCount> schematics;  // each drawn at schematicScale
  qreal schematicScale = 1;
  std::array<ChartCell, kNetworkCount> cells;
};

// Lays the fourteen networks out in a grid, each with its number; with figures, the heading
// above the grid and each network's lines under its drawing, wrapped at ", " and "; " (the
// heading at blanks) where they would leave the cell. `metrics` measures the labels and the
// figures, `numberMetrics` the numbers, the title and the best figures, which are bold.
ChartLayout LayOutChart(const QFontMetricsF& metrics, const QFontMetricsF& numberMetrics,
                        const ChartFigures* figures);

// Paints the layout: the title, the numbers and the best figures in `font`, everything else in
// `labelFont`; best figures framed in the accent, which stands out from the background in every
// palette, with their text in the text's colour so that they read as well as the rest.
void PaintChart(QPainter& painter, const ChartLayout& layout, const Ink& ink, const QFont& font,
                const QFont& labelFont);

// All fourteen networks in a grid, each with its number; with figures, those of a comparison
// too. Colours come from the palette, so one drawing serves light, dark and high-contrast
// themes; dpr is the device pixel ratio the drawing is laid out for (lines on pixel centres,
// text measured as it will be painted).
Drawing DrawChart(const QFont& font, const QPalette& palette, qreal dpr);
Drawing DrawChart(const QFont& font, const QPalette& palette, qreal dpr,
                  const ChartFigures& figures);

}  // namespace tarvex::draw
