#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "draw/cards.h"
#include "draw/ink.h"

namespace tarvex::draw {

struct AxisTick {
  qreal at = 0;  // x of a frequency, y of a gain: where its gridline runs
  QString text;
  QRectF label;
};

// A point of the response picked out with its figure: "2F0 -19.68 dB".
struct Marker {
  QPointF at;  // on the curve, or on the floor when the gain lies below it
  QString text;
  QRectF label;
};

// One frame of the plot, in logical pixels: the frequency runs along x (logarithmic in the wide
// view, even in the close look at a narrow band) and the gain from 0 dB at the top down to the
// floor at the bottom.
struct PlotPanel {
  QRectF frame;  // edges on pixel centres
  double lowHz = 0.1;
  double highHz = 10;
  bool logarithmic = true;
  double floorDb = -20;
  QString caption;  // above the frame, at its left; may be empty
  QRectF captionLabel;
  qreal f0X = 0;
  QRectF f0Label;  // "F0" above the frame; empty when the caption has the place
  qreal minus3Y = 0;
  QRectF minus3Label;  // "-3 dB", right of the frame
  // The band's part within the frame, shaded; none when the network has no band at F0.
  std::optional<QRectF> band;
  std::vector<qreal> edgeX;              // the band's edges that lie within the frame
  std::vector<AxisTick> frequencyTicks;  // gridlines, labelled below the frame
  std::vector<AxisTick> gainTicks;       // gridlines, labelled left of the frame
  std::vector<QPolygonF> curve;          // the runs above the floor: below it the curve is cut
  std::vector<Marker> markers;

  // A frequency and gain as a point in the frame, both clamped to the axes.
  QPointF Map(double hz, double db) const;
  // Every label's rectangle, text or not.
  std::vector<QRectF> Labels() const;
};

// The wide view over F0/10 to 10·F0, deep enough for the harmonics, and beside it, for a band
// too narrow to read there, a close look at the band.
struct GainPlotLayout {
  QSizeF size;
  PlotPanel wide;
  std::optional<PlotPanel> zoom;
};

// Lays out the plot within `size`: the wide view takes all of it, or, with a close look, three
// fifths. Points that are not numbers are left out; an F0 that is not a positive finite number,
// or whose decade either side is not, is taken as 1 Hz.
GainPlotLayout LayOutGainPlot(const GainCurve& curve, const QFontMetricsF& metrics, QSizeF size);

// The width the plot needs at these metrics: wider with a close look.
qreal GainPlotWidth(const GainCurve& curve, const QFontMetricsF& metrics);

void PaintGainPlot(QPainter& painter, const GainPlotLayout& layout, const Ink& ink,
                   const QFont& labelFont);

}  // namespace tarvex::draw
