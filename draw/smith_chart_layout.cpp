#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "draw/geometry.h"
#include "draw/smith_chart.h"

namespace tarvex::draw {
namespace {

using Complex = std::complex<double>;

// The circles of constant resistance and the arcs of constant reactance, as a usual chart has
// them; the resistance circle of 0 is the rim.
constexpr std::array<double, 5> kGridValues{0.2, 0.5, 1, 2, 5};
constexpr std::array<const char*, 5> kGridTexts{"0.2", "0.5", "1", "2", "5"};
constexpr int kGridArcPoints = 49;

struct Sizes {
  qreal unit = 12;
  qreal gap = 3;  // between a label and what it names
  qreal labelHeight = 12;
};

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

SmithCurve Curve(const SmithLayout& l, const SmithArc& arc) {
  SmithCurve curve;
  for (const Complex& z : arc.points) curve.line << l.Map(Reflection(z));
  qreal length = 0;
  for (qsizetype i = 1; i < curve.line.size(); ++i) {
    length += QLineF(curve.line[i - 1], curve.line[i]).length();
  }
  curve.middle = curve.line.value(0);
  qreal walked = 0;
  for (qsizetype i = 1; i < curve.line.size(); ++i) {
    const QLineF step(curve.line[i - 1], curve.line[i]);
    if (walked + step.length() >= length / 2 && step.length() > 0) {
      curve.middle = step.pointAt((length / 2 - walked) / step.length());
      break;
    }
    walked += step.length();
  }
  return curve;
}

QPointF Unit(QPointF v) {
  const qreal length = std::hypot(v.x(), v.y());
  return length > 1e-9 ? v / length : QPointF(0, -1);
}

QPointF Turned(QPointF v, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {v.x() * std::cos(a) - v.y() * std::sin(a), v.x() * std::sin(a) + v.y() * std::cos(a)};
}

// A point a label may stand beside, and the side it would best stand on.
struct Anchor {
  QPointF at;
  QPointF outward;
};

// What a new label must keep clear of: other labels and the marks always, the paths' lines
// when there is room elsewhere.
struct Taken {
  QRectF bounds;
  std::vector<QRectF> rects;
  std::vector<const QPolygonF*> lines;

