#include <QLineF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "draw/geometry.h"
#include "draw/smith_parts.h"

namespace tarvex::draw::smith {
namespace {

QPointF Unit(QPointF v) {
  const qreal length = std::hypot(v.x(), v.y());
  return length > 1e-9 ? v / length : QPointF(0, -1);
}

QPointF Turned(QPointF v, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {v.x() * std::cos(a) - v.y() * std::sin(a), v.x() * std::sin(a) + v.y() * std::cos(a)};
}

// Whether a rectangle lies across a circle's line: part of it nearer the centre than the line
// and part farther, with a pixel to spare for the stroke.
bool AcrossCircle(const QRectF& r, QPointF centre, qreal radius) {
  const qreal dx = std::max({r.left() - centre.x(), 0.0, centre.x() - r.right()});
  const qreal dy = std::max({r.top() - centre.y(), 0.0, centre.y() - r.bottom()});
  const qreal nearest = std::hypot(dx, dy);
  qreal farthest = 0;
  for (const QPointF& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
    farthest = std::max(farthest, QLineF(centre, corner).length());
  }
  return nearest < radius + 1.5 && farthest > radius - 1.5;
}

// Each resistance beside where its circle crosses the axis, clear of the marks and the other
// labels: below and to the right unless a path runs there, else above, else to the left. A label
// keeps within the stretch of axis between its crossing and the next one on its side, and has
// that stretch to itself, so that it cannot be read as naming the neighbouring circle. One with
// no such place is left out: the circle still shows.
void PlaceGridLabels(SmithLayout& l, Taken& taken, const QFontMetricsF& fm, const TextSpacing& s) {
  static constexpr std::array<const char*, 5> kTexts{"0.2", "0.5", "1", "2", "5"};
  // From a short circuit to an open one: the rim, each circle's crossing, the rim again.
  std::vector<qreal> crossings{l.axis.p1().x()};
  for (const QRectF& circle : l.resistanceCircles) crossings.push_back(circle.left());
  crossings.push_back(l.axis.p2().x());
  std::vector<bool> used(crossings.size() - 1, false);  // stretch k runs from crossing k to k + 1

  for (std::size_t i = 0; i < kTexts.size() && i + 2 < crossings.size(); ++i) {
    const QString text = QString::fromLatin1(kTexts[i]);
    const QSizeF size = LabelSize(text, fm, s);
    const qreal crossing = crossings[i + 1];
    // As far from the axis as a label keeps from the marks on it, so that the one beside the
    // centre (and the load, where RS equals RL) stands clear of them.
    const qreal below = std::ceil(l.centre.y() + l.markRadius + taken.apart + 1);
    const qreal above = std::floor(l.centre.y() - l.markRadius - taken.apart - 1) - size.height();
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

bool Taken::Free(const QRectF& r, bool clearOfLines) const {
  if (!bounds.contains(r)) return false;
  if (rimRadius > 0 && AcrossCircle(r, centre, rimRadius)) return false;
  const QRectF apartFrom = r.adjusted(-apart, -apart, apart, apart);
  for (const QRectF& t : rects) {
    if (apartFrom.intersects(t)) return false;
  }
  const QRectF padded = r.adjusted(-1, -1, 1, 1);
  if (clearOfLines) {
    for (const QPolygonF* line : lines) {
      if (Crosses(*line, padded)) return false;
    }
  }
  return true;
}

QRectF Spot(QSizeF size, const std::vector<Anchor>& anchors, const Taken& taken,
            const TextSpacing& s) {
  constexpr std::array<double, 12> kTurns{0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180};
  const qreal reach = std::max(taken.bounds.width(), taken.bounds.height());
  auto place = [&size](const Anchor& a, QPointF u, qreal distance) {
    const qreal half = std::fabs(u.x()) * size.width() / 2 + std::fabs(u.y()) * size.height() / 2;
    const QPointF c = a.at + u * (distance + half);
    return QRectF(std::round(c.x() - size.width() / 2), std::round(c.y() - size.height() / 2),
                  size.width(), size.height());
  };
  // Near the arc first, clear of the lines where it can be and across one where it cannot: a
  // name two lines of text from its arc reads as another's, which a line under it does not
  // make it. Only where nothing near is free does it look farther, clear of the lines first.
  // Last near it, a little closer to the other labels than they keep where there is room.
  const qreal step = std::max<qreal>(2, s.unit / 4);
  const qreal near = 2 * s.line;
  Taken closer = taken;
  closer.apart = std::min<qreal>(taken.apart, 3);
  struct Pass {
    qreal from, to;
    bool clearOfLines;
    const Taken* keeping;
  };
  for (const Pass& pass : {Pass{s.gap, near, true, &taken}, Pass{s.gap, near, false, &taken},
                           Pass{s.gap, near, false, &closer}, Pass{near, reach, true, &taken},
                           Pass{near, reach, false, &taken}}) {
    for (qreal distance = pass.from; distance < pass.to; distance += step) {
      for (const Anchor& a : anchors) {
        for (const double turn : kTurns) {
          const QRectF r = place(a, Turned(a.outward, turn), distance);
          if (pass.keeping->Free(r, pass.clearOfLines)) return r;
        }
      }
    }
  }
  // Nowhere free, however far: anywhere in the square that is, scanning it a line at a time.
  for (qreal y = taken.bounds.top(); y + size.height() <= taken.bounds.bottom(); y += 2) {
    for (qreal x = taken.bounds.left(); x + size.width() <= taken.bounds.right(); x += 2) {
      const QRectF r(QPointF(x, y), size);
      if (taken.Free(r, false)) return r;
    }
  }
  return place(anchors.front(), anchors.front().outward, s.gap);
}

std::vector<Anchor> AlongCurve(const SmithCurve& curve, QPointF centre) {
  const QPolygonF& line = curve.line;
  if (line.isEmpty()) return {{centre, {0, -1}}};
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

QSizeF LabelSize(const QString& text, const QFontMetricsF& fm, const TextSpacing& s) {
  return {std::ceil(fm.horizontalAdvance(text)), s.line};
}

void PlaceLabels(SmithLayout& l, const QFontMetricsF& fm, const TextSpacing& s) {
  Taken taken;
  taken.bounds = QRectF(QPointF(0, 0), l.size);
  taken.centre = l.centre;
  taken.rimRadius = l.radius;
  taken.apart = s.gap;
  taken.rects = {l.LoadMark(), l.CentreMark()};
  if (l.closeUp) {
    taken.rects.push_back(l.closeUp->frame.adjusted(-2, -2, 2, 2));
    taken.rects.push_back(l.closeUp->source);
  }
  for (const auto* curves : {&l.ideal, &l.parts}) {
    for (const SmithCurve& c : *curves) {
      taken.lines.push_back(&c.line);
      if (!c.arrow.isEmpty()) taken.rects.push_back(c.arrow.boundingRect());
    }
  }
  // The resistances first, each on its own stretch of the axis; the names then find the nearest
  // room left, however far they must look for it.
  PlaceGridLabels(l, taken, fm, s);
  for (SmithCurve& curve : l.ideal) {
    curve.label.rect =
        Spot(LabelSize(curve.label.text, fm, s), AlongCurve(curve, l.centre), taken, s);
    taken.rects.push_back(curve.label.rect);
  }
  // RL stands away from where the path leaves the load.
  QPointF leaving(0, 1);
  if (!l.ideal.empty() && l.ideal.front().line.size() > 1) {
    leaving = Unit(l.load -
                   l.ideal.front().line[std::min<qsizetype>(4, l.ideal.front().line.size() - 1)]);
  }
  l.loadLabel.text = QStringLiteral("RL");
  l.loadLabel.rect = Spot(LabelSize(l.loadLabel.text, fm, s), {{l.load, leaving}}, taken, s);
}

}  // namespace tarvex::draw::smith
