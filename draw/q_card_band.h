#pragma once

#include <QPainterPath>
#include <QRectF>
#include <utility>
#include <vector>

#include "analysis/q_trade.h"
#include "draw/q_card_axes.h"

// The band panel's region: the passbands at every Q of the sweep drawn as one shape.
namespace tarvex::draw {

// One column of the band panel: the passbands at one Q as heights above the frame's foot, in
// frequency order; DC and "no upper edge" run to the foot and the top.
using BandColumn = std::vector<std::pair<qreal, qreal>>;

BandColumn ColumnOf(const TradePoint& p, const QRectF& frame, const YAxis& axis);

// The passbands over Q as one region, from the columns at their x positions.
QPainterPath BandRegion(const std::vector<std::pair<qreal, BandColumn>>& columns,
                        const QRectF& frame);

}  // namespace tarvex::draw
