#include <algorithm>
#include <cmath>

#include "calc/eng_units.h"
#include "calc/response_text.h"
#include "draw/gain_plot.h"

namespace tarvex::draw {
namespace {

// The wide view reaches at least this deep wherever the response does, and at most this deep:
// below it a gridline every 20 dB would leave the band a sliver of the height.
constexpr double kShallowestFloorDb = -20;
constexpr double kDeepestFloorDb = -120;
constexpr double kZoomFloorDb = -20;
constexpr qreal kMarkerRadius = 3;

// Lines one logical pixel wide lie on pixel centres.
qreal Snap(qreal v) { return std::floor(v) + 0.5; }

double UsableF0(double f0) {
  const bool usable = std::isfinite(f0) && f0 > 0 && std::isfinite(f0 * 10) && f0 / 10 > 0 &&
                      std::isnormal(f0 / 10);
  return usable ? f0 : 1;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString HzText(double hz) { return Q(PartText(hz, "Hz")); }

struct Spacing {
  qreal line = 0;  // a label's height
  qreal gap = 0;   // between a label and what it names
};

Spacing SpacingOf(const QFontMetricsF& fm) {
  const qreal line = std::ceil(fm.height());
  return {line, std::max<qreal>(2, std::round(line / 4))};
}

qreal TextWidth(const QFontMetricsF& fm, const QString& text) {
  return std::ceil(fm.horizontalAdvance(text));
}

QString GainLabel(double db) {
  return QString::number(static_cast<int>(db)) + QStringLiteral(" dB");
}

// Deep enough for both harmonics with a little room below them, and for -60 dB wherever the
// response in view goes that low; whole multiples of 20 dB.
double WideFloorDb(const GainCurve& curve) {
  double need = std::min(curve.second.gainDb, curve.third.gainDb) - 3;
  double lowest = 0;
  for (const GainPoint& p : curve.wide) {
    if (!std::isnan(p.gainDb)) lowest = std::min(lowest, p.gainDb);
  }
  if (lowest <= -60) need = std::min(need, -60.0);
  if (std::isnan(need)) need = kShallowestFloorDb;
  return std::clamp(20 * std::floor(need / 20), kDeepestFloorDb, kShallowestFloorDb);
}

// The frame within `area`, with room for the gain labels on its left, "-3 dB" on its right,
// "F0" above it and the frequency labels below it; then its gridlines of gain, every `stepDb`
// or, where their labels would touch, every two or four times that.
PlotPanel LayOutFrame(const QRectF& area, double lowHz, double highHz, bool logarithmic,
                      double floorDb, double stepDb, const QFontMetricsF& fm) {
  const Spacing s = SpacingOf(fm);
  PlotPanel panel;
  panel.lowHz = lowHz;
  panel.highHz = highHz;
  panel.logarithmic = logarithmic;
  panel.floorDb = floorDb;
  const qreal left = Snap(area.left() + TextWidth(fm, GainLabel(floorDb)) + 2 * s.gap);
  const qreal top = Snap(area.top() + s.line + s.gap);
  const qreal right = area.right() - TextWidth(fm, QStringLiteral("-3 dB")) - 2 * s.gap;
  const qreal bottom = area.bottom() - s.line - 2 * s.gap;
  // Even sizes put the middle of the axes on pixel centres as well.
  panel.frame = QRectF(left, top, std::max<qreal>(2, 2 * std::floor((right - left) / 2)),
                       std::max<qreal>(2, 2 * std::floor((bottom - top) / 2)));

  for (double step = stepDb;; step *= 2) {
    panel.gainTicks.clear();
    bool crowded = false;
    for (double db = 0; db >= floorDb - 1e-9; db -= step) {
      AxisTick tick;
      tick.at = Snap(panel.Map(lowHz, db).y());
      tick.text = GainLabel(db);
      const qreal width = TextWidth(fm, tick.text);
      tick.label = QRectF(std::floor(panel.frame.left() - s.gap - width),
                          std::round(tick.at - s.line / 2), width, s.line);
      crowded = crowded || (!panel.gainTicks.empty() &&
                            tick.label.top() < panel.gainTicks.back().label.bottom() + 1);
      panel.gainTicks.push_back(tick);
    }
    if (!crowded || step >= -floorDb) break;
  }

  panel.minus3Y = Snap(panel.Map(lowHz, -3).y());
  const qreal minus3Width = TextWidth(fm, QStringLiteral("-3 dB"));
  panel.minus3Label = QRectF(std::ceil(panel.frame.right() + s.gap),
                             std::round(panel.minus3Y - s.line / 2), minus3Width, s.line);
  return panel;
}

// A label below the frame at x, kept within the frame's span.
AxisTick FrequencyTick(const PlotPanel& panel, qreal x, const QString& text,
                       const QFontMetricsF& fm) {
  const Spacing s = SpacingOf(fm);
  AxisTick tick;
  tick.at = Snap(x);
  tick.text = text;
  const qreal width = TextWidth(fm, text);
  const qreal left =
      std::clamp<qreal>(std::round(tick.at - width / 2), std::floor(panel.frame.left()),
                        std::ceil(panel.frame.right()) - width);
  tick.label = QRectF(left, std::ceil(panel.frame.bottom() + s.gap), width, s.line);
  return tick;
}

void AddF0(PlotPanel& panel, double f0, const QFontMetricsF& fm) {
  const Spacing s = SpacingOf(fm);
  panel.f0X = Snap(panel.Map(f0, 0).x());
  const qreal width = TextWidth(fm, QStringLiteral("F0"));
  panel.f0Label = QRectF(std::round(panel.f0X - width / 2),
                         std::floor(panel.frame.top() - s.gap - s.line), width, s.line);
}

void AddBand(PlotPanel& panel, const Band& band) {
  if (!band.matched) return;
  const QRectF& f = panel.frame;
  qreal from = f.left();
  qreal to = f.right();
  if (band.low) {
    from = panel.Map(*band.low, 0).x();
    if (from > f.left() && from < f.right()) panel.edgeX.push_back(Snap(from));
  }
  if (band.high) {
    to = panel.Map(*band.high, 0).x();
    if (to > f.left() && to < f.right()) panel.edgeX.push_back(Snap(to));
  }
  if (to > from) panel.band = QRectF(from, f.top(), to - from, f.height());
}

// The curve in runs above the floor. Where it crosses the floor a run ends (or starts) at the
// crossing, so that nothing is drawn along the bottom edge as if it were the response there.
void AddCurve(PlotPanel& panel, const std::vector<GainPoint>& points) {
  QPolygonF run;
  std::optional<GainPoint> previous;
  auto finish = [&] {
    if (run.size() >= 2) panel.curve.push_back(run);
    run.clear();
  };
  for (const GainPoint& p : points) {
    if (std::isnan(p.hz) || std::isnan(p.gainDb)) {
      finish();
      previous.reset();
      continue;
    }
    const bool above = p.gainDb > panel.floorDb;
    const bool wasAbove = previous && previous->gainDb > panel.floorDb;
    if (previous && above != wasAbove && std::isfinite(p.gainDb) &&
        std::isfinite(previous->gainDb)) {
      const QPointF a = panel.Map(previous->hz, previous->gainDb);
      const QPointF b = panel.Map(p.hz, p.gainDb);
      const double share = (previous->gainDb - panel.floorDb) / (previous->gainDb - p.gainDb);
      run << QPointF(a.x() + share * (b.x() - a.x()), panel.frame.bottom());
      if (!above) finish();
    }
    if (above) run << panel.Map(p.hz, p.gainDb);
    previous = p;
  }
  finish();
}

// Each marker's figure beside it inside the frame: right of it where there is room, above or
// below it, and clear of the labels already placed.
void AddMarkers(PlotPanel& panel, const std::vector<std::pair<QString, GainPoint>>& harmonics,
                const QFontMetricsF& fm) {
  const Spacing s = SpacingOf(fm);
  const QRectF& f = panel.frame;
  for (const auto& [name, point] : harmonics) {
    if (!(point.hz >= panel.lowHz && point.hz <= panel.highHz)) continue;
    Marker marker;
    marker.at = panel.Map(point.hz, point.gainDb);
    marker.text = name + QStringLiteral(" ") + Q(DecibelText(point.gainDb));
    const QSizeF size(TextWidth(fm, marker.text), s.line);
    const qreal off = kMarkerRadius + s.gap;
    const QPointF c = marker.at;
    // Right of the marker first, then left; just above or below it, then a line further away
    // each time, so that two markers close together still both get their figures.
    std::vector<QRectF> candidates;
    for (int away = 0; away < 6; ++away) {
      const qreal further = away * (size.height() + 1);
      for (const qreal x : {c.x() + off, c.x() - off - size.width()}) {
        for (const qreal y : {c.y() - off - size.height() - further, c.y() + off + further}) {
          candidates.emplace_back(QPointF(x, y), size);
        }
      }
    }
    marker.label = QRectF();
    for (QRectF r : candidates) {
      // Kept inside the frame, a line clear of its edges.
      r.moveLeft(std::clamp(r.left(), f.left() + 2, f.right() - 2 - r.width()));
      r.moveTop(std::clamp(r.top(), f.top() + 2, f.bottom() - 2 - r.height()));
      r = QRectF(std::round(r.left()), std::round(r.top()), r.width(), r.height());
      const bool clear = std::none_of(panel.markers.begin(), panel.markers.end(),
                                      [&](const Marker& m) { return m.label.intersects(r); });
      const bool offMarker = !r.adjusted(-1, -1, 1, 1).contains(c);
      if (clear && offMarker) {
        marker.label = r;
        break;
      }
    }
    if (marker.label.isNull()) continue;
    panel.markers.push_back(marker);
  }
}

qreal ZoomMinWidth(const GainCurve& curve, const QFontMetricsF& fm);

QString OffsetText(double hz, double f0) {
  const double offset = hz - f0;
  return QStringLiteral("F0") + (offset < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
         HzText(std::fabs(offset));
}

PlotPanel LayOutZoom(const GainCurve& curve, const QRectF& area, const QFontMetricsF& fm) {
  const double f0 = curve.f0;
  const double low = curve.zoom.front().hz;
  const double high = curve.zoom.back().hz;
  PlotPanel panel = LayOutFrame(area, low, high, false, kZoomFloorDb, 10, fm);
  AddF0(panel, f0, fm);
  panel.frequencyTicks = {FrequencyTick(panel, panel.frame.left(), OffsetText(low, f0), fm),
                          FrequencyTick(panel, panel.frame.right(), OffsetText(high, f0), fm)};
  AddBand(panel, curve.band);
  AddCurve(panel, curve.zoom);
  return panel;
}

qreal ZoomMinWidth(const GainCurve& curve, const QFontMetricsF& fm) {
  if (curve.zoom.size() < 2) return 0;
  const Spacing s = SpacingOf(fm);
  const QString lowText = OffsetText(curve.zoom.front().hz, curve.f0);
  const QString highText = OffsetText(curve.zoom.back().hz, curve.f0);
  return TextWidth(fm, GainLabel(kZoomFloorDb)) + TextWidth(fm, QStringLiteral("-3 dB")) +
         TextWidth(fm, lowText) + TextWidth(fm, highText) + 8 * s.gap;
}

}  // namespace

QPointF PlotPanel::Map(double hz, double db) const {
  double along = 0;
  if (logarithmic) {
    along = hz > 0 ? std::log10(hz / lowHz) / std::log10(highHz / lowHz) : 0;
  } else {
    along = (hz - lowHz) / (highHz - lowHz);
  }
  along = std::isnan(along) ? 0 : std::clamp(along, 0.0, 1.0);
  const double gain = std::isnan(db) ? floorDb : std::clamp(db, floorDb, 0.0);
  const double down = -gain / -floorDb;
  return {frame.left() + along * frame.width(), frame.top() + down * frame.height()};
}

std::vector<QRectF> PlotPanel::Labels() const {
  std::vector<QRectF> labels{f0Label, minus3Label};
  for (const AxisTick& t : frequencyTicks) labels.push_back(t.label);
  for (const AxisTick& t : gainTicks) labels.push_back(t.label);
  for (const Marker& m : markers) labels.push_back(m.label);
  return labels;
}

qreal GainPlotWidth(const GainCurve& curve, const QFontMetricsF& fm) {
  const qreal unit = std::round(fm.height());
  const qreal wide = 24 * unit;
  if (curve.zoom.size() < 2) return wide;
  return wide + std::max(16 * unit, ZoomMinWidth(curve, fm));
}

GainPlotLayout LayOutGainPlot(const GainCurve& curve, const QFontMetricsF& fm, QSizeF size) {
  GainPlotLayout out;
  out.size = size;
  const double f0 = UsableF0(curve.f0);
  const bool zoom =
      curve.zoom.size() >= 2 && curve.zoom.front().hz < curve.zoom.back().hz && f0 == curve.f0;
  qreal wideWidth = size.width();
  if (zoom) {
    const qreal unit = std::round(fm.height());
    wideWidth = std::floor(size.width() - std::max(16 * unit, ZoomMinWidth(curve, fm)));
    wideWidth = std::max(wideWidth, std::floor(size.width() / 2));
  }

  const double floorDb = WideFloorDb(curve);
  PlotPanel& wide = out.wide;
  wide = LayOutFrame(QRectF(0, 0, wideWidth, size.height()), f0 / 10, f0 * 10, true, floorDb,
                     floorDb >= -40 ? 10 : 20, fm);
  AddF0(wide, f0, fm);
  wide.frequencyTicks = {FrequencyTick(wide, wide.frame.left(), HzText(wide.lowHz), fm),
                         FrequencyTick(wide, wide.f0X, HzText(f0), fm),
                         FrequencyTick(wide, wide.frame.right(), HzText(wide.highHz), fm)};
  AddBand(wide, curve.band);
  AddCurve(wide, curve.wide);
  AddMarkers(wide, {{QStringLiteral("2F0"), curve.second}, {QStringLiteral("3F0"), curve.third}},
             fm);

  if (zoom) {
    out.zoom = LayOutZoom(curve, QRectF(wideWidth, 0, size.width() - wideWidth, size.height()), fm);
  }
  return out;
}

}  // namespace tarvex::draw
