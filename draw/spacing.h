#pragma once

#include <QFontMetricsF>

namespace tarvex::draw {

// The spacing every drawing takes from its label font, so that a larger font gives a larger
// drawing with the same proportions.
struct TextSpacing {
  qreal unit;  // the font's height in whole pixels, at least 8: the drawings' measure
  qreal line;  // a label's height, the font's height rounded up
  qreal gap;   // between a label and what it names
  qreal pad;   // around a drawing and between its blocks
};

TextSpacing SpacingOf(const QFontMetricsF& metrics);

// The nearest coordinate on which a line of the stroke covers whole pixels (for a stroke of 1,
// a pixel centre), so that lines stay crisp at device pixel ratios 1 and 2; and the next such
// coordinate up.
qreal OnPixels(qreal v, qreal stroke = 1);
qreal OnPixelsUp(qreal v, qreal stroke = 1);

}  // namespace tarvex::draw
