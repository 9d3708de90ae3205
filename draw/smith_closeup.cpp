#include <QLineF>
#include <algorithm>
#include <cmath>
#include <limits>

#include "draw/qt_text.h"
#include "draw/smith_parts.h"

namespace tarvex::draw::smith {
namespace {

// A close-up magnifies at most this much: beyond it the arithmetic of a double no longer draws
// a smooth arc.
constexpr double kMostMagnified = 1e7;

// The magnification shown: a whole number below ten, above it the largest of 1, 2 and 5 times a
// power of ten that is not more.
double RoundMagnification(double m) {
  if (m < 10) return std::floor(m);
  const double power = std::pow(10.0, std::floor(std::log10(m)));
  for (const double step : {5.0, 2.0}) {
    if (m >= step * power) return step * power;
  }
  return power;
}

QString MagnificationText(double m) {
  QString digits;
  if (m < 1e5) {
    digits = QString::number(static_cast<long long>(std::llround(m)));
  } else {
    const int exponent = static_cast<int>(std::floor(std::log10(m) + 1e-9));
    const long long mantissa = std::llround(m / std::pow(10.0, exponent));
    digits = QString::number(mantissa) + QStringLiteral("E+") + QString::number(exponent);
  }
  return QString::fromUtf8("×") + digits;
}

// Where the close-up looks and how closely: the spot on the chart (as a reflection) and the
// magnification.
struct Focus {
  Complex at;
  double magnification = 1;
};

qreal Diagonal(const QPolygonF& line) {
  const QRectF box = line.boundingRect();
  return std::hypot(box.width(), box.height());
}

// The first arcs too small to see: all of those shorter than `tiny` looked at together, or
// else the first that runs within the rim's stroke, looked at from where it starts.
std::optional<Focus> FocusOn(const SmithLayout& l, const SmithPath& ideal, qreal tiny, qreal side) {
  std::vector<Complex> small;
  std::optional<Complex> hidden;
  for (std::size_t i = 0; i < ideal.arcs.size() && i < l.ideal.size(); ++i) {
    const QPolygonF& line = l.ideal[i].line;
    if (line.isEmpty()) continue;
    if (Diagonal(line) < tiny) {
      for (const Complex& z : ideal.arcs[i].points) small.push_back(Reflection(z));
      continue;
    }
    const bool inTheRim = std::all_of(line.begin(), line.end(), [&](const QPointF& p) {
      return QLineF(p, l.centre).length() >= l.radius - 1.5;
    });
    if (inTheRim && !hidden && !ideal.arcs[i].points.empty()) {
      hidden = Reflection(ideal.arcs[i].points.front());
    }
  }
  Focus focus;
  if (!small.empty()) {
    double left = small.front().real(), right = left, bottom = small.front().imag(), top = bottom;
    for (const Complex& g : small) {
      left = std::min(left, g.real());
      right = std::max(right, g.real());
      bottom = std::min(bottom, g.imag());
      top = std::max(top, g.imag());
    }
    focus.at = Complex((left + right) / 2, (bottom + top) / 2);
    const double extent = std::max(right - left, top - bottom) * l.radius;
    focus.magnification = 0.75 * side / std::max(extent, 1 / kMostMagnified);
  } else if (hidden) {
    focus.at = *hidden;
    const double fromRim = (1 - std::abs(*hidden)) * l.radius;
    focus.magnification = 0.3 * side / std::max(fromRim, 1 / kMostMagnified);
  } else {
    return std::nullopt;
  }
  if (!std::isfinite(focus.magnification)) return std::nullopt;
  focus.magnification = RoundMagnification(std::min(focus.magnification, kMostMagnified));
  // Twice as large is the least that shows more than the chart does.
  if (focus.magnification < 2) return std::nullopt;
  return focus;
}

// The corner of the chart's square where the close-up covers the least of the paths, none of
// the spot it magnifies or the marks and, where a corner allows, nothing of the arcs that run
// through the spot: the path it magnifies stays in view beside it.
QRectF Corner(const SmithLayout& l, qreal side, const QRectF& source) {
  constexpr long long kMagnifiedPoint = 1000;
  constexpr long long kSpotOrMark = 100000000;
  const qreal far = l.size.width() - 1 - side;
  QRectF best;
  long long fewest = std::numeric_limits<long long>::max();
  for (const QPointF corner :
       {QPointF(1, 1), QPointF(far, 1), QPointF(1, far), QPointF(far, far)}) {
    const QRectF frame(corner, QSizeF(side, side));
    long long covered = 0;
    for (const auto* curves : {&l.ideal, &l.parts}) {
      for (const SmithCurve& c : *curves) {
        const bool magnified = std::any_of(c.line.begin(), c.line.end(),
                                           [&](const QPointF& p) { return source.contains(p); });
        for (const QPointF& p : c.line) {
          if (frame.contains(p)) covered += magnified ? kMagnifiedPoint : 1;
        }
      }
    }
    const QRectF margin = frame.adjusted(-4, -4, 4, 4);
    if (margin.intersects(source) || margin.intersects(l.LoadMark()) ||
        margin.intersects(l.CentreMark())) {
      covered += kSpotOrMark;
    }
    if (covered < fewest) {
      fewest = covered;
      best = frame;
    }
  }
  return best;
}

// Liang and Barsky's clipping of one segment: the part within the rectangle, if any.
std::optional<QLineF> ClippedSegment(QPointF a, QPointF b, const QRectF& r) {
  double t0 = 0, t1 = 1;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return std::nullopt;
  }
  return QLineF(a + QPointF(dx, dy) * t0, a + QPointF(dx, dy) * t1);
}

// Where a reflection coefficient lies in the close-up: the spot in the square's middle, the rest
// magnified about it.
struct Magnified {
  Complex spot;
  double scale;  // pixels per unit of reflection
  QPointF middle;

