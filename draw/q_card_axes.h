#pragma once

#include <QRectF>
#include <QString>
#include <utility>
#include <vector>

#include "analysis/q_trade.h"

// The y axes of the Q field's card: what each of its three panels plots, over what range, with
// which labelled values.
namespace tarvex::draw {

// What a panel plots along y, and the values labelled on it.
struct YAxis {
  double low = 0;
  double high = 1;
  bool logarithmic = false;
  std::vector<std::pair<double, QString>> ticks;
};

// The height in a frame of a value on an axis from low to high, within the frame.
qreal MapY(const QRectF& frame, double v, double low, double high, bool logarithmic);

// The band panel: the passbands' edges at every Q, on a logarithmic frequency scale around F0.
YAxis BandAxis(const QTrade& trade);
// The loss panel: from 0 dB to the largest loss stated.
YAxis LossAxis(const QTrade& trade);
// The harmonics panel: from the deepest 2F0 or 3F0 gain stated to 0 dB.
YAxis HarmonicsAxis(const QTrade& trade);

}  // namespace tarvex::draw
