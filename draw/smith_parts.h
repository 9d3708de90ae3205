#pragma once

// The pieces the Smith chart's layout is built from, shared by its files and by nothing else.

#include <QFontMetricsF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <complex>
#include <vector>

#include "draw/smith_chart.h"
#include "draw/spacing.h"

namespace tarvex::draw::smith {

using Complex = std::complex<double>;
using TextSpacing = draw::TextSpacing;

// A point a label may stand beside, and the side it would best stand on.
struct Anchor {
  QPointF at;
  QPointF outward;
};

// What a new label must keep clear of: the square's edges, the rim, other labels, the marks and
// the close-up always, the paths' lines when there is room elsewhere.
struct Taken {
  QRectF bounds;
  QPointF centre;
  qreal rimRadius = -1;  // no rim to keep off when negative
  std::vector<QRectF> rects;
  qreal apart = 1;  // how far a label keeps from each of the rects: labels, marks, arrowheads
  std::vector<const QPolygonF*> lines;

  bool Free(const QRectF& r, bool clearOfLines) const;
};

// The nearest free spot for a label of the given size: outward from the first anchor first,
// then turning further round and trying the other anchors, then further away; the first
// anchor's own spot when there is none.
QRectF Spot(QSizeF size, const std::vector<Anchor>& anchors, const Taken& taken,
            const TextSpacing& s);

// Points along a curve at its middle and either side of it, each with the side away from the
// bend (the outside of the arc).
std::vector<Anchor> AlongCurve(const SmithCurve& curve, QPointF centre);

QSizeF LabelSize(const QString& text, const QFontMetricsF& fm, const TextSpacing& s);

// A curve through the points, with its middle and, where it is long enough, its arrowhead.
SmithCurve CurveThrough(QPolygonF line, const TextSpacing& s);

// The parts of a line within a rectangle, cut where it leaves and re-enters.
std::vector<QPolygonF> Clipped(const QPolygonF& line, const QRectF& r);

// The names of the paths, RL, and the resistances on the axis.
void PlaceLabels(SmithLayout& l, const QFontMetricsF& fm, const TextSpacing& s);

// The close-up of the first part of the network's path too small to see, if any.
void AddCloseUp(SmithLayout& l, const SmithPath& ideal, const std::optional<SmithPath>& parts,
                const QFontMetricsF& fm, const TextSpacing& s);

}  // namespace tarvex::draw::smith
