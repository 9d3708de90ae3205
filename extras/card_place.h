#pragma once

#include <QPoint>
#include <QRect>
#include <QSizeF>

namespace tarvex {

// Where a card goes on the screen, and at what scale.
struct CardPlace {
  QRect rect;  // global coordinates, border included
  double scale = 1;
};

// Every card keeps this many pixels from the screen's edges.
inline constexpr int kCardSpare = 4;

// Places a drawing of `size` (logical pixels; `border` more on every side) for the control it
// describes, in the screen's available `area`, the pointer resting at `point`: below the control,
// else above it, else on its right or its left, level with it, at full size where one of them has
// room. Where none has, the side with the most room takes it smaller, never covering the control,
// so long as that keeps nine tenths of the size the whole screen allows; beyond that the card is
// shown at that size below or above the control where it fits, else over part of the control
// but beside the pointer (below, above, left or right of it) where one of those fits, under the
// pointer only where none does. Always wholly within the area less kCardSpare pixels.
CardPlace PlaceCard(QSizeF size, int border, const QRect& control, const QPoint& point,
                    const QRect& area);

}  // namespace tarvex
