#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "draw/gain_plot.h"
#include "draw/spacing.h"

namespace tarvex::draw {
namespace {

// Deep enough for the whole curve, so that the gain at every offset can be read off however
// narrow the band.
double FloorDb(const std::vector<GainPoint>& points) {
  double lowest = 0;
  for (const GainPoint& p : points) {
    if (!std::isnan(p.gainDb)) lowest = std::min(lowest, p.gainDb);
  }
  return FloorDbFor(lowest - 1);
}

// The offsets in per cent of F0 that get a gridline and a label: the outer ones first, then the
// ones a reader needs most between them, so that a look too narrow for all keeps those.
constexpr int kOffsets[] = {-10, 10, -5, 5, -1, 1, -2, 2};

// The outermost offsets carry the unit; the ones between, read against them, only their figure.
QString OffsetLabel(int percent) {
  const QString figure = (percent < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
                         QString::number(std::abs(percent));
  return std::abs(percent) == 10 ? figure + QStringLiteral(" %") : figure;
}

// A gridline at each offset, labelled below the frame in the first row where its label keeps
// apart from the others, the second row down otherwise; an offset whose label fits in neither
// row (only in a look far narrower than a card's) keeps its gridline unlabelled.
void AddOffsetGrid(PlotPanel& panel, double f0, const QFontMetricsF& fm) {
  const TextSpacing s = SpacingOf(fm);
  const qreal apart = 2 * s.gap;
  const auto clear = [&](const QRectF& r) {
    return std::none_of(
        panel.frequencyTicks.begin(), panel.frequencyTicks.end(),
        [&](const AxisTick& t) { return r.adjusted(-apart, 0, apart, 0).intersects(t.label); });
  };
  for (const int percent : kOffsets) {
    const qreal x = panel.Map(f0 * (1 + percent / 100.0), 0).x();
    AxisTick tick = FrequencyTick(panel, x, OffsetLabel(percent), fm);
    if (!clear(tick.label)) tick.label.translate(0, s.line + 1);
    if (clear(tick.label)) {
      panel.frequencyTicks.push_back(tick);
    } else {
      panel.minorX.push_back(tick.at);
    }
  }
  std::sort(panel.frequencyTicks.begin(), panel.frequencyTicks.end(),
            [](const AxisTick& a, const AxisTick& b) { return a.at < b.at; });
}

}  // namespace

std::optional<PercentLookLayout> LayOutPercentLook(const GainPlotContent& content,
                                                   const QFontMetricsF& fm, QSizeF size) {
  const ResponsePlot& curve = content.response;
  const double f0 = curve.f0;
  if (curve.nearF0.size() < 2 || !(std::isfinite(f0) && f0 > 0)) return std::nullopt;
  const double low = curve.nearF0.front().hz;
  const double high = curve.nearF0.back().hz;
  // Points squeezed against the sweep's limits no longer reach 10 % either side.
  if (!(low <= f0 * 0.9 && high >= f0 * 1.1 && std::isfinite(high))) return std::nullopt;
  PercentLookLayout out;
  out.size = size;
  PlotPanel& panel = out.panel;
  const double floorDb = FloorDb(curve.nearF0);
  const auto frame = [&](qreal height) {
    panel = LayOutFrame(QRectF(0, 0, size.width(), height), low, high, false, floorDb,
                        GainStepDbFor(floorDb), fm);
    AddF0(panel, f0, fm);
    AddOffsetGrid(panel, f0, fm);
  };
  // The frame leaves room for a second row of labels below it only where one is needed.
  frame(size.height());
  const bool oneRow =
      panel.frequencyTicks.size() == std::size(kOffsets) &&
      std::all_of(panel.frequencyTicks.begin(), panel.frequencyTicks.end(), [&](const AxisTick& t) {
        return t.label.bottom() <= size.height();
      });
  if (!oneRow) frame(size.height() - SpacingOf(fm).line - 1);
  AddBand(panel, curve.band);
  AddCurve(panel, curve.nearF0);
  if (content.vswr2) AddRange(panel, *content.vswr2, 2, fm);
  if (content.vswr15) AddRange(panel, *content.vswr15, 1.5, fm);
  return out;
}

}  // namespace tarvex::draw
