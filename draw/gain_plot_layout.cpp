#include <algorithm>
#include <cmath>

#include "draw/frequency_text.h"
#include "draw/gain_plot.h"

namespace tarvex::draw {
namespace {

// Lines one logical pixel wide lie on pixel centres.
qreal Snap(qreal v) { return std::floor(v) + 0.5; }

double UsableF0(double f0) {
  const bool usable = std::isfinite(f0) && f0 > 0 && std::isfinite(f0 * 10) && f0 / 10 > 0 &&
                      std::isnormal(f0 / 10);
  return usable ? f0 : 1;
}

AxisTick GainTick(double db, const GainPlotLayout& out, const QFontMetricsF& fm, qreal gap) {
  AxisTick tick;
  tick.at = Snap(out.Map(out.lowHz, db).y());
  tick.text = QString::number(static_cast<int>(db)) + QStringLiteral(" dB");
  const qreal width = std::ceil(fm.horizontalAdvance(tick.text));
  const qreal height = std::ceil(fm.height());
  tick.label = QRectF(std::floor(out.frame.left() - gap - width), std::round(tick.at - height / 2),
                      width, height);
  return tick;
}

// The labels at the ends of the axis lie inside its span, clear of the gain labels on the left.
AxisTick FrequencyTick(double hz, Qt::Alignment side, const GainPlotLayout& out,
                       const QFontMetricsF& fm, qreal gap) {
  AxisTick tick;
  tick.at = Snap(out.Map(hz, kPlotTopDb).x());
  tick.text = FrequencyText(hz);
  const qreal width = std::ceil(fm.horizontalAdvance(tick.text));
  const qreal left = side == Qt::AlignLeft    ? std::floor(out.frame.left())
                     : side == Qt::AlignRight ? std::ceil(out.frame.right()) - width
                                              : std::round(tick.at - width / 2);
  tick.label = QRectF(left, std::ceil(out.frame.bottom() + gap), width, std::ceil(fm.height()));
  return tick;
}

}  // namespace

QPointF GainPlotLayout::Map(double hz, double db) const {
  double along = hz > 0 ? std::log10(hz / lowHz) / std::log10(highHz / lowHz) : 0;
  along = std::isnan(along) ? 0 : std::clamp(along, 0.0, 1.0);
  const double gain = std::isnan(db) ? kPlotBottomDb : std::clamp(db, kPlotBottomDb, kPlotTopDb);
  const double down = (kPlotTopDb - gain) / (kPlotTopDb - kPlotBottomDb);
  return {frame.left() + along * frame.width(), frame.top() + down * frame.height()};
}

GainPlotLayout LayOutGainPlot(const GainCurve& curve, const QFontMetricsF& fm, QSizeF size) {
  GainPlotLayout out;
  out.size = size;
  const double f0 = UsableF0(curve.f0);
  out.lowHz = f0 / 10;
  out.highHz = f0 * 10;

  const qreal lineHeight = std::ceil(fm.height());
  const qreal gap = std::max<qreal>(2, std::round(lineHeight / 4));
  const qreal widestGain = std::ceil(fm.horizontalAdvance(QStringLiteral("-20 dB")));
  const qreal left = Snap(widestGain + 2 * gap);
  const qreal top = Snap(lineHeight + gap);
  // Even sizes put the middles of both axes (F0, -10 dB) on pixel centres as well.
  const qreal width = 2 * std::floor((size.width() - gap - left) / 2);
  const qreal height = 2 * std::floor((size.height() - lineHeight - 2 * gap - top) / 2);
  out.frame = QRectF(left, top, std::max<qreal>(2, width), std::max<qreal>(2, height));

  out.f0X = Snap(out.Map(f0, kPlotTopDb).x());
  const qreal f0Width = std::ceil(fm.horizontalAdvance(QStringLiteral("F0")));
  out.f0Label = QRectF(std::round(out.f0X - f0Width / 2), out.frame.top() - gap - lineHeight,
                       f0Width, lineHeight);
  out.f0Label.moveTop(std::floor(out.f0Label.top()));
  out.minus3Y = Snap(out.Map(f0, -3).y());
  if (curve.band.low) out.lowEdgeX = Snap(out.Map(*curve.band.low, kPlotTopDb).x());
  if (curve.band.high) out.highEdgeX = Snap(out.Map(*curve.band.high, kPlotTopDb).x());

  out.frequencyTicks = {FrequencyTick(out.lowHz, Qt::AlignLeft, out, fm, gap),
                        FrequencyTick(f0, Qt::AlignHCenter, out, fm, gap),
                        FrequencyTick(out.highHz, Qt::AlignRight, out, fm, gap)};
  for (double decade : {out.lowHz, f0}) {
    for (double step : {2.0, 5.0}) out.frequencyGrid.push_back(Snap(out.Map(decade * step, 0).x()));
  }
  for (double db : {0.0, -3.0, -10.0, -20.0}) {
    AxisTick tick = GainTick(db, out, fm, gap);
    // On a short plot the -3 dB label would crowd the 0 dB one: the dashed line still shows it.
    if (!out.gainTicks.empty() && tick.label.intersects(out.gainTicks.back().label)) continue;
    out.gainTicks.push_back(tick);
  }
  for (double db = kPlotTopDb; db >= kPlotBottomDb; db -= 5) {
    out.gainGrid.push_back(Snap(out.Map(f0, db).y()));
  }
  for (const GainPoint& point : curve.wide) {
    if (std::isnan(point.hz) || std::isnan(point.gainDb)) continue;
    out.curve << out.Map(point.hz, point.gainDb);
  }
  return out;
}

}  // namespace tarvex::draw
