#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <optional>

#include "draw/ink.h"
#include "draw/plot_content.h"
#include "draw/plot_panel.h"

namespace tarvex::draw {

// The wide view over F0/10 to 10·F0, deep enough for the harmonics, and beside it, for a band
// too narrow to read there, a close look at the band.
struct GainPlotLayout {
  QSizeF size;
  PlotPanel wide;
  std::optional<PlotPanel> zoom;
};

// Lays out the plot within `size`: the wide view takes all of it, or, with a close look, what
// the close look leaves on its right (at least half). Points that are not numbers are left out; an
// F0 that is not a positive finite number, or whose decade either side is not, is taken as 1 Hz.
GainPlotLayout LayOutGainPlot(const GainPlotContent& content, const QFontMetricsF& metrics,
                              QSizeF size);

// The width the plot needs at these metrics: wider with a close look.
qreal GainPlotWidth(const GainPlotContent& content, const QFontMetricsF& metrics);

void PaintGainPlot(QPainter& painter, const GainPlotLayout& layout, const Ink& ink,
                   const QFont& labelFont);

// The close look in per cent of F0, which the wide view cannot give (there 1 % of F0 is less
// than a pixel): F0 less and more a little over 10 % on an even axis, with a gridline at 1, 2, 5
// and 10 % either side, each labelled below the frame, a second row down where a label would
// touch its neighbour; the F0 line, the band's part and edges, the curve and the VSWR ranges.
struct PercentLookLayout {
  QSizeF size;
  PlotPanel panel;
};

// Lays out the close look within `size`; nothing where the response has no points around F0
// or F0 is not a positive finite number.
std::optional<PercentLookLayout> LayOutPercentLook(const GainPlotContent& content,
                                                   const QFontMetricsF& metrics, QSizeF size);

void PaintPercentLook(QPainter& painter, const PercentLookLayout& layout, const Ink& ink,
                      const QFont& labelFont);

}  // namespace tarvex::draw