  QPointF operator()(Complex gamma) const {
    const Complex d = gamma - spot;
    return middle + QPointF(d.real() * scale, -d.imag() * scale);
  }
};

// The rim, the axis, the marks and both paths as far as they lie within the square.
void AddMagnified(SmithCloseUp& up, const SmithPath& ideal, const std::optional<SmithPath>& parts,
                  const Magnified& map, const TextSpacing& s) {
  const QRectF inside = up.frame.adjusted(1, 1, -1, -1);
  // The rim's stretch in view: the angles within a few sides of the spot.
  const double angle = std::arg(map.spot);
  const double span = std::min(3.14159, 1.5 * up.frame.width() / map.scale);
  QPolygonF rim;
  for (int i = 0; i <= 64; ++i) rim << map(std::polar(1.0, angle - span + 2 * span * i / 64));
  up.rim = Clipped(rim, inside);
  up.axis = Clipped(QPolygonF{map({-1, 0}), map({1, 0})}, inside);
  if (const QPointF load = map(Reflection(ideal.load)); inside.contains(load)) up.load = load;
  if (const QPointF centre = map({0, 0}); inside.contains(centre)) up.centre = centre;
  for (const SmithArc& arc : ideal.arcs) {
    QPolygonF line;
    for (const Complex& z : arc.points) line << map(Reflection(z));
    std::vector<QPolygonF> runs = Clipped(line, inside);
    std::sort(runs.begin(), runs.end(),
              [](const QPolygonF& a, const QPolygonF& b) { return Diagonal(a) > Diagonal(b); });
    for (std::size_t k = 0; k < runs.size(); ++k) {
      up.ideal.push_back(CurveThrough(runs[k], s));
      // The longest run in view carries the name.
      if (k == 0) up.ideal.back().label.text = ToQString(arc.element.name);
    }
  }
  if (parts) {
    for (const SmithArc& arc : parts->arcs) {
      QPolygonF line;
      for (const Complex& z : arc.points) line << map(Reflection(z));
      for (const QPolygonF& run : Clipped(line, inside)) up.parts.push_back(run);
    }
  }
}

// The magnification in the square's top left corner, and each named run's name beside it, clear
// of the marks, the arrowheads and each other.
void NameMagnified(SmithCloseUp& up, qreal markRadius, const QFontMetricsF& fm,
                   const TextSpacing& s) {
  Taken taken;
  taken.bounds = up.frame.adjusted(2, 2, -2, -2);
  up.scale.text = MagnificationText(up.magnification);
  up.scale.rect =
      QRectF(QPointF(up.frame.left() + 2, up.frame.top() + 1), LabelSize(up.scale.text, fm, s));
  taken.rects.push_back(up.scale.rect);
  for (const std::optional<QPointF>& mark : {up.load, up.centre}) {
    if (mark) {
      taken.rects.emplace_back(*mark - QPointF(markRadius, markRadius),
                               QSizeF(2 * markRadius, 2 * markRadius));
    }
  }
  for (const SmithCurve& c : up.ideal) {
    taken.lines.push_back(&c.line);
    if (!c.arrow.isEmpty()) taken.rects.push_back(c.arrow.boundingRect());
  }
  for (SmithCurve& c : up.ideal) {
    if (c.label.text.isEmpty()) continue;
    c.label.rect = Spot(LabelSize(c.label.text, fm, s), AlongCurve(c, up.frame.center()), taken, s);
    taken.rects.push_back(c.label.rect);
  }
}

}  // namespace

