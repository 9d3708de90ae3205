/*
 * Lays out one frame of the gain plot in logical pixels and fills it. LayOutFrame sizes the frame
 * within an area and places the gain gridlines; AddF0, AddBand and AddCurve then add the F0 line,
 * the shaded band and the curve. Every one of these positions through PlotPanel::Map, which reads
 * the frame, span, scale and floor that LayOutFrame sets, so LayOutFrame must run first. The curve
 * is cut into runs wherever it drops below the floor or is not a number, and each run is thinned
 * before it is stored.
 */
#include "draw/plot_panel.h"

#include <algorithm>
#include <cmath>

#include "draw/geometry.h"
#include "draw/qt_text.h"
#include "draw/spacing.h"
#include "texts/eng_units.h"

namespace tarvex::draw {
namespace {

QString GainLabel(double db) {
  // The cast truncates toward zero, so -3.7 would read "-3 dB"; the callers pass whole gridline
  // gains.
  return QString::number(static_cast<int>(db)) + QStringLiteral(" dB");
}

// Projects p onto the segment and clamps the share t to 0..1, so a point beyond either end
// measures to that end; a segment of zero length measures to its first point.
qreal DistanceToSegment(QPointF p, const QLineF& segment) {
  const QPointF d = segment.p2() - segment.p1();
  const qreal length2 = QPointF::dotProduct(d, d);
  const qreal t =
      length2 > 0 ? std::clamp(QPointF::dotProduct(p - segment.p1(), d) / length2, 0.0, 1.0) : 0;
  return QLineF(p, segment.p1() + t * d).length();
}

// The run without the points that lie within a quarter pixel of the straight line between the
// points kept either side of them: they change nothing that can be seen, yet each costs the
// painter a join of the wide, smoothed pen, and a finely sampled curve that runs nearly straight
// across a wide frame has hundreds of them.
QPolygonF Simplified(const QPolygonF& run) {
  if (run.size() <= 2) return run;
  QPolygonF kept{run.front()};
  qsizetype from = 0;
  // Greedy: `from` is the last point kept, and the chord runs from it to point i. Once any point
  // between lies more than a quarter pixel off, i-1 is kept and becomes the new start. Three
  // points in a line keep only the first and last.
  for (qsizetype i = 2; i < run.size(); ++i) {
    const QLineF chord(run[from], run[i]);
    bool straight = true;
    for (qsizetype k = from + 1; k < i && straight; ++k) {
      straight = DistanceToSegment(run[k], chord) <= 0.25;
    }
    if (!straight) {
      kept << run[i - 1];
      from = i - 1;
    }
  }
  kept << run.back();
  return kept;
}

}  // namespace

QString FrequencyText(double hz) { return ToQString(StandardValueText(hz, "Hz")); }

qreal TextWidth(const QFontMetricsF& fm, const QString& text) {
  // Rounded up to whole pixels so that label rectangles built from it stay on whole pixels.
  return std::ceil(fm.horizontalAdvance(text));
}

double FloorDbFor(double deepestDb) {
  constexpr double kShallowest = -20;
  constexpr double kDeepest = -120;
  if (std::isnan(deepestDb)) return kShallowest;
  // For example, -47 dB gives floor(-2.35) = -3, so -60 dB. -5 dB gives -20 dB, and -300 dB is
  // clamped to -120 dB.
  return std::clamp(20 * std::floor(deepestDb / 20), kDeepest, kShallowest);
}

double GainStepDbFor(double floorDb) { return floorDb >= -40 ? 10 : 20; }

qreal FrameMargins(double floorDb, const QFontMetricsF& fm) {
  // Four gaps: LayOutFrame leaves two beside the gain labels and two beside "-3 dB".
  return TextWidth(fm, GainLabel(floorDb)) + TextWidth(fm, QStringLiteral("-3 dB")) +
         4 * SpacingOf(fm).gap;
}

PlotPanel LayOutFrame(const QRectF& area, double lowHz, double highHz, bool logarithmic,
                      double floorDb, double stepDb, const QFontMetricsF& fm) {
  const TextSpacing s = SpacingOf(fm);
  PlotPanel panel;
  panel.lowHz = lowHz;
  panel.highHz = highHz;
  panel.logarithmic = logarithmic;
  panel.floorDb = floorDb;
  const qreal left = OnPixels(area.left() + TextWidth(fm, GainLabel(floorDb)) + 2 * s.gap);
  const qreal top = OnPixels(area.top() + s.line + s.gap);
  const qreal right = area.right() - TextWidth(fm, QStringLiteral("-3 dB")) - 2 * s.gap;
  const qreal bottom = area.bottom() - s.line - 2 * s.gap;
  // Even sizes put the middle of the axes on pixel centres as well.
  panel.frame = QRectF(left, top, std::max<qreal>(2, 2 * std::floor((right - left) / 2)),
                       std::max<qreal>(2, 2 * std::floor((bottom - top) / 2)));

  // With a floor of -60 dB and a step of 20, crowded labels give a step of 40 (0 and -40 dB), then
  // 80, which only 0 dB fits. The loop stops once the labels are apart or the step spans the whole
  // depth.
  for (double step = stepDb;; step *= 2) {
    panel.gainTicks.clear();
    bool crowded = false;
    // The tolerance keeps the floor's own gridline despite rounding in the repeated subtraction.
    for (double db = 0; db >= floorDb - 1e-9; db -= step) {
      AxisTick tick;
      tick.at = OnPixels(panel.Map(lowHz, db).y());
      tick.text = GainLabel(db);
      const qreal width = TextWidth(fm, tick.text);
      tick.label = QRectF(std::floor(panel.frame.left() - s.gap - width),
                          std::round(tick.at - s.line / 2), width, s.line);
      // Crowded means a label starts less than a pixel below the previous one's bottom.
      crowded = crowded || (!panel.gainTicks.empty() &&
                            tick.label.top() < panel.gainTicks.back().label.bottom() + 1);
      panel.gainTicks.push_back(tick);
    }
    if (!crowded || step >= -floorDb) break;
  }

  panel.minus3Y = OnPixels(panel.Map(lowHz, -3).y());
  const qreal minus3Width = TextWidth(fm, QStringLiteral("-3 dB"));
  panel.minus3Label = QRectF(std::ceil(panel.frame.right() + s.gap),
                             std::round(panel.minus3Y - s.line / 2), minus3Width, s.line);
  return panel;
}

AxisTick FrequencyTick(const PlotPanel& panel, qreal x, const QString& text,
                       const QFontMetricsF& fm) {
  const TextSpacing s = SpacingOf(fm);
  AxisTick tick;
  tick.at = OnPixels(x);
  tick.text = text;
  const qreal width = TextWidth(fm, text);
  // Centred on the gridline, then shifted so that it starts no left of the frame and ends no right
  // of it.
  const qreal left =
      std::clamp<qreal>(std::round(tick.at - width / 2), std::floor(panel.frame.left()),
                        std::ceil(panel.frame.right()) - width);
  tick.label = QRectF(left, std::ceil(panel.frame.bottom() + s.gap), width, s.line);
  return tick;
}

void AddF0(PlotPanel& panel, double f0, const QFontMetricsF& fm) {
  const TextSpacing s = SpacingOf(fm);
  // Map clamps the frequency, so an F0 outside the span sits on the frame's edge.
  panel.f0X = OnPixels(panel.Map(f0, 0).x());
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
    // Only an edge strictly inside the frame gets a line. A missing edge leaves the shading
    // running to the frame's side.
    if (from > f.left() && from < f.right()) panel.edgeX.push_back(OnPixels(from));
  }
  if (band.high) {
    to = panel.Map(*band.high, 0).x();
    if (to > f.left() && to < f.right()) panel.edgeX.push_back(OnPixels(to));
  }
  if (to > from) panel.band = QRectF(from, f.top(), to - from, f.height());
}

