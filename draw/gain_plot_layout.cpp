#include <algorithm>
#include <cmath>

#include "draw/gain_plot.h"
#include "draw/spacing.h"

namespace tarvex::draw {
namespace {

constexpr double kZoomFloorDb = -20;

double UsableF0(double f0) {
  const bool usable = std::isfinite(f0) && f0 > 0 && std::isfinite(f0 * 10) && f0 / 10 > 0 &&
                      std::isnormal(f0 / 10);
  return usable ? f0 : 1;
}

bool HasZoom(const ResponsePlot& curve) {
  return curve.zoom.size() >= 2 && curve.zoom.front().hz < curve.zoom.back().hz &&
         UsableF0(curve.f0) == curve.f0;
}

// Deep enough for both harmonics with a little room below them, and for -60 dB wherever the
// response in view goes that low; whole multiples of 20 dB.
double WideFloorDb(const ResponsePlot& curve) {
  double need = std::min(curve.second.gainDb, curve.third.gainDb) - 3;
  double lowest = 0;
  for (const GainPoint& p : curve.wide) {
    if (!std::isnan(p.gainDb)) lowest = std::min(lowest, p.gainDb);
  }
  if (lowest <= -60) need = std::min(need, -60.0);
  return FloorDbFor(need);
}

QString OffsetText(double hz, double f0) {
  const double offset = hz - f0;
  return QStringLiteral("F0") + (offset < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
         FrequencyText(std::fabs(offset));
}

PlotPanel LayOutZoom(const GainPlotContent& content, const QRectF& area, const QFontMetricsF& fm) {
  const ResponsePlot& curve = content.response;
  const double f0 = curve.f0;
  const double low = curve.zoom.front().hz;
  const double high = curve.zoom.back().hz;
  PlotPanel panel = LayOutFrame(area, low, high, false, kZoomFloorDb, 10, fm);
  AddF0(panel, f0, fm);
  panel.frequencyTicks = {FrequencyTick(panel, panel.frame.left(), OffsetText(low, f0), fm),
                          FrequencyTick(panel, panel.frame.right(), OffsetText(high, f0), fm)};
  AddBand(panel, curve.band);
  AddCurve(panel, curve.zoom);
  if (content.vswr2) AddRange(panel, *content.vswr2, 2, fm);
  if (content.vswr15) AddRange(panel, *content.vswr15, 1.5, fm);
  return panel;
}

// The close look's width: sixteen label heights, or more where both end labels side by side
// below the frame need it.
qreal ZoomWidth(const ResponsePlot& curve, const QFontMetricsF& fm) {
  const qreal labels =
      FrameMargins(kZoomFloorDb, fm) + TextWidth(fm, OffsetText(curve.zoom.front().hz, curve.f0)) +
      TextWidth(fm, OffsetText(curve.zoom.back().hz, curve.f0)) + 4 * SpacingOf(fm).gap;
  return std::max(16 * SpacingOf(fm).unit, labels);
}

}  // namespace

qreal GainPlotWidth(const GainPlotContent& content, const QFontMetricsF& fm) {
  // Wide enough that the figures of 2F0 and 3F0, which keep off the F0 line, find room beside
  // their rings in the half of the view right of it.
  const qreal wide = 28 * SpacingOf(fm).unit;
  return HasZoom(content.response) ? wide + ZoomWidth(content.response, fm) : wide;
}

GainPlotLayout LayOutGainPlot(const GainPlotContent& content, const QFontMetricsF& fm,
                              QSizeF size) {
  const ResponsePlot& curve = content.response;
  GainPlotLayout out;
  out.size = size;
  const double f0 = UsableF0(curve.f0);
  const bool zoom = HasZoom(curve);
  qreal wideWidth = size.width();
  if (zoom) {
    wideWidth = std::floor(size.width() - ZoomWidth(curve, fm));
    wideWidth = std::max(wideWidth, std::floor(size.width() / 2));
  }

  const double floorDb = WideFloorDb(curve);
  PlotPanel& wide = out.wide;
  wide = LayOutFrame(QRectF(0, 0, wideWidth, size.height()), f0 / 10, f0 * 10, true, floorDb,
                     GainStepDbFor(floorDb), fm);
  AddF0(wide, f0, fm);
  AddFrequencyGrid(wide, f0, fm);
  AddBand(wide, curve.band);
  AddCurve(wide, curve.wide);
  // A range narrow enough for the close look is drawn there, where it can be read.
  if (content.vswr2 && !zoom) AddRange(wide, *content.vswr2, 2, fm);
  if (content.vswr15 && !zoom) AddRange(wide, *content.vswr15, 1.5, fm);
  AddMarkers(wide, {{QStringLiteral("2F0"), curve.second}, {QStringLiteral("3F0"), curve.third}},
             fm);

  if (zoom) {
    out.zoom =
        LayOutZoom(content, QRectF(wideWidth, 0, size.width() - wideWidth, size.height()), fm);
  }
  return out;
}

}  // namespace tarvex::draw