std::vector<QPolygonF> Clipped(const QPolygonF& line, const QRectF& r) {
  std::vector<QPolygonF> runs;
  QPolygonF run;
  for (qsizetype i = 1; i < line.size(); ++i) {
    const std::optional<QLineF> part = ClippedSegment(line[i - 1], line[i], r);
    if (!part) {
      if (run.size() >= 2) runs.push_back(run);
      run.clear();
      continue;
    }
    if (!run.isEmpty() && run.back() != part->p1()) {
      if (run.size() >= 2) runs.push_back(run);
      run.clear();
    }
    if (run.isEmpty()) run << part->p1();
    run << part->p2();
  }
  if (run.size() >= 2) runs.push_back(run);
  return runs;
}

SmithCurve CurveThrough(QPolygonF line, const TextSpacing& s) {
  SmithCurve curve;
  curve.line = std::move(line);
  const QPolygonF& points = curve.line;
  qreal length = 0;
  for (qsizetype i = 1; i < points.size(); ++i) length += QLineF(points[i - 1], points[i]).length();
  curve.middle = points.value(0);
  qreal walked = 0;
  QPointF heading;
  for (qsizetype i = 1; i < points.size(); ++i) {
    const QLineF step(points[i - 1], points[i]);
    if (walked + step.length() >= length / 2 && step.length() > 0) {
      curve.middle = step.pointAt((length / 2 - walked) / step.length());
      heading = (step.p2() - step.p1()) / step.length();
      break;
    }
    walked += step.length();
  }
  // An arrowhead as long as two gaps and a pixel, on arcs at least three times as long.
  const qreal head = 2 * s.gap + 2;
  if (length >= 3 * head && !heading.isNull()) {
    const QPointF across(-heading.y(), heading.x());
    curve.arrow << curve.middle + heading * (head / 2)
                << curve.middle - heading * (head / 2) + across * (0.4 * head)
                << curve.middle - heading * (head / 2) - across * (0.4 * head);
  }
  return curve;
}

void AddCloseUp(SmithLayout& l, const SmithPath& ideal, const std::optional<SmithPath>& parts,
                const QFontMetricsF& fm, const TextSpacing& s) {
  const qreal side = std::round(0.42 * l.size.width());
  if (side < 5 * s.line) return;
  const std::optional<Focus> focus = FocusOn(l, ideal, 4 * s.gap + 4, side);
  if (!focus) return;
  SmithCloseUp up;
  up.magnification = focus->magnification;
  const qreal spot = std::max<qreal>(2 * s.gap, side / up.magnification);
  const QPointF onChart = l.Map(focus->at);
  up.source = QRectF(std::round(onChart.x() - spot / 2), std::round(onChart.y() - spot / 2),
                     std::ceil(spot), std::ceil(spot));
  up.frame = Corner(l, side, up.source);
  const Magnified map{focus->at, l.radius * up.magnification, up.frame.center()};
  AddMagnified(up, ideal, parts, map, s);
  NameMagnified(up, l.markRadius, fm, s);
  l.closeUp = std::move(up);
}

}  // namespace tarvex::draw::smith
