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

}  // namespace tarvex::draw
