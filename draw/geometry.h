#pragma once

#include <QPolygonF>
#include <QRectF>

namespace tarvex::draw {

// Whether a polyline touches a rectangle: a point of it lies inside, or one of its segments
// crosses an edge. Labels use it to keep clear of the lines they would be read across.
bool Crosses(const QPolygonF& line, const QRectF& r);

}  // namespace tarvex::draw