  bool Free(const QRectF& r, bool clearOfLines) const {
    if (!bounds.contains(r)) return false;
    const QRectF padded = r.adjusted(-1, -1, 1, 1);
    for (const QRectF& t : rects) {
      if (padded.intersects(t)) return false;
    }
    if (clearOfLines) {
      for (const QPolygonF* line : lines) {
        if (Crosses(*line, padded)) return false;
      }
    }
    return true;
  }
};

// The nearest free spot for a label of the given size: outward from the first anchor first,
// then turning further round and trying the other anchors, then further away. Nearness wins
// over the side, so that a label stays plainly beside the arc it names.
QRectF Spot(QSizeF size, const std::vector<Anchor>& anchors, const Taken& taken, const Sizes& s) {
  constexpr std::array<double, 12> kTurns{0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180};
  const qreal reach = std::max(taken.bounds.width(), taken.bounds.height());
  auto place = [&size](const Anchor& a, QPointF u, qreal distance) {
    const qreal half = std::fabs(u.x()) * size.width() / 2 + std::fabs(u.y()) * size.height() / 2;
    const QPointF c = a.at + u * (distance + half);
    return QRectF(std::round(c.x() - size.width() / 2), std::round(c.y() - size.height() / 2),
                  size.width(), size.height());
  };
  for (const bool clearOfLines : {true, false}) {
    for (qreal distance = s.gap; distance < reach; distance += std::max<qreal>(2, s.unit / 4)) {
      for (const Anchor& a : anchors) {
        for (const double turn : kTurns) {
          const QRectF r = place(a, Turned(a.outward, turn), distance);
          if (taken.Free(r, clearOfLines)) return r;
        }
      }
    }
  }
  // A square too small for the labels: the name still stands by its arc.
  return place(anchors.front(), anchors.front().outward, s.gap);
}

// Points along a curve at its middle and either side of it, each with the side away from the
// bend (the outside of the arc).
std::vector<Anchor> AlongCurve(const SmithCurve& curve, QPointF centre) {
  const QPolygonF& line = curve.line;
  const qsizetype last = line.size() - 1;
  const QPointF chord = (line.front() + line.back()) / 2;
  const bool bent = QLineF(chord, curve.middle).length() > 0.5;
  std::vector<Anchor> anchors{{curve.middle, {}}};
  for (const double f : {0.4, 0.6, 0.3, 0.7, 0.2, 0.8}) {
    anchors.push_back({line[static_cast<qsizetype>(std::lround(f * last))], {}});
  }
  for (Anchor& a : anchors) {
    qsizetype i = 0;
    for (qsizetype k = 1; k <= last; ++k) {
      if (QLineF(line[k], a.at).length() < QLineF(line[i], a.at).length()) i = k;
    }
    const QPointF tangent = line[std::min(last, i + 1)] - line[std::max<qsizetype>(0, i - 1)];
    QPointF normal(-tangent.y(), tangent.x());
    const QPointF away = bent ? curve.middle - chord : a.at - centre;
    if (QPointF::dotProduct(normal, away) < 0) normal = -normal;
    a.outward = Unit(QPointF::dotProduct(normal, normal) > 0 ? normal : away);
  }
  return anchors;
}

QRectF LabelRect(const QString& text, const QFontMetricsF& fm, const Sizes& s) {
  return QRectF(0, 0, std::ceil(fm.horizontalAdvance(text)), s.labelHeight);
}

// Each resistance beside where its circle crosses the axis, clear of the marks on it: below and
// to the right unless a path runs there, else above, else to the left. A label keeps within the
// stretch of axis between its crossing and the next one on its side, and has that stretch to
// itself, so that it cannot be read as naming the neighbouring circle. One with no such place is
// left out: the circle still shows.
void PlaceGridLabels(SmithLayout& l, Taken& taken, const QFontMetricsF& fm, const Sizes& s) {
  // From a short circuit to an open one: the rim, each circle's crossing, the rim again.
  std::vector<qreal> crossings{l.axis.p1().x()};
  for (const QRectF& circle : l.resistanceCircles) crossings.push_back(circle.left());
  crossings.push_back(l.axis.p2().x());
  std::vector<bool> used(crossings.size() - 1, false);  // stretch k runs from crossing k to k + 1

  for (std::size_t i = 0; i < kGridValues.size(); ++i) {
    const QString text = QString::fromLatin1(kGridTexts[i]);
    const QSizeF size = LabelRect(text, fm, s).size();
    const qreal crossing = crossings[i + 1];
    const qreal below = std::ceil(l.centre.y() + l.markRadius + 1);
    const qreal above = std::floor(l.centre.y() - l.markRadius - 1) - size.height();
    // Nearer their crossings than the paths' names are to their arcs: the stretches are short.
    const qreal right = std::ceil(crossing + 2);
    const qreal left = std::floor(crossing - 2) - size.width();
    const std::array<std::pair<QPointF, std::size_t>, 4> choices{
        {{{right, below}, i + 1}, {{right, above}, i + 1}, {{left, below}, i}, {{left, above}, i}}};
    std::optional<std::pair<QRectF, std::size_t>> chosen;
    for (const bool clearOfLines : {true, false}) {
      for (const auto& [corner, stretch] : choices) {
        const QRectF r(corner, size);
        if (!chosen && !used[stretch] && r.left() >= crossings[stretch] + 1 &&
            r.right() <= crossings[stretch + 1] - 1 && taken.Free(r, clearOfLines)) {
          chosen.emplace(r, stretch);
        }
      }
    }
    if (!chosen) continue;
    l.gridLabels.push_back({text, chosen->first});
    taken.rects.push_back(chosen->first);
    used[chosen->second] = true;
  }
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
  Sizes s;
  s.labelHeight = std::ceil(fm.height());
  s.unit = std::max<qreal>(8, std::round(fm.height()));
  s.gap = std::max<qreal>(2, std::round(s.unit / 4));

  SmithLayout l;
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
  l.load = l.Map(Reflection(ideal.load));

  Taken taken;
  taken.bounds = QRectF(QPointF(0, 0), l.size);
  taken.rects = {l.LoadMark(), l.CentreMark()};

  for (const SmithArc& arc : ideal.arcs) {
    SmithCurve curve = Curve(l, arc);
    curve.label.text =
        QString::fromUtf8(arc.element.name.data(), static_cast<qsizetype>(arc.element.name.size()));
    l.ideal.push_back(std::move(curve));
  }
  if (parts) {
    for (const SmithArc& arc : parts->arcs) l.parts.push_back(Curve(l, arc));
  }
  for (const auto* curves : {&l.ideal, &l.parts}) {
    for (const SmithCurve& c : *curves) taken.lines.push_back(&c.line);
  }

  PlaceGridLabels(l, taken, fm, s);

  for (SmithCurve& curve : l.ideal) {
    curve.label.rect =
        Spot(LabelRect(curve.label.text, fm, s).size(), AlongCurve(curve, l.centre), taken, s);
    taken.rects.push_back(curve.label.rect);
  }
  // RL stands away from where the path leaves the load.
  QPointF leaving(0, 1);
  if (!l.ideal.empty() && l.ideal.front().line.size() > 1) {
    leaving = Unit(l.load -
                   l.ideal.front().line[std::min<qsizetype>(4, l.ideal.front().line.size() - 1)]);
  }
  l.loadLabel.text = QStringLiteral("RL");
  l.loadLabel.rect = Spot(LabelRect(l.loadLabel.text, fm, s).size(), {{l.load, leaving}}, taken, s);
  return l;
}

}  // namespace tarvex::draw
