#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <complex>
#include <optional>
#include <vector>

#include "analysis/smith_path.h"
#include "draw/ink.h"

namespace tarvex::draw {

// The chart wants a square of about this many label-font heights, about what the card gives it
// beside its drawing and gain plot: every grid label, element name and arrow then has room, and a
// close-up fits in a corner.
inline constexpr qreal kSmithChartUnits = 17;

struct SmithLabel {
  QString text;
  QRectF rect;
};

// One element's arc of a path, with its name placed near the arc's middle. An arc that runs
// back over the one before it (two series or two shunt elements in a row, one an inductor and
// one a capacitor) is drawn beside it, apart in its middle and joining it at its ends.
struct SmithCurve {
  QPolygonF line;
  QPointF middle;    // halfway along the line
  QPolygonF arrow;   // a head at the middle pointing the way the path goes; empty on a short arc
  SmithLabel label;  // empty for the standard parts' path, which is not named
};

// A path too small to see on the chart (an arc shorter than a few pixels, or one that runs
// within the rim's stroke) shown again, magnified, in a square over a corner of the chart.
struct SmithCloseUp {
  QRectF frame;   // the square, in the chart's coordinates
  QRectF source;  // the spot it magnifies, marked on the chart
  double magnification = 1;
  SmithLabel scale;               // "×2000" in a corner of the square
  std::vector<QPolygonF> rim;     // within the square
  std::vector<QPolygonF> axis;    // within the square
  std::vector<SmithCurve> ideal;  // within the square; each named where it has room
  std::vector<QPolygonF> parts;   // within the square
  std::optional<QPointF> load;    // RL's mark, when in the square
  std::optional<QPointF> centre;  // the match's ring, when in the square
};

// The Smith chart in logical pixels from the block's top left corner: a square holding the unit
// circle, a grid of constant resistance and reactance, and the paths of the network at F0.
struct SmithLayout {
  QSizeF size;       // a square of whole logical pixels, of odd side
  QPointF centre;    // Γ = 0, on pixel centres so that the axis stays crisp at ratios 1 and 2
  qreal radius = 0;  // |Γ| = 1
  QLineF axis;       // the real axis, from a short circuit to an open one
  std::vector<QRectF> resistanceCircles;  // the bounds of each circle of constant resistance
  std::vector<QPolygonF> reactanceArcs;   // constant reactance, within the unit circle
  std::vector<SmithLabel> gridLabels;     // the resistances, beside the axis
  std::vector<SmithCurve> ideal;          // the load end first
  std::vector<SmithCurve> parts;          // the standard parts, drawn dashed; may be empty
  QPointF load;                           // RL, where both paths start
  SmithLabel loadLabel;                   // "RL"
  qreal markRadius = 3;                   // of the load's and the centre's marks
  std::optional<SmithCloseUp> closeUp;

  // Where a reflection coefficient lies; values beyond the unit circle are drawn as they are.
  QPointF Map(std::complex<double> gamma) const;
  // The marks of the load and the centre, as squares about them.
  QRectF LoadMark() const;
  QRectF CentreMark() const;
};

// Lays the chart out in a square of the given side (logical pixels, rounded down to an odd whole
// number), with the labels measured in the metrics they will be painted with (CanvasMetrics).
// No label overlaps another, a mark, the rim or the close-up, and every label lies within the
// square.
SmithLayout LayOutSmithChart(const SmithPath& ideal, const std::optional<SmithPath>& parts,
                             const QFontMetricsF& metrics, qreal side);

// Paints the chart with the painter's current transformation, background left as it is: the
// grid in the faint colour, the rim and the labels in the text colour, the network's path in the
// accent colour and the standard parts' path dashed over it in the text colour.
void PaintSmithChart(QPainter& painter, const SmithLayout& layout, const Ink& ink,
                     const QFont& labelFont);

}  // namespace tarvex::draw
