/*
 * Tests a polyline against a rectangle point by point, then segment by segment. A segment whose
 * bounding box misses the rectangle is skipped, and the rest are intersected with its four edges.
 */
#include "draw/geometry.h"

#include <QLineF>
#include <algorithm>
#include <array>

namespace tarvex::draw {

bool Crosses(const QPolygonF& line, const QRectF& r) {
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QPointF a = line[i];
    if (r.contains(a)) return true;
    if (i == 0) continue;
    const QPointF b = line[i - 1];
    if (std::max(a.x(), b.x()) < r.left() || std::min(a.x(), b.x()) > r.right() ||
        std::max(a.y(), b.y()) < r.top() || std::min(a.y(), b.y()) > r.bottom()) {
      continue;
    }
    // A segment wholly inside would already have returned at a point, so only edge crossings
    // remain to find.
    const QLineF segment(a, b);
    const std::array<QLineF, 4> edges{
        QLineF(r.topLeft(), r.topRight()), QLineF(r.topRight(), r.bottomRight()),
        QLineF(r.bottomRight(), r.bottomLeft()), QLineF(r.bottomLeft(), r.topLeft())};
    for (const QLineF& edge : edges) {
      if (segment.intersects(edge, nullptr) == QLineF::BoundedIntersection) return true;
    }
  }
  return false;
}

}  // namespace tarvex::draw
