#pragma once

#include <QFontMetricsF>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/band.h"
#include "analysis/response.h"
#include "draw/plot_content.h"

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

// A range where the match holds (VSWR 2 or less, or 1.5 or less) as a bar across the frame below
// the -3 dB line, with its name; the 1.5 bar a row below the 2 bar. An end within the frame has a
// short upright stroke; an end that goes on beyond the frame (to DC, above every frequency, or
// past the view) an arrowhead at the edge.
struct RangeMark {
  QLineF bar;
  bool goesOnLeft = false;
  bool goesOnRight = false;
  QString text;  // "VSWR ≤ 2", "VSWR ≤ 1.5"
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
  std::vector<qreal> minorX;             // gridlines between them, unlabelled
  std::vector<AxisTick> gainTicks;       // gridlines, labelled left of the frame
  std::vector<QPolygonF> curve;          // the runs above the floor: below it the curve is cut
  std::vector<Marker> markers;
  std::optional<RangeMark> vswr2;
  std::optional<RangeMark> vswr15;

  // A frequency and gain as a point in the frame, both clamped to the axes.
  QPointF Map(double hz, double db) const;
  // Every label's rectangle, text or not.
  std::vector<QRectF> Labels() const;
};

// The pieces a plot builds its frames from.

// The floor of a frame that is to reach at least `deepestDb` down: the whole multiple of 20 dB at
// or below it, no higher than -20 dB and no deeper than -120 dB, below which a gridline every
// 20 dB would leave the band a sliver of the height; -20 dB where the depth is not a number.
double FloorDbFor(double deepestDb);

// The step of the gain gridlines down to that floor: 10 dB to -40 dB, 20 dB deeper.
double GainStepDbFor(double floorDb);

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

// The gridlines of a logarithmic frame: one at each whole multiple of a power of ten. Each power
// of ten is labelled, then, where their labels keep apart from the others, F0 and the multiples
// 5 and 2; the rest stay unlabelled.
void AddFrequencyGrid(PlotPanel& panel, double f0, const QFontMetricsF& fm);

// The bar and name of the range where the VSWR is `limit` (2 or 1.5) or less, the name placed
// clear of the curve and of the other range; nothing for a range that lies wholly outside the
// frame's span. The 2 range goes first.
void AddRange(PlotPanel& panel, const FrequencyRange& range, double limit,
              const QFontMetricsF& fm);

// The F0 line and its label above the frame.
void AddF0(PlotPanel& panel, double f0, const QFontMetricsF& fm);

// The band's part within the frame, and its edges that lie inside it; nothing for a network
// with no band at F0.
void AddBand(PlotPanel& panel, const Band& band);

// The curve in runs above the floor. Where it crosses the floor a run ends (or starts) at the
// crossing, so that nothing is drawn along the bottom edge as if it were the response there.
// A point that is not a number ends a run too. Points within a quarter pixel of the straight line
// between the points kept either side of them are left out.
void AddCurve(PlotPanel& panel, const std::vector<GainPoint>& points);

// The first two points within the frequency span marked, each with its figure
// ("2F0 -19.68 dB") beside its ring inside the frame: clear of the curve, of every ring, of the
// F0 line, of the band's edges and of every other label, nearer its own ring than any other (by
// its edge or its middle), and in the order of the points (the first one's figure left of or
// above the second's). The F0 line, the edges, the rings and the labels are kept clear of even
// where the curve cannot be.
void AddMarkers(PlotPanel& panel, const std::vector<std::pair<QString, GainPoint>>& points,
                const QFontMetricsF& fm);

qreal TextWidth(const QFontMetricsF& fm, const QString& text);

// A frequency as the plot's labels give it: "159.2 kHz".
QString FrequencyText(double hz);

}  // namespace tarvex::draw
