/*
 * Derives every drawing's spacing from its label font, and snaps coordinates so that strokes cover
 * whole pixels.
 */
#include "draw/spacing.h"

#include <algorithm>
#include <cmath>

namespace tarvex::draw {

TextSpacing SpacingOf(const QFontMetricsF& metrics) {
  const qreal unit = std::max<qreal>(8, std::round(metrics.height()));
  return {unit, std::ceil(metrics.height()), std::max<qreal>(2, std::round(unit / 4)),
          std::round(unit / 2)};
}

// With a stroke of 1, 3.2 gives round(2.7) + 0.5 = 3.5 and 3.9 gives 3.5 too, while OnPixelsUp
// gives 3.5 and 4.5.
qreal OnPixels(qreal v, qreal stroke) { return std::round(v - stroke / 2) + stroke / 2; }

qreal OnPixelsUp(qreal v, qreal stroke) { return std::ceil(v - stroke / 2) + stroke / 2; }

}  // namespace tarvex::draw
