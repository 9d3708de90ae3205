#include "draw/q_card_band.h"

#include <algorithm>
#include <limits>

namespace tarvex::draw {
namespace {

constexpr qreal kInfinity = std::numeric_limits<qreal>::infinity();

// The stretch of heights a band of a column may join up with in the next: up to halfway into
// the gaps either side of it.
std::pair<qreal, qreal> Cell(const BandColumn& c, std::size_t j) {
  const qreal low = j == 0 ? -kInfinity : (c[j - 1].second + c[j].first) / 2;
  const qreal high = j + 1 == c.size() ? kInfinity : (c[j].second + c[j + 1].first) / 2;
  return {low, high};
}

}  // namespace

BandColumn ColumnOf(const TradePoint& p, const QRectF& frame, const YAxis& axis) {
  BandColumn column;
  for (const Passband& s : p.bands.bands) {
    const qreal low = s.low ? MapY(frame, *s.low, axis.low, axis.high, true) : frame.bottom();
    const qreal high = s.high ? MapY(frame, *s.high, axis.low, axis.high, true) : frame.top();
    column.emplace_back(frame.bottom() - low, frame.bottom() - high);
  }
  return column;
}

// The passbands over Q as one region: between two neighbouring Qs each band joins every band
// it overlaps at the other, the two split at the middle of the gap that opens between them, so
// that a band dividing in two opens as a wedge. A band with nothing to join starts or ends
// halfway between the two Qs.
QPainterPath BandRegion(const std::vector<std::pair<qreal, BandColumn>>& columns,
                        const QRectF& frame) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  const qreal foot = frame.bottom();
  auto quad = [&](qreal xa, std::pair<qreal, qreal> a, qreal xb, std::pair<qreal, qreal> b) {
    if (a.first > a.second || b.first > b.second) return;
    path.addPolygon(QPolygonF({QPointF(xa, foot - a.first), QPointF(xa, foot - a.second),
                               QPointF(xb, foot - b.second), QPointF(xb, foot - b.first),
                               QPointF(xa, foot - a.first)}));
  };
  for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
    const auto& [xa, A] = columns[i];
    const auto& [xb, B] = columns[i + 1];
    const qreal xm = (xa + xb) / 2;
    std::vector<bool> joinedB(B.size(), false);
    for (std::size_t ia = 0; ia < A.size(); ++ia) {
      bool joined = false;
      for (std::size_t ib = 0; ib < B.size(); ++ib) {
        const auto [aLow, aHigh] = A[ia];
        const auto [bLow, bHigh] = B[ib];
        if (std::max(aLow, bLow) > std::min(aHigh, bHigh)) continue;
        const auto [cbLow, cbHigh] = Cell(B, ib);
        const auto [caLow, caHigh] = Cell(A, ia);
        quad(xa, {std::max(aLow, cbLow), std::min(aHigh, cbHigh)}, xb,
             {std::max(bLow, caLow), std::min(bHigh, caHigh)});
        joined = true;
        joinedB[ib] = true;
      }
      if (!joined)
        quad(xa, A[ia], xm, {(A[ia].first + A[ia].second) / 2, (A[ia].first + A[ia].second) / 2});
    }
    for (std::size_t ib = 0; ib < B.size(); ++ib) {
      if (!joinedB[ib])
        quad(xm, {(B[ib].first + B[ib].second) / 2, (B[ib].first + B[ib].second) / 2}, xb, B[ib]);
    }
  }
  return path.simplified();
}

}  // namespace tarvex::draw