void AddCurve(PlotPanel& panel, const std::vector<GainPoint>& points) {
  QPolygonF run;
  // The point before, where there is one (a plain flag: an optional here makes an optimising
  // GCC 12 warn of a read it cannot rule out).
  GainPoint previous;
  bool hasPrevious = false;
  auto finish = [&] {
    if (run.size() >= 2) panel.curve.push_back(Simplified(run));
    run.clear();
  };
  for (const GainPoint& p : points) {
    if (std::isnan(p.hz) || std::isnan(p.gainDb)) {
      finish();
      hasPrevious = false;
      continue;
    }
    // Strictly above: a point exactly on the floor counts as below it.
    const bool above = p.gainDb > panel.floorDb;
    const bool wasAbove = hasPrevious && previous.gainDb > panel.floorDb;
    if (hasPrevious && above != wasAbove) {
      if (std::isfinite(p.gainDb) && std::isfinite(previous.gainDb)) {
        const QPointF a = panel.Map(previous.hz, previous.gainDb);
        const QPointF b = panel.Map(p.hz, p.gainDb);
        // With the previous point at -10 dB, this one at -30 dB and the floor at -20 dB, the share
        // is 10 / 20 = 0.5, so the crossing lies halfway across in x. An infinite gain gets no
        // crossing point.
        const double share = (previous.gainDb - panel.floorDb) / (previous.gainDb - p.gainDb);
        run << QPointF(a.x() + share * (b.x() - a.x()), panel.frame.bottom());
      }
      // Going down ends the run after its crossing. Going up leaves the crossing as the first
      // point of a new run.
      if (!above) finish();
    }
    if (above) run << panel.Map(p.hz, p.gainDb);
    previous = p;
    hasPrevious = true;
  }
  finish();
}

QPointF PlotPanel::Map(double hz, double db) const {
  double along = 0;
  if (logarithmic) {
    // A frequency of zero or less maps to the left edge.
    along = hz > 0 ? std::log10(hz / lowHz) / std::log10(highHz / lowHz) : 0;
  } else {
    along = (hz - lowHz) / (highHz - lowHz);
  }
  along = std::isnan(along) ? 0 : std::clamp(along, 0.0, 1.0);
  // Gains above 0 dB go to the top edge and NaN goes to the floor. With a floor of -60 dB, -15 dB
  // lies a quarter of the way down.
  const double gain = std::isnan(db) ? floorDb : std::clamp(db, floorDb, 0.0);
  const double down = gain / floorDb;
  return {frame.left() + along * frame.width(), frame.top() + down * frame.height()};
}

std::vector<QRectF> PlotPanel::Labels() const {
  // The F0 and -3 dB rectangles are listed even when AddF0 has not set them.
  std::vector<QRectF> labels{f0Label, minus3Label};
  for (const AxisTick& t : frequencyTicks) labels.push_back(t.label);
  for (const AxisTick& t : gainTicks) labels.push_back(t.label);
  for (const Marker& m : markers) labels.push_back(m.label);
  if (vswr2) labels.push_back(vswr2->label);
  if (vswr15) labels.push_back(vswr15->label);
  return labels;
}

}  // namespace tarvex::draw
