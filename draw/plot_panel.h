#pragma once

#include <QFontMetricsF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/band.h"
#include "analysis/response.h"

namespace tarvex::draw {

struct AxisTick {
  qreal at = 0;  // x of a frequency, y of a gain: where its gridline runs
  QString text;
  QRectF label;
};

// The ring that marks a point of the response, in logical pixels.
inline constexpr qreal kMarkerRadius = 3;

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
  qreal f0X = 0;
  QRectF f0Label;  // "F0" above the frame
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

// The pieces a plot builds its frames from.

// The frame within `area`, with room for the gain labels on its left, "-3 dB" on its right,
// "F0" above it and the frequency labels below it; and its gridlines of gain from 0 dB down to
// the floor, every `stepDb` or, where their labels would touch, every two or four times that.
PlotPanel LayOutFrame(const QRectF& area, double lowHz, double highHz, bool logarithmic,
                      double floorDb, double stepDb, const QFontMetricsF& fm);

// The width the frame's labels take beside it: the gain labels and "-3 dB".
qreal FrameMargins(double floorDb, const QFontMetricsF& fm);

// A gridline at x with its label below the frame, kept within the frame's span.
AxisTick FrequencyTick(const PlotPanel& panel, qreal x, const QString& text,
                       const QFontMetricsF& fm);

// The F0 line and its label above the frame.
void AddF0(PlotPanel& panel, double f0, const QFontMetricsF& fm);

// The band's part within the frame, and its edges that lie inside it; nothing for a network
// with no band at F0.
void AddBand(PlotPanel& panel, const Band& band);

// The curve in runs above the floor. Where it crosses the floor a run ends (or starts) at the
// crossing, so that nothing is drawn along the bottom edge as if it were the response there.
// A point that is not a number ends a run too.
void AddCurve(PlotPanel& panel, const std::vector<GainPoint>& points);

// Each point within the frequency span marked, its name and gain ("2F0 -19.68 dB") beside it
// inside the frame, clear of the labels already placed.
void AddMarkers(PlotPanel& panel, const std::vector<std::pair<QString, GainPoint>>& points,
                const QFontMetricsF& fm);

qreal TextWidth(const QFontMetricsF& fm, const QString& text);

}  // namespace tarvex::draw
