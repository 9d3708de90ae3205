#include "draw/q_card_axes.h"

#include <algorithm>
#include <cmath>

#include "analysis/one_two_five.h"
#include "analysis/response.h"
#include "calc/num_text.h"
#include "draw/plot_panel.h"
#include "draw/qt_text.h"

namespace tarvex::draw {
namespace {

// The band panel shows at most this many decades either side of F0; a band reaching beyond
// runs off the axis.
constexpr double kMostDecades = 4;

// A step of the 1, 2, 5 series that cuts the span into at most `most` pieces.
double NiceStep(double span, int most) {
  double step = OneTwoFiveAtOrBelow(span / most);
  while (span / step > most) step = OneTwoFiveAbove(step);
  return step;
}

QString DbLabel(double db) { return ToQString(NumberText(db)) + QStringLiteral(" dB"); }

}  // namespace

qreal MapY(const QRectF& frame, double v, double low, double high, bool logarithmic) {
  double t = logarithmic ? std::log(v / low) / std::log(high / low) : (v - low) / (high - low);
  if (!(t >= 0)) t = 0;
  if (t > 1) t = 1;
  return frame.bottom() - t * frame.height();
}

YAxis BandAxis(const QTrade& trade) {
  const double f0 = trade.entries.f0;
  double low = f0, high = f0;
  for (const TradePoint& p : trade.swept) {
    for (const Passband& s : p.bands.bands) {
      for (const std::optional<double>& edge : {s.low, s.high}) {
        if (!edge) continue;
        low = std::min(low, *edge);
        high = std::max(high, *edge);
      }
    }
  }
  // A tenth of the span again either side, and at least 0.2 % of F0: a band narrower than the
  // panel can show at high Q still shows as the region's thin end.
  const double margin = std::max(0.1 * std::log(high / low), 2e-3);
  const double most = std::pow(10.0, kMostDecades);
  low = std::max(low * std::exp(-margin), f0 / most);
  high = std::min(high * std::exp(margin), f0 * most);
  YAxis axis{low, high, true, {}};
  std::vector<double> values = OneTwoFive(low, high, std::log10(high / low) > 2.5);
  if (values.size() >= 3) {
    axis.low = OneTwoFiveAtOrBelow(low);
    axis.high =
        OneTwoFiveAtOrBelow(high) < high ? OneTwoFiveAbove(OneTwoFiveAtOrBelow(high)) : high;
    values = OneTwoFive(axis.low, axis.high, std::log10(axis.high / axis.low) > 2.5);
  } else {
    // Too narrow a span for the 1, 2, 5 values: evenly spaced round ones.
    const double step = NiceStep(high - low, 4);
    values.clear();
    for (double v = std::ceil(low / step) * step; v <= high && values.size() < 20; v += step) {
      values.push_back(v);
    }
  }
  for (double v : values) axis.ticks.emplace_back(v, FrequencyText(v));
  return axis;
}

YAxis LossAxis(const QTrade& trade) {
  double most = 0;
  for (const TradePoint& p : trade.swept) {
    for (double loss : p.lossDb) {
      if (loss < -kGainFloorDb) most = std::max(most, loss);
    }
  }
  if (!(most > 0)) most = 0.1;
  const double step = NiceStep(most, 4);
  YAxis axis{0, std::ceil(most / step - 1e-9) * step, false, {}};
  for (int i = 0; i * step <= axis.high * (1 + 1e-9); ++i) {
    axis.ticks.emplace_back(i * step, DbLabel(i * step));
  }
  return axis;
}

YAxis HarmonicsAxis(const QTrade& trade) {
  double least = -1;
  for (const TradePoint& p : trade.swept) {
    least = std::min(
        {least, std::max(p.second.gainDb, kGainFloorDb), std::max(p.third.gainDb, kGainFloorDb)});
  }
  const double step = NiceStep(-least, 4);
  YAxis axis{std::floor(least / step + 1e-9) * step, 0, false, {}};
  for (int i = 0; - i * step >= axis.low - 1e-9; ++i) {
    axis.ticks.emplace_back(-i * step, DbLabel(-i * step));
  }
  return axis;
}

}  // namespace tarvex::draw
