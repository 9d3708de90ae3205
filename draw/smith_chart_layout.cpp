#include <QLineF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "draw/qt_text.h"
#include "draw/smith_chart.h"
#include "draw/smith_parts.h"

namespace tarvex::draw {
namespace {

using smith::Complex;

// The circles of constant resistance and the arcs of constant reactance, as a usual chart has
// them; the resistance circle of 0 is the rim.
constexpr std::array<double, 5> kGridValues{0.2, 0.5, 1, 2, 5};
constexpr int kGridArcPoints = 49;

// The arc of constant reactance x within the unit circle: on the circle about 1 + j/x of radius
// 1/|x|, from the rim (where the resistance is 0) to 1 (where it is infinite). The two circles
// cross at right angles, so the part inside is the shorter arc between those points.
QPolygonF ReactanceArc(const SmithLayout& l, double x) {
  const Complex centre(1, 1 / x);
  const Complex start = Reflection(Complex(0, x));
  const double from = std::arg(start - centre);
  double span = std::arg(Complex(1, 0) - centre) - from;
  if (span > std::numbers::pi) span -= 2 * std::numbers::pi;
  if (span < -std::numbers::pi) span += 2 * std::numbers::pi;
  QPolygonF arc;
  for (int i = 0; i < kGridArcPoints; ++i) {
    const double angle = from + span * i / (kGridArcPoints - 1);
    arc << l.Map(centre + std::polar(1 / std::fabs(x), angle));
  }
  return arc;
}

// The square, the unit circle in it, and the grid.
void LayOutGrid(SmithLayout& l, qreal side, const smith::TextSpacing& s) {
  const qreal half = std::max<qreal>(4, std::floor(((std::isfinite(side) ? side : 0) - 1) / 2));
  l.size = QSizeF(2 * half + 1, 2 * half + 1);
  l.centre = QPointF(half + 0.5, half + 0.5);
  l.radius = half - 1;  // the rim's stroke stays inside the square
  l.markRadius = std::max<qreal>(3, std::round(s.unit / 4));
  l.axis = QLineF(l.Map({-1, 0}), l.Map({1, 0}));
  for (const double r : kGridValues) {
    // Centre r / (1 + r), radius 1 / (1 + r): every circle touches the rim at 1.
    const QPointF left = l.Map({(r - 1) / (r + 1), 0});
    const qreal diameter = 2 * l.radius / (1 + r);
    l.resistanceCircles.emplace_back(left.x(), left.y() - diameter / 2, diameter, diameter);
  }
  for (const double x : kGridValues) {
    l.reactanceArcs.push_back(ReactanceArc(l, x));
    l.reactanceArcs.push_back(ReactanceArc(l, -x));
  }
}

// Whether an arc runs back over the one before it: two series elements, or two shunt ones,
// move along the same circle, and an inductor and a capacitor move along it in opposite ways.
bool Retraces(const SmithArc& arc, const SmithArc& before) {
  return arc.element.place == before.element.place && arc.element.kind != before.element.kind;
}

// The line moved sideways by `by` pixels towards the chart's centre, fully in its middle and
// not at all at its ends, so that it leaves and rejoins the arc it runs beside.
QPolygonF Beside(const QPolygonF& line, qreal by, QPointF centre) {
  const qsizetype last = line.size() - 1;
  if (last < 2) return line;
  const QPointF mid = line[last / 2];
  const QPointF tangent = line[last / 2 + 1] - line[last / 2 - 1];
  QPointF normal(-tangent.y(), tangent.x());
  const qreal sign = QPointF::dotProduct(normal, centre - mid) < 0 ? -1 : 1;
  QPolygonF moved(line);
  for (qsizetype i = 1; i < last; ++i) {
    const QPointF t = line[i + 1] - line[i - 1];
    const qreal length = std::hypot(t.x(), t.y());
    if (length <= 0) continue;
    const double along = static_cast<double>(i) / static_cast<double>(last);
    const double share = std::min({1.0, along / 0.25, (1 - along) / 0.25});
    moved[i] += QPointF(-t.y(), t.x()) / length * (sign * by * share);
  }
  return moved;
}

std::vector<SmithCurve> Curves(const SmithLayout& l, const SmithPath& path, bool named,
                               const smith::TextSpacing& s) {
  std::vector<SmithCurve> curves;
  for (std::size_t i = 0; i < path.arcs.size(); ++i) {
    const SmithArc& arc = path.arcs[i];
    QPolygonF line;
    for (const Complex& z : arc.points) line << l.Map(Reflection(z));
    if (i > 0 && Retraces(arc, path.arcs[i - 1])) line = Beside(line, s.gap + 1, l.centre);
    SmithCurve curve = smith::CurveThrough(line, s);
    if (named) {
      curve.label.text = ToQString(arc.element.name);
    }
    curves.push_back(std::move(curve));
  }
  return curves;
}

}  // namespace

QPointF SmithLayout::Map(std::complex<double> gamma) const {
  return {centre.x() + radius * gamma.real(), centre.y() - radius * gamma.imag()};
}

QRectF SmithLayout::LoadMark() const {
  return {load.x() - markRadius, load.y() - markRadius, 2 * markRadius, 2 * markRadius};
}

QRectF SmithLayout::CentreMark() const {
  return {centre.x() - markRadius, centre.y() - markRadius, 2 * markRadius, 2 * markRadius};
}

SmithLayout LayOutSmithChart(const SmithPath& ideal, const std::optional<SmithPath>& parts,
                             const QFontMetricsF& fm, qreal side) {
  const smith::TextSpacing s = SpacingOf(fm);
  SmithLayout l;
  LayOutGrid(l, side, s);
  l.load = l.Map(Reflection(ideal.load));
  l.ideal = Curves(l, ideal, true, s);
  if (parts) l.parts = Curves(l, *parts, false, s);
  smith::AddCloseUp(l, ideal, parts, fm, s);
  smith::PlaceLabels(l, fm, s);
  return l;
}

}  // namespace tarvex::draw
