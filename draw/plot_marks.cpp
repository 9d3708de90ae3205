#include <QLineF>
#include <algorithm>
#include <array>
#include <cmath>

#include "draw/geometry.h"
#include "draw/plot_panel.h"
#include "draw/qt_text.h"
#include "draw/spacing.h"
#include "texts/response_text.h"

namespace tarvex::draw {
namespace {

bool CrossesTheCurve(const PlotPanel& panel, const QRectF& r) {
  const QRectF box = r.adjusted(-1, -1, 1, 1);
  return std::any_of(panel.curve.begin(), panel.curve.end(),
                     [&](const QPolygonF& run) { return Crosses(run, box); });
}

// Kept inside the frame, clear of its edges, on whole pixels.
QRectF WithinFrame(QRectF r, const QRectF& frame) {
  r.moveLeft(std::clamp(r.left(), frame.left() + 2, frame.right() - 2 - r.width()));
  r.moveTop(std::clamp(r.top(), frame.top() + 2, frame.bottom() - 2 - r.height()));
  return {std::round(r.left()), std::round(r.top()), r.width(), r.height()};
}

// Whether a name at r keeps off the other range: its name and its bar.
bool ClearOf(const std::optional<RangeMark>& other, const QRectF& r) {
  if (!other) return true;
  const QRectF bar = QRectF(other->bar.p1(), other->bar.p2()).normalized().adjusted(-1, -4, 1, 4);
  return !other->label.adjusted(-1, -1, 1, 1).intersects(r) && !bar.intersects(r);
}

// The range's name: over the middle of the bar where the range is wide enough for it (the curve
// runs above the -3 dB line there), else beside an end of the bar or under it; clear of the
// other range where there is one.
QRectF RangeLabel(const PlotPanel& panel, const RangeMark& mark, QSizeF size, qreal gap,
                  const std::optional<RangeMark>& other) {
  const QLineF& bar = mark.bar;
  const qreal y = bar.y1();
  const qreal middle = (bar.x1() + bar.x2()) / 2;
  const std::array<QPointF, 5> corners{
      QPointF(middle - size.width() / 2, y - gap - size.height()),
      QPointF(bar.x2() + 2 * gap, y - size.height() / 2),
      QPointF(bar.x1() - 2 * gap - size.width(), y - size.height() / 2),
      QPointF(middle - size.width() / 2, y + gap),
      QPointF(middle - size.width() / 2, y + 2 * gap + size.height())};
  for (const QPointF& corner : corners) {
    const QRectF r = WithinFrame(QRectF(corner, size), panel.frame);
    // Across its own bar (a name pushed back inside the frame over the bar's end) it hides
    // where the range ends.
    const bool acrossBar = r.top() <= y && y <= r.bottom() && r.right() >= bar.x1() &&
                           r.left() <= bar.x2();
    if (!CrossesTheCurve(panel, r) && !acrossBar && ClearOf(other, r)) {
      return r;
    }
  }
  for (const QPointF& corner : corners) {
    const QRectF r = WithinFrame(QRectF(corner, size), panel.frame);
    if (ClearOf(other, r)) return r;
  }
  return WithinFrame(QRectF(corners.front(), size), panel.frame);
}

// Where a marker's figure may stand: level with its ring, then a line higher or lower each time,
// on its left and on its right, centred above and below it, and just either side of each upright
// line. Each with a rank: how far it is from the ring, in lines, with a half line more on the
// side the marker does not prefer; and whether it keeps off the curve and off everything a figure
// may never cover, worked out once for every pass.
struct Spot {
  QRectF rect;
  int rank;
  bool offTheCurve = true;
  bool free = true;
};

// The upright lines across the whole frame that a figure must not hide: F0's and the band's
// edges. Moving a figure up or down never clears them, so spots beside each are searched too.
std::vector<qreal> UprightLines(const PlotPanel& panel) {
  std::vector<qreal> xs{panel.f0X};
  xs.insert(xs.end(), panel.edgeX.begin(), panel.edgeX.end());
  return xs;
}

// The left edges of figures of this width beside the ring, and beside each upright line, with
// the extra rank that the distance across costs: a spot far along is only taken where nothing
// nearer fits, but it is there to take.
std::vector<std::pair<qreal, int>> SideLefts(QPointF ring, qreal width, qreal off, qreal line,
                                             bool preferLeft, const std::vector<qreal>& uprights) {
  std::vector<std::pair<qreal, int>> lefts{{ring.x() - off - width, preferLeft ? 0 : 1},
                                           {ring.x() + off, preferLeft ? 1 : 0}};
  for (const qreal x : uprights) {
    for (const qreal left : {x + 2, x - 2 - width}) {
      const qreal across = std::max({left - (ring.x() + off), (ring.x() - off) - (left + width),
                                     qreal(0)});
      const bool onLeft = left + width / 2 < ring.x();
      // A line across costs what a line up or down does.
      lefts.push_back({left, 2 * 2 * static_cast<int>(std::ceil(across / line)) +
                                 (onLeft == preferLeft ? 0 : 1)});
    }
  }
  return lefts;
}

std::vector<Spot> SpotsAround(QPointF ring, QSizeF size, bool preferLeft, const PlotPanel& panel,
                              qreal gap) {
  const qreal off = kMarkerRadius + gap;
  const std::vector<std::pair<qreal, int>> lefts =
      SideLefts(ring, size.width(), off, size.height(), preferLeft, UprightLines(panel));
  std::vector<Spot> spots;
  for (int away = 0; away <= 8; ++away) {
    for (const int sign : {-1, 1}) {
      if (away == 0 && sign > 0) continue;
      const qreal y = ring.y() - size.height() / 2 + sign * away * (size.height() + 1);
      for (const auto& [left, extra] : lefts) {
        spots.push_back({QRectF(QPointF(left, y), size), 2 * 2 * away + extra});
      }
      if (away > 0) {
        const qreal centredY = sign < 0
                                   ? ring.y() - off - size.height() - (away - 1) * size.height()
                                   : ring.y() + off + (away - 1) * size.height();
        spots.push_back(
            {QRectF(QPointF(ring.x() - size.width() / 2, centredY), size), 2 * 2 * away - 1});
      }
    }
  }
  for (Spot& spot : spots) spot.rect = WithinFrame(spot.rect, panel.frame);
  std::stable_sort(spots.begin(), spots.end(),
                   [](const Spot& a, const Spot& b) { return a.rank < b.rank; });
  return spots;
}

qreal DistanceTo(const QRectF& r, QPointF p) {
  const qreal dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
  const qreal dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
  return std::hypot(dx, dy);
}

// Whether a figure reads as naming the ring it stands by rather than another: nearer it by its
// edge or by its middle.
bool Owns(const QRectF& r, QPointF own, QPointF other) {
  const QPointF c = r.center();
  return DistanceTo(r, own) < DistanceTo(r, other) ||
         QLineF(c, own).length() < QLineF(c, other).length();
}

// Whether a figure at r covers what no figure may, in any pass: a ring (a ring drawn over a
// figure hides a character of it, "3F0" reading "F0"), the F0 line or a band's edge (a reader
// follows them to the axis), or another label of the panel.
bool Covers(const PlotPanel& panel, const std::vector<Marker>& markers, const QRectF& r) {
  const qreal ringReach = kMarkerRadius + 1.5;  // the ring with its pen
  const auto onRing = [&](const Marker& m) { return DistanceTo(r, m.at) < ringReach; };
  const auto onLine = [&](qreal x) { return x >= r.left() - 1 && x <= r.right() + 1; };
  const std::vector<qreal> uprights = UprightLines(panel);
  const std::vector<QRectF> labels = panel.Labels();
  return std::any_of(markers.begin(), markers.end(), onRing) ||
         std::any_of(uprights.begin(), uprights.end(), onLine) ||
         std::any_of(labels.begin(), labels.end(),
                     [&](const QRectF& label) { return label.intersects(r); });
}

// How strictly a pair of figures is held to the rules: the curve is kept off in every pass but
// the last, which only a frame too small for the figures reaches.
struct Strictness {
  bool ownRing;
  bool inOrder;
  bool offTheCurve;
};

// Whether a figure may stand at the spot beside the figures already placed before it (`chosen`,
// in the order of their rings): on none of what Covers names, and as strictly as asked off the
// curve, nearer its own ring and after the figures before it.
bool Fits(const std::vector<Marker>& markers, std::size_t i, const Spot& spot,
          const std::vector<QRectF>& chosen, const Strictness& how) {
  const QRectF& r = spot.rect;
  if (!spot.free || (how.offTheCurve && !spot.offTheCurve)) return false;
  for (std::size_t j = 0; j < markers.size(); ++j) {
    if (j != i && how.ownRing && !Owns(r, markers[i].at, markers[j].at)) return false;
  }
  for (const QRectF& before : chosen) {
    if (before.adjusted(-1, -1, 1, 1).intersects(r)) return false;
    if (how.inOrder && !(before.right() <= r.left() || before.bottom() <= r.top())) return false;
  }
  return true;
}

// The spots of least total rank for one or two figures that fit as strictly as asked: a search
// over both lists, short as they are; empty when none do.
std::vector<QRectF> BestPlaces(const std::vector<Marker>& markers,
                               const std::vector<std::vector<Spot>>& spots, const Strictness& how) {
  std::vector<QRectF> best;
  int bestRank = 0;
  for (const Spot& first : spots[0]) {
    if (!best.empty() && first.rank >= bestRank) break;
    if (!Fits(markers, 0, first, {}, how)) continue;
    if (markers.size() == 1) return {first.rect};
    for (const Spot& second : spots[1]) {
      if (!best.empty() && first.rank + second.rank >= bestRank) break;
      if (Fits(markers, 1, second, {first.rect}, how)) {
        best = {first.rect, second.rect};
        bestRank = first.rank + second.rank;
        break;
      }
    }
  }
  return best;
}

}  // namespace

void AddRange(PlotPanel& panel, const FrequencyRange& range, double limit,
              const QFontMetricsF& fm) {
  const TextSpacing s = SpacingOf(fm);
  const QRectF& f = panel.frame;
  const qreal from = range.lowHz ? panel.Map(*range.lowHz, 0).x() : f.left();
  const qreal to = range.highHz ? panel.Map(*range.highHz, 0).x() : f.right();
  const bool outside = (range.lowHz && *range.lowHz > panel.highHz) ||
                       (range.highHz && *range.highHz < panel.lowHz) || !(from <= to);
  if (outside) return;
  RangeMark mark;
  mark.goesOnLeft = !range.lowHz || *range.lowHz < panel.lowHz;
  mark.goesOnRight = !range.highHz || *range.highHz > panel.highHz;
  // A range narrower than a pixel still shows as one. The closer match's bar a row lower.
  const bool close = limit < 2;
  const qreal y =
      OnPixels(panel.minus3Y + 2 * s.gap + s.line + (close ? s.line + 2 * s.gap : 0));
  const qreal middle = (from + to) / 2;
  mark.bar = QLineF(std::min(from, middle - 1), y, std::max(to, middle + 1), y);
  mark.text = QString::fromUtf8(close ? "VSWR ≤ 1.5" : "VSWR ≤ 2");
  mark.label = RangeLabel(panel, mark, QSizeF(TextWidth(fm, mark.text), s.line), s.gap,
                          close ? panel.vswr2 : std::nullopt);
  (close ? panel.vswr15 : panel.vswr2) = mark;
}

void AddMarkers(PlotPanel& panel, const std::vector<std::pair<QString, GainPoint>>& harmonics,
                const QFontMetricsF& fm) {
  const TextSpacing s = SpacingOf(fm);
  std::vector<Marker> markers;
  for (const auto& [name, point] : harmonics) {
    if (!(point.hz >= panel.lowHz && point.hz <= panel.highHz)) continue;
    Marker marker;
    marker.at = panel.Map(point.hz, point.gainDb);
    marker.text = ToQString(HarmonicText(name.toStdString(), point.gainDb));
    markers.push_back(marker);
  }
  if (markers.empty()) return;
  markers.resize(std::min<std::size_t>(markers.size(), 2));
  std::vector<std::vector<Spot>> spots;
  for (std::size_t i = 0; i < markers.size(); ++i) {
    const QSizeF size(TextWidth(fm, markers[i].text), s.line);
    // The first figure prefers the left of its ring and the last the right, so that they read
    // in the order of their rings.
    spots.push_back(SpotsAround(markers[i].at, size, i == 0 && markers.size() > 1, panel, s.gap));
    for (Spot& spot : spots.back()) {
      spot.offTheCurve = !CrossesTheCurve(panel, spot.rect);
      spot.free = !Covers(panel, markers, spot.rect);
    }
  }
  for (const Strictness how : {Strictness{true, true, true}, Strictness{false, true, true},
                               Strictness{false, false, true}, Strictness{false, false, false}}) {
    const std::vector<QRectF> places = BestPlaces(markers, spots, how);
    if (places.size() < markers.size()) continue;
    for (std::size_t i = 0; i < places.size(); ++i) {
      markers[i].label = places[i];
      panel.markers.push_back(markers[i]);
    }
    return;
  }
}

}  // namespace tarvex::draw
